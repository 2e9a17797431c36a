#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bridge/bridge.h"
#include "base/fixed_text.h"
#include "bridge/panels.h"
#include "base/read_file_lines.h"
#include "base/recording_file.h"
#include "database/program_tables.h"
#include "output/raster_images.h"

#include <gtest/gtest.h>

namespace {

struct PassCase {
  const char* label;
  std::string text;
  std::string reaches;  // what the service receives, up to its terminator
  int length;           // the length it is told
};

// Texts going down: an all-blank text reaches the service as one blank, the
// terminator follows the used length, and the length is the table's.
TEST(BridgeServices, RecordingFileTexts) {
  const PassCase names[] = {
      {"all blank", std::string(256, ' '), " ", 1},
      {"trimmed", yv::fixedField("REC.TRS", 256), "REC.TRS", 7},
      {"used length 256", std::string(256, 'N'), std::string(256, 'N'), 256},
      {"cut at 256", std::string(300, 'N'), std::string(256, 'N'), 256},
  };
  // The recording file opened is made in a folder of the test's own.
  const std::filesystem::path before = std::filesystem::current_path();
  std::string folder = (std::filesystem::temp_directory_path() / "yvrecXXXXXX").string();
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  std::filesystem::current_path(folder);
  for (const PassCase& c : names) {
    int status = 0;
    Open_Transcript_File(c.text, 2, status);
    EXPECT_EQ(yv::recordingFileLog().name, c.reaches) << c.label;
    EXPECT_EQ(yv::recordingFileLog().length, c.length) << c.label;
    EXPECT_EQ(yv::recordingFileLog().mode, 2) << c.label;
    // A blank name and one too long for the file system do not open.
    EXPECT_EQ(status, c.length == 7 ? 0 : 1) << "the service's status comes back: " << c.label;
    Write_Transcript_Header(640, -480, 7, c.text);
    EXPECT_EQ(yv::recordingFileLog().text, c.reaches) << c.label;
    EXPECT_EQ(yv::recordingFileLog().b, -480);
  }
  Close_And_Delete_Trace_File();
  std::filesystem::current_path(before);
  std::filesystem::remove_all(folder);
  Write_Transcript_Key_Tag(3, 1, 65, 2, 4, yv::fixedField(std::string(40, 'T'), 40));
  EXPECT_EQ(yv::recordingFileLog().text, std::string(30, 'T')) << "a tag is cut to 30";
  EXPECT_EQ(yv::recordingFileLog().length, 30);
  EXPECT_EQ(yv::recordingFileLog().kind, 3);
  EXPECT_EQ(yv::recordingFileLog().keyMode, 4);
}

TEST(BridgeServices, TranscriptLineTakesTheGivenCount) {
  const struct {
    std::string text;
    int count;
    std::string written;
  } cases[] = {
      {"ABC   ", 3, "ABC"},
      {"AB C  ", 5, "AB C "},  // the count is taken as given, blanks and all
      {std::string(300, 'L'), 300, std::string(256, 'L')},
      {"ABC", 0, ""},
      {"ABC", -4, ""},
  };
  for (const auto& c : cases) {
    Write_Transcript_Line(c.text, c.count);
    EXPECT_EQ(yv::recordingFileLog().text, c.written) << c.count;
    EXPECT_EQ(yv::recordingFileLog().length, static_cast<int>(c.written.size()));
  }
}

TEST(BridgeServices, LinesComeBackWhole) {
  std::string line(256, '#');
  int status = 0, end = 0;
  Read_Trace_File_Line(line, status, end);
  EXPECT_EQ(yv::recordingFileLog().readLength, 256) << "the caller's field goes straight down";
  EXPECT_EQ(line, std::string(256, ' '));
  EXPECT_EQ(status, 1);

  Open_Text_File(yv::fixedField("PROG.KRN", 256), status);
  EXPECT_EQ(yv::readFileLog().name, "PROG.KRN");
  std::string text(600, '#');
  Read_Text_File_Line(text, status, end);
  EXPECT_EQ(yv::readFileLog().lineLength, 512);
  EXPECT_EQ(text.size(), 600u) << "the caller's field keeps its width";
  EXPECT_EQ(text, std::string(600, ' '));
  EXPECT_EQ(end, 1);
}

TEST(BridgeServices, Pictures) {
  yv::rasterLog() = {};
  Show_Image_File(4, 5, 99, yv::fixedField("PIC.TIF", 256));
  EXPECT_EQ(yv::rasterLog().name, "PIC.TIF");
  EXPECT_EQ(yv::rasterLog().mode, 3);
  EXPECT_EQ(yv::rasterLog().a, 4);

  int picture = 0, status = 0;
  Show_Image_File_Fit(picture, 0, 0, 1, std::string(256, ' '), status);
  EXPECT_EQ(yv::rasterLog().name, " ");
  EXPECT_NE(status, 0) << "a picture that cannot be shown is reported";

  const struct {
    int automatic, once, calls, onceAfter;
  } saves[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 1, 0}, {1, 1, 2, 0}};
  for (const auto& c : saves) {
    yv::rasterLog() = {};
    Image_Output_Switch = c.automatic;
    Image_Once_Switch = c.once;
    status = 9;
    Save_Window_Image_File(0, 0, status, yv::fixedField("OUT.TIF", 256));
    EXPECT_EQ(yv::rasterLog().calls, c.calls) << c.automatic << c.once;
    if (c.calls > 0) {
      EXPECT_EQ(yv::rasterLog().mode, -7);
      EXPECT_EQ(yv::rasterLog().name, "OUT.TIF");
    }
    EXPECT_EQ(Image_Once_Switch, c.onceAfter);
  }
  Image_Output_Switch = 0;

  Begin_Print_Job_Bridge(yv::fixedField("Drawing 1", 256), 2, 3);
  EXPECT_EQ(yv::rasterLog().name, "Drawing 1");
  EXPECT_EQ(yv::rasterLog().b, 3);
}

class ProgramStringBridge : public ::testing::Test {
 protected:
  void SetUp() override { Create_Program_Tables(); }
  void TearDown() override { Free_Program_Tables(Program_Slot_Tables.currentSlot); }
};

TEST_F(ProgramStringBridge, NulAddedAndEmptyGivesOne) {
  const struct {
    std::string stored;
    int length;
  } cases[] = {{"HELLO", 5}, {"", 1}, {std::string(511, 'S'), 511}};
  for (const auto& c : cases) {
    Store_Program_String(c.stored, 7, static_cast<int>(c.stored.size()));
    std::string field(511, '#');
    int length = 0;
    Get_Program_String(field, 7, length);
    EXPECT_EQ(length, c.length) << c.stored.size();
    ASSERT_EQ(field.size(), 511u);
    const std::size_t nul = std::min<std::size_t>(c.stored.size(), 510);
    EXPECT_EQ(field.substr(0, nul), c.stored.substr(0, nul));
    EXPECT_EQ(field[nul], '\0') << "the string ends with a NUL inside the field";
    EXPECT_EQ(field.back(), c.stored.size() >= 510 ? '\0' : ' ');
  }
}

TEST(BridgeServices, PanelTexts) {
  const PassCase titles[] = {
      {"all blank", std::string(256, ' '), " ", 2},
      {"trimmed", yv::fixedField("Pick", 256), "Pick", 5},
      {"full line capped", std::string(256, 'P'), std::string(256, 'P'), 255},
  };
  for (const PassCase& c : titles) {
    int panel = -1;
    Open_Text_Panel_Bridge(panel, 40, 5, 10, 20, 1, c.text);
    EXPECT_EQ(yv::panelLog().title, c.reaches) << c.label;
    EXPECT_EQ(yv::panelLog().columns, 40);
    int choice = 7;
    Show_Choice_Panel_Bridge(2, 3, 4, 11, 8, 1, 2, choice, c.text);
    EXPECT_EQ(yv::panelLog().title, c.reaches) << c.label;
    EXPECT_EQ(yv::panelLog().first, 11);
    Put_Panel_Line_Bridge(2, c.text, 3, 4);
    EXPECT_EQ(yv::panelLog().text, c.reaches) << c.label;
    EXPECT_EQ(yv::panelLog().length, c.length) << "min(L + 1, 255): " << c.label;
    EXPECT_EQ(yv::panelLog().line, 4);
  }

  Set_Panel_Cell_Texts(1, yv::fixedField("FIRST", 70) + yv::fixedField("SECOND", 70) + "XX");
  EXPECT_EQ(yv::panelLog().text, yv::fixedField("FIRST", 70) + yv::fixedField("SECOND", 70))
      << "140 characters and a NUL";

  std::string answer(256, '#');
  int length = 5, mode = -99;
  Edit_Panel_Field_Bridge(1, 2, 3, answer, length, mode);
  EXPECT_EQ(yv::panelLog().text, "") << "the field starts empty";
  EXPECT_EQ(yv::panelLog().maximum, 256);
  EXPECT_EQ(yv::panelLog().mode, -99);
  EXPECT_EQ(answer, std::string(256, ' ')) << "nothing typed gives a blank answer";
}

TEST(BridgeServices, OptionPanelCopiesAtMost2048AndMakesFlags) {
  const struct {
    int rows, columns, chars;
    std::size_t copied;
    int rowMajor, save, rowFlag, saveFlag;
  } cases[] = {
      {2, 3, 4, 24, 5, -1, 1, 1},
      {1, 1, 8, 8, 0, 0, 0, 0},
      {16, 16, 16, 2048, 1, 2, 1, 1},
  };
  for (const auto& c : cases) {
    const std::string cells(4096, 'C');
    int choice = 3;
    Show_Option_Panel_Bridge(1, c.rows, c.columns, cells, c.chars, 0, 0, choice,
                             yv::fixedField("Options", 72), 2, c.rowMajor, c.save, 30, 20, 5002);
    const yv::PanelLog& log = yv::panelLog();
    EXPECT_EQ(log.text, std::string(c.copied, 'C')) << c.rows << "x" << c.columns;
    EXPECT_EQ(log.rowMajor, c.rowFlag);
    EXPECT_EQ(log.save, c.saveFlag);
    EXPECT_EQ(log.title, "Options");
    EXPECT_EQ(log.hover, 2);
    EXPECT_EQ(log.identifier, 5002);
  }
}

}  // namespace
