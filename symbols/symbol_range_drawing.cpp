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
#include "database/symbol_record.h"
#include "database/visibility.h"
#include "display/draw_switches.h"
#include "display/regeneration.h"
#include "display/symbol_entity_drawing.h"
#include "display/view_tables.h"
#include "display/view_transforms.h"
#include "graphics/interrupt_polling.h"
#include "graphics/kernel_aliases.h"
#include "graphics/view_window.h"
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
constexpr int kCurveWordsFrom = 40000000, kCurveWordsTo = 50000000;

bool viewportSymbol(const Symbol_Record& rec) {
  return rec.w[sym::kTie2] > kCurveWordsFrom && rec.w[sym::kTie2] < kCurveWordsTo;
}

// Whether symbol k is drawn in the pass running.
bool drawnInPass(const Symbol_Record& rec, int kind) {
  const int pass = Regeneration_State.symbolPass;
  if (Is_Style_Layer_Hidden(rec.w[sym::kStyle], rec.w[sym::kLayer]) != 0) return false;
  if (kind == yv::symbol_kind::kString) return pass != yv::regen::kBoundedReferences;
  if (pass == yv::regen::kBoundedReferences && !viewportSymbol(rec)) return false;
  if (pass == yv::regen::kOtherSymbols && viewportSymbol(rec)) return false;
  return Symbol_Range_State.skipSymbols == 0;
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
    if (!drawnInPass(rec, kind) || !onScreen(rec)) continue;
    int status = 0;
    Draw_Symbol_Entity(k, 0, status);
  }
  Draw_Switches.entityVisible = entityVisible;
  if (top) Reset_Current_Symbol_File();
  st.active = 0;
}
