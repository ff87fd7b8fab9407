// The pull parameters dialog of the Options menu. Each returns 0 to the dialog engine.
#pragma once

int do_pull_dialog();
