// The output panel's off-screen picture of the viewer's own scene: the
// built-in box rendered at 960 x 720 from inside the program's loop on the
// off-screen stand-in, by the renderer the output panel uses, against its
// reference and against the window's frame of the same view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "panel/logo_picture.h"
#include "panel/offscreen_renderer.h"
#include "viewer/built_in_bitmaps.h"
#include "viewer/data_model.h"
#include "viewer/glut_app.h"
#include "viewer/profile.h"
#include "viewer/tests/picture_run_fixture.h"

namespace vz {
namespace {

class OffscreenPictureRunTest : public test::PictureRunTest {};

// The renderer's rows (blue, green, red, bottom row first) as a picture.
pl::Surface pictureOf(const panelos::COffscreenRenderer& renderer) {
  pl::Surface s(renderer.width(), renderer.height(), 0);
  const auto& bgr = renderer.pixels();
  for (int y = 0; y < renderer.height(); ++y)
    for (int x = 0; x < renderer.width(); ++x) {
      const std::size_t at = (std::size_t(renderer.height() - 1 - y) * renderer.width() + x) * 3;
      s.setPixel(x, y, pl::Pixel{bgr[at + 2]} << 16 | pl::Pixel{bgr[at + 1]} << 8 | bgr[at]);
    }
  return s;
}

// Two pixels that differ by no more than the rounding of a smooth shading
// in another buffer (a channel by one step).
bool alike(pl::Pixel a, pl::Pixel b) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 1)
      return false;
  return true;
}

// With a white background (the renderer's own) the window's frame and the
// off-screen picture of one view differ only where the logo is pasted.
TEST_F(OffscreenPictureRunTest, TheBuiltInBoxAt960By720MatchesTheWindowApartFromTheLogo) {
  set("SYSTEM", "window_width", "960");
  set("SYSTEM", "window_height", "720");
  set("SYSTEM", "background_color", "1.0, 1.0, 1.0");
  pl::Surface picture;
  panelos::CLogoPicture logo;
  std::string failure;
  test::COffscreenGlut seam;
  seam.call([&] {
        // What Print hands the output panel: a deep copy of the scene, and
        // the logo registered as bitmap 99.
        auto* viewer = dynamic_cast<CDataModel*>(glutApplication()->dataModel());
        ASSERT_NE(viewer, nullptr);
        CDataModel model;
        model = *viewer;
        registerLogoResource();
        std::string logoFile;
        model.getProfile()->getResourcePath("SYSTEM", "logo_file", logoFile);
        logo.load(logoFile);
        panelos::COffscreenRenderer renderer(model);
        if (!renderer.render(960, 720, pl::kNoWindow, &logo))
          failure = renderer.failure();
        else
          picture = pictureOf(renderer);
      })
      .ticks(1)
      .key(27);
  run(seam, path("missing.y3b"));
  ASSERT_EQ(failure, "");
  ASSERT_EQ(picture.width(), 960);
  ASSERT_EQ(picture.height(), 720);
  EXPECT_EQ(pl::test::differenceFromReference(picture, reference("box_offscreen_960")), "");
  ASSERT_FALSE(logo.empty());
  ASSERT_GE(seam.frames().size(), 2u);
  const pl::Surface& frame = seam.frames().back();
  ASSERT_EQ(frame.width(), 960);
  ASSERT_EQ(frame.height(), 720);
  // What only one of them has, counted from the top: the window's overlay
  // (its icon buttons along the top, its own logo at its natural size in
  // the lower right corner) and the logo pasted into the picture.
  const panelos::CLogoPicture::Placement at = logo.placementOn(960);
  const pl::Rect pasted{at.position.x, 720 - at.position.y - at.size.y, at.position.x + at.size.x,
                        720 - at.position.y};
  const pl::Rect onlyOne[] = {
      {0, 0, 960, 50}, {960 - logo.width(), 720 - logo.height(), 960, 720}, pasted};
  int outside = 0, inPasted = 0;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 960; ++x) {
      if (alike(picture.pixel(x, y), frame.pixel(x, y))) continue;
      const auto in = [&](const pl::Rect& r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      };
      inPasted += in(pasted);
      outside += std::none_of(std::begin(onlyOne), std::end(onlyOne), in);
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inPasted, at.size.x * at.size.y / 20);
  // The viewer still draws its frame as before.
  EXPECT_EQ(pl::test::differingPixels(seam.frames().front(), frame), 0);
  // The frame shows the box: not all white.
  EXPECT_NE(frame.pixel(480, 360), 0xffffffu);
}

}  // namespace
}  // namespace vz
