// Off-screen GL pictures in a process that holds no GL library: nothing is
// current, no picture is made, and ending one that was never made is safe.
#include <gtest/gtest.h>

#include <string>

#include "platform/gl/offscreen.h"

namespace {

TEST(GlOffscreenTest, WithoutAContextNoPictureIsMadeAndTheReasonIsGiven) {
  EXPECT_FALSE(pl::gl::hasCurrentContext());
  pl::gl::OffscreenPicture picture;
  std::string error;
  EXPECT_FALSE(picture.begin(960, 720, error));
  EXPECT_EQ(error, "no OpenGL context is current");
  EXPECT_FALSE(picture.active());
  EXPECT_TRUE(picture.readBottomUpBgr().empty());
  picture.end();
}

}  // namespace
