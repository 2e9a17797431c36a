// The visibility state of a plane's style word and its journalled change.
#include "database/entities.h"
#include "database/journalled_puts.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "solids/plane_visibility.h"

namespace {
constexpr unsigned kStateBits = 7u;
// Shifting the unsigned word brings in zeros, so a negative style word leaves no copies of its
// sign bit in the upper half.
unsigned auxCode(int styleWord) { return static_cast<unsigned>(styleWord) >> 16; }
}  // namespace

int Visibility_State(int styleWord) { return static_cast<int>(auxCode(styleWord) & kStateBits); }

int With_Visibility_State(int styleWord, int state) {
  const unsigned aux =
      (auxCode(styleWord) & ~kStateBits) | (static_cast<unsigned>(state) & kStateBits);
  // Style word 0x00090005 with state 2: 9 loses its low three bits to give 8, 8 | 2 is 10, and the
  // result is 0x000A0005.
  return static_cast<int>((static_cast<unsigned>(styleWord) & 0xFFFFu) | (aux << 16));
}

int Next_Visibility_State(int state) {
  return state >= 0 && state < yv::plane_visibility::kStates - 1 ? state + 1 : 0;
}

void Set_Plane_Visibility(int n, int state) {
  Load_Plane(n);
  // The before image must be put while the loaded record still holds the old style word.
  Put_Plane_J(n, 2);
  int& style = Current.plane.rec.w[yv::plane::kStyle];
  style = With_Visibility_State(style, state);
  Put_Plane_J(n, 3);
  int status = 0;
  Draw_Plane_Entity(n, 0, status);
}
