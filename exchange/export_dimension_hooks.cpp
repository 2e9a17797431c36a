// The hooks the dimension drawing reaches while the export runs: its texts
// become TEXT entities and its filled arrowheads SOLIDs, in the dimension's
// block (mode 1) or beside the other entities (mode 2).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "database/records.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "exchange/dxf_export.h"
#include "exchange/export_dimension_writers.h"
#include "exchange/export_dimensions.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "shell/text_slots.h"
#include "symbols/dimension_generation.h"
#include "symbols/text_extents.h"
#include "symbols/text_settings.h"

namespace {

constexpr char kEscape = 27, kLineBreak = 127;
constexpr int kAngleBase = 3010000, kAngleEnd = 3050000;
constexpr int kAreaKind = 9;
constexpr int kBlockMode = 1;
constexpr double kLineSpacing = 1.5;

// The text without the drawing's escapes: an underline switch becomes a
// blank, a raise or lower switch goes.
std::string withoutEscapes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kEscape) {
      out += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == 'U') {
      out += ' ';
      ++i;
    } else if (i + 1 < text.size() && text[i + 1] == 'D') {
      ++i;
    }
  }
  return out;
}

// The text angle of a text-angle code, else the direction the text is drawn in.
double textAngle(int code) {
  if (code >= kAngleBase && code <= kAngleEnd) {
    double a = (code - kAngleBase) * 0.01;
    if (a > 90) a -= 180;
    if (a < -90) a += 180;
    return a * std::numbers::pi / 180.0;
  }
  const double c = Text_Settings.cosine, s = std::clamp(Text_Settings.sine, -1.0, 1.0);
  const double angle = c >= 0 ? std::asin(s) : std::acos(std::max(c, -1.0));
  return s < 0 && c < 0 ? -angle : angle;
}

bool blockMode() {
  return Dxf_Output_State.dimensionMode == kBlockMode && Dimension_Writer_State.open != 0;
}

}  // namespace

void Dxf_Out_Dimension_Text(std::string_view text, int length, const double (&position)[3]) {
  const std::string clean =
      withoutEscapes(text.substr(0, std::min<std::size_t>(text.size(), std::max(length, 0))));
  double at[3] = {position[0], position[1], position[2]};
  // A text drawn in its own plane is placed at the anchor the plane keeps.
  if (yv::transformPairOn(yv::transform::kTextPair) != 0) {
    double anchor[3] = {0, 0, 0};
    Dimension_Plane_Transform(9, nullptr, anchor[0], anchor[1], anchor[2]);
    for (int i = 0; i < 3; ++i) at[i] += anchor[i];
  }
  const double angle = textAngle(Current.dimension.rec.w[yv::dimension::kReference2]);
  const bool inBlock = blockMode();
  const int slot = inBlock ? yv::dxf_slot::kBlock : Dxf_Output_State.targetSlot;
  const int paper = inBlock ? 0 : Dxf_Output_State.targetPaper;
  if (inBlock) wdwg_dim_ocs_point(at);
  int lineType = 0;
  double width = 0;
  Export_Line_Type(lineType, width);
  const Export_Attributes_Record& a = Export_Attributes_State;
  double height = Text_Settings.height;
  if (Dimension_Export_State.kind == kAreaKind && Dxf_Output_State.scaleFactor > 0)
    height /= Dxf_Output_State.scaleFactor;
  const Export_Point flat = {0, 0, 0};
  std::size_t start = 0;
  for (int line = 0; start <= clean.size(); ++line) {
    std::size_t end = clean.find(kLineBreak, start);
    if (end == std::string::npos) end = clean.size();
    const std::string piece = clean.substr(start, end - start);
    if (!piece.empty()) {
      double W = 0, H = 0;
      Text_Extent(piece, static_cast<int>(piece.size()), W, H);
      const double down = kLineSpacing * height * line;
      const Export_Point p = {at[0] + down * std::sin(angle), at[1] - down * std::cos(angle),
                              at[2]};
      Set_Text_Slot(1, piece, static_cast<int>(piece.size()));
      wdwg_text(p, flat, height, 1.0, 0.0, Text_Settings.justification, W, 0, angle,
                std::max(Text_Settings.fontNumber, 0), a.pen, lineType, a.layer, slot, paper);
    }
    start = end + 1;
  }
}

void Dxf_Out_Filled_Arrow(const double* p1, const double* p2, const double* p3) {
  Export_Point corners[3] = {{p1[0], p1[1], 0}, {p2[0], p2[1], 0}, {p3[0], p3[1], 0}};
  if (Transform_Flag(yv::kDimensionPair) != 0)
    for (Export_Point& c : corners) Apply_Transform_6(c[0], c[1], c[2]);
  if (blockMode()) {
    for (Export_Point& c : corners) wdwg_dim_ocs_point(c);
    wdwg_set_colour_by_block(1);
    wdwg_solid(corners, 3, 0, 0, 0, yv::dxf_slot::kBlock, 0);
    wdwg_set_colour_by_block(0);
    return;
  }
  // Plain geometry: the arrowhead belongs beside the dimension's lines.
  const Export_Attributes_Record& a = Export_Attributes_State;
  wdwg_solid(corners, 3, a.pen, 0, a.layer, Dxf_Output_State.targetSlot,
             Dxf_Output_State.targetPaper);
}
