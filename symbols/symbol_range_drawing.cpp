// The symbol pass of the regeneration: which symbols of a number range are
// drawn, in which order, culled by their stored extents, each handed to the
// symbol drawer.
#include <cmath>
#include <cstdlib>

#include "attributes/session_flags.h"
#include "attributes/truetype_mapping.h"
#include "base/engine_reset.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/visibility.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/regeneration.h"
#include "display/symbol_entity_drawing.h"
#include "display/view_tables.h"
#include "display/view_transforms.h"
#include "graphics/interrupt_polling.h"
#include "graphics/kernel_aliases.h"
#include "graphics/view_window.h"
#include "links/link_actions.h"
#include "output/print_view.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbol_range_state.h"
#include "symbols/symbol_services.h"
#include "symbols/text_pen_output.h"
#include "symbols/text_settings.h"

YV_ENGINE_RECORD(Symbol_Range_State_Record, Symbol_Range_State);

namespace {

namespace sym = yv::symbol;
constexpr double kNotComputed = -1e13;
constexpr int kPenTest = 346, kPenTestEnd = 347;  // display-list items around a pen-tested symbol
constexpr int kHalf = 65536;
constexpr int kPenTestedStyles = 2;  // high half of the style word mod 10 from this on

bool viewportSymbol(const Symbol_Record& rec) { return Is_Curve_Reference(rec.w[sym::kTie2]); }

// While the link blink prepares its picture only the links it shows are drawn.
bool linkPassSkips(int k) {
  if (Regeneration_State.symbolsOnly == 0 || Refsym_Level() != 0) return false;
  return Link_Action_Code(k) != yv::link_action::kGoReferenceSymbol;
}

// A plain symbol string: drawn in every pass but that of the viewport symbols.
bool stringDrawn(const Symbol_Record& rec) {
  if (Regeneration_State.symbolPass == yv::regen::kBoundedReferences) return false;
  return Is_Style_Layer_Hidden(rec.w[sym::kStyle], rec.w[sym::kLayer]) == 0;
}

// Reference symbols and the special codes: the pass, the hidden test, and a
// style whose high half names a pen set tested again without it. penTested
// says whether a pen test was recorded around the symbol.
bool otherSymbolDrawn(const Symbol_Record& rec, bool& penTested) {
  penTested = false;
  const int pass = Regeneration_State.symbolPass;
  if (pass == yv::regen::kBoundedReferences && !viewportSymbol(rec)) return false;
  if (pass == yv::regen::kOtherSymbols && viewportSymbol(rec)) return false;
  const int style = rec.w[sym::kStyle], layer = rec.w[sym::kLayer];
  if (Is_Style_Layer_Hidden(style, layer) != 0) return false;
  const int high = std::abs(style) / kHalf;
  if (high % 10 >= kPenTestedStyles) {
    if (Display_State.recording != 0) {
      Record_Display_Item(kPenTest, Pen_Of_Style_Word(style));
      penTested = true;
    }
    const int low = style < 0 ? -(std::abs(style) % kHalf) : style % kHalf;
    if (Is_Style_Layer_Hidden(low, layer) != 0) {
      if (penTested) Record_Display_Item(kPenTestEnd, 0);
      penTested = false;
      return false;
    }
  }
  if (Symbol_Range_State.skipSymbols != 0) {
    if (penTested) Record_Display_Item(kPenTestEnd, 0);
    penTested = false;
    return false;
  }
  return true;
}

// The stored extents decide: false when off the screen; partly on it
// switches per-primitive clipping on.
bool onScreen(const Symbol_Record& rec) {
  Draw_Switches.entityVisible = Draw_Switches.entityVisibleDefault;
  if (Viewport_Output_State.drawingTarget > 1 || Draw_Switches.drawWithoutWindowTest != 0 ||
      Refsym_Level() != 0 || Text_Drawing_State.suppressed != 0 ||
      Print_View_Common.printerOutput != 0)
    return true;
  const yv::Extents_Block e = rec.extents(sym::kExtents);
  if (e.v[0] < kNotComputed) return true;
  int result = 0;
  Point_On_Screen(e.v, result);
  if (result == 0) return false;
  if (result < 0) Draw_Switches.entityVisible = 0;
  return true;
}

}  // namespace

void Draw_Symbol_Range(int first, int last, int& interrupt) {
  Symbol_Range_State_Record& st = Symbol_Range_State;
  st.active = 1;
  const bool top = Refsym_Level() == 0;
  if (top) {
    Reset_Current_Symbol_File();
    // A regeneration sees the mapping file as it is now.
    Forget_TrueType_Map_Reads();
  }
  Reset_Transforms();
  Set_Pen_Colour(0);
  interrupt = 0;
  const int entityVisible = Draw_Switches.entityVisible;
  // The range polls for the user's interrupt even when it holds nothing.
  Check_Interrupt(interrupt);
  const bool down = last < 0 || Session_Flags.drawingOrder != 1;
  const int from = down ? std::abs(last) : first, to = down ? first : last, step = down ? -1 : 1;
  const int highest = Drawing_Counts.highest(yv::kSymbolClass);
  for (int k = from; interrupt == 0 && (down ? k >= to : k <= to); k += step) {
    st.loopNumber = k;
    if (k < 1 || k > highest) continue;
    Load_Symbol(k);
    const Symbol_Record& rec = Current.symbol.rec;
    if (rec.w[sym::kCode] <= 0) continue;
    const int kind = Symbol_Code_Kind(rec.w[sym::kCode]);
    if (kind == yv::symbol_kind::kBitmap) continue;
    Check_Interrupt(interrupt);
    if (interrupt != 0) break;
    if (linkPassSkips(k)) continue;
    bool penTested = false;
    const bool drawn =
        kind == yv::symbol_kind::kString ? stringDrawn(rec) : otherSymbolDrawn(rec, penTested);
    if (!drawn) continue;
    if (!onScreen(rec)) {
      if (penTested) Record_Display_Item(kPenTestEnd, 0);
      continue;
    }
    // The drawer's status tells of arc texts measured, not of interrupts.
    int status = 0;
    Draw_Symbol_Entity(k, 0, status);
    if (penTested) Record_Display_Item(kPenTestEnd, 0);
  }
  Draw_Switches.entityVisible = entityVisible;
  if (top) Reset_Current_Symbol_File();
  st.active = 0;
}
