// Every file reader of the program given a FIFO without a writer, a folder
// and an empty file where it expects its file: it never waits for ever (an
// alarm ends the run) and never crashes. A FIFO and a folder are refused at
// once and named to the user (message 99); an empty file is refused or
// reported by the reader as its own failure, or read as the nothing it
// holds where that is the reader's rule (an empty profile has no keys).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "base/fixed_text.h"
#include "base/settings.h"
#include "base/text_window.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "database/store_open.h"
#include "database/sub_drawing_table.h"
#include "files/colour_tables.h"
#include "files/composed_drawing.h"
#include "files/tests/cleared_drawing.h"
#include "files/tests/composition_fixture.h"
#include "geometry/kernel_messages.h"
#include "geometry/tx3_reader.h"
#include "graphics/line_type_table.h"
#include "graphics/picture_files.h"
#include "gui/line_style_reader.h"
#include "gui/message_boxes.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_services.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"

namespace {

enum class Kind { Fifo, Folder, Empty };

// What a reader makes of a file: refused and named to the user; not read
// or reported (its own message); read as holding nothing (its rule for a
// file it cannot read or an empty one).
enum class Outcome { Refused, Failed, Read };

// A reader: the name of the file it is given, the call that reads it (true
// when it took the file as one it reads) and what it makes of a FIFO or a
// folder and of an empty file.
struct Reader {
  const char* name;
  const char* file;
  bool (*read)(const std::string& path);
  Outcome notPlain, empty;
};

bool readTx3(const std::string& path) {
  yv::test::clearDrawingForFiles();
  return Read_TX3_File(path.c_str()) != 0;
}

bool readPicture(const std::string& path) {
  int width = 0, height = 0;
  const bool measured = yv::pictureFileSize(path, width, height);
  // The start-up picture is drawn centred; without a window it is not drawn.
  yv::drawPictureCentred(path);
  return measured;
}

bool readProfile(const std::string& path) {
  char value[32] = {};
  iniReadString("Miscellaneous", "Key", "none", value, sizeof value, path.c_str());
  return std::string(value) == "none" &&
         iniReadInt("Miscellaneous", "Number", 7, path.c_str()) == 7;
}

bool readSymbols(const std::string& path) {
  static Symbol_File_Image_Record image;
  return yv::readSymbolFileInto(path, "ODD", image) == 0;
}

bool readToolboxes(const std::string& path) {
  yv::resetToolboxModel();
  tbInit();
  tbReadFile(1, path.c_str());
  int inUse = 0;
  for (const Toolbox& t : Toolbox_Model.toolboxes) inUse += t.in_use ? 1 : 0;
  yv::resetToolboxModel();
  return inUse > 0;
}

bool readLineStyles(const std::string& path) {
  int status = 0;
  Init_Line_Type_Table(status);
  const int read = lnsReadFile(path, "");
  lnsFreeRecords();
  return read == yv::lns::kRead;
}

bool readColourTable(const std::string& path) {
  File_Name_Folders.work = std::filesystem::path(path).parent_path().string() + "/";
  Colour_Table_State = Colour_Table_State_Record{};
  Colour_Table_State.name = path;
  Load_Colour_Table(yv::colour_tables::kNamedByMacro);
  return std::filesystem::exists(File_Name_Folders.work + "Y2COLR.YVA");
}

// A composed drawing placing the file as the store of its sub-drawing: the
// listing looks for the sub-drawing there.
bool readComposedPlacement(const std::string& path) {
  yv::composition::resetTable();
  yv::test::placeSubDrawing(1, path, "GROUND", 0, 1.0, 10.0, 0.0);
  Sub_Drawing_Table.count = 1;
  yv::composition::listingLines();
  return Sub_Drawing_Table.placements[1].firstRecord > 0;
}

bool readStore(const std::string& path) {
  Store_File_State.writeIntent = 0;
  int status = 0;
  Open_Store(yv::fixedField(path, 256), 1, status);
  const bool opened = status == 0;
  if (opened) Close_Store(-1);
  return opened;
}

using enum Outcome;
const Reader kReaders[] = {
    {"Tx3Model", "MODEL.TX3", readTx3, Refused, Failed},
    {"Picture", "Splash.bmp", readPicture, Refused, Failed},
    // A profile that cannot be read gives the defaults, as a missing one
    // does; the settings are read too often to say so each time.
    {"IniProfile", "YORVANE.INI", readProfile, Read, Read},
    {"SymbolFile", "ODD.SYM", readSymbols, Refused, Failed},
    {"ToolboxFile", "EXPORT.TBE", readToolboxes, Refused, Failed},
    // An empty style file holds no styles: a style asked for by name is
    // then not found.
    {"LineStyleFile", "STYLES.LNS", readLineStyles, Refused, Read},
    {"ColourTable", "SCR_COLR.CLF", readColourTable, Refused, Failed},
    {"ComposedDrawing", "PLACED.DTA", readComposedPlacement, Refused, Failed},
    {"Store", "PARTS.DTA", readStore, Refused, Failed},
};

class NonPlainFiles : public yv::test::CompositionStore,
                      public ::testing::WithParamInterface<std::tuple<Reader, Kind>> {
 protected:
  void SetUp() override { startWithStore("OWN.DTA"); }
  // What the user was told: the text window, the message windows and the
  // notices.
  static std::string said() {
    std::string all;
    for (const std::string& line : yv::textWindowLines()) all += line + "\n";
    for (const std::string& line : yv::shownMessageLines()) all += line + "\n";
    for (const std::string& line : yv::kernelTextsShown()) all += line + "\n";
    for (const yv::Notice& n : yv::noticesShown())
      for (const std::string& line : n.lines) all += line + "\n";
    return all;
  }
};

TEST_P(NonPlainFiles, AreRefusedOrReportedWithoutWaiting) {
  const auto& [reader, kind] = GetParam();
  const std::string file = path(reader.file);
  switch (kind) {
    case Kind::Fifo: ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); break;
    case Kind::Folder: std::filesystem::create_directory(file); break;
    case Kind::Empty: std::ofstream(file, std::ios::binary).flush(); break;
  }
  yv::clearTextWindowLines();
  yv::resetPromptLine();
  yv::noticesShown().clear();
  yv::clearKernelMessages();
  const yv::OpenReport before = yv::lastOpenReport();
  ::alarm(20);  // a reader that waits for ever ends the run
  const bool read = reader.read(file);
  ::alarm(0);
  const std::string shown = said();
  switch (kind == Kind::Empty ? reader.empty : reader.notPlain) {
    case Read: EXPECT_TRUE(read); break;
    case Failed: EXPECT_TRUE(!read || !shown.empty()) << shown; break;
    case Refused: {
      EXPECT_FALSE(read);
      // Named to the user: message 99 with the file's name.
      const yv::OpenReport& report = yv::lastOpenReport();
      const bool reported = report.name != before.name || report.status != before.status;
      const bool named = shown.find(reader.file) != std::string::npos ||
                         (reported && report.name.find(reader.file) != std::string::npos);
      EXPECT_TRUE(named) << shown;
      break;
    }
  }
  // The file is left as it was.
  EXPECT_EQ(std::filesystem::is_fifo(file), kind == Kind::Fifo);
  EXPECT_EQ(std::filesystem::is_directory(file), kind == Kind::Folder);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Reader, Kind>>& info) {
  static const char* const kKinds[] = {"Fifo", "Folder", "Empty"};
  return std::string(std::get<0>(info.param).name) +
         kKinds[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Readers, NonPlainFiles,
                         ::testing::Combine(::testing::ValuesIn(kReaders),
                                            ::testing::Values(Kind::Fifo, Kind::Folder,
                                                              Kind::Empty)),
                         caseName);

}  // namespace
