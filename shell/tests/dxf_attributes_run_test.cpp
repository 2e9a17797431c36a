// File > Open > DXF of a drawing with block attributes and the program's
// own extended data, in the running program, headless: the import offers
// its attribute control file under a name made from the drawing's, the
// user types where it goes, and the ATTRIBs of each insert come back as
// attribute records of its reference symbol (a repeated tag numbered), the
// extended data as records of its line and circle. Cancelled, the file
// gets a temporary name and the records are made all the same. Each run
// ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/attribute_control_file.h"
#include "attributes/nga.h"
#include "attributes/session_flags.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/text_case.h"
#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_text.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace fs = std::filesystem;

constexpr int kOpenDxf = 103, kExitCommand = 185;
constexpr int kPointKind = 1, kLineKind = 2, kCircleKind = 4, kSymbolKind = 5;
constexpr const char* kFixture = "attributes_ac1015.dxf";

std::string& folder() {
  static std::string f;
  return f;
}
std::string drawingFile() { return folder() + "/SITEATTR_2027.DXF"; }
std::string controlFile() { return folder() + "/SITEATTR.YVA"; }

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The records of one entity as "NAME=value" in code order.
std::string recordsOf(int kind, int number) {
  std::vector<int> codes;
  int count = 0;
  List_NGA_Codes(kind, number, codes, count);
  std::string out;
  for (int i = 0; i < count; ++i) {
    const int code = codes[static_cast<std::size_t>(i)];
    NGA_Attribute_Name(1, code);
    std::string value(256, ' ');
    int length = 0;
    Get_NGA(kind, number, code, value, length);
    out += yv::usedText(Attribute_Definition_State.name.str()) + "=" +
           yv::usedText(value.substr(0, static_cast<std::size_t>(std::max(length, 0)))) + ";";
  }
  return out;
}

// The records of every entity of the class that has any, one "|" each.
std::string recordsOfClass(int kind, int cls) {
  std::string out;
  for (int n = 1; n <= Drawing_Counts.highest(cls); ++n) {
    const std::string r = recordsOf(kind, n);
    if (!r.empty()) out += r + "|";
  }
  return out;
}

bool answered() { return yv::test::dialogStepsLeft() == 0; }

// The symbols whose text is an attribute's value, in number order.
std::string attributeTexts() {
  std::string out;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    const std::string t = yv::symbolText(n);
    for (const char* value : {"RED", "BLUE", "GREEN", "HIDDEN", "WHITE"})
      if (t == value) out += t + ";";
  }
  return out;
}

void reportImport() {
  report("texts", attributeTexts());
  report("symbols", recordsOfClass(kSymbolKind, yv::kSymbolClass));
  report("lines", recordsOfClass(kLineKind, yv::kLineClass));
  report("circles", recordsOfClass(kCircleKind, yv::kCircleClass));
  report("points", recordsOfClass(kPointKind, yv::kPointClass));
  const std::string control = yv::usedText(std::string(Session_Flags.controlFile.view()));
  report("controlFile", control);
  std::string text = fileText(yv::hostFileName(control));
  std::replace(text.begin(), text.end(), '\n', '/');
  report("controlText", text);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);  // the imported drawing is not saved
  yv::test::postMenuCommand(kExitCommand);
}

// File > Open > DXF with the name typed, the options confirmed and the
// control file's prompt answered by answer().
void (*&promptAnswer())() {
  static void (*answer)() = nullptr;
  return answer;
}

void openDxf(void (*answer)()) {
  promptAnswer() = answer;
  yv::test::runWhenIdle([] {
    fs::copy_file(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/" + kFixture, drawingFile(),
                  fs::copy_options::overwrite_existing);
    yv::test::answerInDialog(drawingFile());
    yv::test::clickInDialog(yv::dwg_options::kOkId);
    promptAnswer()();
    yv::test::postMenuCommand(kOpenDxf);
    frametest::runWhen(answered, [] {
      yv::test::runWhenIdle([] {
        reportImport();
        leave();
      });
    });
  });
}

void typeControlFile() { yv::test::answerInDialog(controlFile()); }
void cancelControlFile() { yv::test::pressKeyInDialog(yv::test::DialogKey::Escape); }

// The options dialog's attribute boxes clicked before OK (the settings
// start with records on and no texts), and whether the control file's
// prompt comes (records make tags).
struct Attribute_Options {
  bool recordsOff;
  int symbolsBox;  // 0 none clicked, else the box's id
};
Attribute_Options& options() {
  static Attribute_Options o{};
  return o;
}

void openWithOptions() {
  yv::test::runWhenIdle([] {
    fs::copy_file(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/" + kFixture, drawingFile(),
                  fs::copy_options::overwrite_existing);
    yv::test::answerInDialog(drawingFile());
    if (options().recordsOff) yv::test::clickInDialog(yv::dwg_options::kNgaBox);
    if (options().symbolsBox != 0) yv::test::clickInDialog(options().symbolsBox);
    yv::test::clickInDialog(yv::dwg_options::kOkId);
    if (!options().recordsOff) typeControlFile();
    yv::test::postMenuCommand(kOpenDxf);
    frametest::runWhen(answered, [] {
      yv::test::runWhenIdle([] {
        reportImport();
        leave();
      });
    });
  });
}

constexpr const char* kSymbolRecords =
    "COLOR=RED;COLOR0=BLUE;color1=GREEN;SECRET=HIDDEN;|COLOR=WHITE;|";
// IgnoreBlankText is on by default: the blank EMPTY makes no record.
constexpr const char* kLineRecords = "A=1;OWNER=Yorvane Works;|";
constexpr const char* kCircleRecords = "ROLE=pillar;|";

class DxfAttributesRun : public frametest::ProgramRunBase {};

TEST_F(DxfAttributesRun, TheControlFileGoesWhereTheUserSaysAndTheRecordsCome) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, [] { openDxf(typeControlFile); }), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("symbols")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("symbols"), kSymbolRecords);
  EXPECT_EQ(r.at("lines"), kLineRecords);
  EXPECT_EQ(r.at("circles"), kCircleRecords);
  // The attribute holder is gone with the read.
  EXPECT_EQ(r.at("points").find("-7779000"), std::string::npos);
  // The prompt gives the name back as the program keeps names: upper case.
  EXPECT_EQ(r.at("controlFile"), yv::upperCase(controlFile()));
  const std::string& text = r.at("controlText");
  for (const char* line : {"COLOR/A5/", "COLOR0/A4/", "SECRET/A6/", "OWNER/A13/", "ROLE/A6/"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
}

TEST_F(DxfAttributesRun, ACancelledPromptGivesATemporaryControlFile) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, [] { openDxf(cancelControlFile); }), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("symbols")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("symbols"), kSymbolRecords);
  const std::string& control = r.at("controlFile");
  const std::string name = fs::path(control).filename().string();
  EXPECT_EQ(name.substr(0, 3), "YVA") << control;
  EXPECT_EQ(name.substr(name.size() - 4), ".YVA") << control;
  EXPECT_NE(r.at("controlText").find("COLOR/A5/"), std::string::npos) << r.at("controlText");
  EXPECT_FALSE(fs::exists(controlFile()));
  EXPECT_FALSE(fs::exists(yv::hostFileName(yv::upperCase(controlFile()))));
}

// CreateNGAsFromAttribs (records) and CreateSymbolsFromAttribs (texts of
// all attributes, or of the visible ones) in each combination: the
// invisible attribute never becomes a text; its record comes with the
// others. Each case runs in a work folder of its own, since the options
// dialog keeps its settings for the next import.
struct Options_Case {
  Attribute_Options options;
  bool records;
  const char* texts;
};

class DxfAttributesOptionsRun : public frametest::ProgramRunBase,
                                public ::testing::WithParamInterface<Options_Case> {};

TEST_P(DxfAttributesOptionsRun, RecordsAndTextsAsTheAttributeOptionsSay) {
  const Options_Case& c = GetParam();
  folder() = work();
  options() = c.options;
  EXPECT_EXIT(run({"yorvane"}, openWithOptions), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("symbols")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("symbols"), c.records ? kSymbolRecords : "");
  EXPECT_EQ(r.at("texts"), c.texts);
}

constexpr const char* kVisibleTexts = "RED;BLUE;GREEN;WHITE;";
INSTANTIATE_TEST_SUITE_P(
    EachCombination, DxfAttributesOptionsRun,
    ::testing::Values(
        Options_Case{{false, 0}, true, ""},
        Options_Case{{false, yv::dwg_options::kAllAttributeSymbolsBox}, true, kVisibleTexts},
        Options_Case{{false, yv::dwg_options::kVisibleAttributeSymbolsBox}, true, kVisibleTexts},
        Options_Case{{true, 0}, false, ""},
        Options_Case{{true, yv::dwg_options::kAllAttributeSymbolsBox}, false, kVisibleTexts},
        Options_Case{{true, yv::dwg_options::kVisibleAttributeSymbolsBox}, false, kVisibleTexts}));

}  // namespace
