// Texts that the text drawing hands to the export while it runs and no
// writer of the walk draws them itself (the symbols of line styles and
// fills, for instance): TEXT entities in their font's style, line by line.
#include <algorithm>
#include <string>

#include "display/view_transforms.h"
#include "exchange/dxf_export.h"
#include "exchange/export_hook_target.h"
#include "exchange/export_text_lines.h"
#include "exchange/export_walk.h"
#include "symbols/text_settings.h"

// A text along a circle is written straight at its insertion point: a TEXT
// entity has no form for it.
void Dxf_Text_Out(std::string_view text, int first, int last, double x, double y, double z,
                  double /*width*/, double /*height*/, double textHeight, int /*arcCode*/,
                  int& status) {
  using namespace yv::export_texts;
  status = 0;
  const int from = std::max(first, 1);
  const int to = std::min(last, static_cast<int>(text.size()));
  if (to < from) return;
  const std::string used(
      text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1)));
  const Text_Settings_Record& ts = Text_Settings;
  Text_Line_Entity e;
  e.height = textHeight;
  e.widthRatio = ts.widthRatio;
  e.slant = ts.slant;
  e.angle = textAngle(ts.cosine, ts.sine);
  e.justification = ts.justification;
  e.underline = ts.flag2 % 4 != 0 ? 1 : 0;
  e.font = std::max(ts.fontNumber, 1);
  e.colour = Export_Attributes_State.pen;
  double width = 0;
  Export_Line_Type(e.lineType, width);
  const yv::Export_Hook_Target target = yv::exportHookTarget();
  e.slot = target.slot;
  e.layer = target.layer;
  e.paper = Dxf_Output_State.targetPaper;
  // The point lies in the text's plane.
  double px = x, py = y, pz = z;
  Apply_Transform_8(px, py, pz);
  for (const std::string& line : textLines(used)) {
    const Export_Point at = {px, py, pz};
    writeTextLine(line, at, e);
    nextLineStart(px, py, textHeight, e.angle, e.slant);
  }
}
