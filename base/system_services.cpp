#include "base/system_services.h"

#include "base/pending.h"

void plotPortWriteByte(const char* /*byte*/, int& status) {
  YV_PENDING();
  status = 6;  // no port is open
}
