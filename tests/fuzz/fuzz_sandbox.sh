#!/usr/bin/env bash
# fuzz_sandbox.sh DIR PROGRAM ARGS...: PROGRAM in the mount and process namespaces
# that unshare made for it. Every file system but DIR is read-only, and the host's
# program folders show DIR/hostbin instead (stand-ins that note any start in
# DIR/outside/ran). Exits with PROGRAM's status (128 + the signal when a signal
# ended it); everything PROGRAM started ends with this script.
set -u
dir=$1
shift
mount --make-rprivate / || exit 97
mount --bind "$dir" "$dir" || exit 97
while read -r _ _ _ _ mp opts _; do
  case "$mp" in "$dir" | /proc | /proc/* | /sys | /sys/* | /dev | /dev/pts) continue ;; esac
  case ",$opts," in *,ro,*) continue ;; esac
  mount -o remount,bind,ro "$mp" || exit 97
done < /proc/self/mountinfo
for bin in /usr/local/bin /usr/local/sbin /usr/sbin /usr/bin; do   # /usr/bin last: it holds mount
  [ -d "$bin" ] && { mount --bind "$dir/hostbin" "$bin" || exit 97; }
done
# not exec: as the namespace's first process a program would ignore its own signals
PATH=/nonexistent "$@"
exit $?
