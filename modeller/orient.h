// The orientation command of the dialog ("try Orient", key o); returns 0 to the dialog.
#pragma once

int do_try_orient();
