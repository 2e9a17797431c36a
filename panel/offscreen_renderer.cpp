/*
 * Draws the viewer's current view into an off-screen picture and keeps the result as packed 24-bit
 * rows that can be stretched onto a device context or written as a JPEG file. fitSize turns a
 * request into a size that render accepts in normal cases, render fills the pixel buffer and its
 * dimensions, and draw reads them until release frees them. renderToFile runs the whole chain and
 * lets the pixels go at the end. The view mode is shared with the window, so render saves the
 * window's size and background and puts them back afterwards.
 */
#include "panel/offscreen_renderer.h"

#include <algorithm>
#include <memory>

#include "platform/controls/progress_bar.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/objects.h"
#include "platform/print/print_document.h"
#include "platform/window/window.h"
#include "printlib/jpeg_file.h"
#include "viewer/data_model.h"
#include "viewer/scene_object.h"

namespace panelos {

namespace {

// The progress bar's steps of a rendering.
constexpr int kRenderSteps = 6;

// Does nothing without a bar, so callers can step unconditionally.
void progress(pl::Window bar, std::uint32_t message, pl::WParam wp = 0, pl::LParam lp = 0) {
  if (bar != pl::kNoWindow) pl::sendMessage(bar, message, wp, lp);
}

// Null both when the data model has no slot for a mode and when the slot is empty.
vz::CViewMode* currentMode(vz::CDataModelBase& dataModel) {
  vz::CViewMode** slot = dataModel.currentViewMode();
  return slot != nullptr ? *slot : nullptr;
}

}  // namespace

vz::IntPair COffscreenRenderer::fitSize(bool useWindowSize, int width, int height) {
  vz::CViewMode* mode = currentMode(dataModel_);
  const vz::IntPair window = mode != nullptr ? mode->windowSize() : vz::IntPair{width, height};
  // The proportions are held in single precision; the products and
  // quotients with them are taken in double precision and cut.
  const double aspect =
      window.y != 0 ? static_cast<float>(window.x) / static_cast<float>(window.y) : 1.0f;
  int w = 0, h = 0;
  if (useWindowSize) {
    w = window.x;
    h = window.y;
  } else {
    // With a 1500 x 1000 window the aspect is 1.5. A request of 3000 x 1000 gives t = 1500, less
    // than the width, so the height decides and the size is 1500 x 1000.
    const double t = height * aspect;
    if (width <= t) {
      w = width;
      h = static_cast<int>(width / aspect);
    } else {
      w = static_cast<int>(t);
      h = height;
    }
    // The product is taken in 64 bits because two ints can overflow. 20000 x 15000 is 300 million
    // pixels, so one halving gives 10000 x 7500. The window's own size is not halved; render
    // checks it against the same limit.
    while (static_cast<std::int64_t>(w) * h > kMaxPicturePixels) {
      w /= 2;
      h /= 2;
    }
  }
  // Continuing with 1500 x 1000, the remainder 12 is cut, giving 1488, and the height is
  // recomputed as 992 to keep the proportions. A width below 48 becomes 0, which render refuses.
  if (w % 48 != 0) {
    w -= w % 48;
    h = static_cast<int>(w / aspect);
  }
  return {w, h};
}

bool COffscreenRenderer::render(int width, int height, pl::Window bar, const CLogoPicture* logo) {
  // The earlier picture goes first, so a failed rendering leaves no old pixels that draw could
  // take for the new ones.
  release();
  failure_.clear();
  progress(bar, pl::pbm::setRange32, 0, kRenderSteps);
  progress(bar, pl::pbm::setStep, 1);
  vz::CViewMode* mode = currentMode(dataModel_);
  if (mode == nullptr) {
    failure_ = "There is no view to render.";
    return false;
  }
  if (width <= 0 || height <= 0 || static_cast<std::int64_t>(width) * height > kMaxPicturePixels) {
    failure_ = "The picture of " + std::to_string(width) + " x " + std::to_string(height) +
               " is too large to render.";
    return false;
  }
  // Read before setWindowSize and setBackgroundColour replace them below; these copies are what
  // the window gets back.
  const vz::IntPair windowSize = mode->windowSize();
  const vz::Colour4 background = mode->backgroundColour();
  mode->setProjection();
  mode->setSceneProjection();
  std::string error;
  if (!picture_.begin(width, height, error)) {
    failure_ = "The picture could not be rendered: " + error + ".";
    return false;
  }
  // These three steps and the three single ones further down add up to kRenderSteps.
  for (int i = 0; i < 3; ++i) progress(bar, pl::pbm::stepIt);

  mode->initGLState();
  mode->setWindowSize(width, height);
  mode->setBackgroundColour(1, 1, 1, 0);
  mode->reloadResources();
  // The scene's display lists, made for the picture and released after it.
  dataModel_.updateModels();
  progress(bar, pl::pbm::stepIt);

  mode->clearFrame();
  mode->setProjection();
  mode->preDraw();
  mode->setCamera();
  mode->setSceneProjection();
  mode->drawScene();
  // The pixels must be read before picture_.end() gives the framebuffer back to the window. The
  // logo is then pasted into the copy in memory, not drawn by GL.
  pixels_ = picture_.readBottomUpBgr();
  if (logo != nullptr) logo->pasteInto(pixels_, width, height);
  progress(bar, pl::pbm::stepIt);

  width_ = width;
  height_ = height;

  // Comes after the pixels are read and before the picture ends, so the lists made by updateModels
  // do not outlive the picture.
  releaseSceneGL();
  // The window gets back its framebuffer, its viewport, its size and its
  // background.
  picture_.end();
  mode->setWindowSize(windowSize.x, windowSize.y);
  mode->setBackgroundColour(background.red, background.green, background.blue, background.alpha);
  mode->reloadResources();
  mode->initGLState();
  progress(bar, pl::pbm::stepIt);
  return true;
}

void COffscreenRenderer::releaseSceneGL() {
  for (vz::CRenderObject* object : dataModel_.models()) object->releaseGL();
  for (vz::CRenderObject* object : dataModel_.layoutObjects()) object->releaseGL();
}

bool COffscreenRenderer::renderToFile(const std::string& fileName, int width, int height,
                                      int quality, pl::Window bar, const CLogoPicture* logo) {
  progress(bar, pl::pbm::setPos, 0);
  vz::CViewMode* mode = currentMode(dataModel_);
  // The swap comes before fitting: for a portrait window a request of 3000 x 2000 is fitted as
  // 2000 x 3000, which leaves a larger picture than fitting into the landscape box would.
  if (mode != nullptr && mode->windowSize().y > mode->windowSize().x) std::swap(width, height);
  const vz::IntPair size = fitSize(false, width, height);
  if (!render(size.x, size.y, bar, logo)) return false;
  // Blue, green, red become red, green, blue.
  for (std::size_t at = 0; at + 2 < pixels_.size(); at += 3)
    std::swap(pixels_[at], pixels_[at + 2]);
  progress(bar, pl::pbm::setPos, 0);
  const bool written = writeJpeg(fileName, pixels_.data(), width_, height_, quality, bar);
  release();
  return written;
}

bool COffscreenRenderer::writeJpeg(const std::string& fileName, const std::uint8_t* pixels,
                                   int width, int height, int quality, pl::Window bar) {
  // For 992 rows the range is 99, matching the steps at rows 10, 20 and so on up to 990.
  progress(bar, pl::pbm::setRange32, 0, height / 10);
  progress(bar, pl::pbm::setStep, 1);
  struct Progress {
    pl::Window bar;
  } context{bar};
  // The callback captures nothing, so the bar reaches it through the data pointer. context is a
  // local that lives until writeJpegFile returns.
  const auto everyTenRows = [](void* data, int rowsWritten) {
    if (rowsWritten % 10 == 0) progress(static_cast<Progress*>(data)->bar, pl::pbm::stepIt);
  };
  const yvdll::JpegRows rows{pixels, width, height, width * 3, true};
  switch (yvdll::writeJpegFile(fileName, rows, quality, everyTenRows, &context)) {
    case yvdll::JpegResult::Written: return true;
    case yvdll::JpegResult::NotOpened: failure_ = "can't open " + fileName; return false;
    case yvdll::JpegResult::Failed: break;
  }
  failure_ = "The picture could not be written to " + fileName + ".";
  return false;
}

bool COffscreenRenderer::draw(pl::Hdc dc, int left, int top, int right, int bottom) const {
  const int w = right - left, h = bottom - top;
  if (!rendered() || w <= 0 || h <= 0) return false;
  const double aspect = static_cast<double>(width_) / height_;
  int drawnWidth = 0, drawnHeight = 0;
  // A 1488 x 992 picture in a 600 x 600 rectangle is wider than the rectangle, so it is drawn 600
  // x 400 with 100 pixels free above and below.
  if (aspect > static_cast<double>(w) / h) {
    drawnWidth = w;
    drawnHeight = static_cast<int>(w / aspect);
  } else {
    drawnHeight = h;
    drawnWidth = static_cast<int>(h * aspect);
  }
  // On a printer's page the picture becomes an image of the page; on a
  // window or a bitmap it is stretched onto the pixels.
  pl::setStretchBltMode(dc, pl::StretchMode::ColourOnColour);
  return pl::print::stretchDibBits(dc, left + (w - drawnWidth) / 2, top + (h - drawnHeight) / 2,
                                   drawnWidth, drawnHeight, {width_, height_, 24, {}}, pixels_);
}

void COffscreenRenderer::release() {
  picture_.end();
  pixels_.clear();
  // clear alone keeps the capacity, and a picture at the limit takes 600 million bytes.
  pixels_.shrink_to_fit();
  width_ = height_ = 0;
}

}  // namespace panelos
