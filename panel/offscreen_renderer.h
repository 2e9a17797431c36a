#pragma once
// The off-screen renderer: the viewer's current view drawn by its own view
// mode into a picture in memory of any size up to 200 million pixels, on a
// white background, with the logo in its lower right corner. The picture is
// a framebuffer of the viewer's own GL context, given back to the window
// after every rendering. The scene's display lists are made for the
// picture and released after it: the data model is the panel's own copy.
// Its width is a multiple of 48, so that its rows of 3-byte pixels (bottom
// row first, blue, green, red) are exactly width x 3 bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/objects.h"
#include "platform/gl/offscreen.h"
#include "platform/window/types.h"
#include "viewer/view_mode.h"

#include "panel/logo_picture.h"

namespace vz {
class CDataModelBase;
}  // namespace vz

namespace panelos {

// The largest picture, in pixels.
inline constexpr std::int64_t kMaxPicturePixels = 200'000'000;

class COffscreenRenderer {
 public:
  explicit COffscreenRenderer(vz::CDataModelBase& dataModel) : dataModel_(dataModel) {}
  ~COffscreenRenderer() { release(); }
  COffscreenRenderer(const COffscreenRenderer&) = delete;
  COffscreenRenderer& operator=(const COffscreenRenderer&) = delete;

  // The picture size for a request of width x height (or the window's own
  // size), in the proportions of the current view's window.
  vz::IntPair fitSize(bool useWindowSize, int width, int height);
  // Renders the current view at width x height, stepping the progress bar
  // (none: kNoWindow) and adding the logo (or none). False, with the reason
  // in failure() and nothing held, when no picture could be made; the
  // viewer's drawing is given back in both cases.
  bool render(int width, int height, pl::Window progressBar, const CLogoPicture* logo);
  // Stretches the picture into the rectangle of a device context, centred,
  // as large as it goes in its own proportions; false without a picture or
  // when the context took nothing (a printer context outside a page).
  bool draw(pl::Hdc dc, int left, int top, int right, int bottom) const;
  // Frees the picture.
  void release();
  // Renders the view at about width x height in its proportions (portrait
  // for a portrait window) with the logo and writes it as a JPEG file;
  // false, with the reason in failure(), when either failed.
  bool renderToFile(const std::string& fileName, int width, int height, int quality,
                    pl::Window progressBar, const CLogoPicture* logo);
  // Writes rows of 3-byte RGB pixels, bottom row first, as a JPEG file,
  // stepping the progress bar every 10 rows; false when it was not written
  // (a file that cannot be opened, a library error: no partial file kept).
  bool writeJpeg(const std::string& fileName, const std::uint8_t* pixels, int width, int height,
                 int quality, pl::Window progressBar);

  bool rendered() const { return !pixels_.empty(); }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::vector<std::uint8_t>& pixels() { return pixels_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& failure() const { return failure_; }

 private:
  // Frees the GL resources of the scene's models and layout objects.
  void releaseSceneGL();

  vz::CDataModelBase& dataModel_;
  pl::gl::OffscreenPicture picture_;
  std::vector<std::uint8_t> pixels_;
  int width_ = 0, height_ = 0;
  std::string failure_;
};

}  // namespace panelos
