// The DWG converter as the import runs it: stand-in converters named by
// [DefaultsIn] "DwgConverter" for success and every way it can fail, the
// names that reach it, the private work folder, and the installed converter
// without its package and on a file that is not a DWG file.
#include "exchange/dwg_converter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/directories.h"
#include "base/host_path.h"
#include "database/layers.h"
#include "exchange/import_file.h"
#include "exchange/import_open.h"
#include "exchange/import_slots.h"
#include "exchange/tests/dwg_converter_fixture.h"

namespace fs = std::filesystem;

namespace {

using yv::test::DwgConverterTest;
namespace dc = yv::dwg_converter;

// The whole file, byte for byte. A file that cannot be opened gives an empty string, so a missing
// record shows as a failed comparison.
std::string textOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// ---- one conversion per case: the result and what the user is told --------

struct Converter_Case {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* body;     // the stand-in's script ($1 input, $2 output)
  const char* seconds;  // DwgConverterSeconds, "" for none
  int result;
  const char* told;  // a text the message window holds
};

// Joins the import fixture with a table row, so each row gets a data folder and a dxf.ini of its
// own.
class DwgConverterCases : public DwgConverterTest,
                          public ::testing::WithParamInterface<Converter_Case> {};

// The settings are written before the conversion, which finds its program and time limit there.
// The told text is checked for successful rows too, because a converter's warnings must reach the
// user even when its DXF is good.
TEST_P(DwgConverterCases, TheResultAndTheConvertersOwnWordsAreTold) {
  const Converter_Case& c = GetParam();
  const std::string program = script("converter.sh", c.body);
  std::string settings = "DwgConverter=" + program + "\n";
  // With an empty value the key is left out altogether, so those rows run with the default limit.
  if (*c.seconds) settings += std::string("DwgConverterSeconds=") + c.seconds + "\n";
  ASSERT_TRUE(useSettings(settings));
  const std::string input = dwgFile("PLAN.DWG");
  const std::string output = (root_ / "out.dxf").string();
  EXPECT_EQ(dc_trans_2000(input, output, 2000), c.result) << said();
  EXPECT_NE(said().find(c.told), std::string::npos) << said();
}

// Each script fails in just one way. "TimeOut" sleeps 30 seconds against a limit of 1, so the
// result can only come from the limit. "EmptyOutput" creates the file without a byte in it, which
// counts as no output and not as a wrong format. In "BadSeconds" the unreadable limit is reported,
// yet the conversion still runs and succeeds.
const Converter_Case kConverterCases[] = {
    {"SuccessWithWarnings",
     "echo 'warning: a checksum is wrong' >&2; printf '  0\\nSECTION\\n' > \"$2\"", "", dc::kDone,
     "warning: a checksum is wrong"},
    {"ExitCode", "echo 'header section damaged' >&2; echo 'see the log' >&2; exit 3", "",
     dc::kFailed, "header section damaged"},
    {"ExitCodeNumber", "echo nothing >&2; exit 3", "", dc::kFailed, "exit code 3"},
    {"TimeOut", "sleep 30", "1", dc::kTimedOut, "within 1 seconds"},
    {"NoOutput", "echo converted; exit 0", "", dc::kNoOutput, "wrote no DXF file"},
    {"EmptyOutput", ": > \"$2\"", "", dc::kNoOutput, "wrote no DXF file"},
    {"NotDxf", "echo 'hello there' > \"$2\"", "", dc::kNotDxf, "is not a DXF file"},
    {"BadSeconds", "printf '  0\\nSECTION\\n' > \"$2\"", "soon", dc::kDone,
     "DwgConverterSeconds in dxf.ini is not a number: soon"},
};
INSTANTIATE_TEST_SUITE_P(Stand_Ins, DwgConverterCases, ::testing::ValuesIn(kConverterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The settings name a program that does not exist. That gives kMissing, apart from kFailed for a
// program that ran and gave up, and the message tells the user how to install the converter.
TEST_F(DwgConverterTest, AMissingProgramIsTheConverterMissing) {
  ASSERT_TRUE(useSettings("DwgConverter=" + (root_ / "no-such-converter").string() + "\n"));
  EXPECT_EQ(dc_trans_2000(dwgFile("PLAN.DWG"), (root_ / "out.dxf").string(), 2000), dc::kMissing);
  EXPECT_NE(said().find("DWG needs the converter"), std::string::npos) << said();
  EXPECT_NE(said().find("scripts/deps"), std::string::npos) << said();
}

// The names hold blanks, quotes and a "$(...)" that a shell would expand. Each must reach the
// program unchanged, which holds only if no shell reads the names on the way.
TEST_F(DwgConverterTest, TheCommandIsSplitIntoWordsAndEachNameIsOneArgument) {
  // A command with a quoted argument of its own, then the two names (a
  // value quoted whole loses its outer quotes, as in every INI file).
  // The output is the third argument here: the command's own word first.
  const std::string program = script("record.sh",
                                     "printf '%s\\n' \"$@\" > \"$(dirname \"$3\")/args\"; "
                                     "printf '  0\\nSECTION\\n' > \"$3\"");
  ASSERT_TRUE(useSettings("DwgConverter=" + program + " \"first word\"\n"));
  const char* names[] = {"two words.dwg", "a \"quoted\" name.dwg", "-leading.dwg",
                         "$(echo no).dwg"};
  for (const char* name : names) {
    const std::string input = dwgFile(name);
    const fs::path outFolder = root_ / "out folder";
    fs::create_directories(outFolder);
    const std::string output = (outFolder / "-out.dxf").string();
    ASSERT_EQ(dc_trans_2000(input, output, 2000), dc::kDone) << name << "\n" << said();
    // The script prints one argument to a line, so a name split at a blank would give more than
    // these three lines, and an expanded one a different text.
    EXPECT_EQ(textOf(outFolder / "args"), "first word\n" + input + "\n" + output + "\n") << name;
  }
}

// ---- the whole import through a stand-in ------------------------------------

TEST_F(DwgConverterTest, AConvertedDwgFileIsImportedAndItsWorkFilesGo) {
  // Files of the work folder that look like the old work files stay.
  std::ofstream(work_ / "~tmp2k00.dwg") << "someone else's";
  // This name shares only the "~tmp" beginning and the ending with a work file, so it would be
  // lost if the clean-up went by a pattern in the work folder.
  std::ofstream(work_ / "~tmpnotes.dwg") << "someone else's";
  // The script writes down the output name it was given, since the test cannot know the private
  // folder's name beforehand.
  const std::string record = (root_ / "work-file").string();
  const std::string program = script(
      "convert.sh", "cp '" + fixtureDxf() + "' \"$2\"; printf '%s' \"$2\" > '" + record + "'");
  ASSERT_TRUE(useSettings("DwgConverter=" + program + "\n"));
  // A release 2004 DWG file: its first six bytes name its release (the
  // converter's DXF is of release 2000).
  ASSERT_EQ(importDwg(dwgFile("PLAN.DWG", "AC1018")), 0) << said();
  // The fixture DXF is AC1015, so AC1018 can only have come from the first bytes of the DWG file.
  EXPECT_NE(said().find("Release AC1018"), std::string::npos) << said();
  // The fixture's five lines and three planes (import_plan_ac1015.dxf).
  EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass), 5);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kPlaneClass), 3);
  EXPECT_GT(Find_Layer("WALLS", 0), 0);
  // The store is named after the user's DWG file, not after the work file that was really read.
  EXPECT_EQ(Dxf_Import_Names.storeName, "PLAN.DTA");
  // The import's messages are worded for DWG ("DXF/DWG" reads "DWG/DWG").
  EXPECT_NE(said().find("DWG translation finished"), std::string::npos) << said();
  // The work file was in a private folder of mode 0700, gone now.
  const fs::path work = textOf(record);
  // Without this check a script that never ran would pass the ones below, since the parent of an
  // empty path does not exist either.
  ASSERT_FALSE(work.empty());
  EXPECT_EQ(work.filename(), "~tmp2k00.dxf");
  EXPECT_FALSE(fs::exists(work.parent_path())) << work;
  EXPECT_TRUE(Dwg_Import_Paths.workFolder.empty());
  // Comparing the content catches a file that was overwritten as well as one that was deleted.
  EXPECT_EQ(textOf(work_ / "~tmp2k00.dwg"), "someone else's");
  EXPECT_TRUE(fs::exists(work_ / "~tmpnotes.dwg"));
}

// The script reads the folder's mode itself, during the conversion. Only the conversion step is
// called, not the whole import, so the folder is still there afterwards to be looked at.
TEST_F(DwgConverterTest, TheWorkFolderIsPrivateWhileTheConverterRuns) {
  const std::string record = (root_ / "mode").string();
  const std::string program = script("convert.sh", "stat -c %a \"$(dirname \"$2\")\" > '" + record +
                                                       "'; cp '" + fixtureDxf() + "' \"$2\"");
  ASSERT_TRUE(useSettings("DwgConverter=" + program + "\n"));
  // Slot 1 carries the name both ways: the DWG file goes in, and the converted DXF's name stands
  // there afterwards.
  yv::import_slots::setSlotText(1, dwgFile("PLAN.DWG"));
  int status = -99;
  rdwg_convert_slot_file(status);
  ASSERT_EQ(status, 0) << said();
  EXPECT_EQ(textOf(record), "700\n");
  const std::string first = yv::import_slots::slotText(1);
  EXPECT_EQ(fs::path(first).filename(), "~tmp2k00.dxf");
  // The slot now holds the DXF name, so the DWG name has to be set again. The second conversion
  // takes the next number, 01, and so leaves the first work file alone.
  yv::import_slots::setSlotText(1, dwgFile("PLAN.DWG"));
  rdwg_convert_slot_file(status);
  EXPECT_EQ(fs::path(yv::import_slots::slotText(1)).filename(), "~tmp2k01.dxf");
  const fs::path folder = fs::path(first).parent_path();
  EXPECT_TRUE(fs::exists(folder));
  // The work folder lives until this call, however many conversions have used it.
  rdwg_clear_temps();
  EXPECT_FALSE(fs::exists(folder));
}

// A store file and one line stand for the user's earlier work. They survive only if the conversion
// comes before the import clears or replaces anything.
TEST_F(DwgConverterTest, AFailedConversionLeavesTheDrawingAndItsStoreAsTheyWere) {
  const std::string program =
      script("fail.sh", "echo 'unsupported object in section 3' >&2; exit 2");
  ASSERT_TRUE(useSettings("DwgConverter=" + program + "\n"));
  std::ofstream(work_ / "PLAN.DTA") << "the store of the last import";
  // The single line counted after the failed import.
  add(5, 5, 6, 6);
  const int layers = Count_Layers();
  EXPECT_NE(importDwg(dwgFile("PLAN.DWG")), 0);
  EXPECT_NE(said().find("unsupported object in section 3"), std::string::npos) << said();
  EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass), 1) << "the drawing is as it was";
  EXPECT_EQ(Count_Layers(), layers);
  EXPECT_EQ(textOf(work_ / "PLAN.DTA"), "the store of the last import");
  EXPECT_TRUE(boxes().empty()) << "the kit was not asked to read the DWG file";
}

// The file's content decides, not its name: the second file is called .DXF but begins with a DWG
// release.
TEST_F(DwgConverterTest, ADxfFileIsNeverConvertedButADwgFileInDisguiseIs) {
  const std::string record = (root_ / "ran").string();
  // The script appends to its record, so a second run would show as a second line.
  const std::string program =
      script("convert.sh", "echo ran >> '" + record + "'; cp '" + fixtureDxf() + "' \"$2\"");
  ASSERT_TRUE(useSettings("DwgConverter=" + program + "\n"));
  std::string converted;
  rdwg_open_converted(fixtureDxf(), converted);
  // A file that needs no conversion gives back its own name, and no work file is made.
  EXPECT_EQ(converted, fixtureDxf());
  EXPECT_FALSE(fs::exists(record)) << "a DXF file is read as it is";
  const std::string disguised = dwgFile("REALLY_A_DWG.DXF");
  rdwg_open_converted(disguised, converted);
  // The second drawing's work file has a name of another form than the ~tmp2k00.dxf of the first
  // drawing.
  EXPECT_EQ(fs::path(converted).filename(), "~tmp~2.dxf");
  EXPECT_EQ(textOf(record), "ran\n");
  int status = -99;
  rdwg_open2(disguised, status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(rdwg_second_drawing(), nullptr);
  rdwg_close2();
  EXPECT_EQ(rdwg_second_drawing(), nullptr);
}

// ---- the installed converter ------------------------------------------------

// The installation folder pointed at a folder of the test's, for the time
// of a test.
class InstalledConverter : public DwgConverterTest {
 protected:
  // Runs after a failed or skipped test as well, so the real installation folder is back for the
  // next one. The quoted name is the environment variable; the bare one is the path fixed at build
  // time.
  void TearDown() override {
    ::setenv("YV_INSTALL_DIR", YV_INSTALL_DIR, 1);
    yv::resetDirectories();
    DwgConverterTest::TearDown();
  }
  void installInto(const fs::path& folder) const {
    ::setenv("YV_INSTALL_DIR", folder.c_str(), 1);
    // Has the directories worked out again from the changed variable.
    yv::resetDirectories();
  }
  static fs::path installedConverter() { return fs::path(YV_INSTALL_DIR) / "dwg2dxf"; }
  // True only when node starts and its major version is at least 20. A missing node makes the
  // shell return a failure, which also gives false.
  static bool nodeRuns() {
    return std::system(
               "node -e 'process.exit(Number(process.versions.node.split(\".\")[0]) >= 20 ? 0 : "
               "1)' "
               ">/dev/null 2>&1") == 0;
  }
};

// Two stages lead to the same result: first there is no script at all, then there is a script
// whose package is absent. The second needs a running node, because there the script itself
// reports what it lacks.
TEST_F(InstalledConverter, WithoutTheScriptOrThePackageTheConverterIsMissing) {
  const fs::path bare = root_ / "install";
  fs::create_directories(bare);
  installInto(bare);
  EXPECT_EQ(dc::installedScript(), (bare / "dwg2dxf" / "dwg2dxf.mjs").string());
  EXPECT_EQ(dc_trans_2000(dwgFile("PLAN.DWG"), (root_ / "out.dxf").string(), 2000), dc::kMissing);
  EXPECT_NE(said().find("DWG needs the converter"), std::string::npos) << said();
  if (!nodeRuns()) GTEST_SKIP() << "no node 20 or later here";
  // The script itself, without its package beside it.
  fs::create_directories(bare / "dwg2dxf");
  fs::copy_file(fs::path(YV_SOURCE_DIR) / "dwg2dxf" / "dwg2dxf.mjs",
                bare / "dwg2dxf" / "dwg2dxf.mjs");
  // The first stage already wrote "DWG needs the converter", which would satisfy the last check
  // without the second stage having said it.
  yv::clearTextWindowLines();
  EXPECT_EQ(dc_trans_2000(dwgFile("PLAN.DWG"), (root_ / "out.dxf").string(), 2000), dc::kMissing);
  EXPECT_NE(said().find("@mlightcad/libredwg-web is not installed: run scripts/deps"),
            std::string::npos)
      << said();
  EXPECT_NE(said().find("DWG needs the converter"), std::string::npos) << said();
}

TEST_F(InstalledConverter, TheRealConverterRefusesAFileThatIsNoDwgInItsOwnWords) {
  if (!nodeRuns() ||
      !fs::exists(installedConverter() / "node_modules" / "@mlightcad" / "libredwg-web"))
    GTEST_SKIP() << "the converter's package is not installed (scripts/deps)";
  const std::string output = (root_ / "out.dxf").string();
  EXPECT_EQ(dc_trans_2000(dwgFile("PLAN.DWG"), output, 2000), dc::kFailed);
  EXPECT_NE(said().find("the file is not a valid DWG file"), std::string::npos) << said();
  EXPECT_FALSE(fs::exists(output));
}

// ---- the output check -------------------------------------------------------

TEST_F(DwgConverterTest, TheOutputMustBeginAsADxfFile) {
  const struct {
    const char* bytes;
    std::size_t size;
    bool dxf;
  } cases[] = {
      {"  0\nSECTION\n", 12, true},
      {"0\r\nSECTION\r\n", 12, true},
      {"999\nwritten by libredwg\n  0\nSECTION\n", 36, true},
      {"\xEF\xBB\xBF  0\nSECTION\n", 15, true},
      {"AutoCAD Binary DXF\r\n\x1a\0\0\0", 24, true},
      {"  0\nSECTIONS\n", 13, false},
      {"  1\nSECTION\n", 12, false},
      {"AC1015", 6, false},
      {"", 0, false},
  };
  for (const auto& c : cases) {
    const fs::path file = root_ / "probe.dxf";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before it is checked.
    std::ofstream(file, std::ios::binary).write(c.bytes, static_cast<std::streamsize>(c.size));
    EXPECT_EQ(dc::beginsAsDxf(file.string()), c.dxf) << c.bytes;
  }
}

}  // namespace
