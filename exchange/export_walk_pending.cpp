// Pending: the font, dimension, symbol and plane steps of the walk. Each
// counts what it passes over and says so in the message window and the
// trace, so that nothing is left out unseen.
#include "exchange/export_walk_pending.h"

#include <string>

#include "base/engine_reset.h"
#include "base/pending.h"
#include "base/text_window.h"
#include "base/tracing.h"
#include "database/entity_class.h"
#include "exchange/export_walk_steps.h"

namespace {
yv::Export_Passed_Over g_passed;
YV_ENGINE_RESET_HOOK([] { g_passed = {}; });

constexpr int kSymbolsMessage = 2470, kPlanesMessage = 2471, kDimensionsMessage = 2472;

int passOver(int cls, int message, const char* what) {
  const yv::Export_Range r = yv::exportRange(cls, message);
  const int count = r.last >= r.first ? r.last - r.first + 1 : 0;
  if (count > 0) {
    const std::string line = "Not written yet: " + std::to_string(count) + " " + what;
    Write_Text_Window_Line(line, static_cast<int>(line.size()));
    yv::traceLine(("DXF export: " + line).c_str());
  }
  return count;
}
}  // namespace

namespace yv {
const Export_Passed_Over& exportPassedOver() { return g_passed; }
}  // namespace yv

void Export_Prepare_Fonts() {
  YV_PENDING();
  ++g_passed.fontRuns;
}
void Export_Dimensions() {
  YV_PENDING();
  g_passed.dimensions += passOver(yv::kDimensionClass, kDimensionsMessage, "dimensions");
}
void Export_Symbols() {
  YV_PENDING();
  g_passed.symbols += passOver(yv::kSymbolClass, kSymbolsMessage, "symbols");
}
void Export_Planes() {
  YV_PENDING();
  g_passed.planes += passOver(yv::kPlaneClass, kPlanesMessage, "planes");
}
