// The 3D output of the running program end to end, headless, on one
// drawing built as the user builds it: a reference-symbol instance of a
// saved sub-drawing, a cube of six planes, a cylinder, a transparent
// hatched plane, a textured plane and a line, seen in the isometric view
// of View > 3D Transformation. Draw > Hidden Line with both of its items,
// Draw > Shaded Image, Draw > Vuzo3D in both model formats with the built
// viewer started on each, and Surface > Unpack on the cylinder undone.
// Each run ends the process, so it runs in a death test; what it saw goes
// to a report file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/settings.h"
#include "console/prompt_form.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/plane_texture_attributes.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "display/tests/compound_scene.h"
#include "database/utilities.h"
#include "files/tests/viewer_programs.h"
#include "files/viewer_start.h"
#include "graphics/input_state.h"
#include "graphics/view_window.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/picture_strip.h"
#include "gui/picture_strip_test_input.h"
#include "shell/engine_start.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

namespace fs = std::filesystem;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kEditUndo = 186, kOpenXyz = 106;
constexpr int kSaveAsSubDrawing = 107, kAddReferenceSymbol = 459;
constexpr int kHiddenLine = 665, kShadedImage = 667, kDrawVuzo3D = 669;
constexpr int kView3DTransformation = 538, kUnpackIntoPlanes = 430;
constexpr int kIsometricEntry = 12;  // eye (D, D, D), up along z
constexpr int kTypedEntryWord = 24;
constexpr int kCylinderKind = 11;
constexpr int kWindowMethod = 2;
constexpr int kFillPattern = 5, kLevelLines = 8;  // 50 % opaque, level-line hatch
constexpr int kAll[4] = {5, 5, 1200, 850};        // a window over the drawing area

std::string reference(const std::string& name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the run's steps need to know, set before the run.
struct Run_Setup {
  std::string folder;  // the test's own files (store, line file)
  std::string work;    // the program's work folder
  void (*afterFixture)() = nullptr;
  int pointsBeforeRead = 0;
};
Run_Setup& setup() {
  static Run_Setup s;
  return s;
}

std::string partsStore() { return setup().folder + "/PLANS.DTA"; }
std::string lineFile() { return setup().folder + "/HIDELINE.XYZ"; }

bool dialogsDone() { return yv::test::dialogStepsLeft() == 0; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The file against its golden file (YV_UPDATE_REFERENCES=1 writes it
// anew): empty when they match, else the size written.
std::string goldenDifference(const std::string& written, const std::string& golden) {
  const std::string text = fileText(written);
  if (std::getenv("YV_UPDATE_REFERENCES") != nullptr)
    std::ofstream(reference(golden), std::ios::binary) << text;
  if (text == fileText(reference(golden))) return "";
  return text.empty() ? "(empty)" : std::to_string(text.size()) + " bytes differ";
}

// A 2 by 2 picture of 24-bit pixels, the texture the textured plane names.
void writeTexture(const std::string& path) {
  const unsigned char head[54] = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0,  0,
                                  2,   0,   0,  0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 16, 0,
                                  0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0};
  const unsigned char rows[16] = {0, 0, 255, 255, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0};
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(head), sizeof head);
  out.write(reinterpret_cast<const char*>(rows), sizeof rows);
}

// Places on the plan, as fractions of the window, size a fraction of its height.
struct Place {
  double x, y;
};
Place at(double fx, double fy) {
  const View_Window_Record& w = View_Window_State;
  return {w.worldXMin + fx * (w.worldXMax - w.worldXMin),
          w.worldYMin + fy * (w.worldYMax - w.worldYMin)};
}
double unit() { return 0.1 * (View_Window_State.worldYMax - View_Window_State.worldYMin); }

int point(Place p, double dx, double dy, double z) {
  double x = p.x + dx, y = p.y + dy;
  int n = 0;
  Store_Point(x, y, z, n, 0.0);
  return n;
}

int plane(const std::vector<int>& corners) {
  std::vector<int> words = corners;
  words.push_back(corners.front());
  int n = 0;
  Store_Plane_Record(words.data(), static_cast<int>(words.size()), 0, 0, n, 0);
  return n;
}

// A cube of six plain planes standing on the plan.
void buildCube(Place c, double h) {
  int p[8];
  for (int i = 0; i < 8; ++i)
    p[i] = point(c, (i & 1) ? h : -h, (i & 2) ? h : -h, (i & 4) ? 2 * h : 0.0);
  const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                           {1, 3, 7, 5}, {3, 2, 6, 7}, {2, 0, 4, 6}};
  for (const auto& f : faces) plane({p[f[0]], p[f[1]], p[f[2]], p[f[3]]});
}

// A cylinder of the generator lying along x, its radius upwards.
void buildCylinder(Place c, double h) {
  yv::test::makeCompound(kCylinderKind, {point(c, -h, 0, 0), point(c, h, 0, 0), point(c, -h, 0, h),
                                         point(c, h, 0, h)});
}

void buildHatchedPlane(Place c, double h) {
  const int n =
      plane({point(c, -h, -h, 0), point(c, h, -h, 0), point(c, h, h, 0), point(c, -h, h, 0)});
  Load_Plane(n);
  int code = 0;
  Join_Halves(code, kFillPattern, kLevelLines);
  Current.plane.rec.w[yv::plane::kKindHatch] = code;
  Current.plane.rec.w[yv::plane::kStyle] = 1;
  Current.plane.rec.w[yv::plane::kLayer] = 1;
  Put_Plane(n);
}

// An upright plane with the picture tiled over it; the picture lies in the
// work folder, where the program looks for a name without a folder.
void buildTexturedPlane(Place c, double h) {
  writeTexture(setup().work + "/checker.bmp");
  const int corner = point(c, -h, 0, 0);
  const int n = plane({corner, point(c, h, 0, 0), point(c, h, 0, 2 * h), point(c, -h, 0, 2 * h)});
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(corner, x, y, z);
  const std::string origin = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
  Put_Plane_Texture(n, {"checker.bmp", std::to_string(h) + "," + std::to_string(h), origin, ""});
}

void buildLine(Place c, double h) { yv::test::makeLine(point(c, 0, 0, 0), point(c, 0, 0, 3 * h)); }

// The sub-drawing the instance shows: a triangle plane, saved as PART of
// PLANS.DTA (File > Save As > Sub-Drawing).
void saveSubDrawing(void (*next)()) {
  static void (*after)() = nullptr;
  after = next;
  const double h = unit();
  const Place o{0, 0};
  plane({point(o, 0, 0, 0), point(o, h, 0, 0), point(o, 0, h, h)});
  yv::test::answerInDialog(partsStore());         // the store's name
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog("PART");               // its name
  yv::test::postMenuCommand(kSaveAsSubDrawing);
  frametest::runWhen(dialogsDone, [] { yv::test::runWhenIdle(after); });
}

// Symbol > Add Reference Symbol on the cleared drawing: the options as
// they stand, the store, its first sub-drawing, one typed point, then "!".
void addInstance(void (*next)()) {
  static void (*after)() = nullptr;
  after = next;
  Clear_Drawing(0);
  Drawing_Counts.stateWord(kTypedEntryWord) = 1;
  const Place p = at(0.8, 0.7);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::answerInDialog(partsStore());
  yv::test::chooseInDialog(1);
  yv::test::answerInDialog(std::to_string(p.x) + "," + std::to_string(p.y));
  yv::test::answerInDialog("!");
  yv::test::postMenuCommand(kAddReferenceSymbol);
  frametest::runWhen(dialogsDone, [] { yv::test::runWhenIdle(after); });
}

int instances() {
  int live = 0;
  for (int i = 1; i <= Drawing_Counts.highest(yv::kSymbolClass); ++i) {
    Load_Symbol(i);
    if (Current.symbol.rec.w[yv::symbol::kCode] == 998) ++live;
  }
  return live;
}

void buildTheRest() {
  const double h = unit();
  buildCube(at(0.25, 0.55), h);
  buildCylinder(at(0.55, 0.3), 1.2 * h);
  buildHatchedPlane(at(0.5, 0.7), h);
  buildTexturedPlane(at(0.25, 0.2), h);
  buildLine(at(0.75, 0.45), h);
  report("instances", instances());
  report("planes", Drawing_Counts.inUse(yv::kPlaneClass));
  yv::test::answerDialogBox(kIsometricEntry);
  yv::test::postMenuCommand(kView3DTransformation);
  yv::test::runWhenIdle(setup().afterFixture);
}

// The whole drawing, then the isometric view, then the test's own step.
void fixtureThen(void (*next)()) {
  setup().afterFixture = next;
  yv::test::runWhenIdle([] { saveSubDrawing([] { addInstance(buildTheRest); }); });
}

// After the picture is up: its strip's OK, then the next step.
void whenStripUp(void (*next)()) {
  static void (*after)() = nullptr;
  after = next;
  frametest::runWhen([] { return Picture_Strip.up != 0; },
                     [] {
                       yv::test::clickPictureStripButton(yv::picture_strip::kOkButton);
                       frametest::runWhen([] { return Picture_Strip.up == 0; }, [] { after(); });
                     });
}

std::string rounded(double v) { return std::to_string(std::lround(v * 100)); }

// The first points File > Open > XYZ made, to a hundredth.
std::string readPoints(int from, int count) {
  std::string text;
  for (int p = from + 1; p <= from + count && p <= Drawing_Counts.highest(yv::kPointClass); ++p) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    text += rounded(x) + "," + rounded(y) + "," + rounded(z) + ";";
  }
  return text;
}

void readLineFileBack() {
  report("linesBefore", Drawing_Counts.inUse(yv::kLineClass));
  setup().pointsBeforeRead = Drawing_Counts.highest(yv::kPointClass);
  static int linesBefore = 0;
  linesBefore = Drawing_Counts.inUse(yv::kLineClass);
  yv::test::answerInDialog(lineFile());
  yv::test::postMenuCommand(kOpenXyz);
  frametest::runWhen([] { return Drawing_Counts.inUse(yv::kLineClass) > linesBefore; },
                     [] {
                       yv::test::runWhenIdle([] {
                         report("linesRead", Drawing_Counts.inUse(yv::kLineClass) - linesBefore);
                         report("firstPoints", readPoints(setup().pointsBeforeRead, 4));
                         leave();
                       });
                     });
}

void hiddenLineBothItems() {
  yv::test::clickInDialog(1);  // hidden edges in the background style
  yv::test::clickInDialog(2);  // the drawn segments into the line file
  yv::test::clickInDialog(kDlgOkId);
  yv::test::answerInDialog(lineFile());           // the line file's name
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new file: create it
  yv::test::postMenuCommand(kHiddenLine);
  whenStripUp([] {
    report("hiddenPicture", yv::test::drawingWindowDifference(reference("three_d_hidden.png")));
    report("lineFile", goldenDifference(lineFile(), "three_d_hidden.xyz"));
    readLineFileBack();
  });
}

void shadedImage() {
  yv::test::clickInDialog(kDlgOkId);  // the shading options as they stand
  yv::test::postMenuCommand(kShadedImage);
  yv::test::runWhenIdle([] {
    report("shadedPicture", yv::test::drawingWindowDifference(reference("three_d_shaded.png")));
    leave();
  });
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += w + "\n";
  return text;
}

// Draw > Vuzo3D; the viewer's configuration copy in the work folder has
// the model dump on. The run waits until the viewer has ended.
void vuzo3d() {
  const std::string ini = setup().work + "/INIFILES/VUZO3D.INI";
  iniWriteString("MODEL0", "traceInfo", "1", ini.c_str());
  report("mode", Misc_Options.ModeVuzo3D);
  std::ofstream(setup().folder + "/command.txt")
      << joined(yv::viewerCommand(Misc_Options.ModeVuzo3D));
  yv::test::postMenuCommand(kDrawVuzo3D);
  frametest::runWhen([] { return fs::exists(setup().folder + "/viewer.exit"); }, leave);
}

bool pointerWaits() {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == 0;
}
std::string planes() { return std::to_string(Drawing_Counts.inUse(yv::kPlaneClass)); }

void unpackThenUndo() {
  report("planesBefore", planes());
  static std::string before;
  before = planes();
  yv::test::answerDialogBox(kWindowMethod);
  yv::test::answerDialogBox(kDlgOkId);
  yv::test::postMenuCommand(kUnpackIntoPlanes);
  frametest::runWhen(pointerWaits, [] {
    yv::test::clickInDrawingWindow(kAll[0], kAll[1]);
    yv::test::clickInDrawingWindow(kAll[2], kAll[3]);
    yv::test::clickInDrawingWindow((kAll[0] + kAll[2]) / 2, (kAll[1] + kAll[3]) / 2);
    yv::test::clickInDialog(yv::prompt_form::kOk);  // lines along the face edges: yes
    frametest::runWhen([] { return planes() != before && dialogsDone(); },
                       [] {
                         yv::test::runWhenIdle([] {
                           report("planesUnpacked", planes());
                           yv::test::postMenuCommand(kEditUndo);
                           yv::test::runWhenIdle([] {
                             report("planesUndone", planes());
                             leave();
                           });
                         });
                       });
  });
}

class ThreeDOutputRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    setup() = Run_Setup{};
    setup().folder = root() + "/run";
    setup().work = work();
    fs::create_directories(setup().folder);
  }
  void expectFixture(const std::map<std::string, std::string>& r) {
    ASSERT_TRUE(r.count("planes")) << "the run did not build the drawing";
    EXPECT_EQ(r.at("instances"), "1");
    // Six cube faces, the cylinder, the hatched and the textured plane.
    EXPECT_EQ(r.at("planes"), "9");
  }
};

TEST_F(ThreeDOutputRun, HiddenLineDrawsTheVisibleEdgesAndItsLineFileReadsBack) {
  EXPECT_EXIT(run({"yorvane"}, [] { fixtureThen(hiddenLineBothItems); }), ExitedWithCode(0), "");
  const auto r = reported();
  expectFixture(r);
  ASSERT_TRUE(r.count("hiddenPicture")) << "the run did not reach the hidden-line picture";
  EXPECT_EQ(r.at("hiddenPicture"), "");
  EXPECT_EQ(r.at("lineFile"), "");
  ASSERT_TRUE(r.count("linesRead")) << "File > Open > XYZ did not come back";
  EXPECT_EQ(r.at("linesBefore"), "1");
  // One line per segment of the file (each three lines after its head),
  // each with end points of its own, as the file gives them.
  EXPECT_EQ(r.at("linesRead"), "250");
  EXPECT_EQ(r.at("firstPoints"),
            "-29706,-29246,0;-44521,-37800,0;-29706,-29246,0;-29453,-31606,0;");
}

TEST_F(ThreeDOutputRun, ShadedImageShowsTheDrawing) {
  EXPECT_EXIT(run({"yorvane"}, [] { fixtureThen(shadedImage); }), ExitedWithCode(0), "");
  const auto r = reported();
  expectFixture(r);
  ASSERT_TRUE(r.count("shadedPicture")) << "the run did not reach the shaded image";
  EXPECT_EQ(r.at("shadedPicture"), "");
}

TEST_F(ThreeDOutputRun, UnpackIntoPlanesOnTheCylinderIsUndone) {
  EXPECT_EXIT(run({"yorvane"}, [] { fixtureThen(unpackThenUndo); }), ExitedWithCode(0), "");
  const auto r = reported();
  expectFixture(r);
  ASSERT_TRUE(r.count("planesUndone")) << "the run did not come back from the undo";
  EXPECT_EQ(r.at("planesBefore"), "9");
  // The cylinder's plane gives way to its 24 side faces.
  EXPECT_EQ(r.at("planesUnpacked"), "32");
  EXPECT_EQ(r.at("planesUndone"), "9");
}

// The installation's viewer: the built one, called by a script of the
// same name that passes its arguments on as they are and keeps, in the
// test's folder, how it was started and how it ended. The viewer runs in
// its own folder, where it leaves its log and model dumps.
class ViewerRuns : public ThreeDOutputRun {
 protected:
  void SetUp() override {
    ThreeDOutputRun::SetUp();
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) savedRuntime_ = runtime;
    const std::string runtime = root() + "/xdg";
    ::mkdir(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("YV_HEADLESS", "1", 1);
    const fs::path built = fs::path(YV_INSTALL_DIR) / "vuzo3d_c";
    fs::create_directories(viewerFolder());
    for (const auto& entry : fs::directory_iterator(built)) {
      const fs::path name = entry.path().filename();
      if (name == "log.txt" || name.extension() == ".xml" || name == "vuzo3d") continue;
      fs::create_symlink(entry.path(), viewerFolder() + "/" + name.string());
    }
    const std::string d = setup().folder;
    std::ofstream(viewerFolder() + "/vuzo3d")
        << "#!/bin/sh\n"
        << "d='" << d << "'\n"
        << "printf '%s\\n' \"$0\" \"$@\" > \"$d/viewer.args\"\n"
        << "'" << (built / "vuzo3d.exe").string() << "' \"$@\" > \"$d/viewer.out\" 2>&1\n"
        << "rc=$?\n"
        << "pwd > \"$d/viewer.folder\"\n"
        << "echo $rc > \"$d/viewer.part\"\n"
        << "mv \"$d/viewer.part\" \"$d/viewer.exit\"\n";
    fs::permissions(viewerFolder() + "/vuzo3d", fs::perms::owner_all);
  }
  void TearDown() override {
    if (savedRuntime_.empty())
      ::unsetenv("XDG_RUNTIME_DIR");
    else
      ::setenv("XDG_RUNTIME_DIR", savedRuntime_.c_str(), 1);
    ThreeDOutputRun::TearDown();
  }
  std::string viewerFolder() const { return installFile("vuzo3d_c"); }

  // [Miscellaneous] ModeVuzo3D in the main INI file the program reads at
  // its start (the installation's, and the copy the first start made).
  void setMode(int mode) const {
    const std::string value = std::to_string(mode);
    for (const auto& entry : fs::recursive_directory_iterator(root()))
      if (entry.path().filename() == "YORVANE.INI")
        iniWriteString("Miscellaneous", "ModeVuzo3D", value.c_str(), entry.path().c_str());
  }

  struct Viewer_Run {
    std::map<std::string, std::string> reported;
    std::string command, arguments, exit, output, log;
  };
  // One program run to its end and the viewer's run it started; the
  // records are moved aside for the next run.
  Viewer_Run runOnce(int mode, const std::string& model) {
    setMode(mode);
    fs::remove(setup().folder + "/PLANS.DTA");  // each run saves its sub-drawing anew
    EXPECT_EXIT(run({"yorvane"}, [] { fixtureThen(vuzo3d); }), ExitedWithCode(0), "");
    Viewer_Run v;
    v.reported = reported();
    const std::string d = setup().folder;
    v.command = read(d + "/command.txt");
    v.arguments = read(d + "/viewer.args");
    v.exit = read(d + "/viewer.exit");
    v.output = read(d + "/viewer.out");
    v.log = read(viewerFolder() + "/log.txt");
    for (const char* f : {"/viewer.args", "/viewer.exit", "/command.txt", "/viewer.out"})
      fs::rename(d + f, d + f + ("." + model));
    fs::rename(frametest::reportFile(), frametest::reportFile() + "." + model);
    if (fs::exists(viewerFolder() + "/log.txt"))
      fs::rename(viewerFolder() + "/log.txt", d + "/log.txt." + model);
    return v;
  }

 private:
  std::string savedRuntime_;
};

TEST_F(ViewerRuns, BothModelFilesShowInTheBuiltViewerAsTheSameModel) {
  const Viewer_Run binary = runOnce(2, "y3b");
  const Viewer_Run text = runOnce(1, "y3d");
  for (const Viewer_Run* v : {&binary, &text}) {
    expectFixture(v->reported);
    ASSERT_TRUE(v->reported.count("mode")) << "the run did not reach Draw > Vuzo3D";
    // Started as Draw > Vuzo3D builds the command.
    EXPECT_EQ(v->arguments, v->command);
    EXPECT_EQ(v->exit, "0\n") << v->output;
    EXPECT_EQ(v->log.find("fail when loading"), std::string::npos) << v->log;
    // Nor of a texture that was not found or did not read.
    EXPECT_EQ(v->log.find("texture"), std::string::npos) << v->log;
  }
  EXPECT_EQ(binary.reported.at("mode"), "2");
  EXPECT_EQ(text.reported.at("mode"), "1");
  EXPECT_EQ(goldenDifference(work() + "/y3bfile.y3b", "three_d_model.y3b"), "");
  EXPECT_EQ(goldenDifference(work() + "/y3dfile.y3d", "three_d_model.y3d"), "");
  // The dumps of what the viewer read, beside the files or in its folder.
  auto dump = [this](const std::string& name) {
    for (const std::string& f : {work() + "/" + name, viewerFolder() + "/" + name})
      if (fs::exists(f)) return read(f);
    return std::string();
  };
  const std::string fromBinary = dump("y3bfile.xml"), fromText = dump("y3dfile.xml");
  ASSERT_FALSE(fromBinary.empty()) << "no dump of the binary model";
  EXPECT_EQ(fromBinary, fromText);
  std::ofstream(setup().folder + "/dump.xml") << fromBinary;
  EXPECT_EQ(goldenDifference(setup().folder + "/dump.xml", "three_d_model.xml"), "");
  // The built-in box is a cube of 12 triangles; the drawing is much more.
  EXPECT_GT(fromBinary.size(), 4000u);
}

}  // namespace
