// Inquire > Variable, Directory (1) and Limits (2), answered as the user
// answers their questions: the variables in the order of their sorted
// names with the limit names last, in the window and in VARIABLE.YVA; the
// folders shortened to 48 characters; the version, the drawing and the
// table of entity numbers and counts.
#include "attributes/inquire_listings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "attributes/tests/report_lines_capture.h"
#include "attributes/variable_table.h"
#include "base/directories.h"
#include "base/fixed_text.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/chains.h"
#include "database/extents.h"
#include "database/file_name_forms.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "files/drawing_names.h"
#include "geometry/drawing_scale.h"
#include "gui/dialog_script.h"
#include "links/current_drawing.h"
#include "shell/config_paths.h"
#include "shell/engine_start.h"
#include "symbols/tests/work_folder.h"

namespace {

using namespace yv::test;
namespace P = yv::prompt_form;

const char* const kLimitNames[] = {"LIM_MAXX", "LIM_MINX", "LIM_MAXY", "LIM_MINY",
                                   "LIM_MAXZ", "LIM_MINZ", "LIM_SCAL", "LIM_SCUR",
                                   "LIM_TOLE", "LIM_RESO", "LIM_UCON"};

class InquireListings : public ScriptedDialogPickTest {
 protected:
  void SetUp() override {
    ScriptedDialogPickTest::SetUp();
    folder_.open("yvinqlist");
    Init_Variables();
    yv::resetPromptLine();
  }
  void TearDown() override {
    folder_.close();
    ScriptedDialogPickTest::TearDown();
  }
  std::string filePath() const { return folder_.path("VARIABLE.YVA"); }
  std::vector<std::string> fileRecords() const {
    std::ifstream in(filePath());
    std::vector<std::string> records;
    for (std::string r; std::getline(in, r);) records.push_back(r);
    return records;
  }
  // The report's lines with trailing blanks cut, blank lines kept.
  static std::vector<std::string> shown() {
    std::vector<std::string> lines;
    for (const std::string& l : reportedLines()) lines.emplace_back(yv::trimmedRight(l));
    return lines;
  }
  // The names the listing showed, in its order.
  static std::vector<std::string> listedNames() {
    std::vector<std::string> names;
    for (const std::string& l : reportedLines())
      if (l.size() > 9 && l[0] == ' ' && l[9] == '=')
        names.emplace_back(yv::trimmedRight(l.substr(1, 8)));
    return names;
  }
  static void toFileAccepted() {
    clickInDialog(P::kOk);  // to a file
    clickInDialog(P::kOk);  // VARIABLE.YVA as proposed
    clickInDialog(P::kOk);  // a new file
  }
  Work_Folder folder_;
};

std::vector<std::string> withLimitNames(std::vector<std::string> names) {
  names.insert(names.end(), std::begin(kLimitNames), std::end(kLimitNames));
  return names;
}

TEST_F(InquireListings, AnEmptyTableListsOnlyTheElevenLimitNames) {
  clickInDialog(P::kNo);
  List_Variables(1);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(listedNames(), withLimitNames({}));
  EXPECT_FALSE(std::filesystem::exists(filePath()));
}

// The first four characters of a name make one word whose most significant
// byte is the fourth character; the words are compared signed, so a
// character above 127 in the fourth place puts its name first. Names
// whose first four characters agree keep the order they were defined in.
TEST_F(InquireListings, NamesAreOrderedByTheirFourthCharacterFirst) {
  for (const char* name : {"AB12", "BA12", "X", "AB11", "Q2", "ABCD1", "ABCD0", "ABC\xC4"})
    ASSERT_TRUE(yv::defineVariable(name, 1.0)) << name;
  clickInDialog(P::kNo);
  List_Variables(1);
  const std::vector<std::string> order = {"ABC\xC4", "X",    "Q2",    "AB11",
                                          "BA12",    "AB12", "ABCD1", "ABCD0"};
  EXPECT_EQ(listedNames(), withLimitNames(order));
  // The table itself is left in that order.
  for (std::size_t k = 0; k < order.size(); ++k)
    EXPECT_EQ(yv::variableName(static_cast<int>(k) + 1), yv::fixedField(order[k], 8)) << k;
}

// Each line is a blank, the eight characters of the name, "=" and the
// value in a G20.6 field, written as the formatted-write runtime writes it
// (no zero before the decimal point).
TEST_F(InquireListings, EachVariableLineShowsTheValueInTheGeneralForm) {
  struct Case {
    const char* name;
    double value;
    const char* line;
  } const cases[] = {
      {"A", 12.5, " A       =         12.5000"},      {"B", -0.25, " B       =        -.250000"},
      {"C", 1.0e7, " C       =         .100000E+08"}, {"D", 123456.0, " D       =         123456."},
      {"E", 0.0, " E       =          .00000"},
  };
  for (const Case& c : cases) ASSERT_TRUE(yv::defineVariable(c.name, c.value));
  clickInDialog(P::kNo);
  List_Variables(1);
  const std::vector<std::string> lines = shown();
  for (const Case& c : cases) EXPECT_TRUE(hasLine(lines, c.line)) << c.line;
}

// The limit names come last with the drawing's values: its limits block,
// then the scales, the display size, the size factor and the current
// unit's factor.
TEST_F(InquireListings, TheLimitNamesShowTheDrawingsLimitsAndScales) {
  const double limits[6] = {120, -30, 75, -5, 9, 0};
  yv::setModelExtents(limits);
  Drawing_Scale_Common_Record& scale = Drawing_Scale_Common;
  scale.baseScale = 50;
  scale.drawingScale = 20;
  scale.displaySize = 2.5;
  scale.sizeFactor = 1.5;
  scale.unitIndex = 3;  // inches
  ASSERT_TRUE(yv::defineVariable("W", 1.0));
  clickInDialog(P::kNo);
  List_Variables(1);
  const std::vector<std::string> expected = {
      " LIM_MAXX=         120.000", " LIM_MINX=        -30.0000", " LIM_MAXY=         75.0000",
      " LIM_MINY=        -5.00000", " LIM_MAXZ=         9.00000", " LIM_MINZ=          .00000",
      " LIM_SCAL=         50.0000", " LIM_SCUR=         20.0000", " LIM_TOLE=         2.50000",
      " LIM_RESO=         1.50000", " LIM_UCON=         25.4000"};
  const std::vector<std::string> lines = shown();
  ASSERT_GE(lines.size(), expected.size() + 1);
  EXPECT_EQ(lines[0], " W       =         1.00000");
  EXPECT_EQ(
      std::vector<std::string>(lines.begin() + 1,
                               lines.begin() + 1 + static_cast<std::ptrdiff_t>(expected.size())),
      expected);
}

// To a file: the name's record (eight characters), then the value as a
// list-directed record, for each variable and then each limit name, in
// the order of the window.
TEST_F(InquireListings, TheFileHoldsTwoRecordsPerVariableAndTheLimitsLast) {
  ASSERT_TRUE(yv::defineVariable("WIDTH", 40.123456789));
  ASSERT_TRUE(yv::defineVariable("DEPTH", -2.5e-7));
  toFileAccepted();
  List_Variables(1);
  EXPECT_EQ(dialogStepsLeft(), 0);
  const std::vector<std::string> records = fileRecords();
  const std::vector<std::string> names = withLimitNames({"WIDTH", "DEPTH"});
  ASSERT_EQ(records.size(), 2 * names.size());
  EXPECT_EQ(listedNames(), names);
  for (std::size_t k = 0; k < names.size(); ++k) {
    SCOPED_TRACE(names[k]);
    EXPECT_EQ(records[2 * k], yv::fixedField(names[k], 8));
    ASSERT_FALSE(records[2 * k + 1].empty());
    EXPECT_EQ(records[2 * k + 1][0], ' ');
    double value = 0.0;
    Variable_Slot_Value(value, k < 2 ? static_cast<int>(k) + 1 : -static_cast<int>(k - 1));
    EXPECT_NEAR(std::strtod(records[2 * k + 1].c_str(), nullptr), value, std::abs(value) * 1e-9);
  }
}

// Every way out of the file question before the file is open lists
// nothing; with writing switched off for the installation nothing is asked
// and the variables are listed in the window alone.
TEST_F(InquireListings, TheFileQuestionDecidesWhetherAnythingIsListed) {
  struct Case {
    const char* what;
    int writingOff;
    std::vector<int> answers;  // button ids, 0 for Escape
    bool listed, written;
  } const cases[] = {
      {"writing switched off", 1, {}, true, false},
      {"the question cancelled", 0, {0}, false, false},
      {"no file", 0, {P::kNo}, true, false},
      {"the file name cancelled", 0, {P::kOk, 0}, false, false},
      {"the new file refused", 0, {P::kOk, P::kOk, P::kNo}, false, false},
      {"the file accepted", 0, {P::kOk, P::kOk, P::kOk}, true, true},
  };
  ASSERT_TRUE(yv::defineVariable("WIDTH", 40.0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(filePath());
    Config.Ini_Write_Off = c.writingOff;
    for (int id : c.answers) {
      if (id == 0)
        pressKeyInDialog(DialogKey::Escape);
      else
        clickInDialog(id);
    }
    yv::resetPromptLine();
    List_Variables(1);
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_EQ(!listedNames().empty(), c.listed);
    EXPECT_EQ(std::filesystem::exists(filePath()), c.written);
  }
}

class DirectoriesReport : public InquireListings {
 protected:
  // A folder in the drive form of the length given, ending in a backslash.
  static std::string folderOf(int length) {
    std::string f = "C:\\";
    for (char c = 'A'; static_cast<int>(f.size()) < length - 1; c = c == 'Z' ? 'A' : c + 1) f += c;
    return f + "\\";
  }
};

// The folders keep 48 characters at most: 22, "..." and the last 23.
TEST_F(DirectoriesReport, EachFolderIsShownWithItsMessageShortenedTo48) {
  const std::string store = folderOf(30), program = folderOf(48), alternate = folderOf(49),
                    work = folderOf(120);
  yv::setCurrentDrawingFolder(store);
  File_Name_Folders.install = program;
  File_Name_Folders.alternate = alternate;
  File_Name_Folders.work = work;
  Directories_Report();
  char current[261] = {};
  ASSERT_GT(getCurrentDirectory(current, sizeof current), 0);
  const auto shortened = [](const std::string& f) {
    return f.size() < 49 ? f : f.substr(0, 22) + "..." + f.substr(f.size() - 23);
  };
  const std::vector<std::string> expected = {
      yv::messageUsed(3907) + " " + current,
      "",
      yv::messageUsed(1635) + " " + store,
      yv::messageUsed(1388) + " " + program,
      yv::messageUsed(1389) + " " + shortened(alternate),
      yv::messageUsed(1390) + " " + shortened(work),
      "",
  };
  EXPECT_EQ(shown(), expected);
  EXPECT_EQ(shortened(alternate).size(), 48u);
}

class VersionReport : public InquireListings {
 protected:
  void SetUp() override {
    InquireListings::SetUp();
    yv::assignPadded(Engine_Start.Full_Version_Text, "9.70       Revision A");
  }
  static std::string capacityLine(int message, int last, int count) {
    const auto i12 = [](int v) {
      const std::string s = std::to_string(v);
      return std::string(12 - s.size(), ' ') + s;
    };
    return yv::fixedField(yv::messageUsed(message), 20) + "\t" + i12(last) + "\t" + i12(count);
  }
  static const std::string& heading() {
    static const std::string h =
        std::string(20, ' ') + "             Locatn Used Current Ct  Limit";
    return h;
  }
};

// With no drawing file named, the version, the heading and one line for
// each of the seven kinds: its highest number in use and its count.
TEST_F(VersionReport, WithoutADrawingTheVersionAndTheCapacityTableAreShown) {
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(20, 0);
  makeLine(a, c);
  Delete_Point_Record(b);
  Version_And_Limits_Report();
  const std::vector<std::string> expected = {
      "Version 9.70       Revision A",
      "",
      heading(),
      "",
      capacityLine(570, 3, 2),
      capacityLine(571, 1, 1),
      capacityLine(572, 0, 0),
      capacityLine(573, 0, 0),
      capacityLine(574, 0, 0),
      capacityLine(575, 0, 0),
      capacityLine(576, 0, 0),
  };
  EXPECT_EQ(shown(), expected);
}

// A named drawing file adds its name and the drawing's first eight
// characters of its name in the store before the table.
TEST_F(VersionReport, ALoadedDrawingAddsTheFileAndNameLines) {
  Current_Drawing_Names.fileName.set("C:\\PLANS\\HOUSE.DTA");
  Current_Drawing_Names.nameInStore.set("GROUNDFLOOR");
  Version_And_Limits_Report();
  const std::vector<std::string> lines = shown();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[2], yv::messageUsed(1327) + " C:\\PLANS\\HOUSE.DTA");
  EXPECT_EQ(lines[3], yv::messageUsed(1328) + " GROUNDFL");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], heading());
}

}  // namespace
