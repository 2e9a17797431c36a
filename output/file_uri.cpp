/*
 * Turns a local path into a file URI and makes text fit for XML markup. The two functions work
 * independently: fileUri keeps '&' and the apostrophe as they are, so a URI meant for an attribute
 * still has to pass through xmlEscaped.
 */
#include "output/file_uri.h"

#include <cstdio>

namespace {

// What a path segment holds as it is (RFC 3986: unreserved characters,
// sub-delimiters, ':' and '@'), and '/' between the segments.
bool keptInPath(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  for (const char k : std::string_view("-._~!$&'()*+,;=:@/"))
    if (c == static_cast<unsigned char>(k)) return true;
  return false;
}

struct Reference {
  char c;
  const char* text;
};
constexpr Reference kReferences[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&apos;"}};

}  // namespace

namespace yv {

std::string fileUri(std::string_view absolutePath) {
  std::string uri = "file://";
  for (const char ch : absolutePath) {
    // Unsigned, because a negative char would be widened with its sign and print more than two hex
    // digits; a space becomes %20.
    const auto c = static_cast<unsigned char>(ch);
    if (keptInPath(c)) {
      uri += ch;
      continue;
    }
    char code[4];
    std::snprintf(code, sizeof code, "%%%02X", c);
    uri += code;
  }
  return uri;
}

std::string xmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const char* reference = nullptr;
    for (const Reference& r : kReferences)
      if (r.c == c) reference = r.text;
    if (reference != nullptr)
      out += reference;
    else
      out += c;
  }
  return out;
}

}  // namespace yv
