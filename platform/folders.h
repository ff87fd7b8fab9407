// The file selector "THE KORVA DISK VIEW", its start folder, and the folder-tree listing.
#pragma once

// Runs the selector over the graphics screen on a zero-terminated DOS path buffer
// of at least 512 bytes ("C:/..." style). Non-zero when the user confirmed a file:
// the buffer then holds its DOS path. 0 on a cancel, or when the choice lies
// outside the mapped drives (the buffer is then unchanged). The screen and the
// palette are as before when it returns. Needs the graphics screen on.
int framefolders(char* path);
// The selector's first half: clears the screen, saves the palette in force into
// a_palette5 and shows the background picture in its own palette a_palette7.
void cls_and_save_pal();
// The save variant: 1 when the chosen path may be written (no such file, or the
// user agreed to overwrite it), 0 on a cancel or BACK. "No" opens the selector again.
int do_savefiledialog(char* path);

// The listing's line counter on the current page.
extern int fw_linenum;
// Prints one entry of the tree walk; non-zero stops the walk.
int file_walker(const char* path, unsigned long long size, bool folder, void* ctx);
