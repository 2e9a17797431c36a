#pragma once
// What the code conversions of texts share: the kind of file being read,
// and the conversion of one Unicode escape.
#include <string>

namespace yv::text_codes {

inline constexpr int kEscapeLength = 7;  // "\U+XXXX"

// The value of the escape at text[at], 0 when none starts there.
int escapeAt(const std::string& text, std::size_t at);

// True while a DWG file of release code 5 is read (its 241 is plus-minus).
bool dwgRelease5();
// True while a DXF file (not a converted DWG file) is read.
bool readingDxf();

// Cuts a rewritten text that grew past its buffer (kBufferBytes - 1) at
// the last whole code, noting the length it had in Rdwg_Text_Buffers.cut;
// the first cut of a text (cutReported clear) is named by message 4011.
void keepWithinBuffer(std::string& text);

enum class Escape { Written, Dropped, Kept };
// The escape's code as program text: the degree, plus-minus and diameter
// codes, or its character; with rightToLeft the codes 8192..8704 are
// dropped; Kept when the code has no character (the escape stays text).
Escape escapeText(int code, bool rightToLeft, std::string& out);

}  // namespace yv::text_codes
