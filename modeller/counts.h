// The panel's counts and the Edit menu's enabling rule with the selection icon.
#pragma once

void update_numbers();
void showalltheitems();
