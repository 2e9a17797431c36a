// File > Open > Sub-Drawing of files that are no drawing store, or damaged
// ones, in the running program, headless, with a drawing open: a store the
// program's own writer made is cut short or has one word made wrong, and
// each such file is opened in turn. Every one gives one message that names
// the file; the open drawing keeps its entities and its names. Each run
// ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "base/text_window.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/store_file.h"
#include "files/drawing_entities.h"
#include "files/drawing_names.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOpenSubDrawing = 101, kSaveAsSubDrawing = 107, kExitCommand = 185;
constexpr int kRecordBytes = yv::store::kRecordBytes;
constexpr int kFirstChainRecord = yv::store::kNewStoreNextFree;

std::string& folder() {
  static std::string f;
  return f;
}
std::string goodStore() { return folder() + "/GOOD.DTA"; }

std::string namesText() {
  return std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view())) + "|" +
         std::string(yv::trimmedRight(Current_Drawing_Names.fileName.view())) + "|" +
         std::string(yv::trimmedRight(Current_Drawing_Names.storePath.view()));
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The first run: two lines saved into entry GROUND of a new store.
void drawAndSave() {
  yv::test::runWhenIdle([] {
    int st = 0;
    auto point = [&st](double x, double y) { return yv::drawing::newPointRecord(x, y, 0, st); };
    const int a = point(10, 10), b = point(40, 30), c = point(10, 40);
    yv::drawing::newLineRecord(a, b, 3, 1, st);
    yv::drawing::newLineRecord(a, c, 3, 1, st);
    report("drawn", frametest::liveLinesText());
    yv::test::answerInDialog(goodStore());
    yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
    yv::test::chooseInDialog(1);                    // the first free entry
    yv::test::answerInDialog("GROUND");
    yv::test::postMenuCommand(kSaveAsSubDrawing);
    frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                       [] { yv::test::runWhenIdle(leave); });
  });
}

// A damaged copy of the good store, and how File > Open meets it: a file
// whose header and index do not read as a store's is refused when it is
// named (the name is asked again, and the user gives up); a store whose
// entry cannot be read is refused after the entry was chosen, with one
// message that names the file and says what is wrong.
struct Damage {
  const char* file;
  bool entryAsked;
  const char* wrong = nullptr;  // what the one message of a chain says
};
constexpr const char* kPastTheEnd = "lies past the end of the file";
const Damage kDamages[] = {
    {"EMPTY.DTA", false},
    {"TEXT.DTA", false},
    {"SHORT.DTA", false},
    {"HEADER.DTA", false},
    {"INDEX.DTA", true, kPastTheEnd},
    {"FREE.DTA", false},
    {"ENTRIES.DTA", false},
    {"ROW.DTA", true, kPastTheEnd},
    {"LINK.DTA", true, kPastTheEnd},
    {"CUT.DTA", true, kPastTheEnd},
    {"COUNTS.DTA", true, "its records do not read as a drawing"},
};
constexpr const char* kUnreadable = "Record cannot be read";

std::string readAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void writeAll(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}
// Word w (1 to 128) of record r, big-endian as the store keeps it.
void putWord(std::string& bytes, int r, int w, std::int32_t value) {
  const std::size_t at = static_cast<std::size_t>(r - 1) * kRecordBytes + 4u * (w - 1);
  const auto u = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(u >> (24 - 8 * i));
}

void makeDamagedStores() {
  const std::string good = readAll(goodStore());
  ASSERT_GT(good.size(), static_cast<std::size_t>(kFirstChainRecord * kRecordBytes));
  auto copy = [&](const char* name, std::string bytes) { writeAll(folder() + "/" + name, bytes); };
  copy("EMPTY.DTA", "");
  copy("TEXT.DTA", "These are notes about a house, not a drawing.\nSecond line.\n");
  copy("SHORT.DTA", good.substr(0, 100));
  copy("HEADER.DTA", good.substr(0, kRecordBytes));
  copy("INDEX.DTA", good.substr(0, (kFirstChainRecord - 1) * kRecordBytes));
  std::string b = good;
  putWord(b, 1, yv::store::kHdrNextFree, -7);
  copy("FREE.DTA", b);
  b = good;
  putWord(b, 1, yv::store::kHdrHighestEntry, 100000);
  copy("ENTRIES.DTA", b);
  b = good;
  putWord(b, 1, 1, 0x7fff0000);  // entry 1's chain starts past the end
  copy("ROW.DTA", b);
  b = good;
  putWord(b, kFirstChainRecord, yv::store::kLinkWord, 0x7fff0000);
  copy("LINK.DTA", b);
  copy("CUT.DTA", good.substr(0, kFirstChainRecord * kRecordBytes + 100));  // in its second record
  b = good;
  putWord(b, kFirstChainRecord, 3, 0x7fffffff);  // the line count
  copy("COUNTS.DTA", b);
}

// The good store opened: the drawing that stays open.
std::size_t g_case = 0;
std::size_t g_linesBefore = 0;

void openNext();

void reportCase() {
  const Damage& d = kDamages[g_case];
  const std::string key = d.file;
  report(key + ".lines", frametest::liveLinesText());
  report(key + ".names", namesText());
  const auto& shown = yv::textWindowLines();
  std::string said, named;
  int naming = 0, unreadables = 0;
  for (std::size_t i = g_linesBefore; i < shown.size(); ++i) {
    said += shown[i] + "|";
    if (shown[i].find(d.file) != std::string::npos) {
      ++naming;
      named = shown[i];
    }
    if (shown[i].find(kUnreadable) != std::string::npos) ++unreadables;
  }
  report(key + ".said", said);
  report(key + ".naming", naming);
  report(key + ".unreadables", unreadables);
  report(key + ".named", named);
  ++g_case;
  yv::test::runWhenIdle(openNext);
}

void openNext() {
  if (g_case >= std::size(kDamages)) {
    leave();
    return;
  }
  const Damage& d = kDamages[g_case];
  g_linesBefore = yv::textWindowLines().size();
  yv::test::clickInDialog(yv::prompt_form::kOk);  // add to the drawing: yes
  yv::test::answerInDialog(folder() + "/" + d.file);
  if (d.entryAsked)
    yv::test::chooseInDialog(1);
  else
    yv::test::clickInDialog(yv::prompt_form::kCancel);  // the name asked again: give up
  yv::test::postMenuCommand(kOpenSubDrawing);
  frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                     [] { yv::test::runWhenIdle(reportCase); });
}

void openGoodThenDamaged() {
  yv::test::runWhenIdle([] {
    yv::test::answerInDialog(goodStore());
    yv::test::chooseInDialog(1);
    yv::test::postMenuCommand(kOpenSubDrawing);
    frametest::runWhen([] { return Drawing_Counts.inUse(yv::kLineClass) == 2; },
                       [] {
                         yv::test::runWhenIdle([] {
                           report("opened.lines", frametest::liveLinesText());
                           report("opened.names", namesText());
                           openNext();
                         });
                       });
  });
}

class DamagedStoreOpen : public frametest::ProgramRunBase {};

TEST_F(DamagedStoreOpen, EachGivesOneMessageNamingItAndTheOpenDrawingStays) {
  folder() = root();
  EXPECT_EXIT(run({"yorvane"}, drawAndSave), ExitedWithCode(0), "");
  ASSERT_TRUE(std::filesystem::exists(goodStore()));
  makeDamagedStores();
  EXPECT_EXIT(run({"yorvane"}, openGoodThenDamaged), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("opened.lines")) << "the run did not open the good store";
  const std::string lines = r.at("opened.lines"), names = r.at("opened.names");
  EXPECT_NE(lines, "");
  EXPECT_EQ(names.substr(0, 7), "GROUND|");
  for (const Damage& d : kDamages) {
    const std::string key = d.file;
    SCOPED_TRACE(key);
    ASSERT_TRUE(r.count(key + ".lines")) << "the run did not come back from the open";
    EXPECT_EQ(r.at(key + ".lines"), lines) << r.at(key + ".said");
    EXPECT_EQ(r.at(key + ".names"), names);
    EXPECT_EQ(r.at(key + ".naming"), "1") << r.at(key + ".said");
    if (d.wrong == nullptr) continue;
    // A chain that cannot be read: one message, which names the file and
    // the fault; the reader's own findings are not the user's to read.
    EXPECT_EQ(r.at(key + ".unreadables"), "1") << r.at(key + ".said");
    const std::string line = r.at(key + ".named");
    EXPECT_NE(line.find(d.wrong), std::string::npos) << line;
    EXPECT_EQ(r.at(key + ".said").find("Status:"), std::string::npos) << r.at(key + ".said");
  }
}

// A store named on the command line opens as the program starts: the user
// picks its drawing. A damaged one leaves the new drawing empty and
// unnamed, with a message naming the file.
void reportStart() {
  report("start.lines", frametest::liveLinesText());
  report("start.names", namesText());
  std::string said;
  for (const std::string& line : yv::textWindowLines()) said += line + "/";
  report("start.said", said);
  leave();
}

TEST_F(DamagedStoreOpen, AStoreNamedOnTheCommandLineOpensOnlyWhenItReadsWhole) {
  folder() = root();
  EXPECT_EXIT(run({"yorvane"}, drawAndSave), ExitedWithCode(0), "");
  ASSERT_TRUE(std::filesystem::exists(goodStore()));
  makeDamagedStores();
  const std::string drawn = reported().at("drawn");
  const struct {
    const char* file;
    bool asked;  // the store reads as one: its drawing is asked for
  } cases[] = {{"GOOD.DTA", true},   {"ROW.DTA", true},   {"LINK.DTA", true},  {"CUT.DTA", true},
               {"COUNTS.DTA", true}, {"TEXT.DTA", false}, {"EMPTY.DTA", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::filesystem::remove(frametest::reportFile());
    const std::string file = folder() + "/" + c.file;
    const bool asked = c.asked;
    EXPECT_EXIT(
        {
          if (asked) yv::test::chooseInDialog(1);
          run({"yorvane", file}, reportStart);
        },
        ExitedWithCode(0), "");
    const auto r = reported();
    ASSERT_TRUE(r.count("start.lines")) << "the run did not reach the command loop";
    const std::string said = r.at("start.said");
    if (std::string(c.file) == "GOOD.DTA") {
      EXPECT_EQ(r.at("start.lines"), drawn);
      EXPECT_EQ(r.at("start.names").substr(0, 7), "GROUND|");
      continue;
    }
    EXPECT_EQ(r.at("start.lines"), "") << said;
    EXPECT_EQ(r.at("start.names").find(c.file), std::string::npos) << r.at("start.names");
    EXPECT_NE(said.find(c.file), std::string::npos) << said;
  }
}

}  // namespace
