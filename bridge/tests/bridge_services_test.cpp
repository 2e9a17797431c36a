#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gui/message_boxes.h"
#include "bridge/bridge.h"
#include "output/print_view.h"
#include "base/fixed_text.h"
#include "bridge/panel_records.h"
#include "bridge/panels.h"
#include "base/read_file_lines.h"
#include "base/recording_file.h"
#include "database/program_tables.h"
#include "kirn/string_pool.h"
#include "output/raster_images.h"

#include <gtest/gtest.h>

namespace {

struct PassCase {
  const char* label;
  std::string text;
  std::string reaches;  // what the service receives, up to its terminator
  int length;           // the length it is told
};

// The recording file and text files of a test: made in a folder of the
// test's own, which is the current folder meanwhile.
class BridgeFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = std::filesystem::current_path();
    folder_ = (std::filesystem::temp_directory_path() / "yvrecXXXXXX").string();
    ASSERT_NE(::mkdtemp(folder_.data()), nullptr);
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    Close_Trace_File();
    std::filesystem::current_path(before_);
    std::filesystem::remove_all(folder_);
  }
  std::string read(const std::string& name) const {
    std::ifstream in(folder_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string folder_;
  std::filesystem::path before_;
};

// Texts going down: the name is trimmed and taken whole up to 256
// characters; the header's text is the used part of its field.
TEST_F(BridgeFiles, RecordingFileTexts) {
  const PassCase names[] = {
      {"all blank", std::string(256, ' '), "", 1},
      {"trimmed", yv::fixedField("REC.TRS", 256), "REC.TRS", 7},
      {"blank inside", yv::fixedField("RUN 1.TRS", 256), "RUN 1.TRS", 9},
      {"cut at 256", std::string(300, 'N'), std::string(256, 'N'), 256},
  };
  for (const PassCase& c : names) {
    int status = 0;
    Open_Transcript_File(c.text, 0, status);
    // A blank name and one too long for the file system do not open.
    const bool opens = c.length != 1 && c.length != 256;
    EXPECT_EQ(status, opens ? 0 : 1) << "the service's status comes back: " << c.label;
    if (!opens) continue;
    EXPECT_EQ(yv::recordingFilePath(), c.reaches) << c.label;
    Write_Transcript_Header(640, -480, 7, yv::fixedField("PLAN.DTA", 256));
    Close_And_Delete_Trace_File();
    EXPECT_FALSE(std::filesystem::exists(c.reaches)) << c.label;
  }
  int status = 0;
  Open_Transcript_File("REC.TRS", 0, status);
  Write_Transcript_Header(640, -480, 7, yv::fixedField("PLAN.DTA", 256));
  Write_Transcript_Key_Tag(3, 1, 65, 2, 4, yv::fixedField(std::string(40, 'T'), 40));
  Close_Trace_File();
  EXPECT_EQ(read("REC.TRS"), " ** 640-480\n     7" + std::string(56, ' ') + "PLAN.DTA\n" +
                                 "31  65   2  4" + std::string(30, 'T') + "\n \n")
      << "the header's text is trimmed, a tag is cut to 30";
}

TEST_F(BridgeFiles, TranscriptLineTakesTheGivenCount) {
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
    int status = 0;
    Open_Transcript_File("LINE.TRS", 0, status);
    Write_Transcript_Line(c.text, c.count);
    EXPECT_EQ(read("LINE.TRS"), c.written + "\n") << c.count;
    Close_Trace_File();
  }
}

TEST_F(BridgeFiles, LinesComeBackWhole) {
  std::string line(256, '#');
  int status = 0, end = 0;
  Read_Trace_File_Line(line, status, end);
  EXPECT_EQ(line, std::string(256, ' '));
  EXPECT_EQ(status, 1);

  std::ofstream(folder_ + "/PROG.KRN", std::ios::binary) << std::string(600, 'K') << "\nEND";
  Open_Text_File(yv::fixedField("PROG.KRN", 256), status);
  EXPECT_EQ(status, 0);
  std::string text(600, '#');
  Read_Text_File_Line(text, status, end);
  EXPECT_EQ(text.size(), 600u) << "the caller's field keeps its width";
  EXPECT_EQ(text, std::string(512, 'K') + std::string(88, ' ')) << "512 characters come up";
  EXPECT_EQ(end, 0);
  Read_Text_File_Line(text, status, end);
  EXPECT_EQ(text, yv::fixedField("END", 600));
  Read_Text_File_Line(text, status, end);
  EXPECT_EQ(end, 1);
  Close_Read_File();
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

  // Without a printer context the document cannot start: status 1 and the
  // output is not switched to the printer.
  int printStatus = 0;
  Begin_Print_Job_Bridge(yv::fixedField("Drawing 1", 256), 2, printStatus);
  EXPECT_EQ(printStatus, 1);
  EXPECT_EQ(Print_View_Common.printerOutput, 0);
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
  } cases[] = {{"HELLO", 6}, {"", 1}, {std::string(511, 'S'), 512}};
  for (const auto& c : cases) {
    // The stored length counts the NUL; a text without one is a full field.
    std::string text = c.stored.size() < 511 ? c.stored + '\0' : c.stored;
    const int number = Kirn_Put_String(text);
    std::string field(511, '#');
    int length = 0;
    Get_Program_String(field, number, length);
    EXPECT_EQ(length, c.length) << c.stored.size();
    ASSERT_EQ(field.size(), 511u);
    const std::size_t nul = std::min<std::size_t>(c.stored.size(), 510);
    EXPECT_EQ(field.substr(0, nul), c.stored.substr(0, nul));
    EXPECT_EQ(field[nul], '\0') << "the string ends with a NUL inside the field";
    EXPECT_EQ(field.back(), c.stored.size() >= 510 ? '\0' : ' ');
  }
}

// What reached a panel: its bytes from an offset, NULs kept.
std::string held(const Screen_Panel* panel, std::size_t from, std::size_t n) {
  if (panel == nullptr || from + n > panel->texts.size()) return "(no such bytes)";
  return std::string(panel->texts.data() + from, n);
}

std::string withNuls(const std::string& text, std::size_t n) {
  std::string out = text.substr(0, n);
  out.resize(n, '\0');
  return out;
}

TEST(BridgeServices, PanelTexts) {
  // The panels are shown to read their texts; nobody picks from them.
  const yv::test::Unanswered_Questions nobody;
  const PassCase titles[] = {
      {"all blank", std::string(256, ' '), " ", 2},
      {"trimmed", yv::fixedField("Pick", 256), "Pick", 5},
      {"full line capped", std::string(256, 'P'), std::string(256, 'P'), 255},
  };
  for (const PassCase& c : titles) {
    int panel = -1;
    Open_Text_Panel_Bridge(panel, 40, 5, 10, 20, 1, c.text);
    const Screen_Panel* lines = Find_Panel(panel);
    ASSERT_NE(lines, nullptr) << c.label;
    EXPECT_EQ(lines->title, c.reaches) << c.label;
    EXPECT_EQ(lines->columns, 40);
    int cells = -1, choice = 7;
    Show_Choice_Panel_Bridge(cells, 3, 4, 11, 8, 1, 2, choice, c.text);
    ASSERT_NE(Find_Panel(cells), nullptr) << c.label;
    EXPECT_EQ(Find_Panel(cells)->title, c.reaches) << c.label;
    EXPECT_EQ(Find_Panel(cells)->textBytes, 3 * 4 * 8);
    EXPECT_EQ(choice, 0) << "no one answers: nothing chosen";
    // The line keeps the text and its NUL (min(L + 1, 255) characters), cut
    // at the end of the panel's line: a longer text never runs into the
    // next line's bytes.
    Put_Panel_Line_Bridge(panel, c.text, 3, 4);
    EXPECT_EQ(held(lines, 4 * 40 + 3, 37), withNuls(c.reaches, 37)) << c.label;
    EXPECT_EQ(held(lines, 0, 4 * 40), std::string(4 * 40, '\0')) << "the other lines";
    Close_Panel(cells);
    Close_Panel(panel);
    EXPECT_EQ(panel, -1);
  }

  int cells = -1, choice = 0;
  Show_Option_Panel_Bridge(cells, 2, 1, std::string(200, '-'), 100, 0, 0, choice, "", 0, 0, 0, 0, 0,
                           0);
  Set_Panel_Cell_Texts(cells, yv::fixedField("FIRST", 70) + yv::fixedField("SECOND", 70) + "XX");
  EXPECT_EQ(held(Find_Panel(cells), 0, 200),
            withNuls(yv::fixedField("FIRST", 70) + yv::fixedField("SECOND", 70), 200))
      << "140 characters and a NUL";
  Close_Panel(cells);

  int panel = -1;
  Open_Text_Panel_Bridge(panel, 40, 5, 10, 20, 1, "Field");
  std::string answer(256, '#');
  int length = 5, mode = -99;
  Edit_Panel_Field_Bridge(panel, 2, 3, answer, length, mode);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(answer, std::string(256, ' ')) << "nothing typed gives a blank answer";
  Close_Panel(panel);
}

TEST(BridgeServices, OptionPanelCopiesAtMost2048AndMakesFlags) {
  // The panels are shown to read their texts; nobody picks from them.
  const yv::test::Unanswered_Questions nobody;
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
    int choice = 3, panel = -1;
    Show_Option_Panel_Bridge(panel, c.rows, c.columns, cells, c.chars, 0, 0, choice,
                             yv::fixedField("Options", 72), 2, c.rowMajor, c.save, 30, 20, 5002);
    const Screen_Panel* shown = Find_Panel(panel);
    ASSERT_NE(shown, nullptr);
    const std::size_t all = static_cast<std::size_t>(c.rows * c.columns * c.chars);
    EXPECT_EQ(held(shown, 0, all), std::string(c.copied, 'C') + std::string(all - c.copied, ' '))
        << c.rows << "x" << c.columns << ": the rest of the cells blank";
    EXPECT_EQ(shown->rowMajor, c.rowFlag);
    EXPECT_EQ(shown->savesBackground, c.saveFlag == 1);
    EXPECT_EQ(shown->title, "Options");
    EXPECT_EQ(shown->markedCell, 1) << "hover cell 2 drawn highlighted";
    EXPECT_EQ(shown->identifier, 5002);
    Close_Panel(panel);
  }
}

}  // namespace
