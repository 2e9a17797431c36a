// The pictures of the list laid out row by row from the top row down.
#include <algorithm>

#include "links/album_page.h"
#include "links/album_page_parts.h"
#include "links/picture_list.h"

using namespace yv::album;

namespace {
constexpr int kOneUnitStart = 40;
constexpr int kFirstTwoUnitStart = 21, kLastTwoUnitStart = 29;

// Where each row starts along x.
double rowStart(int layoutCode) {
  if (layoutCode == kOneUnitStart) return 1.0;
  if (layoutCode >= kFirstTwoUnitStart && layoutCode <= kLastTwoUnitStart) return 2.0;
  return 0.0;
}

std::string trimmedName(const std::string& name) {
  const std::size_t end = name.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}
}  // namespace

void Lay_Out_Album_Grid(int count, double& right, double& top) {
  count = std::clamp(count, 0, yv::picture_list::kEntries);
  if (count == 0) return;
  const Album_Layout_Record& l = Album_Layout;
  const Grid_Shape shape = gridShape(count);
  // A framed page whose frame holds fewer cells than there are pictures
  // goes on below it rather than leave the last pictures out.
  const int rows = std::max(shape.rows, (count - 1) / shape.columns + 1);
  double y = (rows - 1) * l.cellHeight + rows * l.rowGap;
  top = std::max(top, rows * (l.cellHeight + l.rowGap));
  int placed = 0;
  for (int row = 0; row < rows && placed < count; ++row) {
    double x = rowStart(l.layoutCode);
    for (int column = 0; column < shape.columns && placed < count; ++column) {
      const std::string path = trimmedName(Picture_List.entries[placed].name);
      ++placed;
      Place_Album_Picture(count, path, x, y, right, top, count);
      x += l.cellWidth + l.columnGap;
    }
    y -= l.cellHeight + l.rowGap;
  }
}
