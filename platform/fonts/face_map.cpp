/*
 * Maps the face names programs ask for to the free families drawn instead, and Windows-1252 bytes
 * to Unicode. One alias table serves both lookups: mappedFamily searches it by name, while
 * substitutedFaceNames keeps the aliases whose family scalableFaceNames reports as installed.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/fonts/font.h"

namespace pl {

namespace {

struct FaceAlias {
  const char* name;
  const char* family;
};

// Metric-compatible free families (fonts-liberation2) for the usual names,
// compared without regard to case.
constexpr FaceAlias aliases[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Helv", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"MS Shell Dlg", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Tms Rmn", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Fixedsys", "Liberation Mono"},
    {"Terminal", "Liberation Mono"},
};

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Strips spaces and NULs in any mixture from the end, but only spaces from the front, so " Arial
// \0\0" becomes "Arial".
std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return std::string(s);
}

}  // namespace

std::string mappedFamily(std::string_view faceName, Pitch pitch) {
  const std::string name = lower(trimmed(faceName));
  // The pitch counts only when trimming leaves no name; a given name decides alone.
  if (name.empty()) return pitch == Pitch::Fixed ? "Liberation Mono" : "Liberation Sans";
  for (const FaceAlias& a : aliases)
    if (name == lower(a.name)) return a.family;
  // The unmatched name goes on in the caller's own letter case, not in the lowered form used for
  // comparing.
  return trimmed(faceName);
}

std::vector<std::string> substitutedFaceNames() {
  std::vector<std::string> installed;
  for (const std::string& f : scalableFaceNames()) installed.push_back(lower(f));
  std::vector<std::string> names;
  for (const FaceAlias& a : aliases)
    if (std::find(installed.begin(), installed.end(), lower(a.family)) != installed.end())
      names.push_back(a.name);
  return names;
}

char32_t westernToUnicode(unsigned char b) {
  // 0x80..0x9F of Windows-1252; 0 where the code page leaves a gap.
  static constexpr char16_t high[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  // For example 0x80 gives 0x20AC and the gap 0x81 gives '?'; bytes outside this range equal their
  // Unicode code points.
  if (b >= 0x80 && b < 0xA0) return high[b - 0x80] ? high[b - 0x80] : U'?';
  return b;
}

}  // namespace pl
