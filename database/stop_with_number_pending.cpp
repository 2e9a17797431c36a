#include "base/pending.h"
#include "database/unit_files.h"

// The orderly stop of the close-down path is Stop_Program's: the message with
// the number, the stop message, the wait, the end.
void Stop_With_Number(int number) {
  YV_PENDING();
  Stop_Program(-number);
}
