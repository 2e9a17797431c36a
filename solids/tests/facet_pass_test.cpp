// The shaded view's facet pass: the options and light dialogs answered as
// the user answers them, the lights the shading receives, the shading of
// single facets (culling, smoothing, vertex normals, the eye plane, too
// many vertices), the z-buffer failure, the file modes that need no
// z-buffer, the facet stores of the model export and the colour bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "database/file_name_forms.h"
#include "base/engine_reset.h"
#include "base/directories.h"
#include "base/host_path.h"
#include "base/text_window.h"
#include "console/prompt_line.h"
#include "database/layers.h"
#include "database/tests/drawing_state_reset.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/tests/pick_messages.h"
#include "files/pen_colour_table.h"
#include "console/output_areas.h"
#include "display/tests/compound_scene.h"
#include "display/tests/memory_display.h"
#include "geometry/view_projection.h"
#include "geometry/zbuffer.h"
#include "graphics/device_output.h"
#include "graphics/tests/window_reference.h"
#include "graphics/viewports.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "solids/facet_pass.h"
#include "solids/facet_shading.h"
#include "solids/facet_stores.h"
#include "solids/facet_switches.h"
#include "solids/model_output.h"
#include "solids/model_output_3d.h"
#include "solids/model_shading.h"
#include "solids/ramp_pens.h"
#include "solids/shade_bands.h"
#include "solids/shading_lights.h"

namespace {

using yv::shading::Facet_Shade;
constexpr int kWidth = 200, kHeight = 160;
constexpr double kEye = 1000;
constexpr int kOrange = 996020;  // rrggbb, channels 0..99

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// The message line that holds text ("" when none does).
std::string lineWith(const std::string& text) {
  for (const std::string& line : yv::shownMessageLines())
    if (line.find(text) != std::string::npos) return line;
  for (const std::string& line : yv::textWindowLines())
    if (line.find(text) != std::string::npos) return line;
  return "";
}
bool messageShown(const std::string& text) { return !lineWith(text).empty(); }
// The message holds text followed by the number (after blanks).
bool messageWithNumber(const std::string& text, int n) {
  const std::string line = lineWith(text);
  if (line.empty()) return false;
  const std::string rest = line.substr(line.find(text) + text.size());
  return rest.find_first_not_of(' ') != std::string::npos &&
         std::stoi(rest.substr(rest.find_first_not_of(' '))) == n;
}

// A face of one loop with its normal; the points are model points.
Model_Group face(std::vector<double> xyz, double nx, double ny, double nz, int visibility = 0) {
  Model_Group g;
  g.colour = 1;
  g.vertices = static_cast<int>(xyz.size() / 3);
  g.loopSizes = {g.vertices};
  g.visibility = visibility;
  g.normal[0] = nx;
  g.normal[1] = ny;
  g.normal[2] = nz;
  g.xyz = std::move(xyz);
  return g;
}

// A square of side s in the plane z = h, seen from above.
Model_Group square(double s, double h, bool up = true) {
  std::vector<double> p = {0, 0, h, s, 0, h, s, s, h, 0, s, h};
  return face(p, 0, 0, up ? 1 : -1);
}

// A sphere of 12 x 24 quadrilaterals, each vertex carrying its point
// number, the face normals summed at the points as the extraction sums
// them.
std::vector<Model_Group> sphere(double radius) {
  constexpr int kRows = 12, kColumns = 24;
  auto id = [](int i, int j) { return i * kColumns + (j % kColumns) + 1; };
  auto point = [&](int i, int j, double* p) {
    const double t = M_PI * i / kRows, f = 2 * M_PI * j / kColumns;
    p[0] = radius * std::sin(t) * std::cos(f);
    p[1] = radius * std::sin(t) * std::sin(f);
    p[2] = radius * std::cos(t);
  };
  std::vector<Model_Group> faces;
  for (int i = 0; i < kRows; ++i)
    for (int j = 0; j < kColumns; ++j) {
      const int corner[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
      std::vector<double> xyz;
      Model_Group g;
      for (const auto& c : corner) {
        double p[3];
        point(c[0], c[1], p);
        xyz.insert(xyz.end(), p, p + 3);
        g.ids.push_back(id(c[0], c[1]));
      }
      // The normal of the quadrilateral through its centre.
      double m[3] = {0, 0, 0};
      for (int v = 0; v < 4; ++v)
        for (int k = 0; k < 3; ++k) m[k] += xyz[3 * v + k] / 4;
      const double length = std::hypot(m[0], m[1], m[2]);
      Model_Group f = face(xyz, m[0] / length, m[1] / length, m[2] / length);
      f.ids = g.ids;
      f.vertexIds = 1;
      for (int v = 0; v < 4; ++v) Add_Point_Normal(f.ids[v], f.normal);
      faces.push_back(f);
    }
  return faces;
}

class FacetPass : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    yv::test::startMemoryDisplay(kWidth, kHeight);
    const double r[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double at[3] = {0, 0, 0}, centre[3] = {kWidth / 2.0, kHeight / 2.0, 0};
    yv::test::parallelView(r, at, centre);
    View3D_State.currentEyeDistance = kEye;
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    yv::test::usePromptFile();  // the texts the dialogs and messages show
    yv::test::clearDrawingState();
    yv::resetLayerTable();  // layer 1, where the entities lie, shown
  }
  void TearDown() override {
    Free_ZBuffer();
    yv::test::clearDialogScript();
    yv::test::resetToolkitState();
    if (Device_State.initialised != 0) closeg();
    yv::resetEngineState();
  }
  // The z-buffer of the display with the pen of slot 1 for colour row 1.
  static void pictureReady(int shades = 8) {
    Facet_Pass_State.usedPen[1] = 1;
    Facet_Pass_State.slotRow[1] = 1;
    int status = 0;
    Alloc_ZBuffer(256, shades, 0, 0, kHeight, kWidth - 1, 0.001, 100, kEye, status, 0, 0);
    ASSERT_EQ(status, yv::zbuffer::kStatusReady);
    const Collected_Lights l = Collect_Shading_Lights();
    Set_Shading(0.3, 0, 0, 0, 0, 0, 0, l.count, l.intensity, l.x, l.y, l.z, 6.0, 2.2, 0.6);
  }
  static Facet_Shading_Setup setup() {
    Facet_Shading_Setup s;
    s.eyeDistance = kEye;
    s.mode3D = 1;
    Shading_Normal_Origin(s.normalOrigin);
    return s;
  }
  static int penAt(int x, int y) {
    int pen = 0, intensity = 0;
    yv::zbufferPixel(x, y, pen, intensity);
    return pen;
  }
  static bool anythingDrawn() {
    for (int y = 0; y < kHeight; y += 2)
      for (int x = 0; x < kWidth; x += 2)
        if (yv::zbufferDepth(x, y) < yv::zbuffer::kFarDepth) return true;
    return false;
  }
};

TEST_F(FacetPass, LightsWithIntensityShareTheLightByTheirSquares) {
  struct Case {
    double intensity[4];
    int count;
    double first;
  } cases[] = {
      {{1, 1, 1, 1}, 4, 0.4},           // 1.6 / 4
      {{1, 0.3, 0, 0}, 2, 1.2 / 1.09},  // the defaults
      {{0.5, 0, 0, 0}, 1, 1.0},         // one light takes all
      {{0, 0, 0, 0}, 0, 0.0},           // no light
      {{0, 0, 2, 0}, 1, 1.0},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) Shading_Lights.intensity[i + 1] = c.intensity[i];
    const Collected_Lights l = Collect_Shading_Lights();
    ASSERT_EQ(l.count, c.count) << c.intensity[0];
    if (c.count > 0) { EXPECT_NEAR(l.intensity[0], c.first, 1e-7) << c.intensity[0]; }
  }
  Shading_Lights = Shading_Lights_Record{};
  const Collected_Lights l = Collect_Shading_Lights();
  EXPECT_NEAR(std::hypot(l.x[0], l.y[0], l.z[0]), 1.0, 1e-12) << "directions are unit vectors";
}

TEST_F(FacetPass, TheNearValueMayNotExceedTheFarValue) {
  ASSERT_TRUE(yv::test::startDialogLayer());
  double values[13];
  std::copy(std::begin(Shading_Options.item), std::end(Shading_Options.item), values);
  values[yv::shading::kFarValue] = 50;  // the far value is not offered
  yv::test::typeInDialog(11, "60");
  yv::test::clickInDialog(kDlgOkId);
  yv::test::typeInDialog(11, "0.5");
  yv::test::clickInDialog(kDlgOkId);
  ASSERT_TRUE(Ask_Shading_Options(values));
  EXPECT_TRUE(messageShown("Near value must not exceed the far value"));
  EXPECT_DOUBLE_EQ(values[yv::shading::kNearValue], 0.5);

  // The defaults pass the check at once; a cancel gives up.
  std::copy(std::begin(Shading_Options.item), std::end(Shading_Options.item), values);
  yv::resetPromptLine();
  yv::clearTextWindowLines();
  yv::test::clickInDialog(kDlgOkId);
  EXPECT_TRUE(Ask_Shading_Options(values));
  EXPECT_FALSE(messageShown("Near value"));
  yv::test::clickInDialog(kDlgCancelId);
  EXPECT_FALSE(Ask_Shading_Options(values));
}

TEST_F(FacetPass, TheLightDialogsStoreALightAndRestoreItsDefaults) {
  ASSERT_TRUE(yv::test::startDialogLayer());
  yv::test::chooseInDialog(3);  // light 3, off by default
  yv::test::typeInDialog(1, "0.5");
  yv::test::typeInDialog(2, "0");
  yv::test::typeInDialog(3, "0.3");
  yv::test::typeInDialog(4, "0.4");
  yv::test::clickInDialog(5);  // on
  yv::test::clickInDialog(kDlgOkId);
  yv::test::chooseInDialog(1);
  yv::test::typeInDialog(1, "0.7");
  yv::test::clickInDialog(6);  // the defaults, and the dialog again
  yv::test::clickInDialog(kDlgOkId);
  yv::test::chooseInDialog(5);  // done
  ASSERT_TRUE(Ask_Shading_Lights());
  EXPECT_DOUBLE_EQ(Shading_Lights.intensity[3], 0.5);
  EXPECT_NEAR(Shading_Lights.direction[3][1], 0.6, 1e-12);
  EXPECT_NEAR(Shading_Lights.direction[3][2], 0.8, 1e-12);
  EXPECT_DOUBLE_EQ(Shading_Lights.intensity[1], 1.0);
  EXPECT_NEAR(Shading_Lights.direction[1][0], 0.28792, 1e-5) << "the default, normalised";
  yv::test::chooseInDialog(0);
  EXPECT_FALSE(Ask_Shading_Lights()) << "an escape cancels the list";
}

TEST_F(FacetPass, FacetsAreCulledKeptOrLeftOutAsTheirStateAndTheEyeSay) {
  struct Case {
    const char* what;
    Model_Group g;
    int culling;
    Facet_Shade result;
    bool drawn;
  } cases[] = {
      {"a face towards the eye", square(50, 0), 1, Facet_Shade::Shaded, true},
      {"turned away, culling on", square(50, 0, false), 1, Facet_Shade::Culled, false},
      {"turned away, culling off", square(50, 0, false), 0, Facet_Shade::Shaded, true},
      {"turned away, both sides", face(square(50, 0).xyz, 0, 0, -1, 2), 1, Facet_Shade::Shaded,
       true},
      {"left out of the model", face(square(50, 0).xyz, 0, 0, 1, 1), 0, Facet_Shade::Skipped,
       false},
      {"behind the eye plane", square(50, kEye + 0.01), 0, Facet_Shade::Behind, false},
      {"just in front of it", square(50, kEye - 0.02), 0, Facet_Shade::Shaded, false},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    pictureReady();
    Facet_Shading_Setup s = setup();
    s.culling = c.culling;
    EXPECT_EQ(Shade_Model_Facet(c.g, s), c.result);
    if (c.result != Facet_Shade::Shaded || c.drawn) { EXPECT_EQ(anythingDrawn(), c.drawn); }
    Free_ZBuffer();
  }
}

TEST_F(FacetPass, AnOutlineTooLongOrTooShortIsNotShaded) {
  pictureReady();
  std::vector<double> ring;
  for (int k = 0; k < 5001; ++k) {
    const double a = 2 * M_PI * k / 5001;
    ring.insert(ring.end(), {40 * std::cos(a), 40 * std::sin(a), 0});
  }
  EXPECT_EQ(Shade_Model_Facet(face(ring, 0, 0, 1), setup()), Facet_Shade::TooManyVertices);
  EXPECT_TRUE(messageWithNumber("Facet has too many vertices; skipped. Limit:", 5000));
  EXPECT_FALSE(anythingDrawn());
  ring.resize(3 * 5000);
  EXPECT_EQ(Shade_Model_Facet(face(ring, 0, 0, 1), setup()), Facet_Shade::Shaded);
  EXPECT_TRUE(anythingDrawn());

  Model_Group g = square(20, 0);
  g.loopSizes = {3, 1};  // an outline of one vertex
  EXPECT_EQ(Shade_Model_Facet(g, setup()), Facet_Shade::Skipped);
  g.loopSizes = {4, 2};  // more vertices than the facet has
  EXPECT_EQ(Shade_Model_Facet(g, setup()), Facet_Shade::Skipped);
}

TEST_F(FacetPass, SmoothingAveragesThePointSumsOnceAndKeepsThem) {
  int status = 0;
  Recreate_Store(Point_Normal_Sums.sums, yv::kRec32Bytes, yv::kRec32PerPage, status);
  ASSERT_EQ(status, 0);
  const double a[3] = {0, 0, 1}, b[3] = {1, 0, 0};
  Add_Point_Normal(7, a);
  Add_Point_Normal(7, b);
  pictureReady();
  Model_Group g = square(30, 0);
  g.vertexIds = 1;
  g.ids = {7, 7, 7, 7};
  Facet_Shading_Setup s = setup();
  s.smoothing = 1;
  EXPECT_EQ(Shade_Model_Facet(g, s), Facet_Shade::Shaded);
  double sum[4];
  Get_Point_Normal_Sum(7, sum);
  EXPECT_NEAR(sum[0], std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(sum[2], std::sqrt(0.5), 1e-12);
  EXPECT_EQ(sum[3], 1.0) << "kept as the averaged normal";
  Shade_Model_Facet(g, s);
  Get_Point_Normal_Sum(7, sum);
  EXPECT_NEAR(sum[0], std::sqrt(0.5), 1e-12) << "not averaged again";
  Free_Store(Point_Normal_Sums.sums);
}

TEST_F(FacetPass, VertexNormalsChangeTheShadeOnlyWithTheirOption) {
  Model_Group g = square(60, 0);
  g.vertexNormals = 1;
  for (int v = 0; v < 4; ++v) g.normals.insert(g.normals.end(), {0.6, 0, 0.8});
  int shade[2];
  for (int option : {0, 1}) {
    pictureReady(64);
    Facet_Shading_Setup s = setup();
    s.vertexNormals = option;
    ASSERT_EQ(Shade_Model_Facet(g, s), Facet_Shade::Shaded);
    int pen = 0;
    yv::zbufferPixel(kWidth / 2 + 30, kHeight / 2 + 30, pen, shade[option]);
    Free_ZBuffer();
  }
  EXPECT_NE(shade[0], shade[1]);
}

TEST_F(FacetPass, TheColourBandsOfAPictureBecomeTheUsedPenSlots) {
  const int rows[] = {3, 5, 12};
  int result = 1;
  Restore_Shade_Bands(3, rows, result);
  EXPECT_EQ(result, 0);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Used_Pen_Row(k), rows[k - 1]);
    EXPECT_EQ(Ramp_Pen_Table.pen[k], rows[k - 1]);
  }
  EXPECT_EQ(Shade_Bands.count, 3);
  EXPECT_GT(Shade_Bands.shades, 0);
  const int bad[] = {3, 0};
  struct Case {
    int count;
    const int* words;
  } refused[] = {{0, rows}, {65, rows}, {2, bad}, {1, nullptr}};
  for (const Case& c : refused) {
    Restore_Shade_Bands(c.count, c.words, result);
    EXPECT_EQ(result, 1) << c.count;
  }
  EXPECT_EQ(Used_Pen_Row(1), 3) << "a refused block changes nothing";
  Setup_Shade_Palette(0, 0);
}

// Shown on the screen, the pass needs the z-buffer: without it the pass says
// how much memory it lacked and reports 1.
TEST_F(FacetPass, AZBufferThatCannotBeHadEndsTheScreenPass) {
  set_viewport(1, 0, 0, 2000000000, 100000);
  select_output_viewport(1);
  Model_Output_State.active = 1;
  int status = 0;
  Facet_Model_Pass(-2, 0, status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(messageWithNumber("Not enough memory:", -2));
  EXPECT_EQ(Model_Output_State.active, 0);
}

// The model files need no picture: a z-buffer that could not be had does
// not stop them.
TEST_F(FacetPass, TheModelFilesAreWrittenWithoutAZBuffer) {
  for (int mode : {yv::kTextModelFile, yv::kBinaryModelFile}) {
    SCOPED_TRACE(mode);
    set_viewport(1, 0, 0, 2000000000, 100000);
    select_output_viewport(1);
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    Model_File_Mode = mode;
    Model_Output_State.active = 1;
    int status = 0;
    Facet_Model_Pass(-2, 0, status);
    EXPECT_NE(status, 1);
    EXPECT_FALSE(messageShown("Not enough memory"));
    EXPECT_TRUE(messageShown("Facets:"));
    // The file is complete under its name, the colour table first.
    std::ifstream in(yv::hostFileName(yv::writableDir() + yv::modelOutputFileName(mode)),
                     std::ios::binary);
    ASSERT_TRUE(in.good());
    std::string first(16, '\0');
    in.read(first.data(), 16);
    if (mode == yv::kTextModelFile) {
      EXPECT_EQ(first.substr(0, 14), "[COLOUR TABLE]");
    } else {
      const int framed[2] = {4, 128};  // one record of one integer: 128 rows
      EXPECT_EQ(first.substr(0, 8), std::string(reinterpret_cast<const char*>(framed), 8));
    }
    Model_File_Mode = 0;
  }
}

TEST_F(FacetPass, TheModelExportFillsFacetStoresThatExist) {
  Shade_And_Output_Model(-1);
  EXPECT_NE(Facet_Stores.points, nullptr) << "created after the reset";
  EXPECT_NE(Point_Normal_Sums.sums, nullptr) << "the normals the export writes";
  const double n[3] = {0, 3, 4};
  Add_Point_Normal(2, n);
  double x = 0, y = 0, z = 0;
  ASSERT_TRUE(Model_Point_Normal(2, x, y, z));
  EXPECT_DOUBLE_EQ(y, 0.6);
  EXPECT_DOUBLE_EQ(z, 0.8);
  EXPECT_FALSE(Model_Point_Normal(3, x, y, z)) << "a point of no face";
  EXPECT_EQ(x, 0.0);
}

TEST_F(FacetPass, FacetsXyzFromThePassIsClosedUnderItsName) {
  const std::string file = yv::hostFileName(yv::names::workFolder() + "FACETS.XYZ");
  std::filesystem::remove(file);
  Facet_Collection.facetsFile = 1;
  Model_Output_State.active = 1;
  int status = 0;
  Model_Output_3D(5, 0, status);
  std::ifstream in(file);
  ASSERT_TRUE(in.good()) << file << " was not closed under its name";
  std::string head;
  std::getline(in, head);
  EXPECT_EQ(head.substr(0, 24), "**** PLAXYZ  9999 COORDS");
  std::filesystem::remove(file);
}

// A sphere seen from a corner, shaded flat and smoothed, as the screen
// shows it.
TEST_F(FacetPass, ASphereShadedFlatAndSmoothed) {
  const struct {
    int smoothing;
    const char* png;
  } cases[] = {{0, "shaded_sphere_flat.png"}, {1, "shaded_sphere_smoothed.png"}};
  const double at[3] = {0, 0, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.png);
    yv::test::isometricView(at, kWidth, kHeight);
    int status = 0;
    Recreate_Store(Point_Normal_Sums.sums, yv::kRec32Bytes, yv::kRec32PerPage, status);
    const std::vector<Model_Group> faces = sphere(70);
    Facet_Pass_State.usedPen[2] = 1;
    Facet_Pass_State.slotRow[1] = 2;
    Pen_Colour_Table.colour[1] = kOrange;
    const int shades = Setup_Shade_Palette(1, 1);
    ASSERT_GT(shades, 1);
    Alloc_ZBuffer(256, shades, 0, 0, kHeight, kWidth - 1, 0.001, 100, kEye, status, 0, 0);
    ASSERT_EQ(status, yv::zbuffer::kStatusReady);
    const Collected_Lights l = Collect_Shading_Lights();
    Set_Shading(0.3, 0, 0, 0, 0, 0, 0, l.count, l.intensity, l.x, l.y, l.z, 6.015790870191911, 2.2,
                0.6);
    Facet_Shading_Setup s = setup();
    s.smoothing = c.smoothing;
    for (const Model_Group& g : faces) {
      Model_Group coloured = g;
      coloured.colour = 2;
      Shade_Model_Facet(coloured, s);
    }
    EXPECT_TRUE(anythingDrawn());
    Show_ZBuffer_Image();
    flushg();
    EXPECT_EQ(yv::test::memoryWindowDifference(reference(c.png)), "");
    Free_ZBuffer();
    Setup_Shade_Palette(0, 0);
    Free_Store(Point_Normal_Sums.sums);
  }
}

// The text model: the colour table, then the facets transcribed, no
// texture table without textures; the screen is not shaded.
TEST_F(FacetPass, TheTextModelHoldsTheColourTableAndTheFacetsAndTheScreenStays) {
  yv::test::makePlane(
      {yv::test::makePoint(10, 10), yv::test::makePoint(60, 10), yv::test::makePoint(10, 60)});
  Clear_Output_Area(1);
  flushg();
  Model_File_Mode = yv::kTextModelFile;
  int status = 0;
  Model_Output_3D(5, 0, status);
  Model_File_Mode = 0;
  EXPECT_EQ(Facet_Count, 1);
  std::ifstream in(yv::hostFileName(yv::writableDir() + "y3dfile.y3d"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_GT(lines.size(), 131u) << "the colour table and a face";
  EXPECT_EQ(lines[0].substr(0, 14), "[COLOUR TABLE]");
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("[TEXTURE TABLE]", 0) == 0;
  }));
  EXPECT_EQ(yv::test::memoryWindowDifference(reference("blank_window.png")), "")
      << "nothing shaded on the screen";
}

// The binary model with no z-buffer to be had: the colour table, the face
// and nothing cut short.
TEST_F(FacetPass, TheBinaryModelIsCompleteWithoutAZBuffer) {
  yv::test::makePlane(
      {yv::test::makePoint(10, 10), yv::test::makePoint(60, 10), yv::test::makePoint(10, 60)});
  set_viewport(1, 0, 0, 2000000000, 100000);
  select_output_viewport(1);
  Model_File_Mode = yv::kBinaryModelFile;
  int status = 0;
  Model_Output_3D(5, 0, status);
  Model_File_Mode = 0;
  EXPECT_EQ(Facet_Count, 1);
  std::ifstream in(yv::hostFileName(yv::writableDir() + "y3bfile.y3b"), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // Records framed by their length before and after: walk them to the end.
  std::size_t at = 0;
  int records = 0;
  while (at + 4 <= bytes.size()) {
    std::int32_t length = 0;
    std::memcpy(&length, bytes.data() + at, 4);
    ASSERT_GE(length, 0);
    ASSERT_LE(at + 8 + length, bytes.size()) << "a record cut short";
    std::int32_t after = 0;
    std::memcpy(&after, bytes.data() + at + 4 + length, 4);
    ASSERT_EQ(after, length);
    at += 8 + length;
    ++records;
  }
  EXPECT_EQ(at, bytes.size());
  EXPECT_GT(records, 129) << "the colour table and the face";
}

// A reference symbol brings its pen into the pass; one whose drawing cannot
// be found ends the extraction, and the substitution words are given back.
TEST_F(FacetPass, AReferenceSymbolWithoutItsDrawingEndsTheExtraction) {
  const int n = yv::test::makeSymbol(yv::test::makePoint(5, 5), 0, 998);
  Load_Symbol(n);
  const int low = 5, high = 15;  // pen 5; a near symbol whose pen is substituted
  Current.symbol.rec.w[yv::symbol::kStyle] = low | (high << 16);
  Current.symbol.rec.w[yv::symbol::kLayer] = 1;  // a layer that is shown
  Put_Symbol_J(n, 0);
  Instance_Pen_Substitution.flag = 0;
  Instance_Pen_Substitution.penToReplace = 7;
  int interrupted = 0;
  Extract_Reference_Symbol_Facets(interrupted);
  EXPECT_EQ(interrupted, 1);
  EXPECT_EQ(Instance_Pen_Substitution.flag, 0);
  EXPECT_EQ(Instance_Pen_Substitution.penToReplace, 7);
  EXPECT_EQ(Instance_Pen_Substitution.styleWord, low | (high << 16));
  EXPECT_EQ(Facet_Pass_State.usedPen[Pen_Of_Style_Word(low) + 1], 1) << "its pen is used";
}

// No reference symbol: nothing to extract, nothing interrupted.
TEST_F(FacetPass, PlainSymbolsBringNoInstance) {
  yv::test::makeSymbol(yv::test::makePoint(5, 5));
  int interrupted = 1;
  Extract_Reference_Symbol_Facets(interrupted);
  EXPECT_EQ(interrupted, 0);
  EXPECT_EQ(Instance_Pen_Substitution.styleWord, 0);
}

// Draw > Shaded Image asks for the options: a cancel ends the pass before
// anything is extracted; with the light sources asked for, the light list
// comes next and the pass runs once it is done; the options are kept.
TEST_F(FacetPass, TheShadedImageAsksForItsOptionsAndLights) {
  ASSERT_TRUE(yv::test::startDialogLayer());
  yv::test::clickInDialog(kDlgCancelId);
  int status = 0;
  Model_Output_3D(3, 0, status);
  EXPECT_FALSE(messageShown("Facets:")) << "cancelled before the extraction";

  yv::test::clickInDialog(1);  // ask for the light sources
  yv::test::clickInDialog(kDlgOkId);
  yv::test::chooseInDialog(5);  // done
  Model_Output_3D(3, 0, status);
  EXPECT_TRUE(messageShown("Facets:"));
  EXPECT_EQ(Shading_Options.item[yv::shading::kAskLights], 1.0) << "kept for the next pass";
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

}  // namespace
