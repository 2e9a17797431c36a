// The album page's layouts, the page options that choose them, and the
// cells of the grid.
#include <array>
#include <string>

#include "console/option_lists.h"
#include "links/album_page.h"
#include "links/album_page_parts.h"

using namespace yv::album;

namespace {

constexpr int kCheckBox = 1;
constexpr int kPageDialog = 2188, kPageFirstLabel = 3751;
constexpr int kFewMost = 4, kVariantMost = 12;

// cell height, layout code, cell width, column gap, row gap, divisor f: the
// link symbols sit 10/f, 15/f and -13/f from the picture's lower-right
// corner at scale 1/f.
struct Layout_Row {
  double cellHeight;
  int layoutCode, cellWidth, columnGap;
  double rowGap, divisor;
};
constexpr Layout_Row kPlainLayout{150, 150, 150, 10, 30, 1}, kA4Layout{34, 34, 28, 3, 4.5, 8},
    kFewLayout{40, 40, 50, 1, 6, 3}, kVariantLayout{26.25, 26, 35, 5, 4.5, 6},
    kManyLayout{20, 20, 25, 1, 3, 6};
constexpr double kLinkOffset = 10, kLinkStep = 15, kLinkDrop = -13;

void use(const Layout_Row& r) {
  Album_Layout = {r.cellHeight,
                  r.layoutCode,
                  r.cellWidth,
                  r.columnGap,
                  r.rowGap,
                  kLinkOffset / r.divisor,
                  kLinkStep / r.divisor,
                  kLinkDrop / r.divisor,
                  1.0 / r.divisor};
}

// The six flags from the bits of a word, bit 0 first.
void flagsFromWord(int word, int* flags) {
  for (int i = 0; i < kFlags; ++i) flags[i] = (word >> i) & 1;
}

}  // namespace

namespace yv::album {
// Six check boxes of the labels first.. first+5 starting from the answers,
// which the dialog's OK writes back with the flags. False when cancelled.
bool askSixFlags(int title, int firstLabel, int* answers, int* flags) {
  std::array<int, kFlags> kinds{}, labels{};
  std::array<double, kFlags> values{};
  std::array<std::string, kFlags> texts;
  const std::array<double, 2 * kFlags> ranges{};
  for (int i = 0; i < kFlags; ++i) {
    kinds[i] = kCheckBox;
    labels[i] = firstLabel + i;
    values[i] = answers[i] != 0 ? 1.0 : 0.0;
  }
  int result = 0;
  Option_Dialog(title, kFlags, kinds.data(), labels.data(), values.data(), texts.data(), 1,
                ranges.data(), result);
  if (result < 0) return false;
  for (int i = 0; i < kFlags; ++i) answers[i] = flags[i] = values[i] != 0.0 ? 1 : 0;
  return true;
}

void takeFlagWord(int word, int* flags) { flagsFromWord(word, flags); }
}  // namespace yv::album

void Set_Album_Layout(int count) {
  if (count == 0 || !framedPage()) {
    use(kPlainLayout);
  } else if (a4Page()) {
    use(kA4Layout);
  } else if (count <= kFewMost) {
    use(kFewLayout);
  } else if (Album_Page_Options.flags[kVariant] != 0 && count <= kVariantMost) {
    use(kVariantLayout);
  } else {
    use(kManyLayout);
  }
}

void Ask_Album_Layout(int count, int layoutWord) {
  Album_Page_Options_Record& o = Album_Page_Options;
  o.frames = 0;
  for (int i : {kFrames, kA4, kSecondArrow, kBackArrow, kSlideShowLink}) o.flags[i] = 0;
  if (layoutWord >= 0) {
    flagsFromWord(layoutWord, o.flags);
  } else {
    int asked[kFlags] = {};
    for (int i = 0; i < kFlags; ++i) asked[i] = o.flags[i];
    // A cancelled dialog leaves a plain page and the variant as it was.
    if (askSixFlags(kPageDialog, kPageFirstLabel, o.answers, asked))
      for (int i = 0; i < kFlags; ++i) o.flags[i] = asked[i];
  }
  if (o.flags[kFrames] == 0 && o.flags[kA4] == 0) return;
  o.frames = 1;
  Set_Album_Layout(count);
}

void Album_Cell_Corner(int column, int row, double& x, double& y) {
  const Album_Layout_Record& l = Album_Layout;
  x = (column - 1) * (l.cellWidth + l.columnGap);
  y = (row - 1) * l.cellHeight + row * l.rowGap;
  if (framedPage()) y += l.rowGap;
}

void Album_Cell_Of_Point(double x, double y, int& column, int& row, double& cornerX,
                         double& cornerY) {
  const Album_Layout_Record& l = Album_Layout;
  column = static_cast<int>((x + 1) / (l.cellWidth + l.columnGap)) + 1;
  row = static_cast<int>((y + 1) / (l.cellHeight + l.rowGap)) + 1;
  Album_Cell_Corner(column, row, cornerX, cornerY);
}
