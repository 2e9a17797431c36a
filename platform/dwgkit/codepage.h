#pragma once
// Texts of UTF-8 drawings turned into the drawing's code page.
#include <string>
#include <string_view>

namespace pl::dwgkit {

// The UTF-8 text in Windows-1252 (the code page of "ANSI_1252"; any other
// code page keeps plain ASCII only): a character the code page lacks
// becomes "\U+XXXX"; a byte that is no part of a UTF-8 sequence is taken as
// a byte of the code page.
std::string utf8ToCodePage(std::string_view text, std::string_view codepage);

}  // namespace pl::dwgkit
