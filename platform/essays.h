// The essays and the credits screen: fixed texts of the program.
#pragma once
