/*
 * Reads the clipboard's bitmap under no owner window, closing the clipboard before testing the
 * result so that finding none also releases it.
 */
#include "graphics/clipboard_pixels.h"

#include <optional>

#include "platform/window/clipboard.h"

std::vector<std::uint32_t> yv::test::clipboardPixels(int& width, int& height) {
  width = height = 0;
  if (!pl::openClipboard(pl::kNoWindow)) return {};
  const std::optional<pl::Surface> got = pl::clipboardBitmap();
  pl::closeClipboard();
  if (!got) return {};
  width = got->width();
  height = got->height();
  return got->pixels();
}
