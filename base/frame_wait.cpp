/*
 * Converts tenths of a second to milliseconds for the platform's sleep: 5 gives 500.
 */
#include "base/frame_wait.h"

#include "platform/system.h"

void yv::waitTenths(int tenths) {
  if (tenths > 0) pl::sleepMillis(100 * tenths);
}
