#pragma once
// The control characters of texts drawn in TrueType faces: "|", "~" and "`"
// stand for the degree, plus-minus and diameter signs, which the TrueType
// drawer shows for the codes "%%d", "%%p" and "%%c".
#include <string>

namespace yv::control_characters {
inline constexpr int kMaxChars = 256;
}

// Replaces every "|" by "%%d", "~" by "%%p" and "`" by "%%c" in the first
// `length` characters of text; length becomes the new length. The text stays
// within 256 characters: a code that would not fit whole ends the text. A
// text longer than length (a blank-padded field) keeps its width.
void Expand_Control_Characters(std::string& text, int& length);
