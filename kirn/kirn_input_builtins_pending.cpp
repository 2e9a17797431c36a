/*
 * Defines the shared record of the last input and shifts program message numbers into the
 * catalogue's range.
 */
#include "base/engine_reset.h"
#include "base/pending.h"
#include "kirn/kirn_input_builtins.h"

YV_ENGINE_RECORD(Kirn_Last_Input_Record, Kirn_Last_Input);

void Kirn_Last_Position(double& x, double& y, int& flag) {
  YV_PENDING();
  x = Kirn_Last_Input.x;
  y = Kirn_Last_Input.y;
  flag = 1;
}
// 5000 gives 25000, while 0 and 5001 fall back to 20001, the number message 1 has.
int Kirn_Message_Number(int m) { return m >= 1 && m <= 5000 ? 20000 + m : 20001; }
void Kirn_Wait() { YV_PENDING(); }
void Kirn_Today(int& day, int& month, int& year) {
  YV_PENDING();
  day = month = year = 0;
}
