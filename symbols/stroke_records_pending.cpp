#include "base/engine_reset.h"
#include "base/pending.h"
#include "symbols/stroke_records.h"

namespace {
std::vector<std::array<int, 6>> g_records;
YV_ENGINE_RESET_HOOK([] { g_records.clear(); });
}  // namespace

std::vector<std::array<int, 6>>& yv::writtenStrokeRecords() { return g_records; }

// Pending: the symbol definition file is not built yet; six-word records are
// kept in memory.
void Write_Stroke_Record(int words, const int* data) {
  YV_PENDING();
  if (words != 6) return;
  std::array<int, 6> r{};
  for (int i = 0; i < 6; ++i) r[static_cast<std::size_t>(i)] = data[i];
  g_records.push_back(r);
}
