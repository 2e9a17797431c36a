#pragma once
// What a text that only stands in for the real one looks like: a generic
// word and a number or letter ("Button 1", "Style flag 2", "Text setting
// A", "Print method 1 (list of 10)"), a note on the text's role ("(label)",
// "(unused)", "Tooltip text for ...", "Justification names"), or a bare
// word that names no control ("Display option", "Extra text", "X"). The
// catalogue test scans every message with it, the dialog tests the texts a
// dialog shows.
#include <regex>
#include <string>

namespace guitest {

inline bool looksLikePlaceholder(const std::string& text) {
  static const std::regex patterns[] = {
      // A generic word numbered, perhaps with a note in parentheses after it.
      std::regex(R"(\b(option|choice|flag|setting|button|field|item|entry|kind|mode|method|)"
                 R"(variant|effect|state|rule|quality|join|format|font|scale|integer)s?\s+)"
                 R"((\d+|[A-W])(\s*\([^)]*\))?$)",
                 std::regex::icase),
      // A note on the text's role instead of the text.
      std::regex(R"(\((label|list heading|unused|list of \d+|yes/no|button \d+|option \d+|)"
                 R"(right-aligned label|text for [^)]*|code kind \d)\))",
                 std::regex::icase),
      std::regex(R"(^(menu entry label|tooltip text|help line of|prompt of a|report heading|)"
                 R"(composition list heading|column headings of|store list heading|)"
                 R"(drawing core error|standard font \d))",
                 std::regex::icase),
      std::regex(R"(\b(names|kinds list|effect list|variant list)$)", std::regex::icase),
      std::regex(R"(\bchoice$)", std::regex::icase),
      // Words that name no control.
      std::regex(R"(^(display option|definition option|schematics text|extra text|real value|)"
                 R"(value|third field|x|-|backup option|two-button mouse|flag \d+)$)",
                 std::regex::icase),
  };
  for (const std::regex& p : patterns)
    if (std::regex_search(text, p)) return true;
  return false;
}

}  // namespace guitest
