#pragma once
// File > Options > Hot Link: hot-link mode as a command.

// Runs hot-link mode until the user leaves it (status 1; status 2 the
// reference-symbol file form).
void Hot_Link_Mode(int& status);
