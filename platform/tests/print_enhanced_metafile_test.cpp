// Page recordings written as enhanced metafiles: read back by the tests'
// reader and played into a surface, each kind of call gives the picture the
// recording itself plays; the header carries the frame and the reference
// device; bad files are refused by the reader with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>

#include "emf_reader.h"
#include "gdi_test_support.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/recorded_page.h"
#include "platform/print/enhanced_metafile.h"
#include "platform/print/page_recording.h"
#include "recorded_drawings.h"
#include "temp_dir.h"

namespace pl {
namespace {

using emf_test::EmfFile;
using recorded_drawings::Case;
using testing_support::Canvas;
namespace emf = print::emf;

// The file written from a recording, read back.
EmfFile written(const print::PageRecording& page, const pltest::TempDir& dir) {
  const std::string path = dir / "page.emf";
  std::string error;
  // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. After
  // a failure the caller goes on with whatever the reader holds, and its own checks fail too.
  EXPECT_TRUE(print::writeEnhancedMetafile(page, path, error)) << error;
  EmfFile file;
  EXPECT_TRUE(file.load(path, error)) << error;
  return file;
}

// Which record each drawing must have been written with.
std::uint32_t recordOf(const std::string& name) {
  static const std::map<std::string, std::uint32_t> kinds = {
      {"line", emf::Polyline16},
      {"wide polyline", emf::Polyline16},
      {"filled polygon", emf::Polygon16},
      {"rectangle and filled rectangle", emf::Rectangle},
      {"ellipse", emf::Ellipse},
      {"text", emf::ExtTextOutW},
      {"image", emf::StretchDiBits},
      {"clipped line and ellipse", emf::IntersectClipRect},
      {"frame, region and pixels", emf::Polygon16},
      {"line pieces with end pixels", emf::Polyline16},
      {"dashes and hatching on a background", emf::SetBkColour},
      {"a clip of two rectangles", emf::ExtSelectClipRgn},
  };
  // A name without an entry makes at throw and the test fails, so a drawing added to the cases
  // needs a line in this table.
  return kinds.at(name);
}

// Drawings whose background shows: between a dashed pen's dashes and a
// hatched brush's lines.
std::vector<Case> backgroundCases() {
  return {{"dashes and hatching on a background",
           [](Hdc dc, double, Point) {
             setBkColour(dc, rgb(255, 255, 0));
             // With an opaque background the gaps between the dashes and the hatch lines are
             // filled in yellow. If the file lost the colour or the mode, the pixels would differ
             // from the recording's.
             setBkMode(dc, BkMode::Opaque);
             const Hpen pen = createPen(PenStyle::Dash, 1, rgb(0, 0, 200));
             const Hbrush brush = createHatchBrush(HatchStyle::DiagonalCross, rgb(0, 120, 0));
             selectObject(dc, pen);
             selectObject(dc, brush);
             const Point pts[] = {{20, 20}, {170, 30}, {100, 130}};
             polygon(dc, pts);
             moveTo(dc, 5, 140);
             lineTo(dc, 185, 100);
             // Stock objects take the place of the pen and the brush first, so that these are not
             // deleted while still selected.
             selectObject(dc, getStockObject(StockObject::BlackPen));
             selectObject(dc, getStockObject(StockObject::WhiteBrush));
             deleteObject(pen);
             deleteObject(brush);
           }},
          {"a clip of two rectangles", [](Hdc dc, double, Point) {
             const Hrgn clip = createRectRgn(10, 10, 80, 60);
             const Hrgn other = createRectRgn(60, 40, 170, 130);
             // The two rectangles overlap from (60, 40) to (80, 60), and their union is not a
             // rectangle, so one clip rectangle cannot stand for it.
             combineRgn(clip, clip, other, RegionOp::Or);
             selectClipRgn(dc, clip);
             // Fills the whole page, so the clip alone gives the shape that is compared.
             fillRect(dc, {0, 0, 192, 144}, getStockObject(StockObject::BlackBrush));
             selectClipRgn(dc, 0);
             deleteObject(clip);
             deleteObject(other);
           }}};
}

std::vector<Case> everyCase() {
  // The shared drawings are also read by the outside converters in the referee test; the two added
  // here are compared with the recording only.
  std::vector<Case> all = recorded_drawings::cases();
  for (Case& c : backgroundCases()) all.push_back(std::move(c));
  return all;
}

TEST(EnhancedMetafile, EachKindOfCallPlaysBackAsTheRecordingDoes) {
  for (const Case& c : everyCase()) {
    SCOPED_TRACE(c.name);
    pltest::TempDir dir;
    const auto page = recorded_drawings::record(c.draw);
    ASSERT_NE(page, nullptr);
    EmfFile file = written(*page, dir);
    // The right picture is not enough: the drawing must also have used the record meant for it.
    EXPECT_GT(file.countOf(recordOf(c.name)), 0u);
    // A clip of several rectangles goes as region data.
    if (std::string(c.name) == "a clip of two rectangles") {
      // Type, size, data length and mode take 16 bytes, so a longer record is one that carries
      // rectangles. A record that merely removes the clip does not count.
      const auto& records = file.records();
      EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const emf_test::EmfRecord& r) {
        return r.type == emf::ExtSelectClipRgn && r.size > 16;
      }));
    }
    Canvas reference(192, 144), played(192, 144);
    // One canvas gets the recording itself, the other the file read back. Both go through the same
    // drawing layer, so the pixels can be compared exactly, without a tolerance.
    ASSERT_TRUE(print::playRecording(reference.dc, *page, {0, 0, 192, 144}));
    std::string error;
    ASSERT_TRUE(file.play(played.dc, {0, 0}, error)) << error;
    // Two blank canvases would be equal as well; this makes sure that something was drawn.
    EXPECT_FALSE(played.marked().empty());
    EXPECT_EQ(reference.surface->pixels(), played.surface->pixels());
  }
}

struct HeaderCase {
  const char* name;
  DeviceGeometry device;
  Rect frame;
  int mmX, mmY;  // the reference device's size in millimetres
};

TEST(EnhancedMetafile, TheHeaderCarriesTheFrameAndTheReferenceDevice) {
  // Frames are in hundredths of a millimetre: 192 pixels at 96 dpi are 192 x 2540 / 96 = 5080. The
  // device size in millimetres comes from the printable pixels and is rounded to the nearest: 1280
  // x 25.4 / 96 = 338.67 gives 339, and 4760 x 25.4 / 600 = 201.5 gives 202. The 600 dpi frame
  // spans the whole sheet instead: 4960 x 2540 / 600 = 20997.
  const HeaderCase cases[] = {
      {"the display",
       {1280, 1024, 96, 96, 1280, 1024, 0, 0, technology::Metafile},
       {0, 0, 5080, 3810},
       339,
       271},
      // A file page's frame starts above and left of the drawing's origin
      // by the margins.
      {"a frame with margins",
       {1280, 1024, 96, 96, 1280, 1024, 0, 0, technology::Metafile},
       {-1005, -1005, 28692, 19996},
       339,
       271},
      {"a 600 dpi sheet",
       {4760, 6814, 600, 600, 4960, 7014, 100, 100, technology::Metafile},
       {0, 0, 20997, 29693},
       202,
       288},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The recording is put together by hand, so that it can carry a device geometry of the test's
    // choice without a context for it.
    auto ops = std::make_shared<detail::RecordedPage>();
    detail::RecordedOp line;
    line.kind = detail::RecordedKind::Line;
    line.points = {{10, 20}, {300, 40}};
    ops->ops.push_back(line);
    const print::PageRecording page(c.device, c.frame, ops);
    pltest::TempDir dir;
    const EmfFile file = written(page, dir);
    const emf_test::EmfHeader& h = file.header();
    EXPECT_EQ(h.frame, c.frame);
    EXPECT_EQ(h.signature, emf::kSignature);
    EXPECT_EQ(h.version, emf::kVersion);
    EXPECT_EQ(h.devicePixelsX, c.device.width);
    EXPECT_EQ(h.devicePixelsY, c.device.height);
    EXPECT_EQ(h.deviceMmX, c.mmX);
    EXPECT_EQ(h.deviceMmY, c.mmY);
    // Micrometres are cut off, not rounded: 1280 pixels at 96 dpi give 338666, next to the 339 of
    // the rounded millimetres.
    EXPECT_EQ(h.deviceUmX, c.device.width * 25400LL / c.device.pixelsPerInchX);
    EXPECT_EQ(h.deviceUmY, c.device.height * 25400LL / c.device.pixelsPerInchY);
    EXPECT_EQ(h.bytes, file.fileSize());
    // The record count includes the header and the end record.
    EXPECT_EQ(h.records, file.records().size());
    EXPECT_EQ(h.handles, emf::kHandles);
    // The bounds are those of the one line, from its first point to its last.
    EXPECT_EQ(h.bounds, (Rect{10, 20, 300, 40}));
    EXPECT_EQ(file.records().front().size, emf::kHeaderSize);
    // The end record is five 32-bit words long.
    EXPECT_EQ(file.records().back().size, 20u);
  }
}

TEST(EnhancedMetafile, AnEmptyPageIsAHeaderAndAnEndWithEmptyBounds) {
  // No reference context is given here, just the frame.
  const Hdc dc = print::createRecordingDc(0, &recorded_drawings::kFrame);
  const auto page = print::closeRecordingDc(dc);
  pltest::TempDir dir;
  const EmfFile file = written(*page, dir);
  // The bounds include their right and bottom edges, so {0, 0, 0, 0} would still mean one pixel; a
  // right edge left of the left one means none.
  EXPECT_EQ(file.header().bounds, (Rect{0, 0, -1, -1}));
  EXPECT_EQ(file.header().frame, recorded_drawings::kFrame);
  EXPECT_EQ(file.countOf(emf::Header), 1u);
  EXPECT_EQ(file.countOf(emf::Eof), 1u);
  // Record sizes must be multiples of four; the reader refuses others.
  for (const emf_test::EmfRecord& r : file.records()) EXPECT_EQ(r.size % 4, 0u);
}

// A long run of calls with one pen, brush and font writes each object once.
TEST(EnhancedMetafile, ObjectsAreWrittenOnlyWhenTheStateChanges) {
  // Fifty lines with one pen and a single line with another. The stock pen selected at the end
  // draws nothing, so it must not lead to a third pen in the file.
  const auto page = recorded_drawings::record([](Hdc dc, double, Point) {
    const Hpen pen = createPen(PenStyle::Dash, 1, rgb(0, 0, 255));
    selectObject(dc, pen);
    for (int i = 0; i < 50; ++i) {
      moveTo(dc, 0, i);
      lineTo(dc, 100, i);
    }
    const Hpen red = createPen(PenStyle::Solid, 2, rgb(255, 0, 0));
    selectObject(dc, red);
    moveTo(dc, 0, 100);
    lineTo(dc, 100, 100);
    selectObject(dc, getStockObject(StockObject::BlackPen));
    deleteObject(pen);
    deleteObject(red);
  });
  pltest::TempDir dir;
  const EmfFile file = written(*page, dir);
  // 50 lines and 1 line make 51. The two pens are written once each, and the one deletion goes
  // with the single change of pen.
  EXPECT_EQ(file.countOf(emf::Polyline16), 51u);
  EXPECT_EQ(file.countOf(emf::ExtCreatePen), 2u);
  EXPECT_EQ(file.countOf(emf::DeleteObject), 1u);
  EXPECT_EQ(file.countOf(emf::CreateBrushIndirect), 1u);
}

// Points beyond 16 bits go as 32-bit records and land where they should.
TEST(EnhancedMetafile, FarPointsAreWrittenWith32Bits) {
  auto ops = std::make_shared<detail::RecordedPage>();
  detail::RecordedOp line;
  line.kind = detail::RecordedKind::Polyline;
  // The x values lie above 32767, the largest a signed 16-bit number holds; cut to 16 bits, 40010
  // would become -25526.
  line.points = {{40010, 10}, {40100, 90}, {40150, 20}};
  ops->ops.push_back(line);
  detail::RecordedOp poly;
  poly.kind = detail::RecordedKind::Polygons;
  poly.points = {{40020, 100}, {40080, 100}, {40050, 140},
                 {40100, 100}, {40180, 100}, {40140, 140}};
  // The six points are two triangles of three. Without the counts they would be one outline joined
  // across the gap.
  poly.counts = {3, 3};
  poly.brush = {BrushStyle::Solid, rgb(0, 200, 0), HatchStyle::Horizontal};
  ops->ops.push_back(poly);
  // The frame matches the device: 50000 x 2540 / 96 = 1322917 and 200 x 2540 / 96 = 5292.
  const print::PageRecording page({50000, 200, 96, 96, 50000, 200, 0, 0, technology::Metafile},
                                  {0, 0, 1322917, 5292}, ops);
  pltest::TempDir dir;
  EmfFile file = written(page, dir);
  EXPECT_EQ(file.countOf(emf::Polyline), 1u);
  EXPECT_EQ(file.countOf(emf::PolyPolygon), 1u);
  EXPECT_EQ(file.countOf(emf::Polyline16), 0u);
  Canvas direct(200, 160), played(200, 160);
  // The same drawing moved into the canvas.
  const Point shiftedLine[] = {{10, 10}, {100, 90}, {150, 20}};
  polyline(direct.dc, shiftedLine);
  const Hbrush green = createSolidBrush(rgb(0, 200, 0));
  selectObject(direct.dc, green);
  const Point a[] = {{20, 100}, {80, 100}, {50, 140}}, b[] = {{100, 100}, {180, 100}, {140, 140}};
  const std::span<const Point> both[] = {a, b};
  polyPolygon(direct.dc, both);
  selectObject(direct.dc, getStockObject(StockObject::WhiteBrush));
  deleteObject(green);
  std::string error;
  // The offset brings the far drawing back into the canvas, 40010 to 10, where the same shapes
  // were drawn directly.
  ASSERT_TRUE(file.play(played.dc, {-40000, 0}, error)) << error;
  EXPECT_EQ(direct.surface->pixels(), played.surface->pixels());
}

// Calls clipped to nothing show nothing and are left out; text drawn at
// the current position keeps its place without the update flag.
TEST(EnhancedMetafile, NothingClippedAwayIsWrittenAndTextKeepsItsPlace) {
  const auto page = recorded_drawings::record([](Hdc dc, double, Point) {
    // Left and right are equal, as are top and bottom, so the clip holds no pixel and the
    // rectangle after it cannot show.
    intersectClipRect(dc, 10, 10, 10, 10);
    rectangle(dc, 0, 0, 100, 100);
    selectClipRgn(dc, 0);
    LogFont lf;
    lf.height = -20;
    lf.faceName = "Arial";
    const Hfont font = createFont(lf);
    selectObject(dc, font);
    // With this flag the text starts at the current position and moves it on, and the 0, 0 passed
    // below is ignored: "Cp" starts at (30, 60) and "!" follows where it ended.
    setTextAlign(dc, align::UpdateCp | align::Baseline);
    moveTo(dc, 30, 60);
    textOut(dc, 0, 0, "Cp");
    textOut(dc, 0, 0, "!");
    selectObject(dc, getStockObject(StockObject::SystemFont));
    deleteObject(font);
  });
  pltest::TempDir dir;
  EmfFile file = written(*page, dir);
  EXPECT_EQ(file.countOf(emf::Rectangle), 0u);
  EXPECT_EQ(file.countOf(emf::ExtTextOutW), 2u);
  // Where the recording puts the text, whatever the target's position.
  Canvas reference(192, 144), played(192, 144);
  // Both targets get a current position far from the text. If the file asked for the target's own
  // position, its text would land there and the pixels would differ.
  moveTo(reference.dc, 150, 130);
  ASSERT_TRUE(print::playRecording(reference.dc, *page, {0, 0, 192, 144}));
  moveTo(played.dc, 150, 130);
  std::string error;
  ASSERT_TRUE(file.play(played.dc, {0, 0}, error)) << error;
  EXPECT_FALSE(played.marked().empty());
  EXPECT_EQ(reference.surface->pixels(), played.surface->pixels());
}

TEST(EnhancedMetafile, AFileThatCannotBeWrittenGivesTheReason) {
  const auto page = recorded_drawings::record(recorded_drawings::cases()[0].draw);
  pltest::TempDir dir;
  std::string error;
  EXPECT_FALSE(print::writeEnhancedMetafile(*page, dir / "missing/page.emf", error));
  // The message must name the path, and the missing folder must not be created on the way.
  EXPECT_NE(error.find("missing/page.emf"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  // The same drawing with an empty device geometry: there is no resolution to work out the
  // header's sizes from.
  const print::PageRecording noDevice({}, recorded_drawings::kFrame,
                                      std::make_shared<detail::RecordedPage>(page->page()));
  // Emptied first, so that the message of the failure before cannot pass for this one's.
  error.clear();
  EXPECT_FALSE(print::writeEnhancedMetafile(noDevice, dir / "page.emf", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "page.emf"));
}

// The bytes of a file with one polyline, at the record of a type.
std::string polylineFile(std::size_t& polylineAt) {
  const auto page = recorded_drawings::record(recorded_drawings::cases()[0].draw);
  pltest::TempDir dir;
  const EmfFile file = written(*page, dir);
  // If no such record is found the offset stays as the caller set it, which is why the caller
  // starts from 0 and then checks that it is above 0. With several, the last one counts.
  for (const emf_test::EmfRecord& r : file.records())
    if (r.type == emf::Polyline16) polylineAt = r.offset;
  // Read here, while the temporary folder still exists.
  return dir.read("page.emf");
}

void put32(std::string& bytes, std::size_t at, std::uint32_t v) {
  // Lowest byte first, as metafiles store numbers: 0x12345678 becomes 78 56 34 12. The four bytes
  // must already be in the string.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

struct Hostile {
  const char* name;
  std::function<void(std::string&, std::size_t polyline)> spoil;
  bool parses;  // the record frame reads; playing fails
};

TEST(EnhancedMetafile, TheReaderRefusesBadFilesWithAMessage) {
  // A record starts with its type, its size 4 bytes on. In the polyline 16 bytes of bounds follow,
  // so its point count is at 24; in the header bounds and frame come first, so the signature is at
  // 40. The size 0x7FFFFFF0 is a multiple of four, so it can be refused only for passing the end.
  // 0x40000000 points of 4 bytes make 2 to the power of 32, which wraps to 0 in 32 bits.
  const Hostile cases[] = {
      {"cut inside a record", [](std::string& b, std::size_t at) { b.resize(at + 10); }, false},
      {"cut inside a record's first bytes",
       [](std::string& b, std::size_t at) { b.resize(at + 5); }, false},
      {"a size not a multiple of four",
       [](std::string& b, std::size_t at) { put32(b, at + 4, 13); }, false},
      {"a size of nothing", [](std::string& b, std::size_t at) { put32(b, at + 4, 0); }, false},
      {"a size past the end", [](std::string& b, std::size_t at) { put32(b, at + 4, 0x7FFFFFF0); },
       false},
      {"no end record", [](std::string& b, std::size_t) { b.resize(b.size() - 20); }, false},
      {"a wrong signature", [](std::string& b, std::size_t) { put32(b, 40, 0x12345678); }, false},
      {"no header", [](std::string& b, std::size_t) { put32(b, 0, emf::Eof); }, false},
      {"more points than the record holds",
       [](std::string& b, std::size_t at) { put32(b, at + 24, 0x40000000); }, true},
      {"an unknown object selected",
       [](std::string& b, std::size_t at) {
         // The record before the polyline selects its pen.
         put32(b, at - 12, emf::SelectObject);
         // The record before is 12 bytes long: type, size and, in its last four bytes, the handle.
         // No object was created under 3000.
         put32(b, at - 4, 3000);
       },
       true},
      {"an unknown record", [](std::string& b, std::size_t at) { put32(b, at, 9999); }, true},
  };
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t at = 0;
    // Each case spoils a fresh copy, so the damage does not add up.
    std::string bytes = polylineFile(at);
    ASSERT_GT(at, 0u);
    c.spoil(bytes, at);
    EmfFile file;
    std::string error;
    const bool parsed = file.parse(bytes, error);
    // Damage to the frame of the records must be found by parse; damage inside a record may pass
    // it and must then be found by play.
    EXPECT_EQ(parsed, c.parses) << error;
    if (parsed) {
      Canvas canvas(192, 144);
      EXPECT_FALSE(file.play(canvas.dc, {0, 0}, error));
    }
    // Whichever of the two refused the file, it has to say why.
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace pl
