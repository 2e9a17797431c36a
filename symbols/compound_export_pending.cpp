/*
 * Notes the export as a pending command and returns status 1.
 */
#include "base/pending.h"
#include "base/pending_calls.h"
#include "symbols/compound_export.h"

void Export_Compound_Symbols(int& status) {
  YV_PENDING();
  yv::notePendingCommand("YVUnpk", {2});
  status = 1;
}
