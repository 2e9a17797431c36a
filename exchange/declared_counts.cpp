/*
 * Compares two counts, traces each mismatch and writes a window line for the first one only,
 * remembered in the shared Rdwg_Polyline state.
 */
#include "exchange/declared_counts.h"

#include <string>

#include "base/text_window.h"
#include "base/tracing.h"
#include "exchange/catalogue_format.h"
#include "exchange/dwg_messages.h"
#include "exchange/polyline_state.h"

namespace {
constexpr int kCountDiffers = 4010;
}  // namespace

bool rdwg_check_declared_count(const char* kind, long declared, long held) {
  if (declared == held) return false;
  ctracePrintf("%s: declared count %ld, held %ld\n", kind, declared, held);
  // Later mismatches still return true, so callers learn of each one.
  if (Rdwg_Polyline.countReported) return true;
  Rdwg_Polyline.countReported = 1;
  const std::string line = yv::formatCatalogue(
      dwg_msg_text(kCountDiffers), {kind, static_cast<int>(declared), static_cast<int>(held)});
  Write_Text_Window_Line(line, static_cast<int>(line.size()));
  return true;
}
