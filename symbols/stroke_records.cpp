#include "symbols/stroke_records.h"

#include "base/engine_reset.h"
#include "symbols/compound_records.h"

namespace {
std::vector<std::array<int, 6>> g_records;
YV_ENGINE_RESET_HOOK([] { g_records.clear(); });
}  // namespace

std::vector<std::array<int, 6>>& yv::writtenStrokeRecords() { return g_records; }

// The strokes come while the drawing is walked, before the definition file
// is written: they wait in memory.
void Write_Stroke_Record(int words, const int* data) {
  if (words != 6) return;
  std::array<int, 6> r{};
  for (int i = 0; i < 6; ++i) r[static_cast<std::size_t>(i)] = data[i];
  g_records.push_back(r);
}

void yv::flushStrokeRecords() {
  for (const auto& r : g_records) Write_Compound_Record(6, r.data());
  g_records.clear();
}
