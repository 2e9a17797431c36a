#include "base/engine_reset.h"
#include "base/pending.h"
#include "display/capture_buffer.h"

YV_ENGINE_RECORD(Capture_Buffer_Record, Capture_Buffer, yv::capture::kNone, yv::capture::kNone,
                 {0, 0}, {}, 1.0, yv::capture::kNone);

// Pending: the captured picture is not kept yet; only the count moves.
void Capture_Item(int /*code*/, double, double, double) {
  YV_PENDING();
  if (Capture_Buffer.count >= 0 && Capture_Buffer.count < yv::capture::kLimit)
    ++Capture_Buffer.count;
}
