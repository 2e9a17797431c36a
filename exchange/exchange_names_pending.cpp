#include "base/pending.h"
#include "exchange/exchange_names.h"

// No import or export runs yet: every name is empty.
namespace {
void none(char* buffer, int& count) {
  if (buffer) buffer[0] = '\0';
  count = 0;
}
}  // namespace

void dxfNextText(char* buffer, int& count) {
  YV_PENDING();
  none(buffer, count);
}
void dxfTableName(char* buffer, int& count, int, int& values) {
  YV_PENDING();
  none(buffer, count);
  values = 0;
}
