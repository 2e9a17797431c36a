/*
 * Follows an export drawing from its making for a chosen release, through entities appended to its
 * model space list, to its saving or freeing. The steps share global state: Export_Settings holds
 * the release and decimal places, Dwg_Work_Buffers the open drawing and its output name, and
 * Layer_Slot_Table the lists entities are appended to. A drawing has to be made before layers and
 * entities go in, and a save ends it whether it succeeds or fails, so a new one is made for the
 * next save. Results are judged by the bytes on disk, ezdxf, the kit's own loader and the lines of
 * the text window.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "console/messages.h"
#include "exchange/export_setup.h"
#include "exchange/tests/export_referee.h"
#include "exchange/tests/export_setup_fixture.h"

namespace {

using yv::test::setSlot;

// Indexed by the Acadver number, 4 to 12. The entries below 4 stay empty and are not asked for, as
// a lower number is looked up as 4.
constexpr const char* kReleaseNames[] = {"",       "",       "",       "",       "AC1009",
                                         "AC1012", "AC1014", "AC1015", "AC1018", "AC1021",
                                         "AC1024", "AC1027", "AC1032"};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ExportKit : public yv::test::ExportSetupTest {
 protected:
  bool hasLine(const std::string& text) const {
    for (const std::string& l : lines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  // A drawing with one layer and a LINE in model space, ready to save.
  void smallDrawing(int release, int binary, const std::string& output) {
    // Comes first, as the layer and the list appended to below belong to the new drawing.
    newDrawing(release, binary, output);
    layer(1, "PARTS", 4, 1, 1);
    adenhd header;
    adEntityRecord record;
    // The defaults come before the fields set below, which they could otherwise overwrite.
    adEntDefaults(dwg(), &header, &record);
    header.enttype = AD_ENT_LINE;
    header.entlayer = "PARTS";
    // Has more decimals than either setting of the decimal places test, so the rounding shows in
    // the file.
    record.pt[0] = {1.23456789, 2, 0};
    record.pt[1] = {7, 8, 0};
    ASSERT_TRUE(adEntListAppend(Layer_Slot_Table.list[yv::dxf_slot::kModel], &header, &record));
  }
};

TEST(ExportKitFlag, NegativeMeansDxf) {
  const struct { int value, dxf; } cases[] = {{-1, 1}, {-100, 1}, {0, 0}, {3, 0}};
  for (const auto& c : cases) {
    dwg_set_dxf_flag(c.value);
    EXPECT_EQ(Dwg_Work_Buffers.dxfFormat, c.dxf) << c.value;
  }
}

// The drawing is made in the release of the settings, R12 for a release
// below it (with a message line); the name and the two space lists are kept.
TEST_F(ExportKit, NewDrawingTakesTheReleaseNameAndSpaceLists) {
  const struct {
    int acadver;
    const char* made;
    bool belowMessage;
  } cases[] = {{4, "AC1009", false},  {5, "AC1012", false},  {6, "AC1014", false},
               {7, "AC1015", false},  {8, "AC1018", false},  {9, "AC1021", false},
               {10, "AC1024", false}, {11, "AC1027", false}, {12, "AC1032", false},
               {2, "AC1009", true},   {0, "AC1009", true}};
  const std::string below = yv::messageUsed(4995);
  for (const auto& c : cases) {
    // Without this the message of the row for Acadver 2 would still be found in the row for 0, and
    // hide that it gave none itself.
    yv::clearTextWindowLines();
    newDrawing(c.acadver, 0, file("new.dxf"));
    EXPECT_STREQ(adDrawingAcadver(dwg()), c.made) << c.acadver;
    EXPECT_EQ(Dwg_Work_Buffers.outputName, file("new.dxf"));
    adBlkhdr model, paper;
    ASSERT_TRUE(adSeekBlockheader(dwg(), adIsSpaceBlock(dwg(), 1), &model));
    ASSERT_TRUE(adSeekBlockheader(dwg(), adIsSpaceBlock(dwg(), 0), &paper));
    EXPECT_EQ(Layer_Slot_Table.list[yv::dxf_slot::kModel], adBlkhdrEntList(dwg(), &model));
    EXPECT_EQ(Layer_Slot_Table.list[yv::dxf_slot::kPaper], adBlkhdrEntList(dwg(), &paper));
    EXPECT_NE(Layer_Slot_Table.list[yv::dxf_slot::kModel],
              Layer_Slot_Table.list[yv::dxf_slot::kPaper]);
    EXPECT_EQ(hasLine(below), c.belowMessage) << c.acadver;
    // The free has to empty the table as well, or a later append would go to a list of a closed
    // drawing.
    wdwg_free_drawing();
    EXPECT_EQ(Dwg_Work_Buffers.drawing, nullptr);
    EXPECT_EQ(Layer_Slot_Table.list[yv::dxf_slot::kModel], nullptr);
  }
}

TEST_F(ExportKit, AReleaseTheKitLacksIsNotCreated) {
  Export_Settings.acadver = 13;
  setSlot(1, file("none.dxf"));
  int status = 0;
  wdwg_new_drawing(status);
  EXPECT_NE(status, 0);
  EXPECT_EQ(Dwg_Work_Buffers.drawing, nullptr);
  EXPECT_TRUE(hasLine(yv::messageUsed(3144)));
  // The blank after the number keeps an error 40 from matching.
  EXPECT_TRUE(hasLine("DWG kit error 4 "));
}

// Each release and encoding is saved straight to the name, and read by both
// referees; Acadver 2 is written as R12.
TEST_F(ExportKit, SavesEveryReleaseInBothEncodings) {
  for (int acadver : {2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    for (int binary : {0, 1}) {
      const int release = acadver < 4 ? 4 : acadver;
      SCOPED_TRACE(std::to_string(acadver) + (binary ? " binary" : " ascii"));
      const std::string out =
          file("kit" + std::to_string(acadver) + std::to_string(binary) + ".dxf");
      smallDrawing(acadver, binary, out);
      ASSERT_EQ(wdwg_save(), 0);
      EXPECT_EQ(Dwg_Work_Buffers.drawing, nullptr);
      const std::string bytes = readAll(out);
      // Searching backwards from position 0 can match only at the start, so this tests for a
      // prefix.
      EXPECT_EQ(bytes.rfind("AutoCAD Binary DXF", 0) == 0, binary == 1);
      if (!binary) { EXPECT_EQ(yv::test::fileAcadver(out), kReleaseNames[release]); }
      const yv::test::Referee_Verdict v = yv::test::ezdxfReferee(out);
      ASSERT_TRUE(v.ran) << (v.findings.empty() ? "" : v.findings[0]);
      EXPECT_EQ(v.errors, 0);
      EXPECT_EQ(v.fixes, 0);
      EXPECT_EQ(yv::test::linesStarting(v, "ENT\t*MODEL\tLINE\tPARTS").size(), 1u);
      adDrawing* back = adDrawingLoad(out.c_str());
      ASSERT_NE(back, nullptr) << adErrorText(adLastError());
      EXPECT_STREQ(adDrawingAcadver(back), kReleaseNames[release]);
      EXPECT_EQ(adDrawingIsBinary(back), binary == 1);
      adCloseFile(back);
      // No work file is left beside the output.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                              std::filesystem::directory_iterator()),
                1);
      std::filesystem::remove(out);
    }
  }
}

TEST_F(ExportKit, RealsHaveTheDecimalPlacesOfTheSettings) {
  const struct {
    int decimals;
    const char* present;
    const char* absent;
  } cases[] = {{3, "\n1.235\n", "1.2346"}, {6, "\n1.234568\n", "1.2345679"}};
  for (const auto& c : cases) {
    const std::string out = file("places.dxf");
    smallDrawing(12, 0, out);
    // Changed after the drawing is made and before it is saved: the places must be taken from the
    // settings as they stand at the save.
    Export_Settings.decimalPlaces = c.decimals;
    ASSERT_EQ(wdwg_save(), 0);
    const std::string bytes = readAll(out);
    EXPECT_NE(bytes.find(c.present), std::string::npos) << c.decimals;
    EXPECT_EQ(bytes.find(c.absent), std::string::npos) << c.decimals;
  }
}

// A save that cannot be written says so with the path and the kit's error,
// writes nothing, keeps the old file and frees the drawing.
TEST_F(ExportKit, AFailedSaveTellsWritesNothingAndKeepsTheOldFile) {
  const std::string old = "old drawing\n";
  const struct {
    const char* what;
    std::string path;
    bool oldFile;
    bool smallDisk;
  } cases[] = {
      {"folder missing", file("missing/out.dxf"), false, false},
      {"a file where the folder should be", file("plain.txt/out.dxf"), false, false},
      {"the disk takes no more bytes", file("kept.dxf"), true, true},
  };
  std::ofstream(file("plain.txt")) << "x";
  for (const auto& c : cases) {
    yv::clearTextWindowLines();
    if (c.oldFile) std::ofstream(c.path) << old;
    smallDrawing(12, 0, c.path);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // A write beyond the file size limit raises SIGXFSZ, which by default ends the process.
    // Ignored, it lets the write fail with an error that the save can report.
    auto* previousHandler = signal(SIGXFSZ, SIG_IGN);
    if (c.smallDisk) {
      rlimit small = previous;
      // Only the soft limit is lowered, so it can be raised again afterwards. The 12 bytes of the
      // old file fit below 64, the new drawing does not.
      small.rlim_cur = 64;
      setrlimit(RLIMIT_FSIZE, &small);
    }
    const int saved = wdwg_save();
    // Put back before the checks, as the limit holds for the whole process and would also hit a
    // file the test run itself writes.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(saved, 1) << c.what;
    EXPECT_EQ(Dwg_Work_Buffers.drawing, nullptr) << c.what;
    EXPECT_TRUE(hasLine(yv::messageUsed(3145) + " " + c.path)) << c.what;
    EXPECT_TRUE(hasLine("DWG kit error 5 ")) << c.what;
    if (c.oldFile) {
      EXPECT_EQ(readAll(c.path), old) << c.what;
    } else {
      EXPECT_FALSE(std::filesystem::exists(c.path)) << c.what;
    }
  }
}

TEST_F(ExportKit, AFreedRunWritesNoFileAndASaveWithoutDrawingFails) {
  const std::string out = file("freed.dxf");
  smallDrawing(12, 0, out);
  wdwg_free_drawing();
  // The free has left no drawing, so the save returns 1 and gives message 3143 instead of making a
  // file.
  EXPECT_EQ(wdwg_save(), 1);
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_TRUE(hasLine(yv::messageUsed(3143)));
}

}  // namespace
