// File > Save As > Sub-Drawing into a new drawing store, in the running
// program, headless: the store's thumbnail file is made beside it with its
// index block and the entry's picture in its slot. Save Overwrite then
// writes the picture again over the entry's old chain of blocks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "console/prompt_form.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSaveAsSubDrawing = 107, kSaveOverwrite = 112, kLineAdd = 283, kExitCommand = 185;
constexpr int kRightButton = 2;

std::string& folder() {
  static std::string f;
  return f;
}
std::string store() { return folder() + "/PLANS.DTA"; }
std::string thumbnails() { return folder() + "/PLANS.TTA"; }

// The thumbnail file's size and its index words 2, 3 and 128.
std::string thumbnailFileText() {
  std::ifstream in(thumbnails(), std::ios::binary);
  if (!in) return "missing";
  const std::vector<char> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string text = std::to_string(b.size()) + ":";
  for (int w : {2, 3, 128}) {
    std::int32_t v = 0;
    if (b.size() >= 512) std::memcpy(&v, b.data() + (w - 1) * 4, 4);
    text += std::to_string(v) + ",";
  }
  return text;
}

// A picture of entry 1 one block long: index word 2 names block 1, the
// highest block.
void putFirstPicture() {
  std::vector<char> b(1024, 0);
  const std::int32_t one = 1;
  std::memcpy(b.data() + 4, &one, 4);
  std::memcpy(b.data() + 127 * 4, &one, 4);
  b[512] = 'I';
  std::ofstream(thumbnails(), std::ios::binary).write(b.data(), 1024);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::postMenuCommand(kExitCommand);
}

void saveAs() {
  yv::test::answerInDialog(store());
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog("GROUND");
  yv::test::postMenuCommand(kSaveAsSubDrawing);
}

void afterWhenDone(void (*next)()) {
  static void (*after)() = nullptr;
  after = next;
  frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                     [] { yv::test::runWhenIdle(after); });
}

void afterSecond() {
  report("second", thumbnailFileText());
  leave();
}

void afterFirst() {
  report("first", thumbnailFileText());
  // Save Overwrite writes the same entry into the existing files.
  putFirstPicture();
  yv::test::clickInDialog(yv::prompt_form::kOk);  // save under this name: yes
  yv::test::postMenuCommand(kSaveOverwrite);
  afterWhenDone(afterSecond);
}

void drawAndSave() {
  yv::test::runWhenIdle([] {
    yv::test::postMenuCommand(kLineAdd);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(60, 60);
      yv::test::clickInDrawingWindow(220, 60);
      yv::test::clickInDrawingWindow(300, 200, kRightButton);
      yv::test::clickInDrawingWindow(300, 200, kRightButton);
      yv::test::runWhenIdle([] {
        saveAs();
        afterWhenDone(afterFirst);
      });
    });
  });
}

class ThumbnailsRun : public frametest::ProgramRunBase {};

TEST_F(ThumbnailsRun, SavingIntoAStoreKeepsItsThumbnailIndex) {
  folder() = root();
  EXPECT_EXIT(run({"yorvane"}, drawAndSave), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("first")) << "the run did not come back from the save";
  // The entry's picture fills blocks 1 to the highest, which ends the file.
  int size = 0, slot1 = -1, slot2 = -1, highest = 0;
  ASSERT_EQ(std::sscanf(r.at("first").c_str(), "%d:%d,%d,%d,", &size, &slot1, &slot2, &highest), 4)
      << r.at("first");
  EXPECT_EQ(slot1, 1);
  EXPECT_EQ(slot2, 0);
  EXPECT_GT(highest, 1);
  EXPECT_EQ(size, 512 * (highest + 1));
  ASSERT_TRUE(r.count("second")) << "the run did not come back from the second save";
  // Written again, the picture takes its old block 1 and grows at the end
  // to the same length: the file and its index come out as before.
  EXPECT_EQ(r.at("second"), r.at("first"));
}

}  // namespace
