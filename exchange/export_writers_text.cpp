// Texts: the program's markup taken out, the justification as DXF's
// horizontal and vertical codes, mirrored texts as generation flags.
#include <cmath>
#include <string>

#include "exchange/export_dimension_writers.h"
#include "exchange/export_geometry.h"
#include "exchange/export_setup.h"
#include "exchange/export_writer_support.h"
#include "shell/text_slots.h"

namespace {

using namespace yv::writers;

constexpr double kSmallest = 1e-10;
constexpr int kTextCode = 226;
constexpr int kBackward = 2, kUpsideDown = 4;

struct Justification {
  int horizontal, vertical;
};
constexpr Justification kJustification[9] = {{0, 0}, {2, 0}, {1, 0}, {0, 2}, {2, 2},
                                             {1, 2}, {0, 3}, {2, 3}, {1, 3}};

// The slot's style (by its handle, else its name); slot 0's when its name
// is empty, and the drawing's standard style when the drawing lacks the
// style (no reader could find it).
std::string styleName(int slot) {
  const auto& slots = Text_Style_Slots.slot;
  if (slot < 0 || slot >= kTextStyleSlots || slots[slot].styleName.empty()) slot = 0;
  const Text_Style_Slot& s = slots[slot];
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  adTstyle style;
  if (dwg && s.handle && adTstyleSeekHandle(dwg, s.handle, &style)) return style.name;
  return s.styleName.empty() || !dwg || !adTstyleFindName(dwg, s.styleName) ? "Standard"
                                                                            : s.styleName;
}

}  // namespace

void wdwg_text_filter(std::string& text) {
  std::string out;
  std::size_t i = 0;
  // The marker "[[!" of an opaque background opens no section.
  if (text.compare(0, 3, "[[!") == 0) i = 3;
  bool inSection = false;
  while (i < text.size()) {
    std::size_t run = 0;
    while (i + run < text.size() && text[i + run] == '[') ++run;
    if (run >= 2) {
      i += run;
      if (!inSection && i < text.size()) ++i;  // the kind of the section
      inSection = !inSection;
      continue;
    }
    if (run == 1) {
      out += '[';
      ++i;
      continue;
    }
    out += text[i];
    if (text[i] == '^') out += ' ';
    ++i;
  }
  text = out;
}

void wdwg_text(const Export_Point& position, const Export_Point& angles, double height,
               double widthFactor, double oblique, int justification, double length, int underline,
               double direction, int styleSlot, int colour, int lineType, int layer, int slot,
               int /*paper*/) {
  std::string text = yv::textSlot(1);
  wdwg_text_filter(text);
  if (underline) text = "%%u" + text + "%%u";
  const Justification j = justification >= 0 && justification <= 8 ? kJustification[justification]
                                                                   : Justification{0, 0};
  const Writer_Ocs ocs = ocsOf(angles);
  // A text of a turned dimension's block is written against its turn.
  double rotation = ocs.rotation + direction - Dimension_Writer_State.textCorrection;
  dwg_angle_norm(rotation);
  double at[3]{position[0], position[1], position[2]};
  toOcs(ocs, at);
  double insertion[3]{at[0], at[1], at[2]};
  if (j.horizontal != 0) {
    const double shift = j.horizontal == 1 ? length / 2 : length;
    insertion[0] -= shift * std::cos(rotation);
    insertion[1] -= shift * std::sin(rotation);
  }
  int generation = 0;
  if (height < 0) {
    height = -height;
    generation |= kUpsideDown;
  }
  if (widthFactor < 0) {
    widthFactor = -widthFactor;
    generation |= kBackward;
  }
  wdwg_entity_header(AD_ENT_TEXT, atLeastOne(layer), colour, lineType, slot);
  adEntityRecord& r = Dwg_Work_Buffers.record;
  copyPoint(r.pt[0], insertion);
  if (j.horizontal != 0 || j.vertical != 0) copyPoint(r.pt[1], at);
  r.real[0] = height;
  if (std::fabs(widthFactor) >= kSmallest) r.real[1] = widthFactor;
  if (std::fabs(rotation) >= kSmallest) r.angle[0] = degrees(rotation);
  if (std::fabs(oblique) >= kSmallest) r.angle[1] = degrees(oblique);
  r.flag[1] = generation;
  r.flag[2] = j.horizontal;
  r.flag[3] = j.vertical;
  r.text[7] = styleName(styleSlot);
  r.text[1] = text;
  putExtrusion(ocs);
  append(slot, kTextCode);
}
