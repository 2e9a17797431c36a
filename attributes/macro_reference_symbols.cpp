// Reference symbols that a macro symbol file places: the drawing named by
// "%RSYMFILE" shown at the text position with the run's scales, angles and
// flags, turned by the placement angle.
#include <cmath>
#include <cstdint>

#include "attributes/macro_keyword_actions.h"
#include "attributes/macro_run_state.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "symbols/add_reference_symbol.h"
#include "symbols/symbol_instances.h"
#include "symbols/symbol_record_store.h"

namespace yv::macro {

namespace {

constexpr int kCurrentAttributeWord = -1;
constexpr int kNewUnjournalled = -1;
// A scale this close to 0 would show nothing: such a scale is taken as 1.
constexpr double kSmallestScale = 1e-6;

double usableScale(double s) { return std::fabs(s) < kSmallestScale ? 1.0 : s; }

// Stores the symbol within the pass's undo step: the store would open a
// step of its own.
int storeInThisStep(double x, double y, double z) {
  const Macro_Reference_Settings& r = Macro_Run_State.reference;
  const std::int32_t opening = Journal.stepOpening;
  Journal.stepOpening = 1;
  int n = 0;
  Store_Symbol_Record(n, r.drawingName, x, y, z, usableScale(r.scales[0]), usableScale(r.scales[1]),
                      usableScale(r.scales[2]), r.angles[0] + Macro_Run_State.angle, r.angles[1],
                      r.angles[2], kCurrentAttributeWord, yv::add_reference::kReferenceCode,
                      kNewUnjournalled, 0);
  Journal.stepOpening = opening;
  return n;
}

}  // namespace

Keyword_Outcome placeReferenceSymbol() {
  // Without a drawing there is nothing the symbol could show.
  if (Macro_Run_State.reference.drawingName.find_first_not_of(' ') == std::string::npos)
    return Keyword_Outcome::done;
  double x = 0, y = 0, z = 0;
  if (!textPosition(x, y, z)) return Keyword_Outcome::failed;
  Instance_Draw_State.placing = 1;
  const int n = storeInThisStep(x, y, z);
  if (n > 0) {
    // The flags are the high half of the symbol's style word, as the
    // writer of macro symbol files reads them.
    Load_Symbol(n);
    Symbol_Record& s = Current.symbol.rec;
    s.w[yv::symbol::kStyle] =
        static_cast<int>((static_cast<unsigned>(Macro_Run_State.reference.flags) << 16) |
                         (static_cast<unsigned>(s.w[yv::symbol::kStyle]) & 0xffffu));
    Put_Symbol_J(n, 0);
    if (symbolKept(n)) Draw_Symbol_Entity(n, 0);
  }
  Instance_Draw_State.placing = 0;
  return Keyword_Outcome::done;
}

}  // namespace yv::macro
