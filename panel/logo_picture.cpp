/*
 * Loads a logo picture and stamps it into the raw pixels of a rendered picture. load fills the one
 * shared surface, placementOn works out position and size from the target's width, and pasteInto
 * scales the logo to that size by nearest pixel while it copies. An empty logo gives a zero
 * placement, so pasting then changes nothing.
 */
#include "panel/logo_picture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/files.h"
#include "platform/gdi/dib.h"
#include "platform/reading_files.h"
#include "platform/window/resources.h"

namespace panelos {

bool CLogoPicture::load(const std::string& bitmapFile) {
  picture_ = pl::Surface();
  const std::string path = bitmapFile.empty() ? std::string() : pl::nativePath(bitmapFile);
  // Taking the error code keeps an unreadable path from throwing; it then counts as no file and
  // the built-in bitmap is tried.
  std::error_code ec;
  if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
    pl::ReadStream in(path);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    pl::Surface read;
    if (!bytes.empty() && pl::readBmpFileBytes(bytes, read)) picture_ = read;
  }
  if (empty())
    if (pl::SurfacePtr built = pl::loadBitmap(kLogoBitmap)) picture_ = *built;
  return !empty();
}

CLogoPicture::Placement CLogoPicture::placementOn(int width) const {
  if (empty()) return {};
  // For a 200 x 100 logo on a picture 4800 wide, the drawn size is 800 x 400 and the left edge is
  // at 4000.
  const int drawnWidth = width / 6;
  const int drawnHeight =
      static_cast<int>(static_cast<double>(picture_.height()) / picture_.width() * drawnWidth);
  return {{std::max(0, width - width / 6), 0}, {drawnWidth, drawnHeight}};
}

void CLogoPicture::pasteInto(std::vector<std::uint8_t>& bgr, int width, int height) const {
  const Placement at = placementOn(width);
  if (at.size.x <= 0 || at.size.y <= 0) return;
  const pl::Pixel key = picture_.pixel(0, 0);
  for (int y = 0; y < at.size.y && at.position.y + y < height; ++y) {
    // The logo's rows run top-down, the picture's bottom-up.
    const int sourceY = picture_.height() - 1 - y * picture_.height() / at.size.y;
    const int row = at.position.y + y;
    for (int x = 0; x < at.size.x && at.position.x + x < width; ++x) {
      const pl::Pixel p = picture_.pixel(x * picture_.width() / at.size.x, sourceY);
      if (p == key) continue;
      // Rows are taken to be packed at width x 3 bytes, without padding.
      const std::size_t i = (static_cast<std::size_t>(row) * width + at.position.x + x) * 3;
      bgr[i] = static_cast<std::uint8_t>(p & 0xFF);
      bgr[i + 1] = static_cast<std::uint8_t>((p >> 8) & 0xFF);
      bgr[i + 2] = static_cast<std::uint8_t>((p >> 16) & 0xFF);
    }
  }
}

}  // namespace panelos
