// Pending: album pages are not built yet. The command is noted and said to
// be not available. The layouts and the cells of the grid are in place for
// the commands that rearrange a page.
#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/album_page.h"

void Photo_Album_Command(const std::string& /*folder*/, int optionWord, int layoutWord) {
  YV_PENDING();
  yv::notePendingCommand("Photo_Album_Command", {optionWord, layoutWord});
}

namespace {
// Cell height, layout code, cell width, column gap, row gap and the link
// divisor f (offset 10/f, step 15/f, drop -13/f, scale 1/f).
struct Layout_Row {
  double cellHeight;
  int layoutCode, cellWidth, columnGap;
  double rowGap, divisor;
};
constexpr Layout_Row kPlain{150, 150, 150, 10, 30, 1}, kA4{34, 34, 28, 3, 4.5, 8},
    kFew{40, 40, 50, 1, 6, 3}, kVariant{26.25, 26, 35, 5, 4.5, 6}, kMany{20, 20, 25, 1, 3, 6};

const Layout_Row& layoutFor(int count) {
  namespace a = yv::album;
  const Album_Page_Options_Record& o = Album_Page_Options;
  if (count == 0) return kPlain;
  if (o.flags[a::kA4] != 0) return kA4;
  if (count < 5) return kFew;
  if (count <= 12 && o.flags[a::kVariant] != 0) return kVariant;
  return kMany;
}
}  // namespace

void Set_Album_Layout(int count) {
  const Layout_Row& r = layoutFor(count);
  Album_Layout = {r.cellHeight,     r.layoutCode,     r.cellWidth,       r.columnGap,    r.rowGap,
                  10.0 / r.divisor, 15.0 / r.divisor, -13.0 / r.divisor, 1.0 / r.divisor};
}

void Ask_Album_Layout(int count, int layoutWord) {
  YV_PENDING();
  yv::notePendingCall("Ask_Album_Layout", {count, layoutWord});
}

void Lay_Out_Album_Grid(int count, double& /*right*/, double& /*top*/) {
  YV_PENDING();
  yv::notePendingCall("Lay_Out_Album_Grid", {count});
}

void Place_Album_Picture(int linkFlag, const std::string& /*path*/, double /*x*/, double /*y*/,
                         double& /*right*/, double& /*top*/, int count) {
  YV_PENDING();
  yv::notePendingCall("Place_Album_Picture", {linkFlag, count});
}

void Album_Cell_Of_Point(double x, double y, int& column, int& row, double& cornerX,
                         double& cornerY) {
  const Album_Layout_Record& l = Album_Layout;
  column = static_cast<int>((x + 1.0) / (l.cellWidth + l.columnGap)) + 1;
  row = static_cast<int>((y + 1.0) / (l.cellHeight + l.rowGap)) + 1;
  Album_Cell_Corner(column, row, cornerX, cornerY);
}

void Album_Cell_Corner(int column, int row, double& x, double& y) {
  const Album_Layout_Record& l = Album_Layout;
  x = (column - 1) * (l.cellWidth + l.columnGap);
  y = (row - 1) * l.cellHeight + row * l.rowGap + (Album_Page_Options.frames != 0 ? l.rowGap : 0.0);
}
