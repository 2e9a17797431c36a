// Symbol > Delete: symbols and texts picked one after another, or stepped
// through from the highest number down among the kinds a dialog asks for.
// A bitmap goes at once; other symbols wait, hidden, until the next pick.
#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/nearest_symbol.h"
#include "database/pick_delete_loop.h"
#include "database/pick_deletion.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_deletion.h"
#include "database/symbol_record.h"
#include "database/symbol_schematics.h"
#include "display/entity_drawing.h"
#include "display/symbol_pick_drawing.h"
#include "graphics/redraw_timing.h"
#include "symbols/symbol_classes.h"
#include "symbols/text_frames.h"

using namespace yv;

namespace {

using namespace yv::pick_delete;
using namespace yv::symbol_delete;

constexpr int kFrameShow = 0, kFrameErase = 2;

// A symbol hidden by the command: its number and its code word before the
// mark.
struct Marked_Symbol {
  int symbol;
  int code;
};

void restore(const Marked_Symbol& m) {
  Load_Symbol(m.symbol);
  Current.symbol.rec.w[symbol::kCode] = m.code;
  Put_Symbol(m.symbol);
}

// Brings a hidden symbol back as it was.
void showAgain(const Marked_Symbol& m) {
  restore(m);
  Text_Frame(m.symbol, kFrameShow);
  Symbol_Operation(m.symbol, entity_mode::kShow);
}

void deleteSymbol(int n) {
  Settle_Symbol_Schematics(n);
  Text_Frame(n, kFrameErase);
  Symbol_Operation(n, entity_mode::kDeleteJournalled);
}

// The kinds of the stepping form, from the dialog: the hidden test code and
// the kind filter; false when the user chose none or cancelled.
bool askKinds(int& code, int& kindFilter) {
  int kinds[2] = {kYesNoItem, kYesNoItem};
  int labels[2] = {kSymbolsItem, kTextsItem};
  double values[2] = {1.0, 1.0};
  std::string texts[2] = {kYesNoLetters, kYesNoLetters};
  const double ranges[4] = {};
  int result = 0;
  Option_Dialog(kStepPrompt, 2, kinds, labels, values, texts, 1, ranges, result);
  if (result < 0) return false;
  // Symbols alone, texts alone, both.
  static constexpr int kChoice[4][2] = {{0, 0}, {5, 1}, {25, 2}, {35, 3}};
  const int row = (values[0] != 0.0 ? 1 : 0) + (values[1] != 0.0 ? 2 : 0);
  if (row == 0) return false;
  code = kChoice[row][0];
  kindFilter = kChoice[row][1];
  return true;
}

}  // namespace

void Delete_Symbols_By_Picking(int argument, int kindFilter) {
  const bool stepping = argument != kPickForm;
  int filter = kindFilter;
  int hiddenCode = kSymbolClass;
  if (stepping && !askKinds(hiddenCode, filter)) return;
  int first = 0, last = 0;
  Kind_Number_Range(kSymbolClass, first, last);
  if (stepping)
    Window_Message(kStepPrompt);
  else
    Window_Message(kindFilter == nearest_symbol::kBitmaps ? kBitmapPickPrompt : kPickPrompt);
  int candidate = stepping ? last + 1 : kNonePending;
  // The symbols this command hid and has not deleted; the last is the
  // pending one.
  std::vector<Marked_Symbol> hidden;
  bool pending = false;
  for (;;) {
    int key = 0;
    if (stepping) {
      candidate = Step_To_Delete_Candidate(kSymbolClass, hiddenCode, candidate, first, key);
    } else {
      int found = 0, confirmed = 0;
      double x = 0, y = 0, z = 0;
      Pick_Symbol(found, x, y, z, key, confirmed, filter);
      if (key == pick_loop::kMiddleButton) {
        if (pending) {
          showAgain(hidden.back());
          hidden.pop_back();
          pending = false;
        } else {
          Prompt_Message(kNothingToRestore);
        }
        continue;
      }
      candidate = key == pick_loop::kLeftButton ? found : kNonePending;
    }
    Journal_Step(0);
    if (pending && argument > 0 && (key > pick_loop::kMiddleButton || candidate >= 0)) {
      const int n = hidden.back().symbol;
      restore(hidden.back());
      hidden.pop_back();
      deleteSymbol(n);
    }
    pending = false;
    if (candidate < first || candidate < 1 || key != pick_loop::kLeftButton) break;
    Load_Symbol(candidate);
    const int code = Current.symbol.rec.w[symbol::kCode];
    if (Is_Bitmap_Code(code) && argument > 0) {
      // A bitmap is not kept pending: it goes at once.
      Settle_Symbol_Schematics(candidate);
      Symbol_Operation(candidate, entity_mode::kErase);
      Symbol_Operation(candidate, entity_mode::kDeleteJournalled);
      Redraw_Picture();
      continue;
    }
    hidden.push_back({candidate, code});
    pending = true;
    Symbol_Drawer_Flags.rasterDrawn = 0;
    Symbol_Operation(candidate, entity_mode::kMark);
    if (Symbol_Drawer_Flags.rasterDrawn != 0 || redraw_is_fast()) Redraw_Picture();
  }
  // Picks that were only hidden (an argument of 0 or below) come back.
  for (const Marked_Symbol& m : hidden) showAgain(m);
}
