#pragma once
// The kind flags that the reference tests and encodings of programs hand to
// the entity queries: one kind per opcode.
#include "graphics/entity_queries.h"

namespace yv::kirn {
// Kind of a reference: a point carries no flag, every other kind its own.
enum class Ref_Kind { point, line, circle, curve, plane, symbol, dimension };

struct Kind_Flags {
  int flags[yv::entity_ref::kFlagCount] = {};
};
inline Kind_Flags kindFlags(Ref_Kind kind) {
  using namespace yv::entity_ref;
  Kind_Flags k;
  switch (kind) {
    case Ref_Kind::point: break;
    case Ref_Kind::line: k.flags[kLine] = 1; break;
    case Ref_Kind::circle: k.flags[kCircle] = 1; break;
    case Ref_Kind::curve: k.flags[kCurve] = 1; break;
    case Ref_Kind::plane: k.flags[kPlane] = 1; break;
    case Ref_Kind::symbol: k.flags[kSymbol] = 1; break;
    case Ref_Kind::dimension: k.flags[kDimension] = 1; break;
  }
  return k;
}

// (i n, &v): v := the reference of entity n of the kind. The variable's
// value is read first, as the routine's output cell.
void encodeReference(Ref_Kind kind, bool alternate);
}  // namespace yv::kirn
