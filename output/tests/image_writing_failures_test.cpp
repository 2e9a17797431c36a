// Failures of the picture writer: the messages under their captions, the
// quiet-error counter that counts them instead, and a write that cannot be
// finished, which leaves the old file (or the container's other pictures)
// as they were and is reported.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "base/box_styles.h"
#include "output/image_settings.h"
#include "output/image_writing.h"
#include "output/picture_containers.h"
#include "output/tests/image_writing_fixture.h"

namespace {

using imgtest::contentOf;
using imgtest::shown;
using imgtest::testPicture;
using imgtest::writeFailures;
namespace fs = std::filesystem;

// Provokes failures of the picture writer and checks both what the user is told and what is left
// on disk. Some writes cannot start: the target is a folder, the bitmap is empty, or the slot or
// height does not fit. Others are cut off by a limit on file size. The fixture's hooks collect
// message boxes and write errors in lists, so each test can count them, and
// Image_Writer.quietErrors decides whether a failure is reported or only counted.
class ImageWritingFailures : public imgtest::Image_Writing_Test {};

// Files of the process may grow to the limit only; a write past it fails
// (EFBIG) as on a full disk.
class File_Size_Limit {
 public:
  // The signal is ignored before the limit is set, because SIGXFSZ ends the process by default and
  // the write would never return EFBIG. Only the soft limit is lowered; the hard one stays, so the
  // destructor may raise it again.
  explicit File_Size_Limit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit goes first, so no write can meet it once the signal has its old handling back.
  ~File_Size_Limit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = nullptr;
};

TEST_F(ImageWritingFailures, EachFailureShowsItsMessageOrIsCountedWhenQuiet) {
  const Raster_Bitmap b = testPicture(8, 4, 8);
  fs::create_directory(file("folder"));
  Image_Description wrongHeight = imgDescribeBitmap(b);
  // The bitmap has 4 rows, so a description of 40 asks for more pixels than there are.
  wrongHeight.height = 40;
  const struct {
    const char* what;
    int format;
    std::string name;
    Raster_Bitmap bitmap;
    Image_Description d;
    std::string text, caption;
    unsigned style;
  } cases[] = {
      {"a TIFF file that cannot be made", kImageFormatTiff, file("folder"), b, imgDescribeBitmap(b),
       "Could not open " + file("folder") + " for writing", "", yv::box::IconExclamation},
      {"a BMP file that cannot be made", kImageFormatBmp, file("folder"), b, imgDescribeBitmap(b),
       "Could not open " + file("folder") + " for writing", "", yv::box::IconExclamation},
      {"a container that cannot be made", kImageFormatTiff, file("folder"), b,
       imgDescribeBitmap(b, 4), "Could not open " + file("folder") + " for writing", "",
       yv::box::IconExclamation},
      {"no picture", kImageFormatTiff, file("a.tif"), Raster_Bitmap{}, Image_Description{},
       "Couldn't allocate data for image dump", "Memory Allocation Error",
       yv::box::SystemModal | yv::box::IconStop},
      {"a description the picture does not fill", kImageFormatTiff, file("a.tif"), b, wrongHeight,
       "Couldn't allocate data for image dump", "Memory Allocation Error",
       yv::box::SystemModal | yv::box::IconStop},
      {"slot 127", kImageFormatTiff, file("box.tta"), b, imgDescribeBitmap(b, 127),
       "Picture slot 127 of " + file("box.tta") + " is outside 0 to 126", "",
       yv::box::IconExclamation},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Image_Settings.outputFormat = c.format;
    shown().clear();
    // 0 means that failures are shown. Any other value counts them, so the second call, starting
    // from 1, must leave 2 and no new box.
    Image_Writer.quietErrors = 0;
    EXPECT_FALSE(imgWriteImageFile(c.bitmap, c.name.c_str(), c.d));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, c.text);
    EXPECT_EQ(shown()[0].caption, c.caption);
    EXPECT_EQ(shown()[0].style, c.style);
    Image_Writer.quietErrors = 1;
    EXPECT_FALSE(imgWriteImageFile(c.bitmap, c.name.c_str(), c.d));
    EXPECT_EQ(shown().size(), 1u) << "quiet: no second box";
    EXPECT_EQ(Image_Writer.quietErrors, 2);
  }
  EXPECT_FALSE(fs::exists(file("a.tif")));
  EXPECT_FALSE(fs::exists(file("box.tta"))) << "a slot out of range makes no container";
}

TEST_F(ImageWritingFailures, AFileThatCannotBeFinishedLeavesTheOldOneAsItWas) {
  Image_Settings.outputFormat = kImageFormatTiff;
  const std::string name = file("old.tif");
  imgtest::writeContent(name, "the old picture");
  const Raster_Bitmap big = testPicture(400, 300, 24);
  {
    // The picture has 400 * 3 * 300 = 360000 bytes of pixels against a limit of 65536. The limit
    // covers every file of the process, so its block holds just the write, and the checks follow
    // after it is lifted.
    const File_Size_Limit limit(64 * 1024);
    EXPECT_FALSE(imgWriteImageFile(big, name.c_str(), imgDescribeBitmap(big)));
  }
  EXPECT_EQ(contentOf(name), "the old picture");
  EXPECT_EQ(
      std::distance(fs::directory_iterator(fs::path(name).parent_path()), fs::directory_iterator{}),
      1)
      << "no partial copy is left beside it";
  // Two lists are in play: an unfinished write is reported with its errno and name through the
  // write error hook, not looked for among the boxes.
  ASSERT_EQ(writeFailures().size(), 1u);
  EXPECT_EQ(writeFailures()[0].first, EFBIG);
  EXPECT_NE(writeFailures()[0].second.find("old.tif"), std::string::npos);
  // Quiet: counted, not reported.
  Image_Writer.quietErrors = 1;
  {
    const File_Size_Limit limit(64 * 1024);
    EXPECT_FALSE(imgWriteImageFile(big, name.c_str(), imgDescribeBitmap(big)));
  }
  EXPECT_EQ(writeFailures().size(), 1u);
  EXPECT_EQ(Image_Writer.quietErrors, 2);
}

TEST_F(ImageWritingFailures, ASlotThatCannotBeFinishedHoldsNoPicture) {
  Image_Settings.outputFormat = kImageFormatTiff;
  const std::string name = file("pictures.tta");
  const Raster_Bitmap small = testPicture(8, 8, 8);
  // Slot 1 is filled first, so the container already holds a picture that the failing write to
  // slot 2 could damage.
  ASSERT_TRUE(imgWriteImageFile(small, name.c_str(), imgDescribeBitmap(small, 1)));
  const std::string before = contentOf(name);
  const Raster_Bitmap big = testPicture(400, 300, 24);
  {
    const File_Size_Limit limit(64 * 1024);
    EXPECT_FALSE(imgWriteImageFile(big, name.c_str(), imgDescribeBitmap(big, 2)));
  }
  // The failed write must also end the container's writing state, on which the later write to the
  // same slot depends.
  EXPECT_EQ(Picture_Container.writing, 0);
  ASSERT_EQ(writeFailures().size(), 1u);
  EXPECT_EQ(writeFailures()[0].first, EFBIG);
  const std::string after = contentOf(name);
  // Each slot has a 4-byte entry at 4 * slot, so slot 2 is at byte 8 and the first 8 bytes belong
  // to slots 0 and 1. An entry of 0 or less means that the slot is empty.
  EXPECT_LE(imgtest::s32(after, 4 * 2), 0) << "slot 2 says it holds no picture";
  EXPECT_EQ(after.substr(0, 8), before.substr(0, 8)) << "slot 1 as it was";
  // The file may have grown by blocks of the broken write, so only the range the old file covered,
  // from byte 512 on, is compared.
  EXPECT_EQ(after.substr(512, before.size() - 512), before.substr(512))
      << "the blocks of slot 1 as they were";
  // The next write of the slot takes its chain again and completes.
  ASSERT_TRUE(imgWriteImageFile(small, name.c_str(), imgDescribeBitmap(small, 2)));
  EXPECT_GT(imgtest::s32(contentOf(name), 4 * 2), 0);
}

}  // namespace
