// The measures of a text file's lines and of the dialog that lists them.
#include <algorithm>
#include <string>

#include "database/text_file_display.h"

namespace yv::text_file {

namespace {
constexpr int kWidestLabelColumns = 80;
constexpr int kTallWindow = 610, kTallLimit = 40, kShortLimit = 32;
constexpr int kLineHeight = 9, kFrame = 16, kListHeight = 188, kMargin = 24;
constexpr int kFirstLabel = 5, kLabelExtra = 5;
constexpr int kShortFile = 2, kShortFileDrop = 9, kShortFileExtra = 14;
constexpr char kTab = '\t', kFormFeed = '\f';

std::string_view trimmed(std::string_view line) {
  const auto end = line.find_last_not_of(' ');
  return end == line.npos ? std::string_view() : line.substr(0, end + 1);
}
}  // namespace

int lineColumns(std::string_view line) {
  int columns = 0;
  // A tab moves on to the next multiple of kTabStop even from a column that is one already, so it
  // takes at least one column.
  for (char c : trimmed(line))
    columns = c == kTab ? (columns / kTabStop + 1) * kTabStop : columns + 1;
  return columns;
}

std::string shownLine(std::string_view line) {
  std::string out;
  for (char c : trimmed(line)) {
    // By now earlier tabs are blanks, so out.size() is the column reached and the expansion agrees
    // with lineColumns.
    if (c == kTab)
      out.append(static_cast<std::size_t>(kTabStop - static_cast<int>(out.size()) % kTabStop), ' ');
    else
      out += c;
  }
  // The second trim drops blanks left by trailing tabs and empties a line that held only the form
  // feed.
  if (!out.empty() && out[0] == kFormFeed) out[0] = ' ';
  return std::string(trimmed(out));
}

int dialogLineLimit(int windowHeight) {
  return windowHeight >= kTallWindow ? kTallLimit : kShortLimit;
}

// Two lines of 30 columns with a limit of 32 get labels from 5 + 9 = 14 and a height of 27 + 16 +
// 5 + 14 = 62. A list box chosen for width alone keeps the height by line count.
Listing_Layout listingLayout(int lines, int columns, int textWidth, int limit) {
  Listing_Layout l;
  const bool tooMany = lines > limit;
  l.listBox = tooMany || columns > kWidestLabelColumns;
  l.width = textWidth + kMargin;
  l.height = tooMany ? kListHeight : (lines + 1) * kLineHeight + kFrame;
  if (!l.listBox) {
    l.firstLabelY = kFirstLabel;
    l.height += kLabelExtra;
    if (lines <= kShortFile) {
      l.firstLabelY += kShortFileDrop;
      l.height += kShortFileExtra;
    }
  }
  return l;
}

}  // namespace yv::text_file
