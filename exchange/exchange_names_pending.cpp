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
void dwgBlockNames(char* first, int& firstCount, char* second, int& secondCount, int& out) {
  YV_PENDING();
  none(first, firstCount);
  none(second, secondCount);
  out = 0;
}
void dwgBlockEntryName(char* buffer, int& count, int, int, int& out) {
  YV_PENDING();
  none(buffer, count);
  out = 0;
}
void dwgXrefName(char* buffer, int& count, int& flag, int& values) {
  YV_PENDING();
  none(buffer, count);
  flag = 0;
  values = 0;
}
void dxfTableName(char* buffer, int& count, int, int& values) {
  YV_PENDING();
  none(buffer, count);
  values = 0;
}
void dwgPaperName(char* buffer, int& count) {
  YV_PENDING();
  none(buffer, count);
}
