#pragma once
// The text of a TX3 model: all fifteen sections in their fixed order, each
// headed by its record count, with the records given for it.
#include <map>
#include <string>
#include <vector>

namespace yv::test {

inline const char* const kTx3Sections[15] = {"FVIEWS", "COLOUR", "LIGHTS", "POINTS", "SUBFIL",
                                             "SUBPAR", "LINES ", "CIRCLE", "PLANES", "CURVES",
                                             "ARC RV", "CYLINS", "PATHS ", "BS SUR", "END   "};

inline std::string tx3Text(const std::map<std::string, std::vector<std::string>>& records) {
  std::string text;
  for (const char* name : kTx3Sections) {
    const auto found = records.find(name);
    const std::vector<std::string> none;
    const auto& lines = found == records.end() ? none : found->second;
    text += std::string("**** ") + name + " " + std::to_string(lines.size()) + "\n";
    for (const auto& l : lines) text += l + "\n";
  }
  return text;
}

// A good model with an entity of every kind: six points, two lines, a circle
// and an arc, a plane with a hole, two curves, two cylinders, a surface.
inline std::map<std::string, std::vector<std::string>> tx3EveryKind() {
  return {
      {"FVIEWS", {"anything at all"}},
      {"POINTS",
       {"1.0 2.0 3.0 0 0", "4 0 0 0 0", "4 4 0 0 0", "0 4 0 0 0", "0 0 5 0 0", "2 2 0 0 0"}},
      {"LINES ", {"1 2 0 0 0", "2 3 0 0 0"}},
      {"CIRCLE", {"6 2 3 0 0 0 0", "6 2 0 2 3 0 0"}},
      {"PLANES", {"1", "2 3", "4 5", "0 0"}},
      {"CURVES", {"-10 0 0", "2", "3", "4", "0", "3 0 0", "1", "2", "0"}},
      {"CYLINS", {"5 2 3 6.2831853", "0 0 1", "attributes", "5 2 4 3.0", "0 0 1", "attributes"}},
      {"BS SUR", {"2 2 2 2", "2", "3", "4", "5", "next"}},
  };
}

}  // namespace yv::test
