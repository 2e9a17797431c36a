// Draw > Animations > Moving Parts in the running program, headless, on
// the animation fixture (a reference symbol of a cube and a path curve, the
// work folder's path with blanks): the keyframe editor answered as a user
// answers it (the symbol, a row along the path, its targets), then the
// frames written as model files: ANIRFS\ANIRS.KYM and its Y3B frames
// against golden files. Each run ends the process, so it runs in a death
// test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/tests/entity_makers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/animation_fixture.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/sub_drawing_save.h"
#include "symbols/symbol_record_store.h"
#include "solids/animation_keyframes.h"

namespace {

namespace fs = std::filesystem;
namespace fx = frametest::animation;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kZoomToFit = 525, kMovingParts = 683;
constexpr int kEditorItem = 1, kWriteFilesItem = 8, kReplayItem = 9, kPutBackItem = 11,
              kTrailsItem = 12;
constexpr int kWithoutPath = 1, kAlongPath = 2, kOwnPoints = 1, kRightButton = 2;
constexpr int kSplineKind = 7;
constexpr int kPictureMessage = 2956, kPlayerDoneMessage = 2969;

struct Run_Setup {
  std::string work;
  std::string folder;  // the test's own files (the viewer's records)
  bool replay = false;
  bool pictures = false;
  bool playBack = false;
  int spline = 0;
  fx::Animation_Drawing drawing;
};
Run_Setup& setup() {
  static Run_Setup s;
  return s;
}

std::string reference(const std::string& name) { return std::string(YV_TEST_DATA) + "/" + name; }
std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// The file against its golden file (YV_UPDATE_REFERENCES=1 writes it anew).
std::string goldenDifference(const std::string& written, const std::string& golden) {
  const std::string text = fileText(written);
  if (std::getenv("YV_UPDATE_REFERENCES") != nullptr)
    std::ofstream(reference(golden), std::ios::binary) << text;
  if (text.empty()) return "(missing or empty)";
  return text == fileText(reference(golden)) ? "" : std::to_string(text.size()) + " bytes differ";
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void clickAt(const char* what, double x, double y) {
  int cx = 0, cy = 0;
  frametest::modelToClient(x, y, cx, cy);
  report(what, std::to_string(cx) + "," + std::to_string(cy));
  yv::test::clickInDrawingWindow(cx, cy);
}

std::string symbolAt() {
  Load_Symbol(setup().drawing.symbol);
  const Symbol_Record& r = Current.symbol.rec;
  return std::to_string(std::lround(r.dbl(yv::symbol::kPosition))) + "," +
         std::to_string(std::lround(r.dbl(yv::symbol::kPosition + 2)));
}

bool said(int message) {
  const std::string text = yv::messageUsed(message);
  for (const std::string& l : yv::textWindowLines())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

// Moving Parts again, replay: not in the 3D viewer, so the saved pictures
// played back with the player's options as they stand.
void playPictures() {
  yv::test::clickInDialog(kReplayItem);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::clickInDialog(yv::prompt_form::kNo);  // in the 3D viewer: no
  yv::test::clickInDialog(kDlgOkId);              // the player's options
  yv::test::postMenuCommand(kMovingParts);
  yv::test::runWhenIdle([] {
    report("pictureShown", said(kPictureMessage) ? "yes" : "no");
    report("playerDone", said(kPlayerDoneMessage) ? "yes" : "no");
    report("player", yv::test::drawingWindowDifference(reference("animation_player.png")));
    leave();
  });
}

// Moving Parts again, replay: the 3D viewer on the list; the run ends once
// the viewer has.
void replayInViewer() {
  yv::test::clickInDialog(kReplayItem);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::clickInDialog(yv::prompt_form::kOk);  // in the 3D viewer: yes
  yv::test::postMenuCommand(kMovingParts);
  frametest::runWhen([] { return fs::exists(setup().folder + "/viewer.exit"); }, leave);
}

// After the editor: the dialog again, frame files asked for, model files.
void computeModelFrames() {
  yv::test::clickInDialog(kWriteFilesItem);
  yv::test::clickInDialog(kDlgOkId);
  // Model files: yes; pictures: no.
  yv::test::clickInDialog(setup().pictures ? yv::prompt_form::kNo : yv::prompt_form::kOk);
  yv::test::runWhenIdle([] {
    report("symbolAfter", symbolAt());
    if (setup().replay)
      replayInViewer();
    else if (setup().pictures && setup().playBack)
      playPictures();
    else
      leave();
  });
}

// The path curve, the targets, the path's own points, no further row, no
// further symbol.
void pickPath() {
  clickAt("pathClick", fx::kPath[1][0], fx::kPath[1][1]);
  yv::test::typeInDialog(3, "90");  // turn about z to 90
  yv::test::clickInDialog(kDlgOkId);
  yv::test::chooseInDialog(kOwnPoints);
  yv::test::clickInDialog(yv::prompt_form::kNo);  // another row: no
  yv::test::runWhenIdle([] {
    computeModelFrames();
    yv::test::clickInDrawingWindow(5, 5, kRightButton);  // no further symbol
  });
}

void pickSymbol() {
  clickAt("symbolClick", fx::kSymbolAt[0] + fx::kCubeSide / 2,
          fx::kSymbolAt[1] + fx::kCubeSide / 2);
  yv::test::chooseInDialog(kAlongPath);
  yv::test::runWhenIdle(pickPath);
}

void start() {
  setup().drawing = fx::buildAnimationDrawing(setup().work);
  report("symbolBefore", symbolAt());
  yv::test::postMenuCommand(kZoomToFit);
  yv::test::runWhenIdle([] {
    yv::test::clickInDialog(kEditorItem);
    yv::test::postMenuCommand(kMovingParts);
    yv::test::runWhenIdle(pickSymbol);
  });
}

class AnimationRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    fx::useDataFolderWithBlanks(root());
    setup() = Run_Setup{};
    setup().work = fx::workFolder(root());
    setup().folder = root() + "/run";
    fs::create_directories(setup().folder);
    frametest::runWatchdogLimits().stepHeldMs = 30000;
  }
};

TEST_F(AnimationRun, MovingPartsWritesModelFramesAndTheirList) {
  EXPECT_EXIT(run({"yorvane"}, start), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("symbolAfter")) << "the run did not write the list";
  EXPECT_EQ(r.at("symbolBefore"), "20,20");
  // Put back at its start after the run.
  EXPECT_EQ(r.at("symbolAfter"), "20,20");
  const std::string folder = setup().work + "/ANIRFS";
  EXPECT_EQ(goldenDifference(folder + "/ANIRS.KYM", "animation_list.kym"), "");
  for (int f = 1; f <= 5; ++f) {
    const std::string name = "ANIRS00" + std::to_string(f) + ".Y3B";
    EXPECT_EQ(goldenDifference(folder + "/" + name, "animation_frame" + std::to_string(f) + ".y3b"),
              "")
        << name;
  }
  EXPECT_FALSE(fs::exists(folder + "/ANIRS006.Y3B"));
}

TEST_F(AnimationRun, MovingPartsSavesTheFramesAsPictures) {
  setup().pictures = true;
  EXPECT_EXIT(run({"yorvane"}, start), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("symbolAfter")) << "the run did not come back from the frames";
  const std::string folder = setup().work + "/ANIRFS";
  // Frame 1 also under the .SHA name the player starts from.
  for (const char* name : {"ANIRS.SHA", "ANIRS001.TIF", "ANIRS002.TIF", "ANIRS003.TIF",
                           "ANIRS004.TIF", "ANIRS005.TIF"})
    EXPECT_GT(fs::exists(folder + "/" + name) ? fs::file_size(folder + "/" + name) : 0u, 100u)
        << name;
  EXPECT_FALSE(fs::exists(folder + "/ANIRS006.TIF"));
  EXPECT_FALSE(fs::exists(folder + "/ANIRS.KYM"));
  EXPECT_EQ(fileText(folder + "/ANIRS.SHA"), fileText(folder + "/ANIRS001.TIF"));
}

// The pictures played back: the player of the picture replays (built on
// its own branch) shows the last picture stretched over the drawing area.
TEST_F(AnimationRun, TheSavedPicturesPlayBack) {
  setup().pictures = true;
  setup().playBack = true;
  EXPECT_EXIT(run({"yorvane"}, start), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("player")) << "the run did not come back from the player";
  EXPECT_EQ(r.at("pictureShown"), "yes");
  EXPECT_EQ(r.at("playerDone"), "yes");
  EXPECT_EQ(r.at("player"), "");
}

// The editor's rows without a path and along a spline: the symbol, a row
// hidden for 3 units, a row of 3 units, a row along a curve of kind 7;
// then the animation dialog cancelled.
void rowsOfEachKind() {
  clickAt("symbolClick", fx::kSymbolAt[0] + fx::kCubeSide / 2,
          fx::kSymbolAt[1] + fx::kCubeSide / 2);
  for (const char* units : {"-3", "3"}) {
    yv::test::chooseInDialog(kWithoutPath);
    yv::test::clickInDialog(kDlgOkId);  // the targets as offered
    yv::test::answerInDialog(units);
    yv::test::clickInDialog(yv::prompt_form::kOk);  // another row: yes
  }
  yv::test::chooseInDialog(kAlongPath);
  yv::test::runWhenIdle([] {
    clickAt("splineClick", 60, 40);
    yv::test::clickInDialog(kDlgOkId);
    yv::test::chooseInDialog(kOwnPoints);
    yv::test::clickInDialog(yv::prompt_form::kNo);  // another row: no
    yv::test::runWhenIdle([] {
      yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // the dialog again: cancel
      yv::test::clickInDrawingWindow(5, 5, kRightButton);       // no further symbol
      yv::test::runWhenIdle([] {
        Read_Keyframes(setup().drawing.symbol);
        std::string rows;
        for (int i = 0; i < Keyframe_Table.rowCount; ++i)
          rows += std::to_string(Keyframe_Table.rows[i].reference) + ";";
        report("rows", rows);
        report("spline", setup().spline);
        leave();
      });
    });
  });
}

void startRows() {
  setup().drawing = fx::buildAnimationDrawing(setup().work);
  // A spline through three points above the path.
  const int a = yv::test::makePoint(40, 40), b = yv::test::makePoint(60, 40),
            c = yv::test::makePoint(80, 40);
  setup().spline = yv::test::makeCurve({a, b, c});
  Load_Curve(setup().spline);
  Current.curve.rec.w[yv::curve::kKind] = kSplineKind;
  Current.curve.rec.w[yv::curve::kLayer] = 1;
  Put_Curve(setup().spline);
  yv::test::postMenuCommand(kZoomToFit);
  yv::test::runWhenIdle([] {
    yv::test::clickInDialog(kEditorItem);
    yv::test::postMenuCommand(kMovingParts);
    yv::test::runWhenIdle(rowsOfEachKind);
  });
}

TEST_F(AnimationRun, TheEditorStoresHiddenAndPlainRowsAndTakesASplinePath) {
  EXPECT_EXIT(run({"yorvane"}, startRows), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("rows")) << "the run did not come back from the editor";
  // -3 units hide the symbol for 3 units; the path is the spline itself.
  EXPECT_EQ(r.at("rows"), "-1003;-3;" + r.at("spline") + ";");
}

// The frames with one row along the fixture's path and one trail point at
// (side, side) of the symbol, given as the editor leaves them; Draw trails
// on, Put the symbols back off, and "no" to putting them back. Then `seen`
// reports what the frames left.
void runTrailFrames(int symbol, void (*seen)()) {
  static void (*after)() = nullptr;
  after = seen;
  Keyframe_Table = Animation_Keyframes{};
  Keyframe_Table.rowCount = 1;
  Keyframe_Table.rows[0].reference = setup().drawing.path;
  Keyframe_Table.trailCount = 1;
  Keyframe_Table.trails[0] = {1, 2, 1, {fx::kCubeSide, fx::kCubeSide, 0.0}};
  Write_Keyframes(symbol);
  Write_Trails(symbol);
  yv::test::postMenuCommand(kZoomToFit);
  yv::test::runWhenIdle([] {
    report("linesBefore", Drawing_Counts.inUse(yv::kLineClass));
    yv::test::clickInDialog(kPutBackItem);
    yv::test::clickInDialog(kTrailsItem);
    yv::test::clickInDialog(kDlgOkId);
    yv::test::clickInDialog(yv::prompt_form::kNo);  // put the symbols back: no
    yv::test::postMenuCommand(kMovingParts);
    yv::test::runWhenIdle([] {
      after();
      leave();
    });
  });
}

// The frames on screen with a trail: a text symbol where the fixture's
// cube stands.
void startTrail() {
  int symbol = 0;
  Store_Symbol_Record(symbol, "A", fx::kSymbolAt[0], fx::kSymbolAt[1], 0, 1.0, fx::kCubeSide, 0.0,
                      0, 0, 0, -1, 1, -1, 0);
  Load_Symbol(symbol);
  Current.symbol.rec.w[yv::symbol::kLayer] = 1;
  Put_Symbol(symbol);
  setup().drawing.symbol = symbol;
  setup().drawing.path = fx::buildPath();
  Load_Curve(setup().drawing.path);
  Current.curve.rec.w[yv::curve::kLayer] = 1;
  Put_Curve(setup().drawing.path);
  // The desktop road's drawing: this one before its keyframes.
  if (std::getenv("YV_UPDATE_REFERENCES") != nullptr)
    frametest::saveIntoNewStore(std::string(YV_SOURCE_DIR) + "/desktop/tests/data/ANIMATION.DTA",
                                "ANIMATION");
  runTrailFrames(symbol, [] {
    report("symbolAfter", symbolAt());
    report("linesAfter", Drawing_Counts.inUse(yv::kLineClass));
    report("picture", yv::test::drawingWindowDifference(reference("animation_trail.png")));
  });
}

TEST_F(AnimationRun, TheFramesOnScreenMoveTheSymbolAlongThePathWithItsTrail) {
  EXPECT_EXIT(run({"yorvane"}, startTrail), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("picture")) << "the run did not come back from the frames";
  // The path's shape from where the symbol stands: its last point less
  // its first, added to the symbol's start.
  EXPECT_EQ(r.at("symbolAfter"), "80,60");
  // Five frames: a trail line joins each frame's trail point to the last.
  EXPECT_EQ(std::stoi(r.at("linesAfter")) - std::stoi(r.at("linesBefore")), 4);
  EXPECT_EQ(r.at("picture"), "");
}

// The same frames with the cube's reference symbol, its trail point on a
// corner of the cube: the frames' reads of the cube share that corner with
// the trail lines drawn meanwhile, and the run must come back.
void startCornerTrail() {
  setup().drawing = fx::buildAnimationDrawing(setup().work);
  runTrailFrames(setup().drawing.symbol,
                 [] { report("linesAfter", Drawing_Counts.inUse(yv::kLineClass)); });
}

TEST_F(AnimationRun, ATrailOnACornerOfTheReferencedDrawingEndsItsFrames) {
  EXPECT_EXIT(run({"yorvane"}, startCornerTrail), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("linesAfter")) << "the run did not come back from the frames";
  EXPECT_EQ(std::stoi(r.at("linesAfter")) - std::stoi(r.at("linesBefore")), 4);
}

// The installation's viewer: the built one, called by a script of the
// same name that keeps, in the test's folder, the arguments it was given
// and how it ended; the viewer runs in its own folder, where it leaves its
// log.
class AnimationReplay : public AnimationRun {
 protected:
  void SetUp() override {
    AnimationRun::SetUp();
    setup().replay = true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) savedRuntime_ = runtime;
    const std::string runtime = root() + "/xdg";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("YV_HEADLESS", "1", 1);
    fs::create_directories(viewerFolder());
    for (const auto& entry : fs::directory_iterator(built())) {
      const fs::path name = entry.path().filename();
      if (name == "log.txt" || name.extension() == ".xml" || name == "vuzo3d") continue;
      fs::create_symlink(entry.path(), viewerFolder() + "/" + name.string());
    }
    const std::string d = setup().folder;
    std::ofstream(viewerFolder() + "/vuzo3d")
        << "#!/bin/sh\n"
        << "d='" << d << "'\n"
        << "printf '%s\\n' \"$@\" > \"$d/viewer.args\"\n"
        << "'" << (built() / "vuzo3d.exe").string() << "' \"$@\" > \"$d/viewer.out\" 2>&1\n"
        << "echo $? > \"$d/viewer.part\"\n"
        << "mv \"$d/viewer.part\" \"$d/viewer.exit\"\n";
    fs::permissions(viewerFolder() + "/vuzo3d", fs::perms::owner_all);
  }
  void TearDown() override {
    if (savedRuntime_.empty())
      ::unsetenv("XDG_RUNTIME_DIR");
    else
      ::setenv("XDG_RUNTIME_DIR", savedRuntime_.c_str(), 1);
    AnimationRun::TearDown();
  }
  static fs::path built() { return fs::path(YV_INSTALL_DIR) / "vuzo3d_c"; }
  std::string viewerFolder() const { return installFile("vuzo3d_c"); }
  // The built viewer on one file with the model dump on; its exit code.
  int viewOne(const std::string& config, const std::string& model) const {
    const std::string command = "cd '" + viewerFolder() + "' && '" +
                                (built() / "vuzo3d.exe").string() + "' '-c=" + config + "' '" +
                                model + "' > /dev/null 2>&1";
    return std::system(command.c_str());
  }

 private:
  std::string savedRuntime_;
};

TEST_F(AnimationReplay, TheViewerPlaysTheListAndReadsEveryFrame) {
  EXPECT_EXIT(run({"yorvane"}, start), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("symbolAfter")) << "the run did not write the list";
  const std::string d = setup().folder;
  const std::string list = setup().work + "/ANIRFS/ANIRS.KYM";
  // The list path, blanks and all, is the last word the viewer was given.
  const std::string args = read(d + "/viewer.args");
  ASSERT_FALSE(args.empty()) << "the viewer was not started";
  EXPECT_EQ(args.substr(0, 3), "-c=") << args;
  EXPECT_EQ(args.substr(args.rfind('\n', args.size() - 2) + 1), list + "\n");
  EXPECT_EQ(read(d + "/viewer.exit"), "0\n") << read(d + "/viewer.out");
  const std::string log = read(viewerFolder() + "/log.txt");
  EXPECT_EQ(log.find("fail"), std::string::npos) << log;
  // Each frame as the viewer reads it: the cube moved along the path.
  const std::string config = d + "/VUZO3D.INI";
  std::ofstream(config) << "[MODEL0]\ntraceInfo=1\n";
  std::string first;
  for (int f = 1; f <= 5; ++f) {
    const std::string frame = setup().work + "/ANIRFS/ANIRS00" + std::to_string(f);
    EXPECT_EQ(viewOne(config, frame + ".Y3B"), 0) << f;
    // The dump lies beside the file or in the viewer's folder.
    std::string dump = read(frame + ".xml");
    if (dump.empty()) dump = read(viewerFolder() + "/ANIRS00" + std::to_string(f) + ".xml");
    ASSERT_FALSE(dump.empty()) << "no dump of frame " << f;
    std::ofstream(d + "/dump.xml") << dump;
    EXPECT_EQ(goldenDifference(d + "/dump.xml", "animation_frame" + std::to_string(f) + ".xml"), "")
        << f;
    if (f == 1) first = dump;
    if (f > 1) { EXPECT_NE(dump, first) << "frame " << f << " shows the cube where frame 1 does"; }
  }
}

}  // namespace
