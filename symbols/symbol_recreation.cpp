#include "symbols/symbol_recreation.h"

#include "database/journal.h"
#include "database/move_transform.h"
#include "display/entity_drawing.h"
#include "links/hot_link_state.h"
#include "symbols/symbol_options.h"

void Recreate_Symbol(int& symbol) {
  if (symbol < 1) return;
  Journal_Step(0);
  const int keptTransform = Move_Transform_State.active;
  Move_Transform_State.active = 0;
  Hot_Link_State.word = 1;
  // The copy at the end of the store takes the attributes along; the old
  // record is deleted.
  const int old = symbol;
  Symbol_To_Top(symbol);
  Hot_Link_State.word = 0;
  Move_Transform_State.active = keptTransform;
  if (symbol != old) Draw_Symbol_Entity(symbol, 0);
}
