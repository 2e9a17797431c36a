// The placement of an instance. The reader puts the content where the
// symbol's scales, insertion point and angles say (the merge placement),
// so the placement keeps here only the symbol record, which the drawing of
// the content may load over, and gives it back at the end.
#include <cstring>

#include "base/engine_reset.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "symbols/symbol_instances.h"
#include "symbols/symbol_services.h"

namespace {

struct Placement_Kept {
  int begun = 0;
  int n = 0;
  Symbol_Record rec{};
};
Placement_Kept g_kept;
YV_ENGINE_RESET_HOOK([] { g_kept = Placement_Kept{}; });

bool referenceCode(int code) {
  const int kind = Symbol_Code_Kind(code);
  return kind == yv::symbol_kind::kReference998 || kind == yv::symbol_kind::kReference999;
}

}  // namespace

void Instance_Transform(int n, int mode) {
  if (mode == 0) {
    g_kept.begun = 0;
    return;
  }
  if (Instance_Draw_State.importRunning != 0) return;
  if (mode == 1 || mode == -1) {
    if (n != 0) Load_Symbol(n);
    if (n != 0 && !referenceCode(Current.symbol.rec.w[yv::symbol::kCode])) return;
    g_kept.begun = 1;
    g_kept.n = n;
    g_kept.rec = Current.symbol.rec;
    return;
  }
  if (mode == 2 && g_kept.begun != 0) {
    g_kept.begun = 0;
    if (n == 0) return;
    Current.symbol.rec = g_kept.rec;
    Put_Symbol(n);
  }
}
