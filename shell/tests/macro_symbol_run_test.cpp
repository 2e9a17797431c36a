// Options > Macro Symbols > Execute Macro Symbol File in the running
// program, headless, every step a menu choice, a click or a typed answer:
// the file prompt answered with the flange (data/flange.msy: a disc of the
// diameter asked within 20 to 100, its bore, four bolt holes placed in a
// loop of a counter and a backward jump, the diameter written under it), a
// click for the location, the angle typed as 30 and the diameter as
// "40+2*5", No to the repeat question, the next location refused with the
// right button and the file prompt with Escape. The store holds the circles
// and the text where the file puts them; after View > Zoom to Fit the
// drawing area matches its reference picture and the SVG of its redraw;
// one Edit > Undo takes the whole placing away.
//
// The variables around it: Options > Define Variables defines SPAN before
// the flange is placed; Inquire > Variable afterwards lists SPAN but none of
// the flange's own variables and writes VARIABLE.YVA, and the next start of
// the program in the same work folder reads it back: a variable defined by
// the expression SPAN*2 there is listed as 25.
//
// Each run ends the process, so it runs in a death test; what it saw goes
// to a report file. YV_UPDATE_REFERENCES=1 writes the references anew.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/svg_check.h"

namespace {

namespace fs = std::filesystem;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExecuteMacroSymbolFile = 566, kDefineVariables = 555, kInquireVariable = 704;
constexpr int kEditUndo = 186, kExitCommand = 185, kZoomToFit = 534;
constexpr int kRightButton = 2;
// Where the flange is placed, in client pixels of the drawing window.
constexpr int kLocation[2] = {200, 150};
constexpr const char* kFlangeFile = "FLANGE.MSY";
constexpr const char* kAngle = "30";
constexpr const char* kDiameter = "40+2*5";

std::string reference(const std::string& name) { return std::string(YV_TEST_DATA) + "/" + name; }

// ---- what the store holds, relative to the location

struct Location {
  double x = 0, y = 0;
};
Location& location() {
  static Location l;
  return l;
}

std::string hundredths(double v) {
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", std::fabs(v) < 0.005 ? 0.0 : v);
  return text;
}

int liveCircles() {
  int count = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
    Load_Circle(n);
    count += Current.circle.rec.w[yv::circle::kCentre] > 0 ? 1 : 0;
  }
  return count;
}

// "x,y,z,r;" of each live circle's centre from the location, and its radius.
std::string circles() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
    Load_Circle(n);
    if (Current.circle.rec.w[yv::circle::kCentre] <= 0) continue;
    double ratio, cx, cy, cz, sx, sy, sz, r;
    Get_Circle_Ends_Xyz(n, ratio, cx, cy, cz, sx, sy, sz, r);
    text += hundredths(cx - location().x) + "," + hundredths(cy - location().y) + "," +
            hundredths(cz) + "," + hundredths(r) + ";";
  }
  return text;
}

// "text@x,y h<height> <direction in degrees>;" of each live text symbol.
std::string texts() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    const auto& r = Current.symbol.rec;
    if (r.w[yv::symbol::kCode] == 0) continue;
    double c = 1, s = 0;
    if (r.w[yv::symbol::kDirection] != 0) Unpack_Scale_Pair(r.w[yv::symbol::kDirection], c, s);
    const double degrees = std::atan2(s, c) * 180.0 / 3.141592653589793;
    text += yv::symbolText(n) + "@" + hundredths(r.dbl(yv::symbol::kPosition) - location().x) +
            "," + hundredths(r.dbl(yv::symbol::kPosition + 2) - location().y) + " h" +
            hundredths(r.dbl(yv::symbol::kHeight)) + " " + hundredths(degrees) + ";";
  }
  return text;
}

void reportStore(const std::string& when) {
  report(when + ".circles", circles());
  report(when + ".texts", texts());
}

// ---- the run's steps, each taken once its condition holds; one that never
// comes reports what the user was shown and leaves

template <class Lines>
std::string joined(const Lines& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "|";
  return text;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void noteWhatWasShown(const std::string& step) {
  report("stuck", step);
  report("stuck.textWindow", joined(yv::textWindowLines()));
  report("stuck.messages", joined(yv::shownMessageLines()));
  report("stuck.answersLeft", yv::test::dialogStepsLeft());
  report("stuck.waitingForPoint", Input_State.waitingForLocator);
}

struct Step {
  const char* name;
  bool (*ready)();
  void (*act)();
};

struct Step_Run {
  const Step* steps = nullptr;
  int count = 0, next = 0, polls = 0;
};
Step_Run& stepRun() {
  static Step_Run run;
  return run;
}

void pollStep() {
  constexpr unsigned kPoll = 100;
  constexpr int kPolls = 150;
  Step_Run& r = stepRun();
  if (r.next >= r.count) return;
  const Step& step = r.steps[r.next];
  if (step.ready()) {
    ++r.next;
    r.polls = 0;
    yv::test::runWhenIdle([] {
      Step_Run& s = stepRun();
      s.steps[s.next - 1].act();
      yv::test::runLater(100, pollStep);
    });
  } else if (++r.polls > kPolls) {
    noteWhatWasShown(step.name);
    leave();
  } else {
    yv::test::runLater(kPoll, pollStep);
  }
}

template <int N>
void runSteps(const Step (&steps)[N]) {
  stepRun() = {steps, N, 0, 0};
  yv::test::runWhenIdle([] { yv::test::runLater(100, pollStep); });
}

bool always() { return true; }
bool answered() { return yv::test::dialogStepsLeft() == 0; }
bool pointerWaits() { return Input_State.waitingForLocator != 0 && answered(); }
bool idle() { return Input_State.waitingForLocator == 0 && answered(); }
bool placedAndAskedAgain() { return pointerWaits() && liveCircles() > 0; }
bool undone() { return idle() && liveCircles() == 0; }

// The message windows' lines shown from a mark on.
std::size_t& shownMark() {
  static std::size_t mark = 0;
  return mark;
}
void markShown() { shownMark() = yv::shownMessageLines().size(); }
bool listedAndIdle() { return idle() && yv::shownMessageLines().size() > shownMark(); }
std::string linesSinceMark() {
  const auto& all = yv::shownMessageLines();
  const std::size_t from = std::min(shownMark(), all.size());
  return joined(std::vector<std::string>(all.begin() + static_cast<long>(from), all.end()));
}

// ---- the flange placed

void chooseTheFile() {
  yv::test::answerInDialog(kFlangeFile);
  yv::test::postMenuCommand(kExecuteMacroSymbolFile);
}

// The location clicked; then the angle, the diameter and No to the
// repeat question, typed and clicked as the questions come.
void clickTheLocation() {
  frametest::clientToModel(kLocation[0], kLocation[1], location().x, location().y);
  yv::test::answerInDialog(kAngle);
  yv::test::answerInDialog(kDiameter);
  yv::test::clickInDialog(yv::prompt_form::kNo);
  yv::test::clickInDrawingWindow(kLocation[0], kLocation[1]);
}

// A fresh placement asks for its location: the right button refuses it,
// and Escape the file prompt that follows.
void refuseTheNextPlacing() {
  reportStore("placed");
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  yv::test::clickInDrawingWindow(5, 5, kRightButton);
}

void zoomToTheFlange() {
  reportStore("ended");
  yv::test::postMenuCommand(kZoomToFit);
}

void pictureThenUndo() {
  report("placedPicture", yv::test::drawingWindowDifference(reference("macro_symbol_flange.png")));
  report("placedSvg", frametest::svgAgainstScreen("macro_symbol_flange.svg"));
  yv::test::postMenuCommand(kEditUndo);
}

void afterUndo() {
  reportStore("undone");
  report("reached", "end");
  leave();
}

void flangeThenUndo() {
  static constexpr Step kSteps[] = {
      {"the file prompt", always, chooseTheFile},
      {"the location", pointerWaits, clickTheLocation},
      {"the next location", placedAndAskedAgain, refuseTheNextPlacing},
      {"the command's end", idle, zoomToTheFlange},
      {"the zoom", idle, pictureThenUndo},
      {"the undo", undone, afterUndo},
  };
  runSteps(kSteps);
}

// ---- the variables: SPAN defined, the flange placed, the listing

// Options > Define Variables: the name, the value, a blank name to end.
void defineVariable(const char* name, const char* value) {
  yv::test::answerInDialog(name);
  yv::test::answerInDialog(value);
  yv::test::answerInDialog("");
  yv::test::postMenuCommand(kDefineVariables);
}

void defineSpan() { defineVariable("SPAN", "12.5"); }

// Inquire > Variable: yes to the file, its name as offered, yes to making
// it.
void listVariablesToFile() {
  markShown();
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::postMenuCommand(kInquireVariable);
}

void noteListing() {
  report("listing", linesSinceMark());
  report("reached", "end");
  leave();
}

void variablesAroundTheFlange() {
  static constexpr Step kSteps[] = {
      {"Define Variables", always, defineSpan},
      {"the file prompt", idle, chooseTheFile},
      {"the location", pointerWaits, clickTheLocation},
      {"the next location", placedAndAskedAgain, refuseTheNextPlacing},
      {"Inquire > Variable", idle, listVariablesToFile},
      {"the listing", listedAndIdle, noteListing},
  };
  runSteps(kSteps);
}

// The next start: TWICE from SPAN read back, then Inquire > Variable
// without a file.
void variablesReadBack() {
  static constexpr Step kSteps[] = {
      {"Define Variables", always, [] { defineVariable("TWICE", "SPAN*2"); }},
      {"Inquire > Variable", idle,
       [] {
         markShown();
         yv::test::clickInDialog(yv::prompt_form::kNo);
         yv::test::postMenuCommand(kInquireVariable);
       }},
      {"the listing", listedAndIdle, noteListing},
  };
  runSteps(kSteps);
}

// ---- the test side

class MacroSymbolRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    fs::create_directories(work());
    fs::copy_file(reference("flange.msy"), work() + "/" + kFlangeFile);
  }
  std::map<std::string, std::string> ran(void (*script)()) {
    EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
    auto r = reported();
    if (r.count("stuck"))
      ADD_FAILURE() << "no " << r["stuck"] << " came; " << r["stuck.answersLeft"]
                    << " answers left, waiting for a point: " << r["stuck.waitingForPoint"]
                    << "\nthe text window: " << r["stuck.textWindow"]
                    << "\nthe message windows: " << r["stuck.messages"];
    return r;
  }
  // The value record after the name record of the variable in
  // VARIABLE.YVA, read back as a real and written with %g.
  static std::string writtenValue(const std::string& file, const std::string& name) {
    std::istringstream in(file);
    for (std::string line; std::getline(in, line);) {
      line.erase(line.find_last_not_of(" \r") + 1);
      if (line != name) continue;
      std::string value;
      if (!std::getline(in, value)) return "(no value)";
      char text[48];
      std::snprintf(text, sizeof text, "%g", std::strtod(value.c_str(), nullptr));
      return text;
    }
    return "(not written)";
  }
  // The listing's line of the variable: its value as the line shows it.
  static std::string listedValue(const std::string& listing, const std::string& name) {
    const std::string key = " " + name;
    std::size_t at = 0;
    while ((at = listing.find(key, at)) != std::string::npos) {
      const std::size_t eq = listing.find('=', at);
      const std::size_t end = listing.find('|', at);
      if (eq != std::string::npos && eq < end &&
          listing.substr(at + 1, eq - at - 1).find_last_not_of(' ') + 1 == name.size()) {
        std::string value = listing.substr(eq + 1, end - eq - 1);
        value.erase(0, value.find_first_not_of(' '));
        value.erase(value.find_last_not_of(' ') + 1);
        return value;
      }
      at += key.size();
    }
    return "(not listed)";
  }
};

// The flange as the file puts it, the diameter 50 and the angle 30
// degrees, worked out by hand: the disc of radius 25 and the bore of
// radius 10 about the location; the holes of radius 2 on the bolt circle
// of radius 17.5 at 45 + 30 = 75 degrees and then every 90:
// 17.5 (cos 75, sin 75) = (4.53, 16.90), at 165 (-16.90, 4.53), at 255
// (-4.53, -16.90), at 345 (16.90, -4.53); the text 8 below the disc,
// (0, -33) turned by 30 degrees: (16.5, -28.58), 4 high along 30 degrees.
TEST_F(MacroSymbolRun, TheFlangeIsPlacedFromTheTypedDiameterAndOneUndoTakesItAway) {
  const auto r = ran(flangeThenUndo);
  ASSERT_TRUE(r.count("placed.circles")) << "the flange was not placed";
  EXPECT_EQ(r.at("placed.circles"),
            "0.00,0.00,0.00,25.00;"
            "0.00,0.00,0.00,10.00;"
            "4.53,16.90,0.00,2.00;"
            "-16.90,4.53,0.00,2.00;"
            "-4.53,-16.90,0.00,2.00;"
            "16.90,-4.53,0.00,2.00;");
  EXPECT_EQ(r.at("placed.texts"), "D=50@16.50,-28.58 h4.00 30.00;");
  EXPECT_EQ(r.at("placedPicture"), "");
  frametest::expectSvgOfRun(r, "placedSvg", "macro_symbol_flange.svg", 50);
  ASSERT_TRUE(r.count("ended.circles")) << "the command did not end";
  EXPECT_EQ(r.at("ended.circles"), r.at("placed.circles")) << "refusing the next placement";
  ASSERT_EQ(r.count("reached"), 1u) << "the undo did not end";
  EXPECT_EQ(r.at("undone.circles"), "");
  EXPECT_EQ(r.at("undone.texts"), "");
}

TEST_F(MacroSymbolRun, TheCallersVariablesAreListedWrittenAndReadAtTheNextStart) {
  auto r = ran(variablesAroundTheFlange);
  ASSERT_TRUE(r.count("placed.circles")) << "the flange was not placed";
  EXPECT_NE(r.at("placed.circles"), "");
  ASSERT_TRUE(r.count("listing")) << "Inquire > Variable listed nothing";
  const std::string listing = r.at("listing");
  EXPECT_EQ(listedValue(listing, "SPAN"), "12.5000") << listing;
  EXPECT_EQ(listedValue(listing, "PI"), "3.14159") << listing;
  for (const char* limit : {"LIM_MAXX", "LIM_MINX", "LIM_MAXY", "LIM_MINY", "LIM_MAXZ", "LIM_MINZ",
                            "LIM_SCAL", "LIM_SCUR", "LIM_TOLE", "LIM_RESO", "LIM_UCON"})
    EXPECT_NE(listedValue(listing, limit), "(not listed)") << limit << ": " << listing;
  // The flange's own variables went with its run.
  for (const char* own : {"D", "R", "K", "#0.1"})
    EXPECT_EQ(listedValue(listing, own), "(not listed)") << own << ": " << listing;
  const std::string file = read(work() + "/VARIABLE.YVA");
  EXPECT_EQ(writtenValue(file, "SPAN"), "12.5") << file;

  r = ran(variablesReadBack);
  ASSERT_TRUE(r.count("listing")) << "the second start listed nothing";
  EXPECT_EQ(listedValue(r.at("listing"), "SPAN"), "12.5000") << r.at("listing");
  EXPECT_EQ(listedValue(r.at("listing"), "TWICE"), "25.0000") << r.at("listing");
}

}  // namespace
