// Compaction of a plain album page: its rows moved together, 10 units
// apart, and its pictures spread or centred within their rows; on a
// compacted page the pictures go back into their grid cells instead.
#include <algorithm>
#include <array>

#include "attributes/attribute_values.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "display/view_commands.h"
#include "links/album_page.h"
#include "links/album_rearrangement.h"
#include "links/album_symbols.h"
#include "links/bitmap_symbols.h"

namespace as = yv::album_symbols;
namespace ac = yv::album_compaction;

namespace {
constexpr int kNoAlbumMessage = 3748, kFramedPageMessage = 3749, kRestoreQuestion = 3733;
constexpr int kOptionsTitle = 3743;
constexpr int kOptionLabels[2] = {3744, 3745};
constexpr int kTooManySymbolsMessage = 4380;
constexpr int kZoomAll = 5;
constexpr int kCells = 20;
constexpr double kRowSpacing = 10.0;
constexpr double kNoPoint = 9999.0, kNoHeight = -150.0, kEmptyBelow = -100.0;
constexpr int kKeepPen = -999;
constexpr double kKeepAngles = -1e19;

// The work tables, rows and columns 1 to 20 (index 0 unused).
struct Rows {
  std::array<int, kCells + 1> count{};
  std::array<double, kCells + 1> shift{}, width{};
  std::array<double, kCells + 1> lowest, highest;
  std::array<std::array<int, kCells + 1>, kCells + 1> grid{};  // [row][column]
  int lastColumn = 0, lastRow = 0;
  double widest = 0.0;
  Rows() {
    lowest.fill(kNoPoint);
    highest.fill(kNoHeight);
  }
  bool empty(int row) const { return highest[row] < kEmptyBelow; }
};

bool inGrid(int column, int row) {
  return column >= 1 && column <= kCells && row >= 1 && row <= kCells;
}

void cellOf(const as::Box& b, int& column, int& row) {
  double cx = 0, cy = 0;
  Album_Cell_Of_Point(b.x, b.y, column, row, cx, cy);
}

// The pictures that are shown, in number order.
template <typename Visit>
void eachPicture(Visit visit) {
  const int last = as::highestSymbol();
  for (int n = 1; n <= last; ++n)
    if (as::shown(n) && as::isPicture(n)) visit(n);
}

void tagAs(int n, char state) {
  std::string tag = as::attribute(n, yv::album::kNameTagAttribute);
  if (tag.empty()) return;
  tag.back() = state;
  as::setAttribute(n, yv::album::kNameTagAttribute, tag);
}

void moveGroup(int n, double dx, double dy) {
  const std::string tag = as::attribute(n, yv::album::kNameTagAttribute);
  if (tag.size() <= static_cast<std::size_t>(as::kTagChars)) {
    Set_Symbol_Placement(-n, dx, dy, 0.0, kKeepPen, 0, kKeepAngles, 0.0, 0.0);
    return;
  }
  Move_Album_Group(n, tag, as::stemLength(tag), dx, dy);
}

Rows collect() {
  Rows r;
  eachPicture([&](int n) {
    const as::Box b = as::boxOf(n);
    int column = 0, row = 0;
    cellOf(b, column, row);
    if (!inGrid(column, row)) return;  // beyond the grid: left where it is
    ++r.count[row];
    r.grid[row][column] = n;
    r.lastColumn = std::max(r.lastColumn, column);
    r.lastRow = std::max(r.lastRow, row);
    r.highest[row] = std::max(r.highest[row], b.y + b.height);
    double bottom = kNoPoint;
    const std::string tag = as::attribute(n, yv::album::kNameTagAttribute);
    if (tag.size() > static_cast<std::size_t>(as::kTagChars))
      Album_Group_Bottom(n, tag, as::stemLength(tag), bottom);
    r.lowest[row] = std::min({r.lowest[row], b.y, bottom});
  });
  for (int row = 1; row <= r.lastRow; ++row) {
    if (r.count[row] == 0) continue;
    double sum = 0.0;
    for (int column = 1; column <= r.lastColumn; ++column) {
      const int n = r.grid[row][column];
      if (n == 0) continue;
      sum += as::boxOf(n).width + (column != 1 ? kRowSpacing : 0.0);
    }
    r.width[row] = sum;
    r.widest = std::max(r.widest, sum);
  }
  // Each row lowered so that its lowest point lies 10 above the highest of
  // the row below it once that one is lowered. An empty row in between is
  // passed over: the row above follows the nearest row below that has
  // pictures.
  const Album_Layout_Record& l = Album_Layout;
  int below = 0;
  for (int row = 1; row <= r.lastRow; ++row) {
    if (r.empty(row)) continue;
    if (below != 0) {
      const double y = row * (l.cellHeight + l.rowGap) - l.rowGap;
      r.shift[row] = (y - r.highest[below]) + (r.lowest[row] - kRowSpacing - y) + r.shift[below];
    }
    below = row;
  }
  return r;
}

void rowsTogether(const Rows& r) {
  int title = 0;
  double top = kNoHeight;
  const int last = as::highestSymbol();
  for (int n = 1; n <= last; ++n) {
    if (!as::shown(n)) continue;
    if (as::isKind(n, as::kTitleKind)) title = n;
    if (!as::isPicture(n)) continue;
    int column = 0, row = 0;
    cellOf(as::boxOf(n), column, row);
    if (!inGrid(column, row)) continue;
    if (row != 1) moveGroup(n, 0.0, -r.shift[row]);
    tagAs(n, 'C');
    const as::Box b = as::boxOf(n);
    top = std::max(top, b.y + b.height);
  }
  if (title == 0) return;
  const as::Box t = as::boxOf(title);
  Set_Symbol_Placement(-title, r.widest * 0.5 - t.x, top + kRowSpacing - t.y, 0.0, kKeepPen, 0,
                       kKeepAngles, 0.0, 0.0);
}

// A row of one picture, or with a hole between two of its pictures, is
// spread evenly over the widest row; a full row is centred, 10 apart.
void spreadRows(const Rows& r) {
  for (int row = 1; row <= r.lastRow; ++row) {
    const int pictures = r.count[row];
    if (pictures == 0) continue;
    bool hole = false;
    int previous = 0;
    for (int column = 1; column <= r.lastColumn; ++column) {
      if (r.grid[row][column] == 0) continue;
      if (previous != 0 && column - previous > 1) hole = true;
      previous = column;
    }
    const bool spread = pictures == 1 || hole;
    const double free = r.widest - r.width[row] + (pictures - 1) * kRowSpacing;
    const double step = spread ? free / (pictures + 1) : kRowSpacing;
    double x = spread ? step : (free - (pictures - 1) * kRowSpacing) * 0.5;
    for (int column = 1; column <= r.lastColumn; ++column) {
      const int n = r.grid[row][column];
      if (n == 0) continue;
      const as::Box b = as::boxOf(n);
      moveGroup(n, x - b.x, 0.0);
      tagAs(n, 'C');
      x += b.width + step;
    }
  }
}

// The pictures of bitmap symbols drawn, the whole page in view.
void showPage() {
  Set_Bitmap_Display_Mode(yv::bitmap_symbols::kPicturesDrawn);
  Zoom_With_Mode(kZoomAll);
  Zoom_With_Mode(kZoomAll);
}

bool askOptions(int (&flags)[2]) {
  constexpr int kCheckBox = 1;
  const int kinds[2] = {kCheckBox, kCheckBox};
  int* answers = Album_Compaction_Options.answers;
  double values[2] = {static_cast<double>(answers[0]), static_cast<double>(answers[1])};
  std::string texts[2];
  const double ranges[4] = {};
  int result = 0;
  Option_Dialog(kOptionsTitle, 2, kinds, kOptionLabels, values, texts, 1, ranges, result);
  if (result < 0) return false;
  for (int i = 0; i < 2; ++i) flags[i] = answers[i] = values[i] != 0.0 ? 1 : 0;
  return true;
}
}  // namespace

void Compact_Album_Command() {
  Album_Run_State_Record& run = Album_Run_State;
  if (run.albumMade == 0) {
    Show_Message(kNoAlbumMessage);
    return;
  }
  const int state = Album_State_Of_Drawing();
  if (run.compacted != 0 || state != yv::album_state::kNoAlbum) {
    if (state == yv::album_state::kFramed) {
      Show_Message(kFramedPageMessage);
      return;
    }
    Open_Message_Window();
    const int yes = Ask_Yes_No(kRestoreQuestion, 1);
    Close_Message_Window();
    if (yes != 1) return;
    Restore_Album_Grid();
    showPage();
    return;
  }
  int flags[2] = {};
  if (!askOptions(flags)) return;
  // A page too big for the work tables is refused before anything changes:
  // no undo step, and the page is not marked compacted.
  if (as::highestSymbol() > ac::kMostSymbols) {
    Show_Message(kTooManySymbolsMessage);
    return;
  }
  Journal_Step(0);
  run.compacted = 1;
  const Rows rows = collect();
  if (flags[ac::kRowsTogether] != 0) rowsTogether(rows);
  if (flags[ac::kSpreadRows] != 0) spreadRows(rows);
  showPage();
}

void Restore_Album_Grid() {
  Journal_Step(0);
  Album_Run_State.compacted = 0;
  double right = kNoHeight, top = kNoHeight;
  eachPicture([&](int n) {
    int code = 0, column = 0, row = 0;
    Get_NGA_Number(yv::kSymbolClass, n, yv::album::kCellAttribute, code);
    if (code <= 0) return;  // no cell known: left where it is
    as::cellOfCode(code, column, row);
    double cx = 0, cy = 0, pw = 0, ph = 0, px = 0, py = 0, width = 0, height = 0;
    Album_Cell_Corner(column, row, cx, cy);
    as::pixelSizeOf(n, pw, ph);
    Fit_Picture_In_Cell(cx, cy, pw, ph, px, py, width, height);
    right = std::max(right, px + width);
    top = std::max(top, py + height);
    const as::Box b = as::boxOf(n);
    moveGroup(n, px - b.x, py - b.y);
    tagAs(n, '#');
  });
  const int last = as::highestSymbol();
  for (int n = 1; n <= last; ++n) {
    if (!as::shown(n) || !as::isKind(n, as::kTitleKind)) continue;
    Set_Symbol_Placement(n, right * 0.5, top + kRowSpacing, 0.0, kKeepPen, 0, kKeepAngles, 0.0,
                         0.0);
  }
}
