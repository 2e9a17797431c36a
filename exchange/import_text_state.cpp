#include "exchange/import_text_state.h"

Rdwg_Text_State_Record Rdwg_Text_State;

void rdwg_reset_text_state() {
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  t.hjust = 0;
  t.vjust = 0;
  t.height = 0;
  t.oblique = 0;
  t.widthFactor = 1.0;
  t.generation = 0;
  t.asSym = t.spec = t.greek = t.cyrillic = t.rightToLeft = 0;
  t.mirrored = 0;
  t.fit = 0;
  // The arc flags and the program points belong to the text they were
  // made for: the next text starts without them.
  t.arc = t.arcReversed = 0;
  t.pointNumbers[0] = t.pointNumbers[1] = 0;
}
