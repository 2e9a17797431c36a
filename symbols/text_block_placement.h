#pragma once
// The text placement operation that compiled programs start: a text and a
// caption (256 characters each, blank-padded) placed with the kind, the
// mode, the step and four values of the caller.
#include <string>

void Place_Text_Block(int kind, int mode, int step, int w1, int w2, int w3, int w4,
                      const std::string& text, const std::string& caption);
