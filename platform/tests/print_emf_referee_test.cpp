// The written enhanced metafiles as an outside program reads them: Debian's
// emf2svg-conv turns each into SVG, rsvg-convert renders that, and the
// picture matches the recording played by the drawing layer within a
// tolerance (the renderer smooths edges and places pixels by its own rules).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "emf_reader.h"
#include "gdi_test_support.h"
#include "platform/print/enhanced_metafile.h"
#include "platform/print/page_recording.h"
#include "platform/program_output.h"
#include "platform/window/test.h"
#include "recorded_drawings.h"
#include "temp_dir.h"

namespace pl {
namespace {

using recorded_drawings::Case;
using testing_support::Canvas;

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string dirs = path;
  for (std::size_t at = 0; at <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', at), dirs.size());
    if (std::filesystem::exists(dirs.substr(at, end - at) + "/" + program)) return true;
    at = end + 1;
  }
  return false;
}

int channel(Pixel p, int shift) { return int((p >> shift) & 0xFF); }

// Whether p is colour c smoothed towards the white page by the renderer
// (any share of c), within a few levels.
bool smoothed(Pixel p, Pixel c) {
  int span = 0, shift = 0;
  for (int s : {0, 8, 16})
    if (255 - channel(c, s) > span) span = 255 - channel(c, s), shift = s;
  if (span < 48) return channel(p, 0) > 200 && channel(p, 8) > 200 && channel(p, 16) > 200;
  const double t = (255 - channel(p, shift)) / double(span);
  if (t < 0.05) return false;
  for (int s : {0, 8, 16})
    if (std::abs(channel(p, s) - (255 - t * (255 - channel(c, s)))) > 48) return false;
  return true;
}

bool ink(Pixel p) { return channel(p, 0) < 235 || channel(p, 8) < 235 || channel(p, 16) < 235; }

// The share of a's ink pixels with no pixel within reach in b that either
// is, or smooths into the other, of like colour.
double unmatched(const Surface& a, const Surface& b, int reach) {
  int inked = 0, missing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Pixel p = a.pixel(x, y);
      if (!ink(p)) continue;
      ++inked;
      bool found = false;
      for (int dy = -reach; dy <= reach && !found; ++dy)
        for (int dx = -reach; dx <= reach && !found; ++dx) {
          const int u = x + dx, v = y + dy;
          if (u < 0 || v < 0 || u >= b.width() || v >= b.height()) continue;
          const Pixel q = b.pixel(u, v);
          found = ink(q) && (smoothed(p, q) || smoothed(q, p));
        }
      missing += !found;
    }
  return inked == 0 ? 1.0 : double(missing) / inked;
}

// What the converter shows of each drawing: how far the renderer may move
// a pixel (it smooths a stretched picture's blocks into each other and
// draws text in its own face), and whether all it draws must be in the
// reference (it fills a hatched brush solid).
struct Referee {
  int reach = 2;
  bool onlyReference = true;
};

Referee refereeOf(const std::string& name) {
  if (name == "image") return {10, true};
  if (name == "text") return {4, true};
  if (name == "rectangle and filled rectangle") return {2, false};
  return {};
}

ProgramOutput converted(const std::vector<std::string>& argv) {
  ProgramLimits limits;
  limits.timeoutMillis = 30000;
  limits.collectErrors = true;
  const ProgramRun run = runProgram(argv, limits);
  return run.end == ProgramRun::End::Exited ? run.output : ProgramOutput{};
}

TEST(EmfReferee, OutsideConvertersShowWhatTheRecordingPlays) {
  if (!onPath("emf2svg-conv") || !onPath("rsvg-convert"))
    GTEST_SKIP() << "emf2svg-conv (package emf2svg) and rsvg-convert (package librsvg2-bin) "
                    "are needed to read the files back";
  for (const Case& c : recorded_drawings::cases()) {
    SCOPED_TRACE(c.name);
    pltest::TempDir dir;
    const auto page = recorded_drawings::record(c.draw);
    std::string error;
    ASSERT_TRUE(print::writeEnhancedMetafile(*page, dir / "page.emf", error)) << error;
    const ProgramOutput svg =
        converted({"emf2svg-conv", "-i", dir / "page.emf", "-o", dir / "page.svg"});
    ASSERT_EQ(svg.exitCode, 0) << svg.errors;
    const ProgramOutput png =
        converted({"rsvg-convert", "-b", "white", "-o", dir / "page.png", dir / "page.svg"});
    ASSERT_EQ(png.exitCode, 0) << png.errors;
    Surface picture;
    ASSERT_TRUE(test::readPng(dir / "page.png", picture));
    // The converter's picture covers the drawing's bounds: put it there on
    // the page.
    emf_test::EmfFile file;
    ASSERT_TRUE(file.load(dir / "page.emf", error)) << error;
    const Rect bounds = file.header().bounds;
    Surface rendered(192, 144);
    rendered.fill(0xFFFFFF);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const int u = bounds.left + x, v = bounds.top + y;
        if (u >= 0 && v >= 0 && u < 192 && v < 144) rendered.setPixel(u, v, picture.pixel(x, y));
      }
    Canvas reference(192, 144);
    ASSERT_TRUE(print::playRecording(reference.dc, *page, {0, 0, 192, 144}));
    const Referee referee = refereeOf(c.name);
    EXPECT_LT(unmatched(*reference.surface, rendered, referee.reach), 0.05)
        << "reference ink missing";
    if (referee.onlyReference) {
      EXPECT_LT(unmatched(rendered, *reference.surface, referee.reach), 0.05)
          << "rendered ink not in the reference";
    }
  }
}

}  // namespace
}  // namespace pl
