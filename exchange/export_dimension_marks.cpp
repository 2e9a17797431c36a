// The dimension-mark blocks: the arrow blocks that dimension styles name,
// one per marker kind, written once before the entities. Some constants
// are single-precision values widened to double, as the marks were first
// drawn with them.
#include <cmath>
#include <string>
#include <vector>

#include "exchange/dxf_output_state.h"
#include "exchange/export_dimensions.h"
#include "exchange/export_setup.h"
#include "exchange/export_writers.h"
#include "shell/text_slots.h"

namespace {

constexpr double f(float v) { return static_cast<double>(v); }

struct Mark_Line {
  double x1, y1, x2, y2;
};
enum class Extra { None, Circle, Dot, Datum };
struct Mark_Block {
  int kind;  // the marker kind it is remembered under; -1 none
  const char* name;
  std::vector<Mark_Line> lines;
  Extra extra = Extra::None;
};

const std::vector<Mark_Block>& markBlocks() {
  static const std::vector<Mark_Block> table = {
      {1, "YVTM_GAP", {}},
      {2, "YVTM_EXTRA", {{0.25, 0, -1, 0}}},
      {4, "YVTM_BKSLASH", {{-0.5, -0.5, 0.5, 0.5}, {0, 0, f(-0.433f), 0}}},
      {5, "YVTM_CIRCLE", {}, Extra::Circle},
      {6, "YVTM_DASH", {{0, 0, f(-0.67f), 0}}},
      {7, "YVTM_CROSS", {{-1, 1, 1, -1}, {-1, -1, 1, 1}, {-1, 0, 0, 0}}},
      {8, "_Dot", {{-0.5, 0, -1, 0}}, Extra::Dot},
      {9, "_Oblique", {{0.5, 0.5, -0.5, -0.5}}},
      {10, "_DatumFilled", {}, Extra::Datum},
      {11,
       "_ClosedBlank",
       {{-1, f(-0.166667f), 0, 0},
        {-1, f(0.166667f), 0, 0},
        {-1, f(0.166667f), -1, f(-0.166667f)}}},
      {12, "YVTM_ARROW30", {{-1, 0, 0, 0}, {f(0.866f), 0.5, 0, 0}, {f(0.866f), -0.5, 0, 0}}},
      {13, "_open90", {{-1, 0, 0, 0}, {-0.5, 0.5, 0, 0}, {-0.5, -0.5, 0, 0}}},
      {14,
       "YVTM_ARROW60",
       {{f(-0.1f), 0, 0, 0}, {-0.5, f(0.866f), 0, 0}, {-0.5, f(-0.866f), 0, 0}}},
      // Written for the files that name it; no marker kind selects it.
      {-1,
       "YVTM_ARROW60TH",
       {{f(-0.1f), 0, 0, 0}, {-0.5, f(0.866f), 0, 0}, {-0.5, f(-0.866f), 0, 0}}},
  };
  return table;
}

constexpr int kSlot = yv::dxf_slot::kBlock, kPaper = 0, kPen = 0, kLineType = 0, kLayer = 0;
constexpr int kGapKind = 1, kNoMarker = 0;
constexpr double kDotWidth = 0.5;
constexpr int kClosed = 1;

// R12 readers take a polyline inside a block for one of their own (ezdxf
// makes up a second SEQEND for it): there the dot is a filled hexagon of
// two SOLIDs of the dot's width.
constexpr int kFirstPolylineBlockRelease = 5;
void dotOfSolids() {
  const double r = kDotWidth / 2, h = r * std::sqrt(3.0) / 2;
  for (double side : {1.0, -1.0}) {
    const Export_Point corners[4] = {
        {-r, 0, 0}, {-r / 2, side * h, 0}, {r / 2, side * h, 0}, {r, 0, 0}};
    wdwg_solid(corners, 4, kPen, kLineType, kLayer, kSlot, kPaper);
  }
}

void contents(const Mark_Block& b) {
  for (const Mark_Line& l : b.lines) {
    const Export_Point p{l.x1, l.y1, 0}, q{l.x2, l.y2, 0};
    wdwg_line(p, q, 0, kPen, kLineType, kLayer, kSlot, kPaper);
  }
  const Export_Point origin{0, 0, 0}, flat{0, 0, 0};
  switch (b.extra) {
    case Extra::Circle: wdwg_circle(origin, 1, kPen, kLineType, kLayer, kSlot, kPaper); break;
    case Extra::Dot: {
      if (Dxf_Output_State.release < kFirstPolylineBlockRelease) {
        dotOfSolids();
        break;
      }
      const Export_Point left{-0.25, 0, 0}, right{0.25, 0, 0};
      wdwg_polyline_begin(left, flat, kPen, kLineType, kLayer, -kDotWidth, kClosed, kSlot, kPaper);
      for (const Export_Point* v : {&left, &right})
        wdwg_polyline2d_vertex(*v, kDotWidth, 1, 0, kPen, kLineType, kLayer, kSlot, kPaper);
      wdwg_polyline_end(kSlot, kPaper, 0);
      break;
    }
    case Extra::Datum: {
      const Export_Point corners[3] = {{0, f(0.57735f), 0}, {-1, 0, 0}, {0, f(-0.57735f), 0}};
      wdwg_solid(corners, 3, kPen, kLineType, kLayer, kSlot, kPaper);
      break;
    }
    case Extra::None: break;
  }
}

}  // namespace

void Write_Dimension_Mark_Blocks() {
  wdwg_set_colour_by_block(1);
  for (const Mark_Block& b : markBlocks()) {
    Set_Text_Slot(1, b.name, static_cast<int>(std::string(b.name).size()));
    const double base[3] = {0, 0, 0};
    int status = 0;
    wdwg_block_begin(base, kSlot, status);
    if (status != 0) continue;
    contents(b);
    int slot = kSlot;
    wdwg_block_end_slot(slot);
    wdwg_remember_block(b.kind);
    // An end without a marker gets the empty gap, not an arrow.
    if (b.kind == kGapKind) wdwg_remember_block(kNoMarker);
  }
  wdwg_set_colour_by_block(0);
}
