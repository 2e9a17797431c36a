/*
 * Replaces a search text inside a working copy of the input and hands back the result with its
 * length. An empty search, a whole-text match and the general scan are handled apart, each keeping
 * the result within the length limit.
 */
#include "symbols/text_replace.h"

#include <algorithm>
#include <cctype>

using yv::text_replace::kLongestText;

namespace {

bool separates(char c) { return c == ' ' || c == '/' || c == '\177' || c == '\\'; }

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A length below 0 counts as 0 and one past the end as the full size.
std::string prefix(const std::string& s, int n) {
  return s.substr(0, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(s.size()))));
}

}  // namespace

void Replace_In_Text(int& changed, const std::string& text, int length, std::string& newText,
                     int& newLength, const std::string& search, int searchLength,
                     const std::string& replacement, int replacementLength, int matchCase,
                     int wholeWords, int allOccurrences) {
  std::string result = prefix(text, length);
  const std::string wanted = prefix(search, searchLength);
  const std::string put = prefix(replacement, replacementLength);
  changed = 0;
  if (wanted.empty()) {
    if (!put.empty()) {
      result = prefix(put + result, kLongestText);
      changed = 1;
    }
  } else if (wholeWords != 0 && result.size() == wanted.size() &&
             (matchCase != 0 ? result : upper(result)) == wanted) {
    result = prefix(put, kLongestText);
    changed = 1;
  } else {
    std::size_t from = 0;
    for (;;) {
      // Rebuilt on each pass because the text may have changed; upper-casing keeps the length, so
      // positions found here hold in the result too.
      const std::string seen = matchCase != 0 ? result : upper(result);
      const std::size_t at = seen.find(wanted, from);
      if (at == std::string::npos) break;
      const std::size_t end = at + wanted.size();
      const bool word =
          (at == 0 || separates(seen[at - 1])) && (end == seen.size() || separates(seen[end]));
      if (wholeWords != 0 && !word) {
        // Moves on by one character only, so a match overlapping the rejected one is still found.
        from = at + 1;
        continue;
      }
      const std::string next = result.substr(0, at) + put + result.substr(end);
      // A replacement that would pass the limit is dropped whole and ends the search; earlier ones
      // stay and changed keeps its value.
      if (static_cast<int>(next.size()) > kLongestText) break;
      result = next;
      changed = 1;
      if (allOccurrences == 0) break;
      // Resumes behind the inserted text, so replacing "a" by "aa" doesn't find its own output and
      // run on.
      from = at + put.size();
    }
  }
  newText = result;
  newLength = static_cast<int>(result.size());
}
