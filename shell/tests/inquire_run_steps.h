#pragma once
// The steps the Inquire menu's runs share (shell/tests/program_run.h): the
// run's drawing built, saved by File > Save As > Sub-Drawing into a new
// store, cleared and opened again from the File menu; clicks at model
// positions; steps taken once the program is ready for them; and what the
// message windows showed from a mark on. The test side compares what a run
// saw with reference texts that YV_UPDATE_REFERENCES=1 writes anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "graphics/tests/golden_images.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/export_fixture_whole_drawing.h"
#include "shell/tests/model_point.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace frametest::inquire {

inline constexpr int kOpenSubDrawing = 101, kExitCommand = 185;
inline constexpr int kRightButton = 2, kMiddleButton = 3;

// The drawing a run asks about: how it is built and saved, and how many
// lines it has, by which the run knows it was opened again.
struct Run_Drawing {
  const char* storeFile;
  const char* entryName;
  void (*build)();
  int lines;
};

inline const Run_Drawing*& runDrawing() {
  static const Run_Drawing* drawing = nullptr;
  return drawing;
}
inline std::string& folder() {
  static std::string f;
  return f;
}
inline std::string store() { return folder() + "/" + runDrawing()->storeFile; }
inline std::string reference(const std::string& name) {
  return std::string(YV_TEST_DATA) + "/" + name;
}

inline int liveLines() {
  int count = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int a = 0, b = 0;
    Get_Line_Points(n, a, b);
    count += a > 0 ? 1 : 0;
  }
  return count;
}
inline bool noStepsLeft() { return yv::test::dialogStepsLeft() == 0; }

inline void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

inline void clientOf(Model_Point p, int& cx, int& cy) {
  frametest::modelToClient(p.x, p.y, cx, cy);
}
inline void clickAt(Model_Point p, int button = 1) {
  int cx = 0, cy = 0;
  clientOf(p, cx, cy);
  yv::test::clickInDrawingWindow(cx, cy, button);
}
// The model position under the client pixel nearest to p: where a click
// at p lands.
inline Model_Point clickedAt(Model_Point p) {
  int cx = 0, cy = 0;
  clientOf(p, cx, cy);
  Model_Point at{};
  frametest::clientToModel(cx, cy, at.x, at.y);
  return at;
}
// A right click away from the drawing ends a pick loop.
inline void endPicks() { yv::test::clickInDrawingWindow(5, 5, kRightButton); }

template <class Lines>
std::string joined(const Lines& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "|";
  return text;
}

// The next dialog's texts as the user reads them, into the report.
inline void noteDialog(const std::string& key) {
  yv::test::lookAtDialog([key](int row) { report(key, joined(yv::test::textsShown(row))); });
}

// ---- the run's start: the drawing saved, cleared and opened again

inline void (*&afterOpening())() {
  static void (*step)() = nullptr;
  return step;
}

inline void saveAndOpenDrawing() {
  yv::test::runWhenIdle([] {
    runDrawing()->build();
    report("saved", frametest::saveAsSubDrawingOfNewStore(store(), runDrawing()->entryName));
    Clear_Drawing(yv::clear::kFull);
    yv::test::answerInDialog(store());
    yv::test::chooseInDialog(1);  // its one drawing
    yv::test::postMenuCommand(kOpenSubDrawing);
    frametest::runWhen([] { return liveLines() == runDrawing()->lines; },
                       [] {
                         report("opened", liveLines());
                         yv::test::runWhenIdle(afterOpening());
                       });
  });
}

// What the user was last shown, for a run that went another way than the
// test expects: the text window's lines and the message windows' lines.
inline void noteWhatWasShown(const std::string& key) {
  report(key + ".textWindow", joined(yv::textWindowLines()));
  report(key + ".messages", joined(yv::shownMessageLines()));
  report(key + ".answersLeft", yv::test::dialogStepsLeft());
}

// The step once the condition holds, the program then idle; when it does
// not hold within the limit, what was shown is reported and the run ends.
inline void whenReady(bool (*condition)(), void (*step)()) {
  constexpr unsigned kPoll = 100;
  constexpr int kPolls = 200;
  static bool (*ready)() = nullptr;
  static void (*next)() = nullptr;
  static int polls = 0;
  ready = condition;
  next = step;
  polls = 0;
  static void (*poll)() = [] {
    if (ready()) {
      yv::test::runWhenIdle(next);
    } else if (++polls > kPolls) {
      noteWhatWasShown("stuck");
      leave();
    } else {
      yv::test::runLater(kPoll, poll);
    }
  };
  yv::test::runLater(kPoll, poll);
}

// Once the dialogs' answers are used up.
inline void whenAnswered(void (*step)()) { whenReady(noStepsLeft, step); }

// The message windows' lines shown from a mark on: a show-and-wait window
// shows its lines and goes on at once when no user can answer it.
inline std::size_t& shownMark() {
  static std::size_t mark = 0;
  return mark;
}
inline void markShown() { shownMark() = yv::shownMessageLines().size(); }
inline bool shownSinceMark() { return yv::shownMessageLines().size() > shownMark(); }
inline std::string linesSinceMark() {
  const auto& all = yv::shownMessageLines();
  const std::size_t from = std::min(shownMark(), all.size());
  return joined(std::vector<std::string>(all.begin() + static_cast<long>(from), all.end()));
}
inline void whenShown(void (*step)()) { whenReady(shownSinceMark, step); }

inline void ended() {
  report("ended", "yes");
  leave();
}

// ---- the test side

class InquireRunBase : public frametest::ProgramRunBase {
 protected:
  explicit InquireRunBase(const Run_Drawing& drawing) : drawing_(drawing) {}
  void SetUp() override {
    ProgramRunBase::SetUp();
    folder() = work();
    runDrawing() = &drawing_;
  }
  std::map<std::string, std::string> ran(void (*step)()) {
    afterOpening() = step;
    EXPECT_EXIT(run({"yorvane"}, saveAndOpenDrawing), ::testing::ExitedWithCode(0), "");
    auto r = reported();
    EXPECT_EQ(r["saved"], "0") << "the drawing was not saved";
    EXPECT_EQ(r["opened"], std::to_string(drawing_.lines)) << "the drawing was not opened";
    if (r.count("stuck.answersLeft"))
      ADD_FAILURE() << r["stuck.answersLeft"]
                    << " answers were not taken; the text window: " << r["stuck.textWindow"]
                    << "\nthe message windows: " << r["stuck.messages"];
    return r;
  }
  // The text against its reference file (lines joined by | become lines):
  // empty when they match, else what was seen.
  static std::string differenceFrom(const std::string& name, std::string text) {
    for (char& c : text)
      if (c == '|') c = '\n';
    const std::string file = reference(name);
    if (devicetest::updating()) std::ofstream(file, std::ios::binary) << text;
    return text == read(file) ? "" : text.empty() ? "(nothing)" : text;
  }
  // A file the run wrote in the work folder against its reference.
  std::string fileDifference(const std::string& written, const std::string& name) {
    const std::string text = read(work() + "/" + written);
    const std::string file = reference(name);
    if (devicetest::updating()) std::ofstream(file, std::ios::binary) << text;
    return text == read(file) ? "" : text.empty() ? "(empty or missing)" : text;
  }
  static std::vector<double> numbers(const std::string& csv) {
    std::vector<double> v;
    std::size_t at = 0;
    while (at < csv.size()) {
      const std::size_t comma = csv.find(',', at);
      v.push_back(std::stod(csv.substr(at, comma - at)));
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
    return v;
  }

 private:
  const Run_Drawing& drawing_;
};

}  // namespace frametest::inquire
