// Surface > Fill: the solid fill or the symbol fill that new planes take in
// place of a hatch pattern.
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/nearest_symbol.h"
#include "display/entity_drawing.h"
#include "display/hatch_state.h"
#include "display/symbol_fill.h"
#include "solids/surface_attributes.h"

namespace {

constexpr int kFillTitle = 3473, kFirstFillEntry = 3474, kFillEntries = 15;
constexpr int kNoFillEntry = 15;
constexpr int kPatternClearedMessage = 240;
constexpr int kSymbolFillIntro = 339, kSymbolFillLine = 659, kSymbolFillPrompt = 256;
constexpr int kSymbolFillMode = -2;  // Pick_Symbol's mode of the symbol fill
constexpr int kCancelled = 3;

// The fill pattern new planes take (symbol + 1000, or 0 for none).
void Set_Fill_Symbol(int symbol) {
  Set_Fill_Kind_Setting(symbol > 0 ? symbol + yv::symbol_fill::kFillBase : 0);
}

void makeCurrent() {
  const Hatch_State_Common_Record& h = Hatch_State_Common;
  Decode_Hatch_Code(h.currentHatchCode, h.currentFillKind, h.currentReferencePoint,
                    h.currentAngleWord);
}

}  // namespace

void Solid_Fill_Command() {
  int choice = 0, kind = 0;
  Choose_Option(choice, kFirstFillEntry, kFillEntries, kind, kFillTitle);
  if (kind >= kCancelled || choice < 1 || choice > kFillEntries) return;
  const int fill = choice == kNoFillEntry ? 0 : choice;
  Set_Fill_Kind_Setting(fill);
  if (fill != 0) {
    // A solid fill stands alone: the hatch pattern goes.
    Hatch_State_Common.currentHatchCode = 0;
    Show_Message(kPatternClearedMessage);
  }
  makeCurrent();
}

void Symbol_Fill_Command() {
  Show_Message(kSymbolFillIntro);
  Show_Message(kSymbolFillLine);
  Window_Message(kSymbolFillPrompt);
  int symbol = 0, status = kSymbolFillMode, confirmed = 0;
  double x = 0, y = 0, z = 0;
  Pick_Symbol(symbol, x, y, z, status, confirmed, yv::nearest_symbol::kAll);
  if (status >= kCancelled) symbol = 0;
  if (symbol > 0) Draw_Symbol_Entity(symbol, 0);
  Set_Fill_Symbol(symbol);
  makeCurrent();
}
