# Shared steps of the storage_*.sh end-to-end tests (sourced, not a test itself):
# a fresh drive C: in a work folder, and a program file compiled and run.
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"
fresh_drive

# run_program NAME [SED-ARGS...]: KORVA871 compiles and performs the program file
# NAME, standard input from $work/in.txt; the output in out.txt, and what the
# program printed (blank lines, the compiler's lines and those SED-ARGS delete gone)
# in got.txt. Runs in $work.
run_program() {
  local name=$1; shift
  cd "$work"
  korva_run in.txt out.raw "$name"
  strip_echo -e 's/\x0c//g' out.raw > out.txt
  sed -n "/COMPILING $name NOW\\.\\./,\$p" out.txt | sed -e '1d' -e '/^ *$/d' -e '/COMPILED!/d' \
    "$@" > got.txt
}
