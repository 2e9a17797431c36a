#pragma once
// The mode of status line 1 ([Miscellaneous] StatusLine1).

void set_statusline1(int value);
int get_statusline1();
