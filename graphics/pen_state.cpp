/*
 * Turns packed style words and line types into the current pen, weight code and colour number, and
 * holds the chosen attributes of new entities beside the current ones. Set_Pen_Style splits a word
 * into Pen_State, applies it, and takes the pen through the substitution and the pen map to the
 * colour, the plotter or the symbol records. The last style word and line type are cached so that
 * a repeated request can return early; setters such as Set_Pen_By_Index therefore forget the cache
 * after changing the state. Restore_Attributes copies the chosen values back over the current
 * ones.
 */
#include "graphics/pen_state.h"

#include <cmath>
#include <cstdint>

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/utilities.h"
#include "display/display_state.h"
#include "display/pen_substitution.h"
#include "graphics/attribute_words.h"
#include "graphics/line_types.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_moves.h"
#include "graphics/world_coordinates.h"
#include "output/plotter.h"
#include "output/print_view.h"
#include "solids/model_output.h"
#include "symbols/symbol_capture.h"
#include "symbols/symbol_services.h"

// The values go by position, so they must follow the field order of Pen_State_Record. The cache
// pair starts invalid, which lets the first style word through.
YV_ENGINE_RECORD(Pen_State_Record, Pen_State, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0.25, 0, 0, 0, 1, 1,
                 0, {3, 3}, 0, {yv::kInvalidDeviceState, yv::kInvalidDeviceState}, 0, 1.0, 0, 0, 0,
                 0, 1, 0, 0, {0, 0}, 0, 0, 0);

using namespace yv;

namespace {

// A half word of all ones stands for no code and is read as 0.
constexpr int kHalfNone = 0xFFFF;

void record(int code, double a = 0.0, double b = 0.0, double c = 0.0) {
  if (Display_State.recording != 0) Record_Display_Item(code, a, b, c);
}

void forgetCache() {
  Pen_State.cachedDevice[0] = kInvalidDeviceState;
  Pen_State.cachedDevice[1] = kInvalidDeviceState;
}

// Splits the current auxiliary style code into shapes and size codes.
void splitAux() { Split_Code_Nibbles(Pen_State.auxCode, Pen_State.termShapes, Pen_State.auxParts); }

// Keeps the split shapes and sizes in step with the packed code.
void setAux(int code) {
  Pen_State.auxCode = code;
  splitAux();
}

bool noTexts(int lineType) {
  const int cls = Line_Type_Class(lineType);
  return cls == 1 || cls == 2;
}

// Pen resolution steps 2-4 for pen index p; the style word's changes go to
// the compound-symbol records.
void resolvePen(int p, int styleWord) {
  // A pen outside the map stands for itself.
  const int entry = p >= 0 && p < pens::kPens ? Pen_Tables.penMap[p] : p;
  Pen_State.currentPen = entry;
  if (entry >= 0) {
    Set_Colour_Number(entry + 1);
    // Colour numbers and off flags count from 1: entry 4 sets colour 5 and looks at penOff[5]. A
    // pen that is off still sets the colour, but nothing goes to the symbol records or the
    // plotter.
    const bool off = entry < pens::kPens && Pen_Tables.penOff[entry + 1] != 0;
    const int diversion = Pen_Moves_State.diversion;
    if (!off && diversion < 0) {
      CKWRLS(2, styleWord, 0, 0);
    } else if (!off && diversion > 0) {
      int pen = Pen_State.currentPen;
      Plot_Select_Pen(pen, Pen_State.lineStyleCode);
    }
  } else {
    // A negative map entry leaves the pen as a negative number. Pen 5 becomes -5; pen 0 has no
    // negative, so it becomes -1.
    Pen_State.currentPen = p == 0 ? -1 : -p;
  }
}

// Has to run after resolvePen, which has just set the pen's own colour.
void highlightColourBack() {
  if (Pen_State.highlightColour != 0) Set_Colour_Number(kHighlightColour);
}

// Step 1 of the pen resolution: the substituted pen of a symbol instance.
int substituted(int p, bool& changed) {
  changed = false;
  // The source pen counts from 1, with 0 for no substitution, while the target is used as an index
  // from 0: from 4 and to 7 turn index 3 into index 7.
  if (Pen_Substitution.from != 0 && p + 1 == Pen_Substitution.from) {
    changed = true;
    return Pen_Substitution.to;
  }
  return p;
}

// The lock does not hold while a highlight colour is set.
bool lockedAgainstPens() { return Pen_Substitution.lock != 0 && Pen_State.highlightColour == 0; }

int lowHalf(int word) { return static_cast<int>(static_cast<std::uint32_t>(word) & 0xFFFFu); }
// The shift is unsigned, so a negative word also gives a half from 0 to 65535. Word 0x00020005 has
// the high half 2 and the low half 5.
int highHalf(int word) {
  const int h = static_cast<int>(static_cast<std::uint32_t>(word) >> 16);
  return h == kHalfNone ? 0 : h;
}

}  // namespace

void Set_Pen_Style(int styleWord, int lineType) {
  // Recorded ahead of the cache test, so the display list gets the change even when the call
  // returns early.
  record(pen_items::kPenStyle, styleWord, lineType);
  // A repeated request is skipped only for line types up to kLastDashType; later types go through
  // in full each time.
  if (styleWord == Pen_State.cachedDevice[0] && lineType == Pen_State.cachedDevice[1] &&
      Pen_State.colourCode <= kLastDashType) {
    return;
  }
  Pen_State.cachedDevice[0] = styleWord;
  Pen_State.cachedDevice[1] = lineType;
  const int high = highHalf(styleWord);
  int p = 0;
  Split_Style_Word(lowHalf(styleWord), p, Pen_State.lineStyleCode);
  Store_Line_Type_Code(lineType);
  Pen_State.altAuxCode = 0;
  const int t = lineType;
  // The high half has two readings. For dash types and table types without texts it is the
  // auxiliary code; for other types up to kLastSymbolType it is the alternative code, and beyond
  // those it is dropped.
  if (t <= kLastDashType || (t >= kFirstTableType && noTexts(t))) {
    if (high != Pen_State.auxCode) setAux(high);
  } else {
    Pen_State.auxCode = 0;
    if (t <= kLastSymbolType) Pen_State.altAuxCode = high;
  }
  Apply_Current_Pen();
  // Under the lock the weight and line type above are still taken; only the pen and its colour
  // stay.
  if (lockedAgainstPens()) return;
  bool changed = false;
  p = substituted(p, changed);
  // The cache holds the word from before the substitution, so it is forgotten; the same word must
  // be resolved again if the substitution has changed by then.
  if (changed) forgetCache();
  resolvePen(p, styleWord);
  highlightColourBack();
}

void Set_Pen_Style_Flagged(int styleWord, int lineType, int apply) {
  record(pen_items::kPenStyleFlagged, styleWord, apply, lineType);
  // Unlike in Set_Pen_Style, a repeat is skipped for every line type. Below, a line type under 1
  // puts the high half into the alternative code.
  if (styleWord == Pen_State.cachedDevice[0] && lineType == Pen_State.cachedDevice[1]) return;
  Pen_State.cachedDevice[0] = styleWord;
  Pen_State.cachedDevice[1] = lineType;
  const int high = highHalf(styleWord);
  int p = 0;
  Split_Style_Word(lowHalf(styleWord), p, Pen_State.lineStyleCode);
  Store_Line_Type_Code(lineType);
  Apply_Current_Pen();
  Pen_State.altAuxCode = 0;
  const int t = lineType;
  if ((t >= 1 && t <= kLastDashType) || (t >= kFirstTableType && noTexts(t))) {
    if (high != Pen_State.auxCode) setAux(high);
  } else {
    Pen_State.auxCode = 0;
    if (t <= kLastSymbolType) Pen_State.altAuxCode = high;
  }
  // With apply at 0 the weight and line type change, but the pen and colour are left alone.
  if (apply == 0 || lockedAgainstPens()) return;
  bool changed = false;
  p = substituted(p, changed);
  if (changed) forgetCache();
  resolvePen(p, styleWord);
  highlightColourBack();
}

void Set_Attributes_From_Word(int styleWord, int lineType) {
  // The sign and the high half are dropped, so no auxiliary code gets through: word -37 acts as
  // 37.
  Set_Pen_Style(lowHalf(std::abs(styleWord)), lineType);
}

void Set_Pen_By_Index(int n) {
  if (lockedAgainstPens()) return;
  bool changed = false;
  const int p = substituted(n, changed);
  int styleWord = 0, layerWord = Current.attrLayerWord;
  Current_Attribute_Word(styleWord, layerWord);
  resolvePen(p, styleWord);
  // The substituted index is recorded, not the one asked for.
  record(pen_items::kPenIndex, p);
  highlightColourBack();
  forgetCache();
}

void Set_Aux_Style_Code(int code) {
  record(pen_items::kAuxCode, code);
  if (code == kHalfNone) code = 0;
  if (code != Pen_State.auxCode) {
    setAux(code);
    forgetCache();
  }
}

// The line type lives in colourCode. While the lock is set, the request is dropped and the old
// type stays.
void Store_Line_Type_Code(int lineType) {
  if (Pen_Substitution.lineTypeLock == 0) Pen_State.colourCode = lineType;
}

void Set_Line_Type_Code(int lineType) {
  record(pen_items::kLineType, lineType);
  Store_Line_Type_Code(lineType);
  forgetCache();
}

void Reset_Pen_Cache() {
  record(pen_items::kResetCache);
  forgetCache();
}

void Use_Construction_Pen() {
  record(pen_items::kConstructionPen);
  Pen_State.lineStyleCode = kConstructionCode;
  forgetCache();
  Apply_Current_Pen();
}

void Set_Special_Style(int value) {
  record(pen_items::kSpecialStyle, value);
  const int code = Pen_State.lineStyleCode;
  // This value makes the weight code 0 but spares codes 10 and 11; other values force code 10.
  if (value == kSpecialKeepThin) {
    if (code != 10 && code != 11) Pen_State.lineStyleCode = 0;
  } else {
    Pen_State.lineStyleCode = 10;
  }
  forgetCache();
  Apply_Current_Pen();
}

void Clear_Special_Style() {
  record(pen_items::kClearSpecial);
  const int code = Pen_State.lineStyleCode;
  if (code == 0 || code == kConstructionCode || code == 10 || code == 11) return;
  Pen_State.lineStyleCode = 0;
  forgetCache();
  Apply_Current_Pen();
}

void Set_Pen_Style_Word(int code) {
  Pen_State.lineStyleCode = code;
  forgetCache();
  Apply_Current_Pen();
}

void Set_Background_Skip(int value) {
  // A negative value, or a call inside a symbol instance, leaves the setting unchanged. Otherwise
  // the value is kept only for the outputs tested below and becomes 0 for the rest.
  if (value < 0 || Refsym_Level() != 0) return;
  const bool keep =
      Model_Output_State.modeWord == 1 || Pen_Moves_State.diversion != 0 ||
      (Print_View_Common.printerOutput != 0 && Print_View_Common.drawConstructionLines == 0);
  Pen_State.drawingStyle8 = keep ? value : 0;
}

void Use_Dimension_Pen() { Pen_State.currentPen = Dimension_Pen(); }

void Set_Line_Type_Scale(double scale) {
  Pen_State.lineTypeScale = scale;
  // Zero marks no line type as prepared, so one made with the old scale is not taken for current.
  Pen_State.preparedLineType = 0;
}

// Returns the scale stored by Set_Line_Type_Scale.
double Get_Pattern_Phase() { return Pen_State.lineTypeScale; }

void Forget_Prepared_Line_Type() { Pen_State.preparedLineType = 0; }

void Get_Style_And_Line_Type(int& code, int& lineType) {
  code = Pen_State.lineStyleCode;
  lineType = Pen_State.colourCode;
}

void Get_Pen_And_Line_Type(int& pen, int& lineType) {
  pen = Pen_State.currentPen;
  lineType = Pen_State.colourCode;
}

// The getters with Entity in their name read the chosen attributes; Get_Style_And_Line_Type and
// Get_Pen_And_Line_Type read the current ones.
void Get_Entity_Weight_And_Line_Type(int& code, int& lineType) {
  code = Pen_State.chosenStyleCode;
  lineType = Pen_State.chosenLineType;
}

void Get_Entity_Pen_And_Line_Type(int& pen, int& lineType) {
  pen = Pen_State.chosenPen;
  lineType = Pen_State.chosenLineType;
}

void Get_Entity_Pen_And_Weight(int& pen, int& code) {
  pen = Pen_State.chosenPen;
  code = Pen_State.chosenStyleCode;
}

void Get_Entity_Line_Type(int& lineType) { lineType = Pen_State.chosenLineType; }

void Set_Style_Override(int value) {
  Pen_State.styleOverride = value;
  record(pen_items::kStyleOverride, value);
}

int Get_Style_Override() { return Pen_State.styleOverride; }

void Set_Current_Attributes(int pen, int code, int lineType, int symbol) {
  // Too high a pen rejects the whole call, so none of the four attributes changes; negative pens
  // pass.
  if (pen >= pens::kPens) return;
  Pen_State.currentPen = Pen_State.chosenPen = pen;
  Pen_State.lineStyleCode = Pen_State.chosenStyleCode = code;
  Pen_State.colourCode = Pen_State.chosenLineType = lineType;
  Pen_State.altAuxCode = Pen_State.chosenAltAuxCode = symbol;
}

void Take_Style_Word_As_Current(int word) {
  int pen = 0, code = 0;
  Split_Style_Word(lowHalf(word), pen, code);
  // Here the high half is the line type, not an auxiliary code: 0x00030005 gives line type 3.
  Set_Current_Attributes(pen, code, highHalf(word), 0);
}

int Terminator_Size_Code(int shape, double size) {
  // Shape 2 is coded in quarters, so size 1.5 gives 6.
  if (shape == 2) return Nearest_Int(4.0 * size);
  // The nearest whole or half size: k whole, or the half size above k
  // (codes 9 and up) when the size lies more than 0.24 above k.
  int k = Nearest_Int(size - 0.25);
  // Size 3.0 gives k = 3 and stays 3; size 2.5 gives k = 2 with 0.5 left over, hence code 11.
  if (size - k > 0.24) k += 9;
  return k;
}

void Set_KIRN_Attributes(int pen, int code, int lineType, int shape, int symbol, double size,
                         int end) {
  bool changed = false;
  // A negative argument leaves its attribute as it is. The symbol is looked at only when a line
  // type is given.
  if (pen >= 0) {
    changed = changed || pen != Pen_State.chosenPen;
    Pen_State.currentPen = Pen_State.chosenPen = pen;
  }
  if (code >= 0) {
    changed = changed || code != Pen_State.chosenStyleCode;
    Pen_State.lineStyleCode = Pen_State.chosenStyleCode = code;
  }
  if (lineType >= 0) {
    changed = changed || lineType != Pen_State.chosenLineType;
    Pen_State.colourCode = Pen_State.chosenLineType = lineType;
    if (symbol >= 0) Pen_State.altAuxCode = Pen_State.chosenAltAuxCode = symbol;
  }
  if (shape >= 0) {
    const int k = Terminator_Size_Code(shape, size);
    int shapes[2] = {shape, shape}, sizes[2] = {k, k};
    if (end == 1 || end == 2) {
      // The current code is unpacked first so that the end not named keeps its shape and size when
      // both are packed again.
      Split_Code_Nibbles(Pen_State.auxCode, shapes, sizes);
      shapes[end - 1] = shape;
      sizes[end - 1] = k;
    }
    int packed = 0;
    Pack_Text_Style(packed, shapes, sizes);
    setAux(packed);
    Pen_State.chosenAuxCode = packed;
  }
  Apply_Current_Pen();
  // Only a new pen, weight or line type refreshes the status line; a terminator change alone does
  // not.
  if (changed) Update_Status_Line();
}

void Restore_Attributes() {
  if (Refsym_Level() != 0) return;
  const int layer = Current_Layer();
  Current.attrLayerWord = layer;
  Forget_Symbol_Line_Figure();
  Pen_State.colourCode = Pen_State.chosenLineType;
  int word = Current.attrLayerWord;
  Set_Attribute_Line_Type(word, Pen_State.colourCode);
  Current.attrLayerWord = word;
  const int t = Pen_State.colourCode;
  // Symbol line types carry the alternative code and clear the auxiliary one; other types take
  // back the chosen auxiliary code.
  if (t < kFirstSymbolType || t > kLastSymbolType) {
    if (Pen_State.auxCode != Pen_State.chosenAuxCode) setAux(Pen_State.chosenAuxCode);
  } else {
    Pen_State.altAuxCode = Pen_State.chosenAltAuxCode;
    Pen_State.auxCode = 0;
  }
  Pen_State.lineStyleCode = Pen_State.chosenStyleCode;
  Apply_Current_Pen();
  const int chosen = Pen_State.chosenPen;
  if (chosen >= 0 && chosen < pens::kPens) {
    // Follows the rule of resolvePen for pens with a negative map entry: chosen pen 5 becomes -5
    // and pen 0 becomes -1.
    Pen_State.currentPen = Pen_Tables.penMap[chosen] < 0 ? (chosen == 0 ? -1 : -chosen) : chosen;
  }
  forgetCache();
}

int Map_Code12_Forward(int code) {
  // The inverse of the table in Map_Code12_Back, so the two must change together: code 8 goes to
  // position 11, and position 11 back to 8. Values outside 0 to 11 give 0.
  static constexpr int kPosition[12] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 0, 1};
  return code >= 0 && code < 12 ? kPosition[code] : 0;
}

int Map_Code12_Back(int position) {
  static constexpr int kCode[12] = {10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 9, 8};
  return position >= 0 && position < 12 ? kCode[position] : 0;
}

void yv::resetPenState(int defaultPen, int defaultStyle) {
  Pen_State_Record& p = Pen_State;
  p.preparedLineType = 0;
  p.colourCode = p.chosenLineType = 0;
  p.lineStyleCode = p.chosenStyleCode = defaultStyle;
  p.auxCode = p.chosenAuxCode = p.altAuxCode = p.chosenAltAuxCode = 0;
  p.auxParts[0] = p.auxParts[1] = 3;
  p.termShapes[0] = p.termShapes[1] = 0;
  p.currentPen = p.chosenPen = defaultPen;
  p.highlightColour = 0;
  p.drawingStyle8 = 0;
  for (int& f : Pen_Tables.penOff) f = 0;
  // With the source pen at 0 no substitution takes place, so the target may keep its old value.
  Pen_Substitution.lock = Pen_Substitution.from = Pen_Substitution.second = 0;
  forgetCache();
}
