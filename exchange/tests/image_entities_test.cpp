// IMAGE entities: the quarter-turn rule, the size and clip boundary in
// drawing units, the search for picture files (beside the drawing, with
// extensions, by earlier answers and through the Locate dialog), and whole
// imports of the fixtures of data/write_images_fixture.py: the bitmap
// symbols, their frames and the images reported as not placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_case.h"
#include "database/bitmap_symbol_record.h"
#include "database/curve_record.h"
#include "database/layers.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "exchange/image_entities.h"
#include "exchange/import_file.h"
#include "exchange/import_open.h"
#include "exchange/import_untranslated.h"
#include "exchange/raster_entities.h"
#include "exchange/tests/curve_import_fixture.h"
#include "gui/file_dialogs.h"

namespace {

namespace fs = std::filesystem;
using yv::test::CurveImportTest;

// The rule measures the distance to a multiple of 90 degrees, so 90.005 passes with 0.005 and
// 90.02 fails with 0.02. The accepted multiples run from -360 to 360: 450 is expected to give 0,
// so a rule that first reduced the angle by whole turns would fail here. 1e300 stands for angles
// that no integer can hold.
TEST(ImageQuarterTurn, AngleWithinAHundredthOfADegreeOfAQuarterTurn) {
  struct Case {
    double angle;
    int quarter;
  } const cases[] = {{0, 1},    {90.005, 1}, {90.02, 0}, {-90.009, 1}, {180, 1},
                     {-180, 1}, {270, 1},    {-270, 1},  {359.995, 1}, {-360, 1},
                     {30, 0},   {45, 0},     {0.011, 0}, {450, 0},     {1e300, 0}};
  for (const Case& c : cases) EXPECT_EQ(rdwg_quarter_turn(c.angle), c.quarter) << c.angle;
}

// The whole picture's boundary (its pixels counted from the bottom) as the
// reader makes it, turned into drawing units.
struct Geometry_Case {
  const char* what;
  // In degrees, while u and v carry the same turn as vectors.
  double angle;
  // The step in drawing units from one pixel to the next, along a row (u) and from row to row
  // upwards (v). Their lengths are the pixel's sides, so {1, 0, 0} with {0, 3, 0} makes 10 x 10
  // pixels 10 wide and 30 high.
  double u[3], v[3];
  double pixels[2];
  // The insertion point before the call, which may move it.
  double at[2];
  // Expected: the moved insertion point, width, height, pixel counts, and
  // the boundary's box relative to the insertion point.
  double x, y, width, height;
  // Expected pixel counts across and up the upright box; a quarter turn to either side exchanges
  // them, 100 x 50 becoming 50 x 100.
  int pw, ph;
  double minX, maxX, minY, maxY;
};

// At a quarter or half turn the result is an upright box whose lower left corner becomes the
// insertion point. Turned left, 50 rows of v = (-2, 0) reach 100 units to the left, so x goes from
// 10 to 10 - 100 = -90, and the boundary, counted from there, runs from 0 to 100 again.
TEST(ImageGeometry, SizeInsertionAndBoundaryFollowTheTurn) {
  const Geometry_Case cases[] = {
      {"unturned",
       0,
       {2, 0, 0},
       {0, 2, 0},
       {100, 50},
       {10, 0},
       10,
       0,
       200,
       100,
       100,
       50,
       0,
       200,
       0,
       100},
      {"quarter turn left",
       90,
       {0, 2, 0},
       {-2, 0, 0},
       {100, 50},
       {10, 0},
       -90,
       0,
       100,
       200,
       50,
       100,
       0,
       100,
       0,
       200},
      {"quarter turn within the slack",
       90.005,
       {-0.000175, 2, 0},
       {-2, -0.000175, 0},
       {100, 50},
       {10, 0},
       -90,
       0,
       100,
       200,
       50,
       100,
       0,
       100,
       0,
       200},
      {"half turn",
       180,
       {-2, 0, 0},
       {0, -2, 0},
       {100, 50},
       {10, 0},
       -190,
       -100,
       200,
       100,
       100,
       50,
       0,
       200,
       0,
       100},
      {"quarter turn right",
       -90,
       {0, -2, 0},
       {2, 0, 0},
       {100, 50},
       {10, 0},
       10,
       -200,
       100,
       200,
       50,
       100,
       0,
       100,
       0,
       200},
      {"unequal pixel sides",
       0,
       {1, 0, 0},
       {0, 3, 0},
       {10, 10},
       {0, 0},
       0,
       0,
       10,
       30,
       10,
       10,
       0,
       10,
       0,
       30},
  };
  for (const Geometry_Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rdwg_Clip_Row row;
    // Whole numbers are pixel centres here, so the picture's outer edges lie half a pixel beyond
    // the first and last one: 100 x 50 pixels span -0.5 to 99.5 and -0.5 to 49.5.
    const double corners[4] = {-0.5, -0.5, c.pixels[0] - 0.5, c.pixels[1] - 0.5};
    rdwg_rect_clip(row.points, corners, c.pixels[1]);
    // The clip helper receives only the point list, so the count is set by hand: four corners and
    // the first one repeated to close the outline.
    row.count = 5;
    double x = c.at[0], y = c.at[1], width = 0, height = 0;
    int pw = 0, ph = 0;
    // The position and the row's points are both input and output: pixel coordinates go in and
    // drawing units come back in the same row, so the row is built anew for each case.
    rdwg_image_geometry(0, row, row.count, c.angle, c.pixels, x, y, c.u, c.v, width, height, pw,
                        ph);
    // The slack case sets how tight this can be. A vector of (-0.000175, 2) is about 2.0000000077
    // long, which over 100 pixels gives 200.00000077. Its sideways drift of 0.0175 over the same
    // 100 pixels would fail, so the boundary has to be upright and not merely close to it.
    EXPECT_NEAR(x, c.x, 1e-6);
    EXPECT_NEAR(y, c.y, 1e-6);
    EXPECT_NEAR(width, c.width, 1e-6);
    EXPECT_NEAR(height, c.height, 1e-6);
    EXPECT_EQ(pw, c.pw);
    EXPECT_EQ(ph, c.ph);
    // Only the extent is compared, so the test does not fix which corner the turned outline starts
    // from.
    std::vector<double> xs, ys;
    for (int i = 0; i < 5; ++i) {
      xs.push_back(row.points[2 * i]);
      ys.push_back(row.points[2 * i + 1]);
    }
    EXPECT_NEAR(*std::min_element(xs.begin(), xs.end()), c.minX, 1e-6);
    EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), c.maxX, 1e-6);
    EXPECT_NEAR(*std::min_element(ys.begin(), ys.end()), c.minY, 1e-6);
    EXPECT_NEAR(*std::max_element(ys.begin(), ys.end()), c.maxY, 1e-6);
  }
}

TEST(ImageGeometry, OtherAnglesTurnTheBoundaryAndKeepTheBox) {
  // A 10 x 10 picture of unit pixels turned by 30 degrees, its boundary the
  // rectangle and a triangle: each boundary point turned about the
  // insertion point, which stays.
  const double a = 30 * 3.14159265358979323846 / 180;
  // Perpendicular vectors of length 1, so the box keeps the size 10 x 10 and whatever changes in
  // the boundary comes from the turn alone.
  const double u[3] = {std::cos(a), std::sin(a), 0}, v[3] = {-std::sin(a), std::cos(a), 0};
  const double pixels[2] = {10, 10};
  struct Case {
    const char* what;
    std::vector<double> points;
  } const cases[] = {{"rectangle", {0, 10, 0, 0, 10, 0, 10, 10, 0, 10}},
                     {"triangle", {0.5, 9.5, 5.5, 9.5, 0.5, 4.5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rdwg_Clip_Row row;
    // The points are already pixels counted from the bottom, so they skip the rectangle helper.
    // The triangle is left open with three points, which shows that the count and not a fixed five
    // governs the conversion.
    row.points = c.points;
    row.count = static_cast<int>(c.points.size() / 2);
    // An insertion point away from zero shows that the boundary stays relative to it: the expected
    // points below contain neither 5 nor 7.
    double x = 5, y = 7, width = 0, height = 0;
    int pw = 0, ph = 0;
    rdwg_image_geometry(0, row, row.count, 30, pixels, x, y, u, v, width, height, pw, ph);
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 7);
    EXPECT_NEAR(width, 10, 1e-12);
    EXPECT_NEAR(height, 10, 1e-12);
    for (int i = 0; i < row.count; ++i) {
      // Taken from the case, because the row's own points have been overwritten by now. The corner
      // (10, 0) is expected at (8.66, 5) and (0, 10) at (-5, 8.66).
      const double px = c.points[2 * i], py = c.points[2 * i + 1];
      EXPECT_NEAR(row.points[2 * i], px * std::cos(a) - py * std::sin(a), 1e-9) << i;
      EXPECT_NEAR(row.points[2 * i + 1], py * std::cos(a) + px * std::sin(a), 1e-9) << i;
    }
  }
}

TEST(ImageGeometry, RectangularClipCornersCountFromTheBottomRow) {
  Rdwg_Clip_Row row;
  const double corners[4] = {1.5, 2.5, 5.5, 6.5};
  // Half a pixel is added to each coordinate and y is then taken from the height: y 2.5 becomes 10
  // - 3 = 7 and 6.5 becomes 10 - 7 = 3, while x 1.5 becomes 2. The outline starts at the upper
  // left, goes down first and closes on its start. Halves are exact in binary, so the lists can be
  // compared for equality.
  rdwg_rect_clip(row.points, corners, 10);
  EXPECT_EQ(row.points, (std::vector<double>{2, 7, 2, 3, 6, 3, 6, 7, 2, 7}));
}

// The extension alone decides, in either case; a name without one is refused.
TEST(ImagePictureTypes, OnlyTheTypesThePictureReadersRead) {
  struct Case {
    const char* name;
    bool read;
  } const cases[] = {{"a.bmp", true},  {"A.TIF", true},  {"b.tiff", true}, {"c.jpg", true},
                     {"c.JPEG", true}, {"d.gif", false}, {"e.png", false}, {"f.cal", false},
                     {"g", false},     {"h.dxf", false}};
  for (const Case& c : cases) EXPECT_EQ(rdwg_picture_type_read(c.name), c.read) << c.name;
}

// The search for picture files, beside a drawing of the test's own folder.
class ImageFileSearch : public yv::test::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // The process number keeps test programs running at the same time apart. Tests of one process
    // share the folder, hence the removal before it is made.
    dir_ = fs::temp_directory_path() / ("yv_image_files_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "moved");
    // The drawing itself is not created; its path tells the search which folder to look in.
    Dwg_Import_Paths.current = (dir_ / "plan.dxf").string();
    // Answers of the Locate dialog outlive a single search, so they are dropped before and after
    // each test; otherwise a name answered earlier would be found without a dialog.
    rdwg_located_free();
  }
  void TearDown() override {
    rdwg_located_free();
    Dwg_Import_Paths.current.clear();
    fs::remove_all(dir_);
    ExchangeTest::TearDown();
  }
  // The content is no picture at all, which is enough because these tests are about finding names
  // and not about reading them.
  std::string file(const std::string& name) {
    const fs::path p = dir_ / name;
    std::ofstream(p) << "x";
    return p.string();
  }
  fs::path dir_;
};

TEST_F(ImageFileSearch, BesideTheDrawingWithExtensionsInTheirOrder) {
  file("logo.bmp");
  file("shot.bmp");
  file("shot.jpg");
  file("photo.jpg");
  // Found by its extension although PNG is not among the types the picture readers accept: finding
  // a file and accepting its type are separate decisions.
  file("plain.png");
  struct Case {
    const char* stored;
    const char* found;  // "" none
  } const cases[] = {
      {"logo.bmp", "logo.bmp"},
      {"C:\\pictures\\LOGO.BMP", "logo.bmp"},  // a folder that is not there: beside
      {"shot", "shot.bmp"},                    // .bmp comes before .jpg
      {"photo", "photo.jpg"},
      {"plain", "plain.png"},
      {"logo.jpg", ""},  // an extension given is not replaced
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Only a name found nowhere opens the Locate dialog.
    if (*c.found == '\0') yv::test::cancelFileChooser();
    std::string found;
    const int located = rdwg_locate_image_file(c.stored, found);
    if (*c.found == '\0') {
      EXPECT_EQ(located, 0);
      EXPECT_EQ(found, "");
    } else {
      EXPECT_EQ(located, 1);
      // The path may carry the stored spelling LOGO.BMP or that of the file on disk, so case is
      // ignored.
      EXPECT_TRUE(yv::sameIgnoringCase(fs::path(found).filename().string(), c.found)) << found;
    }
  }
}

// Chooser answers are queued and used up one per dialog. An answer still waiting after a search
// therefore proves that no dialog was opened, and the decoy is used that way twice.
TEST_F(ImageFileSearch, TheLocateDialogIsAskedOncePerNameAndItsAnswerKept) {
  const std::string moved = file("moved/logo.tif");
  std::string found;
  yv::test::answerFileChooser(moved);
  ASSERT_EQ(rdwg_locate_image_file("Z:\\gone\\logo.tif", found), 1);
  EXPECT_EQ(found, moved);
  EXPECT_EQ(yv::lastFileDialog().title, "Locate LOGO.TIF");
  EXPECT_EQ(yv::lastFileDialog().filter, ".TIF Files (*.TIF)|*.TIF|");

  // The same name again, or another name whose file part it is: the answer
  // given, without a dialog (one would have taken the decoy).
  const std::string decoy = file("moved/decoy.tif");
  yv::test::answerFileChooser(decoy);
  for (const char* again : {"Z:\\gone\\logo.tif", "logo.tif"}) {
    // Emptied so that the path left by the previous search cannot pass for a new result.
    found.clear();
    EXPECT_EQ(rdwg_locate_image_file(again, found), 1) << again;
    EXPECT_EQ(found, moved) << again;
  }
  // The next name found nowhere takes it.
  EXPECT_EQ(rdwg_locate_image_file("other.tif", found), 1);
  EXPECT_EQ(found, decoy);

  // A name the user did not give is not asked for again.
  yv::test::cancelFileChooser();
  EXPECT_EQ(rdwg_locate_image_file("gone.bmp", found), 0);
  EXPECT_EQ(yv::lastFileDialog().title, "Locate GONE.BMP");
  yv::test::answerFileChooser(decoy);
  EXPECT_EQ(rdwg_locate_image_file("gone.bmp", found), 0);
  EXPECT_EQ(rdwg_locate_image_file("last.tif", found), 1) << "the decoy was left for it";
  // Each name that opened a dialog is listed once, in order, including the cancelled one. The
  // plain "logo.tif" is absent because the earlier answer served it.
  EXPECT_EQ(Rdwg_Located_Files.asked,
            (std::vector<std::string>{"Z:\\gone\\logo.tif", "other.tif", "gone.bmp", "last.tif"}));
}

// Whole imports of the image fixtures, their pictures beside them.
class ImageImport : public CurveImportTest {
 protected:
  void SetUp() override {
    CurveImportTest::SetUp();
    const fs::path data(YV_TEST_DATA), root = importHome_->root();
    // Copying a file does not create its folder, so this comes before the copies. The TIFF is put
    // only in the subfolder, where the search beside the drawing does not find it and the dialog
    // has to supply it.
    fs::create_directories(root / "moved");
    for (const char* name : {"image_beside.bmp", "image_shot.jpg", "moved/image_moved.tif"})
      fs::copy_file(data / name, root / name, fs::copy_options::overwrite_existing);
  }
  // Imports a file of the test's folder into a cleared drawing.
  int importFile(const fs::path& path) {
    // One test may import several files in turn; without this the symbols of one case would be
    // counted in the next.
    yv::test::clearDrawingForFiles();
    yv::clearTextWindowLines();
    Dxf_Import_Names.dxfName = path.string();
    // A start value the import is not expected to return, so a status left unset cannot look like
    // success.
    int format = 0, picker = 0, status = -99;
    int options = yv::dxf_option::kNameGiven | yv::dxf_option::kQuietStart;
    YVRDXF(format, picker, options, status);
    return status;
  }
  std::string moved() const { return (importHome_->root() / "moved/image_moved.tif").string(); }

  struct Bitmap {
    std::string file;
    double x, y, width, height, pw, ph;
  };
  static std::vector<Bitmap> bitmaps() {
    std::vector<Bitmap> out;
    for (int n = 1; n <= highest(yv::kSymbolClass); ++n) {
      Load_Symbol(n);
      // Refers to the one shared current record, which the next load replaces, so the values are
      // copied out before the loop goes on.
      const Symbol_Record& r = Current.symbol.rec;
      if (r.w[yv::symbol::kCode] != yv::symbol::kBitmapCode) continue;
      // A double takes two words of the record, hence the + 2 for the second of a pair. For a
      // bitmap the width comes from kHeight and the height from kWidthRatio: 16 x 8 pixels of 2
      // units give 32 and 16.
      out.push_back({fs::path(std::string(yv::trimmedRight(yv::symbolText(n)))).filename().string(),
                     r.dbl(yv::symbol::kPosition), r.dbl(yv::symbol::kPosition + 2),
                     r.dbl(yv::symbol::kHeight), r.dbl(yv::symbol::kWidthRatio),
                     r.dbl(yv::symbol::kPixelSizes), r.dbl(yv::symbol::kPixelSizes + 2)});
    }
    return out;
  }
  // The curves on the named layer.
  static int curvesOn(const std::string& layer) {
    const int number = Layer_Number_Of(layer);
    // A layer the drawing lacks counts as holding no curves, so an expected 0 also holds when the
    // layer was never made.
    if (number <= 0) return 0;
    int count = 0;
    for (int n : curves()) {
      Load_Curve(n);
      // The layer number is in the low 20 bits of the word; the mask keeps the higher bits out of
      // the comparison.
      if ((Current.curve.rec.w[yv::curve::kLayer] & 0xFFFFF) == number) ++count;
    }
    return count;
  }
};

TEST_F(ImageImport, EachPlacedImageIsABitmapSymbolWithItsFrame) {
  // The order matters: the first dialog of the import is for image_moved.tif and the second,
  // cancelled, is for image_missing.bmp.
  yv::test::answerFileChooser(moved());
  yv::test::cancelFileChooser();
  ASSERT_EQ(import("images_ac1015.dxf"), 0);
  const std::vector<Bitmap> b = bitmaps();
  // Has to stop the test on a mismatch, because the loop below runs over the symbols found and
  // would read past the four expected rows.
  ASSERT_EQ(b.size(), 4u);
  struct Want {
    const char* file;
    double x, y, width, height, pw, ph;
  } const want[] = {
      {"image_beside.bmp", 10, 10, 32, 16, 16, 8},
      {"image_moved.tif", 50, 10, 16, 16, 8, 8},
      // Turned left: the box's corner moves back by its (exchanged) width.
      {"image_shot.jpg", 54, 10, 16, 16, 16, 16},
      // Turned by 30 degrees: the box stays at the insertion point.
      {"image_beside.bmp", 40, 40, 32, 16, 16, 8},
  };
  for (std::size_t i = 0; i < b.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(yv::sameIgnoringCase(b[i].file, want[i].file)) << b[i].file;
    EXPECT_NEAR(b[i].x, want[i].x, 1e-9);
    EXPECT_NEAR(b[i].y, want[i].y, 1e-9);
    EXPECT_NEAR(b[i].width, want[i].width, 1e-9);
    EXPECT_NEAR(b[i].height, want[i].height, 1e-9);
    EXPECT_EQ(b[i].pw, want[i].pw);
    EXPECT_EQ(b[i].ph, want[i].ph);
  }
  // One frame for each placed image, on the layer of shown frames.
  EXPECT_EQ(curvesOn(kImageFramesOnLayer), 4);
  EXPECT_EQ(curvesOn(kImageClipLayer), 0);
}

TEST_F(ImageImport, ImagesNotPlacedAreNamedWithTheirReason) {
  yv::test::answerFileChooser(moved());
  yv::test::cancelFileChooser();
  ASSERT_EQ(import("images_ac1015.dxf"), 0);
  // The whole list is compared, so a note for a placed image would fail the test as well.
  EXPECT_EQ(yv::importNotes(),
            (std::vector<std::string>{"Image not placed: image_picture.gif (file type not read)",
                                      "Image not placed: image_missing.bmp (file not found)"}));
  std::string said;
  for (const std::string& line : yv::textWindowLines()) said += line + "\n";
  EXPECT_NE(said.find("Image not placed: image_missing.bmp (file not found)"), std::string::npos)
      << said;
}

TEST_F(ImageImport, FramesHiddenByTheDrawingGoToTheClipLayer) {
  ASSERT_EQ(import("images_frames_off_ac1015.dxf"), 0);
  EXPECT_EQ(bitmaps().size(), 1u);
  EXPECT_EQ(curvesOn(kImageClipLayer), 1);
  EXPECT_EQ(curvesOn(kImageFramesOnLayer), 0);
}

TEST_F(ImageImport, AGivenRectangleBecomesTheLastClipRowsFrame) {
  Rdwg_Raster_State = {};
  // The frame goes to the last clip row, so one must exist before the call. The raster state is
  // global and is emptied at both ends, which keeps this row out of other tests.
  rdwg_clip_row_add(0);
  const double points[10] = {0, 0, 4, 0, 4, 3, 0, 3, 0, 0};
  const int before = static_cast<int>(curves().size());
  rdwg_rect_frame(points, 5);
  const Rdwg_Clip_Row& row = Rdwg_Raster_State.clipRows.back();
  // Kept exactly as given: the rectangle is already in drawing units and is neither turned nor
  // flipped.
  EXPECT_EQ(row.points, std::vector<double>(points, points + 10));
  EXPECT_EQ(row.count, 5);
  EXPECT_EQ(row.display, 5);
  EXPECT_EQ(row.frameLoaded, 1);
  EXPECT_EQ(Rdwg_Raster_State.imageFrames, 0);
  ASSERT_EQ(static_cast<int>(curves().size()), before + 1);
  Rdwg_Raster_State = {};
}

// The fixture with a run of its IMAGE's own groups (after its subclass
// marker) given other values; the text as it was when the run is missing.
std::string changedImage(std::string text, const std::string& from, const std::string& to) {
  // The line break after the name keeps AcDbRasterImageDef from matching. Searching onwards from
  // this marker leaves equal groups of earlier objects alone, and only the first run found is
  // replaced.
  const std::size_t image = text.find("AcDbRasterImage\n 90\n0\n");
  const std::size_t at = image == std::string::npos ? image : text.find(from, image);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_F(ImageImport, HostileImageValuesLeaveTheImageOutWithAWord) {
  std::ifstream in(fs::path(YV_TEST_DATA) / "images_frames_off_ac1015.dxf");
  std::stringstream s;
  s << in.rdbuf();
  const std::string text = s.str();
  // The rectangular clip of a 16 x 8 picture, two corners from -0.5 to 15.5 and -0.5 to 7.5. The
  // last case puts in its place a polygon that announces two billion vertices and supplies none;
  // the image is still expected to be placed.
  const std::string clip = " 71\n1\n 91\n2\n 14\n-0.5\n 24\n-0.5\n 14\n15.5\n 24\n7.5\n";
  struct Case {
    const char* what;
    std::string from, to;
    const char* note;  // "" placed
  } const cases[] = {
      {"no definition", "340\n", "341\n", "(no definition)"},
      {"a size in pixels of zero", " 13\n16.0\n", " 13\n0.0\n", "(no size)"},
      {"a size in pixels beyond whole numbers", " 13\n16.0\n", " 13\n1e300\n", "(no size)"},
      {"a pixel vector of no length", " 11\n2.0\n", " 11\n0.0\n", "(no size)"},
      {"a polygon that declares vertices it lacks", clip, " 71\n2\n 91\n2000000000\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string hostile = changedImage(text, c.from, c.to);
    // A replacement that found nothing would import the ordinary drawing and test nothing, so the
    // case stops here.
    ASSERT_NE(hostile, text) << "the fixture no longer holds " << c.from;
    const fs::path to = importHome_->root() / "hostile_ac1015.dxf";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // import opens it. It lies beside the copied pictures, which the placed case needs.
    std::ofstream(to, std::ios::binary) << hostile;
    ASSERT_EQ(importFile(to), 0);
    const auto& notes = yv::importNotes();
    if (*c.note == '\0') {
      // The streamed text is evaluated only when the check fails, so front() is not called on an
      // empty list.
      EXPECT_TRUE(notes.empty()) << notes.front();
      EXPECT_EQ(bitmaps().size(), 1u);
    } else {
      // Exactly one note per import: those of the previous case must be gone by now.
      ASSERT_EQ(notes.size(), 1u);
      EXPECT_NE(notes[0].find(c.note), std::string::npos) << notes[0];
      EXPECT_TRUE(bitmaps().empty());
    }
  }
}

}  // namespace
