#include "base/engine_reset.h"
#include "base/pending.h"
#include "kirn/program_loader.h"

YV_ENGINE_RECORD(Kirn_Loader_Record, Kirn_Loader);

// The loader is not built yet: nothing is found, nothing runs.
int Load_Run_Kirn(std::string_view) {
  YV_PENDING();
  return 0;
}

std::string Kirn_Slot_Name(int) {
  YV_PENDING();
  return std::string();
}

void Kirn_Clear_Slots() { YV_PENDING(); }

void Kirn_Parse_Int(std::string_view, int, int& count, int& value) {
  YV_PENDING();
  count = 0;
  value = -99999;
}
