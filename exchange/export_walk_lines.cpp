// Points and lines of the export: plain lines straight to the writer,
// styled ones and lines with end markers drawn by the kernel into the
// output hooks.
#include <algorithm>
#include <cmath>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/nga_names.h"
#include "database/point_store.h"
#include "database/style_words.h"
#include "display/entity_ranges.h"
#include "exchange/dxf_export.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_steps.h"
#include "graphics/pen_state.h"
#include "graphics/terminators.h"

namespace {
constexpr int kPointsMessage = 2466, kLinesMessage = 2467;

bool mainWalk() { return Dxf_Exchange_State.referenceWalk == 0; }

// Keeps the current layer over a drawing call that switched it.
struct Layer_Switch {
  int kept = Current_Layer();
  explicit Layer_Switch(int layer) { Set_Current_Layer(layer); }
  ~Layer_Switch() { Set_Current_Layer(kept); }
};

// The line with its end markers, drawn as the kernel's terminated lines
// are: the marker pieces, and the line shortened where a marker asks it,
// reach the output hook.
void drawWithMarkers(int firstPoint, int secondPoint) {
  const Export_Attributes_Record& a = Export_Attributes_State;
  const double scale = Dxf_Output_State.scaleFactor > 0.0 ? Dxf_Output_State.scaleFactor : 1.0;
  int code = 0;
  for (int end = 0; end < 2; ++end) {
    if (a.markerSize[end] == 0 || a.markerKind[end] == 0) continue;
    const int sizeCode = std::max(1, static_cast<int>(a.markerKind[end] / scale));
    code |= (a.markerSize[end] + 16 * (sizeCode - 1)) << (8 * end);
  }
  double p[3], q[3];
  Get_Point_Xyz3(firstPoint, p);
  Get_Point_Xyz3(secondPoint, q);
  const int keptAux = Pen_State.auxCode;
  Pen_State.auxCode = code;
  Dxf_Output_State.terminator = 1;
  Draw_Line_With_Terminators(p[0], p[1], p[2], q[0], q[1], q[2]);
  Dxf_Output_State.terminator = 0;
  Pen_State.auxCode = keptAux;
}

bool hasMarkers() {
  const Export_Attributes_Record& a = Export_Attributes_State;
  if (Dxf_Output_State.suppressTerminators == 1) return false;
  return (a.markerSize[0] != 0 && a.markerKind[0] != 0) ||
         (a.markerSize[1] != 0 && a.markerKind[1] != 0);
}
}  // namespace

void Export_Points() {
  const yv::Export_Range r = yv::exportRange(yv::kPointClass, kPointsMessage);
  if (Dxf_Output_State.writePoints == 0) return;
  for (int n = r.first; n <= r.last; ++n) {
    if (mainWalk() && Point_Exists(n) != 0) continue;
    double p[3];
    Get_Point_Xyz3(n, p);
    const Export_Point point = {p[0], p[1], p[2]};
    wdwg_point(point, Dxf_Output_State.targetSlot, Dxf_Output_State.targetPaper);
  }
}

void Export_Lines() {
  const yv::Export_Range r = yv::exportRange(yv::kLineClass, kLinesMessage);
  for (int n = r.first; n <= r.last; ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (mainWalk() && (p1 < 1 || p2 < 1 || p1 == p2)) continue;
    if (p1 < 1 || p2 < 1) continue;  // a free line has no points to write
    int style = 0, layerWord = 0;
    yv::readLineAttrs(n, style, layerWord);
    const int lineType = yv::colourOfWord(layerWord);
    if (lineType >= yv::kFirstSymbolType && lineType <= yv::kLastSymbolType)
      Remap_Style_Attribute_Index(style, lineType);
    Current.attrLayerWord = layerWord;
    Export_Line(n, p1, p2, style);
  }
}

void Export_Line(int n, int firstPoint, int secondPoint, int styleWord) {
  Decode_Attribute_Word(styleWord, Current.attrLayerWord);
  const Export_Attributes_Record& a = Export_Attributes_State;
  if (Skip_Entity_For_Export(a.pen, a.layer, 0) != 0) return;
  const bool plain = yv::exportEntityIsPlain();
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  if (hasMarkers()) {
    // One drawing gives the line and its markers: written once, with the
    // ends the markers leave.
    if (!plain) {
      const Layer_Switch layer(a.layer);
      Dxf_Output_State.styled = 1;
      drawWithMarkers(firstPoint, secondPoint);
      Dxf_Output_State.styled = 0;
    } else {
      drawWithMarkers(firstPoint, secondPoint);
    }
  } else if (plain) {
    int lineType = 0;
    double width = 0.0;
    Export_Line_Type(lineType, width);
    double p[3], q[3];
    Get_Point_Xyz3(firstPoint, p);
    Get_Point_Xyz3(secondPoint, q);
    const Export_Point start = {p[0], p[1], p[2]}, end = {q[0], q[1], q[2]};
    wdwg_line(start, end, width, a.pen, lineType, a.layer, o.targetSlot, o.targetPaper);
  } else {
    const Layer_Switch layer(a.layer);
    Dxf_Output_State.styled = 1;
    int interrupt = 0;
    Draw_Line_Range(n, n, 0, interrupt);
    Dxf_Output_State.styled = 0;
  }
  Export_Attributes(2, n);
}
