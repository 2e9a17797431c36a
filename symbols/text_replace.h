#pragma once
// Search and replace inside one text.
#include <string>

namespace yv::text_replace {
inline constexpr int kLongestText = 511;
}  // namespace yv::text_replace

// Replaces the search text in the first length characters of text: whole
// words count only between the start, a blank, "/", character 127 or a
// backslash and the same or the end; without matchCase the search runs on
// an upper-cased copy (the caller upper-cases the search). With
// allOccurrences the search goes on after each replacement while the text
// stays within 511 characters. An empty search puts the replacement in front.
// changed 1 when the text was changed.
void Replace_In_Text(int& changed, const std::string& text, int length, std::string& newText,
                     int& newLength, const std::string& search, int searchLength,
                     const std::string& replacement, int replacementLength, int matchCase,
                     int wholeWords, int allOccurrences);
