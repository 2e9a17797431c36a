#include "base/pending.h"
#include "exchange/exchange_names.h"

// The current block's two names and an external reference's name come with
// the block table: none is given.
void dwgBlockNames(char* first, int& firstCount, char* second, int& secondCount, int& out) {
  YV_PENDING();
  if (first) first[0] = '\0';
  if (second) second[0] = '\0';
  firstCount = secondCount = 0;
  out = 0;
}
void dwgXrefName(char* buffer, int& count, int& flag, int& values) {
  YV_PENDING();
  if (buffer) buffer[0] = '\0';
  count = 0;
  flag = 0;
  values = 0;
}
