/*
 * Keeps the tables that decide which pens are drawn and applies the current line style to the
 * output area. Selecting a pen stores its code and then applies it; the queries and the mask
 * functions share penOff, where pen m has entry m + 1. A static object fills the tables at program
 * start.
 */
#include "database/pens.h"

#include "base/engine_reset.h"
#include "console/output_areas.h"
#include "database/style_words.h"
#include "display/display_state.h"
#include "geometry/drawing_scale.h"
#include "graphics/pen_state.h"
#include "output/plotter.h"
#include "symbols/symbol_services.h"

using namespace yv;

YV_ENGINE_RECORD(Pen_Tables_Record, Pen_Tables);

namespace {
struct PenTablesInit {
  PenTablesInit() { resetPenTables(); }
} penTablesInit;
}  // namespace

void yv::resetPenTables() {
  for (int p = 0; p < pens::kPens; ++p) {
    Pen_Tables.penMap[p] = p;
    Pen_Tables.penElsewhere[p] = 0;
  }
  for (int& f : Pen_Tables.penOff) f = 0;
  Pen_Tables.singlePen = pens::kAllPens;
  Pen_Tables.entityStyle8 = 0;
}

void Set_Current_Pen(int n) {
  if (Display_State.recording != 0) Record_Display_Item(pens::kPenItem, n);
  Pen_State.lineStyleCode = n;
  Apply_Current_Pen();
  Pen_State.cachedDevice[0] = kInvalidDeviceState;
  Pen_State.cachedDevice[1] = kInvalidDeviceState;
}

void Apply_Current_Pen() {
  if (Pen_Tables.penOff[0] == pens::kOff ||
      (Pen_State.lineStyleCode == style::kBackgroundStyle && Pen_State.drawingStyle8 == 0)) {
    Set_Area_Pen_Mode(pens::kAreaPenDotted);
    Set_Area_Line_Width(1);
    return;
  }
  Set_Area_Pen_Mode(0);
  // A code outside 0 to 31 falls back to style 0, since it indexes the width table next.
  if (Pen_State.lineStyleCode < 0 || Pen_State.lineStyleCode > 31) Pen_State.lineStyleCode = 0;
  Set_Area_Line_Width(kLineStyleWidths[Pen_State.lineStyleCode]);
  if (Drawing_Scale_Common.fastDraw != 0) {
    int pen = -99;
    Plot_Select_Pen(pen, Pen_State.lineStyleCode);
  }
}

int Pen_Is_Off(int styleWord) {
  const int p = Pen_Of_Style_Word(styleWord);
  // The pen is mapped before its flag is read: with penMap[5] = 9, a style word of pen 5 is off
  // when entry 10 is set.
  const int m = p < pens::kPens ? Pen_Tables.penMap[p] : p;
  if (m == pens::kNotDrawn) return 1;
  if (m >= 0 && m < pens::kPens && Pen_Tables.penOff[m + 1] != 0) {
    Pen_Tables.penOff[m + 1] = pens::kOffMet;
    return 1;
  }
  return 0;
}

int Current_Pen_Is_Off() {
  const int m = Pen_State.currentPen;
  if (m < -1 || m >= pens::kPens) return 0;
  return Pen_Tables.penOff[m + 1] != 0 ? 1 : 0;
}

void Get_Pen_Off_Masks(int& mask1, int& mask2) {
  unsigned m1 = 0, m2 = 0;
  for (int b = 0; b < 32; ++b) {
    if (Pen_Tables.penOff[b + 1] != 0) m1 |= 1u << b;
    // The second mask holds pens 32 to 63: pen 35 is its bit 3, read from entry 36.
    if (Pen_Tables.penOff[b + 33] != 0) m2 |= 1u << b;
  }
  mask1 = static_cast<int>(m1);
  mask2 = static_cast<int>(m2);
}

void Set_Pen_Off_Masks(int mask1, int mask2) {
  if (Refsym_Level() != 0) return;
  for (int b = 0; b < 32; ++b) {
    // Each flag becomes 0 or 1, so a 2 left by Pen_Is_Off is overwritten.
    Pen_Tables.penOff[b + 1] = static_cast<int>((static_cast<unsigned>(mask1) >> b) & 1u);
    Pen_Tables.penOff[b + 33] = static_cast<int>((static_cast<unsigned>(mask2) >> b) & 1u);
  }
}
