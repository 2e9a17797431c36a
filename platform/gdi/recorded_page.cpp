/*
 * Stores a drawing call together with a copy of the context state it used, so that later changes
 * to the context do not alter it.
 */
#include "platform/gdi/recorded_page.h"

#include "platform/gdi/dc_state.h"

namespace pl::detail {

// Needs a context with a recording; recordImage checks this before it calls.
void recordOp(DcState& d, RecordedOp op, bool brushGiven) {
  if (auto* pen = as<PenObj>(d.a.pen.object)) op.pen = pen->info;
  if (!brushGiven) {
    if (auto* brush = as<BrushObj>(d.a.brush.object)) op.brush = brush->info;
  }
  if (auto* font = as<FontObj>(d.a.font.object)) op.font = font->font;
  op.rop2 = d.a.rop2;
  op.fill = d.a.fill;
  op.text = d.a.text;
  op.bk = d.a.bk;
  op.bkMode = d.a.bkMode;
  // The reference point is stored with the call, so playing it must not depend on a current
  // position.
  op.textAlign = d.a.textAlign & ~align::UpdateCp;
  op.clipped = d.a.clip.has_value();
  if (d.a.clip) op.clip = d.a.clip->rects();
  d.recording->ops.push_back(std::move(op));
}

bool recordImage(Hdc dc, const Rect& dest, int width, int height,
                 std::span<const std::uint8_t> bits) {
  const DcPtr d = findDc(dc);
  if (!d || !d->recording) return false;
  RecordedOp op;
  op.kind = RecordedKind::Image;
  op.points = {{dest.left, dest.top}, {dest.right, dest.bottom}};
  // Copied, so the caller's rows need not outlive the call.
  op.bits = std::make_shared<const std::vector<std::uint8_t>>(bits.begin(), bits.end());
  op.imageWidth = width;
  op.imageHeight = height;
  recordOp(*d, std::move(op));
  return true;
}

}  // namespace pl::detail
