// The orientation command of the dialog. Each returns 0 to the dialog engine.
#pragma once

int do_try_orient();
