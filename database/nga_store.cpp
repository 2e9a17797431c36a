#include "database/nga_store.h"

#include <cstdint>

#include "base/engine_reset.h"
#include "database/nga_record.h"
#include "database/records.h"

using namespace yv;

YV_ENGINE_RECORD(NGA_Index_Record, NGA_Index,
                 {0, 1, 30000001, 40000001, 50000001, 60000001, 70000001, 80000001, 90000001},
                 nga::kFirstOverflow, nga::kFirstOverflow, 0);

void Put_Nga_Record(int n, int code, int value, int next) {
  if (n < 1 || n > nga::kLastRecord) return;
  const std::int32_t rec[3] = {code, value, next};
  Put_Store_Record(Stores.ngaBands[n / nga::kBandSize], n % nga::kBandSize, rec);
}

int Nga_Head_Record(int cls, int n) {
  if (cls < 1 || cls > 8 || n < 1) return 0;
  const int limit = cls == 8 ? nga::kClass8Heads : Numbering.capacity[cls];
  if (n > limit) return 0;
  return NGA_Index.base[cls] + n - 1;
}

void Take_Nga_Record(int& record, int& failed) {
  failed = 0;
  const int d = NGA_Index.nextFree;
  if (d < NGA_Index.firstOverflow || d + 1 > nga::kLastRecord) {
    failed = 1;
    record = 0;
    return;
  }
  record = d;
  NGA_Index.nextFree = d + 1;
  Put_Nga_Record(d + 1, 0, 0, 0);
}
