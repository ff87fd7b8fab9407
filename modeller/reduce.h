// The reduce-one command of the dialog: one edge collapse of the current mesh, the
// selection emptied; returns 0 to the dialog engine.
#pragma once

int do_reduce_one();
