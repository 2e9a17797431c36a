#pragma once
// A typed answer read from the keyboard dialog, asked again until a line is
// given: the input-line reader uses it before the drawing window takes the
// input.
#include <string>

// Reads a typed line into buffer (blank-padded to length characters, 256
// when length is 0 or less). True when a line was given; false when asking
// again would go the same way: the question went unanswered (nobody can
// answer it), no dialog could be shown, or the program is asked to end.
// The buffer is blank then.
bool Read_Keyboard_Answer(std::string& buffer, int length);
