#pragma once
// A small wiring schematic of our own for the schematic tools' runs and
// pictures: two line-number blocks (reference symbols of the shipped
// LINE_NUM drawing, sub-drawings "1_50" at x 0 and "51_100" at x 200, both
// with their last line at y 0, so that y 270 is line 23 left of x 200 and
// line 73 right of it), a relay, an open and a closed contact, two
// terminals and a junction (texts whose attribute 6 names their kind) and
// the wires between them (plain solid lines):
//
//   line 23: |--[open]--(relay)--|     line 73: --[closed]--T2--*
//   line 26: |--T1-----------------|    line 76: -----------------+
//
// The left column's rungs run between two rails (verticals at x 20 and
// 180); in the right one the junction at the end of the upper rung joins
// it through a vertical to the lower rung.
#include <iterator>
#include <string>

#include "attributes/nga.h"
#include "console/text_buffers.h"
#include "database/entity_class.h"
#include "files/drawing_entities.h"
#include "symbols/symbol_record_store.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_settings.h"

namespace schematicsheet {

inline constexpr int kKindAttribute = 6;
inline constexpr int kReferenceCode = 998;
inline constexpr int kSolidLine = 3, kFirstLayer = 1;
inline constexpr double kSymbolHeight = 6.0;
// Texts hang below their insertion point from its left: the labels the
// tools write above a device stay clear of it.
inline constexpr int kHangingLeft = 6;

struct Sheet_Block {
  const char* text;  // the reference symbol's drawing and sub-drawing
  double x, y;
};
inline constexpr Sheet_Block kBlocks[] = {{"LINE_NUM|1_50", 0, 0}, {"LINE_NUM|51_100", 200, 0}};

// A device of the schematic: its text as drawn, its kind (attribute 6) and
// its insertion point (top left of the text, on its wire).
struct Sheet_Device {
  const char* text;
  const char* kind;
  double x, y;
};
enum Device { kRelay, kOpenContact, kClosedContact, kLeftTerminal, kRightTerminal, kJunction };
inline constexpr Sheet_Device kDevices[] = {
    {"(K)", "RELAY", 120, 270}, {"] [", "OPEN", 60, 270}, {"]/[", "CLOS", 260, 270},
    {"O", "TERM", 50, 240},     {"O", "TERM", 300, 270},  {"*", "JUNC", 361, 270},
};
inline constexpr int kDeviceCount = static_cast<int>(std::size(kDevices));

struct Sheet_Wire {
  double x1, y1, x2, y2;
};
inline constexpr Sheet_Wire kWires[] = {
    // The left column: its rails and its two rungs.
    {20, 280, 20, 240},
    {180, 280, 180, 240},
    {20, 270, 60, 270},
    {75, 270, 120, 270},
    {140, 270, 180, 270},
    {20, 240, 50, 240},
    {60, 240, 180, 240},
    // The right column: the upper rung to the junction, down to the lower.
    {220, 270, 260, 270},
    {275, 270, 300, 270},
    {310, 270, 360, 270},
    {361, 270, 361, 240},
    {220, 240, 361, 240},
};

// The symbol numbers of what buildSheet made.
struct Sheet {
  int blocks[2] = {0, 0};
  int devices[kDeviceCount] = {};
};

inline int addText(const std::string& text, double x, double y) {
  Text_Buffers.text.set(text);
  int n = 0;
  Add_Symbol_String(n, static_cast<int>(text.size()), x, y, 0.0);
  return n;
}

// Adds the schematic to the drawing in hand, in the current pen and layer.
// The devices' texts hang from their insertion points at kSymbolHeight,
// without cutting the wires; the settings for new texts are put back
// afterwards.
inline Sheet buildSheet() {
  Sheet sheet;
  int status = 0;
  for (const Sheet_Wire& w : kWires) {
    const int a = yv::drawing::newPointRecord(w.x1, w.y1, 0.0, status);
    const int b = yv::drawing::newPointRecord(w.x2, w.y2, 0.0, status);
    yv::drawing::newLineRecord(a, b, kSolidLine, kFirstLayer, status);
  }
  for (int i = 0; i < 2; ++i) {
    const Sheet_Block& b = kBlocks[i];
    Store_Symbol_Record(sheet.blocks[i], b.text, b.x, b.y, 0.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, -1,
                        kReferenceCode, -1, 0);
  }
  const Text_Style before = Text_Settings.wanted;
  const int gapBefore = Text_Gap_Settings.option;
  Text_Gap_Settings.option = 0;  // the wires stay whole under the texts
  Text_Settings.wanted.height = kSymbolHeight;
  Text_Settings.wanted.widthRatio = 1.0;
  Text_Settings.wanted.justification = kHangingLeft;
  Text_Settings.wanted.cosine = 1.0;
  Text_Settings.wanted.sine = 0.0;
  for (int i = 0; i < kDeviceCount; ++i) {
    const Sheet_Device& d = kDevices[i];
    const int n = addText(d.text, d.x, d.y);
    sheet.devices[i] = n;
    const std::string kind = d.kind;
    Put_NGA(yv::kSymbolClass, n, kKindAttribute, kind, static_cast<int>(kind.size()));
  }
  Text_Settings.wanted = before;
  Text_Gap_Settings.option = gapBefore;
  return sheet;
}

}  // namespace schematicsheet
