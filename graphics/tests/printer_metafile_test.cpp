// Metafile contexts of the printer interface: drawn on as a page, closed
// into an enhanced metafile with the frame given and the screen as its
// reference device.
#include <gtest/gtest.h>

#include <filesystem>

#include "graphics/printer_device.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/tests/emf_reader.h"

namespace {

namespace printer = yv::printer;

// A file left by an earlier run is removed first, so a test that loads the path, or checks that
// nothing is there, sees just what it did itself.
std::string scratch(const std::string& name) {
  const std::string path = ::testing::TempDir() + "metafile_" + name;
  std::filesystem::remove(path);
  return path;
}

TEST(PrinterMetafile, TheScreenSizeIsTheWholeDisplays) {
  const pl::Hdc screen = pl::createSurfaceDc(nullptr);
  const printer::ScreenSize s = printer::screenSize();
  EXPECT_EQ(s.widthPixels, pl::getDeviceCaps(screen, pl::DeviceCap::HorzRes));
  EXPECT_EQ(s.heightPixels, pl::getDeviceCaps(screen, pl::DeviceCap::VertRes));
  EXPECT_EQ(s.widthMm, pl::getDeviceCaps(screen, pl::DeviceCap::HorzSize));
  EXPECT_EQ(s.heightMm, pl::getDeviceCaps(screen, pl::DeviceCap::VertSize));
  // The four comparisons would also hold if both sides were zero, so one size of each unit is
  // checked to be real.
  EXPECT_GT(s.widthMm, 0);
  EXPECT_GT(s.heightPixels, 0);
  pl::deleteDc(screen);
}

// Drawn on like a printer's page without a document, the context's lines
// and picture land in the file, whose header has the frame and the screen.
TEST(PrinterMetafile, APageDrawnOnTheContextIsClosedIntoTheFile) {
  const std::string path = scratch("page.emf");
  // An enhanced metafile's frame is in hundredths of a millimetre, so this one runs 296.97 mm
  // across and 210.01 mm down. Its left and top are negative, which shows that the sign reaches
  // the header unharmed.
  const printer::Frame frame{-1005, -1005, 28692, 19996};
  const std::uint32_t dc = printer::createMetafileDc(path, frame);
  ASSERT_NE(dc, 0u);
  EXPECT_TRUE(printer::isMetafileDc(dc));
  printer::Metrics m;
  ASSERT_TRUE(printer::metrics(dc, m));
  const printer::ScreenSize screen = printer::screenSize();
  EXPECT_EQ(m.width, screen.widthPixels);
  EXPECT_EQ(m.height, screen.heightPixels);
  EXPECT_EQ(m.technology, pl::technology::Metafile);
  // The printer's call sequence is accepted with the usual 1 as answer, yet inDocument stays
  // false: page code can run unchanged on a metafile context, but must not take these answers as
  // proof of an open document.
  EXPECT_EQ(printer::startDoc(dc, "page", "", false), 1);
  EXPECT_EQ(printer::startPage(dc), 1);
  EXPECT_FALSE(printer::inDocument(dc));
  pl::moveTo(dc, 10, 10);
  pl::lineTo(dc, 200, 120);
  const unsigned char bgr[] = {0, 0, 255, 0, 255, 0, 0, 0};  // 2 x 1, rows padded to 4
  // The 2 x 1 picture is stretched to 40 x 20 in one call, which is why one StretchDiBits record
  // is expected below.
  EXPECT_TRUE(printer::stretchImage(dc, 20, 30, 40, 20, 2, 1, bgr));
  EXPECT_EQ(printer::endPage(dc), 1);
  EXPECT_EQ(printer::endDoc(dc), 1);
  std::string error;
  // Closing writes the file and also ends the handle, so the context can't be drawn on or closed a
  // second time.
  ASSERT_TRUE(printer::closeMetafileDc(dc, error)) << error;
  EXPECT_FALSE(printer::isMetafileDc(dc));
  EXPECT_FALSE(pl::isDc(dc));

  pl::emf_test::EmfFile file;
  ASSERT_TRUE(file.load(path, error)) << error;
  EXPECT_EQ(file.header().frame, (pl::Rect{-1005, -1005, 28692, 19996}));
  EXPECT_EQ(file.header().devicePixelsX, screen.widthPixels);
  EXPECT_EQ(file.header().devicePixelsY, screen.heightPixels);
  EXPECT_EQ(file.header().deviceMmX, screen.widthMm);
  EXPECT_EQ(file.header().deviceMmY, screen.heightMm);
  // The moveTo and lineTo pair becomes a single polyline record. The count is exact, so a line
  // recorded twice fails as well as a lost one.
  EXPECT_EQ(file.countOf(pl::print::emf::Polyline16), 1u);
  EXPECT_EQ(file.countOf(pl::print::emf::StretchDiBits), 1u);
}

TEST(PrinterMetafile, AFileThatCannotBeWrittenOrNoMetafileGivesTheReason) {
  const std::string missing = ::testing::TempDir() + "no_such_folder/page.emf";
  const std::uint32_t dc = printer::createMetafileDc(missing, {0, 0, 1000, 1000});
  // A folder that doesn't exist is not noticed at creation; the failure comes out at the close,
  // with the path in its text.
  ASSERT_NE(dc, 0u);
  std::string error;
  EXPECT_FALSE(printer::closeMetafileDc(dc, error));
  EXPECT_NE(error.find("no_such_folder/page.emf"), std::string::npos) << error;
  EXPECT_FALSE(printer::isMetafileDc(dc));
  // The failed close has used up the handle too. The old text is cleared so that the second close
  // must supply a reason of its own.
  error.clear();
  EXPECT_FALSE(printer::closeMetafileDc(dc, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(printer::createMetafileDc("", {0, 0, 1000, 1000}), 0u);
}

TEST(PrinterMetafile, DeletingTheContextLeavesNoFile) {
  const std::string path = scratch("dropped.emf");
  const std::uint32_t dc = printer::createMetafileDc(path, {0, 0, 1000, 1000});
  ASSERT_NE(dc, 0u);
  pl::moveTo(dc, 0, 0);
  pl::lineTo(dc, 5, 5);
  // Something has been drawn by now, so there is content that a close would have written; deleting
  // the context instead throws it away.
  printer::deleteDc(dc);
  EXPECT_FALSE(printer::isMetafileDc(dc));
  EXPECT_FALSE(pl::isDc(dc));
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
