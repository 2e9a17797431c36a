/*
 * Holds the reference-symbol state and read flags, and classifies symbol codes from the argument
 * alone.
 */
#include "base/engine_reset.h"
#include "base/pending.h"
#include "symbols/symbol_services.h"

YV_ENGINE_RECORD(Reference_Symbol_State_Record, Reference_Symbol_State, 0, 0, 0, 0, 0, 0);
YV_ENGINE_RECORD(Reference_Read_Flags_Record, Reference_Read_Flags);

int Refsym_Level() { return Reference_Symbol_State.level; }

bool Refsym_Inner_Level() {
  return Reference_Symbol_State.level != 0 && Reference_Symbol_State.innerLevel != 0;
}

// The three named codes are matched before the range test: 991 gives kOther, while 989, 1000 and
// negative codes give kString.
int Symbol_Code_Kind(int code) {
  switch (code) {
    case 994: return yv::symbol_kind::kBitmap;
    case 998: return yv::symbol_kind::kReference998;
    case 999: return yv::symbol_kind::kReference999;
    default:
      return (code >= 990 && code <= 999) ? yv::symbol_kind::kOther : yv::symbol_kind::kString;
  }
}
