// Symbol fills of planes: the text of a symbol repeated in a grid of cells
// laid along the text's own direction over the box of the outline; a cell
// that meets the outline is drawn clipped to it, one inside it unclipped.
#include "display/symbol_fill.h"

#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "attributes/session_flags.h"
#include "attributes/truetype_mapping.h"
#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "database/utilities.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/segment_polyline.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_drawing.h"
#include "symbols/text_pen_output.h"
#include "symbols/text_extents.h"
#include "symbols/text_settings.h"

using namespace yv::symbol_fill;

namespace {

constexpr int kRefusedMessage = 676;
// Copies of one fill at most, against a pitch far finer than the outline.
constexpr long kMostCopies = 1000000;

// Fill numbers already refused, each said once.
std::set<int>& refusedFills() {
  static std::set<int> fills;
  return fills;
}

// Rows hold three doubles each, and the outline occupies rows 1 to count, so row(0) is not part of
// it.
double* row(int r) { return &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)]; }

// c and s are the cosine and sine of the text direction. For text running straight up (c = 0, s =
// 1), into takes the drawing point (0, 5) to (5, 0), and back undoes that.
struct Turn {
  double c = 1.0, s = 0.0;
  // Into the text's axes, and back.
  void into(double& x, double& y) const { Rotate_2D(x, y, -s, c); }
  void back(double& x, double& y) const { Rotate_2D(x, y, s, c); }
};

void drawCopy(const std::string& text, double x, double y, double width, double height,
              int& status) {
  // The text transform pair is put back below, so the plane transform copied into it serves this
  // one copy only.
  const int keptTextPair = yv::transformPairOn(yv::transform::kTextPair);
  Copy_Plane_Transform_To_Text();
  const int length = static_cast<int>(text.size());
  if (yv::symbolFillCalls().text != nullptr)
    yv::symbolFillCalls().text(text.c_str(), length, x, y, 0.0, width, height,
                               Text_Drawing_State.clipRows, status);
  else
    Draw_Text_String(text, length, x, y, 0.0, width, height, 0, status);
  yv::transformPairOn(yv::transform::kTextPair) = keptTextPair;
}

// Needs a text that is not empty, since text[0] is read; Draw_Symbol_Fill returns before this for
// an empty one. The cast keeps character codes above 127 from turning negative.
void measure(int k, const std::string& text, yv::Symbol_Fill_Measures& m) {
  if (yv::symbolFillCalls().measure != nullptr) {
    yv::symbolFillCalls().measure(k, m);
    return;
  }
  Symbol_Text_Extent(k, 0, m.w, m.h, m.point[0], m.point[1], m.point[2]);
  Text_Extent(text, static_cast<int>(text.size()), m.wt, m.ht);
  Char_Advance(static_cast<unsigned char>(text[0]), m.ax, m.ay);
}

// Tests the cell's four edges in turn, the last one closing back to corner 0, and stops at the
// first that meets the outline. No hit does not tell inside from outside; cell settles that.
bool crossesOutline(int count, const double (*corner)[2]) {
  std::vector<double> hits(2 * static_cast<std::size_t>(count) + 2);
  for (int e = 0; e < 4; ++e) {
    const double* a = corner[e];
    const double* b = corner[(e + 1) % 4];
    int found = 0;
    Intersect_Segment_Polyline(count, row(1), a[0], a[1], b[0], b[1], hits.data(), found);
    if (found > 0) return true;
  }
  return false;
}

// The grid of copies over rows 1 .. count.
struct Fill_Grid {
  std::string text;
  int count;
  Turn turn;
  double px, py, gap;  // pitches and the row shift
  double ax, ay;       // advance of the first character
  double offset[2];    // justification offset, turned
  double wt, ht;       // extent of the text drawn
  double box[4];       // x min, x max, y min, y max in the text's axes
  double x0, y0;
  // Counts the cells visited, including those that turn out to lie outside the outline and draw
  // nothing.
  long cells = 0;

  // Rows alternate between two starts: with x0 = -3 and gap = 2 they begin at -3, -1, -3, -1. A
  // nonzero status ends the whole fill, while reaching the copy limit ends it with status still 0.
  void draw(int& status) {
    bool shift = true;
    for (double y = y0;;) {
      for (double x = x0; x < box[1]; x += std::abs(px)) {
        if (++cells > kMostCopies) return;
        cell(x, y, status);
        if (status != 0) return;
      }
      y += std::abs(py);
      if (y >= box[3]) return;
      x0 += shift ? gap : -gap;
      shift = !shift;
    }
  }

  void cell(double x, double y, int& status) {
    double corner[4][2] = {{x, y}, {x, y + py}, {x + px, y + py}, {x + px, y}};
    for (auto& k : corner) turn.back(k[0], k[1]);
    bool clipped = crossesOutline(count, corner);
    if (!clipped) {
      int crossings = 0;
      // With no edge crossing, a corner outside the outline leaves two cases: the cell misses the
      // outline, or the outline lies wholly within the cell. For a box of 0 to 10 both ways, a
      // cell from -2 to 13 both ways covers it and is drawn clipped.
      if (Point_In_Plane_Outline(count, corner[0][0], corner[0][1], crossings) == 0) {
        const bool covers = x <= box[0] && y <= box[2] && x + px >= box[1] && y + py >= box[3];
        if (!covers) return;
        clipped = true;
      }
    }
    // The insertion point is found in the text's axes and then turned back. The offset was turned
    // beforehand, so it is added only after that.
    double cx = x - ax, cy = y - ay;
    turn.back(cx, cy);
    cx += offset[0], cy += offset[1];
    Set_Text_Clip_Outline(clipped ? count : 0);
    drawCopy(text, cx, cy, wt, ht, status);
  }
};

}  // namespace

// After a reset a refused fill number is reported again, and the text services are the drawing's
// own.
YV_ENGINE_RESET_HOOK([] {
  refusedFills().clear();
  yv::symbolFillCalls() = yv::Symbol_Fill_Calls{};
});

yv::Symbol_Fill_Calls& yv::symbolFillCalls() {
  static Symbol_Fill_Calls calls;
  return calls;
}

void Draw_Symbol_Fill(int count, int k, double* /*extents*/, int& status) {
  status = 0;
  if (Session_Flags.textSuppressed != 0 || count < 2) return;
  if (k >= kFirstRefused) {
    // Numbers beyond the symbol records would take the text of whatever
    // fill ran before: refused, and said once.
    if (refusedFills().insert(k).second) Show_Message_Int(kRefusedMessage, k + kFillBase);
    return;
  }
  std::string text;
  int notFound = 0;
  Symbol_Name(k, text, notFound);
  if (notFound != 0 || text.empty()) {
    Prompt_Message(kNotFoundPrompt);
    Show_Message_Int(kNumberMessage, k);
    return;
  }
  // Cut before measuring, so that wt and ht belong to the text really drawn.
  if (text.size() > static_cast<std::size_t>(kTextChars)) text.resize(kTextChars);
  // From here on each way out must put back the text settings and switch the TrueType display off
  // again.
  TrueType_Display_Switch(1);
  const Text_Settings_Record keptSettings = Text_Settings;
  double height = 0, widthRatio = 1, spacing = 0, slant = 0, c = 1, s = 0;
  Symbol_Params(k, height, widthRatio, spacing, slant, c, s);
  int font = 0, justification = 0, flag1 = 0, flag2 = 0;
  Decode_Symbol_Code(k, font, justification, flag1, flag2);
  Set_Text_Params(font, flag1, flag2, justification, c, s, height, widthRatio, spacing, slant);
  yv::Symbol_Fill_Measures m{};
  measure(k, text, m);
  const double w = m.w, h = m.h;
  double reference[3] = {m.point[0], m.point[1], m.point[2]};
  double vertical = 0.0;
  const int across = Justify_Offset(justification, vertical);
  // Justify_Offset returns a divisor of the width: 2 with w = 30 shifts by 15, and 0 means no
  // shift and avoids the division.
  double offset[2] = {across != 0 ? w / across : 0.0, vertical};
  Apply_Transform_3(reference[0], reference[1], reference[2]);
  Fill_Grid grid;
  grid.text = text;
  grid.count = count;
  grid.turn = Turn{c, s};
  grid.wt = m.wt, grid.ht = m.ht;
  // With w = 20, h = 4 and spacing 0.5 the gap is 10, the column pitch 30 and the row pitch 6.
  grid.gap = spacing != 0.0 ? w * spacing : 0.0;
  grid.px = w + grid.gap;
  grid.py = (spacing + 1.0) * h;
  // A zero pitch, as spacing -1 gives, would keep the grid loops from advancing. The negated
  // comparisons also catch a pitch that is not a number.
  if (!(std::abs(grid.px) > 0.0) || !(std::abs(grid.py) > 0.0)) {
    Text_Settings = keptSettings;
    TrueType_Display_Switch(0);
    return;
  }
  double* b = grid.box;
  b[0] = b[2] = 1e300, b[1] = b[3] = -1e300;
  double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
  for (int r = 1; r <= count; ++r)
    for (int j = 0; j < 2; ++j)
      lo[j] = std::min(lo[j], row(r)[j]), hi[j] = std::max(hi[j], row(r)[j]);
  // Turning the corners of the upright box gives a box in the text's axes that surely holds the
  // outline, though often a larger one. A 10 by 10 square at 45 degrees becomes about 14.1 by
  // 14.1.
  const double corners[4][2] = {{lo[0], lo[1]}, {lo[0], hi[1]}, {hi[0], hi[1]}, {hi[0], lo[1]}};
  for (const auto& corner : corners) {
    double x = corner[0], y = corner[1];
    grid.turn.into(x, y);
    b[0] = std::min(b[0], x), b[1] = std::max(b[1], x);
    b[2] = std::min(b[2], y), b[3] = std::max(b[3], y);
  }
  grid.turn.into(reference[0], reference[1]);
  // Centres the drawn text, wt by ht, in the symbol's own w by h.
  grid.ax = m.ax - (w - grid.wt) / 2.0;
  grid.ay = m.ay;
  grid.ay -= (h - grid.ht) / 2.0;
  grid.turn.back(offset[0], offset[1]);
  grid.offset[0] = offset[0], grid.offset[1] = offset[1];
  const double e = 2.0 * Drawing_Scale_Common.coincidenceTolerance;
  // Moves start by whole pitches to just below low, keeping the grid in step with the symbol's
  // insertion point. With low 0 and pitch 5, 17 goes back four pitches to -3, and -7 comes forward
  // one to -2, each plus the small 2e.
  auto stepBack = [e](double start, double low, double pitch) {
    const double d = start - low;
    return start - (std::trunc(d / pitch) + (d > e ? 1.0 : 0.0)) * pitch + 2.0 * e;
  };
  grid.x0 = stepBack(reference[0] + grid.ax + offset[0], b[0], grid.px);
  grid.y0 = stepBack(reference[1] + grid.ay + offset[1], b[2], grid.py);
  grid.draw(status);
  // The last copy may have left the outline set, and later texts must not be clipped to it.
  Set_Text_Clip_Outline(0);
  Text_Settings = keptSettings;
  TrueType_Display_Switch(0);
}
