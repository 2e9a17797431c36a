#pragma once
// Addresses of local files as an SVG document refers to them.
#include <string>
#include <string_view>

namespace yv {
// "file://" and the absolute path, each byte that a path segment may not
// hold as it is written as %XX (spaces, '%', '#', '?', controls, bytes
// above 127).
std::string fileUri(std::string_view absolutePath);
// The text with &, <, >, " and ' as XML character references, fit for an
// attribute value in double quotes.
std::string xmlEscaped(std::string_view text);
}  // namespace yv
