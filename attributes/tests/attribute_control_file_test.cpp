/*
 * Exercises reading, looking up, changing and writing back a table of attribute definitions, and
 * listing an entity's attribute values under the defined names. The fixture gives each test its
 * own temporary folder and resets the global state, because the calls tested communicate through
 * globals rather than return values. A typical test writes a small file, sets its name in
 * Session_Flags.controlFile, calls Read_NGACONT and looks at the table through NGA_Attribute_Name,
 * which leaves its answer in Attribute_Definition_State. The listing tests build on the same
 * fixture and read their results from the lines of the text window.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/attribute_control_file.h"
#include "attributes/nga.h"
#include "database/groups.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/text_buffers.h"
#include "attributes/session_flags.h"
#include "attributes/tests/control_file_fixture.h"
#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/clear_drawing.h"
#include "database/file_name_forms.h"
#include "database/nga_store.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "database/tests/fresh_drawing.h"

namespace {

// Holds a private folder and the folder settings it replaces. Definitions, texts and dialog
// answers live in globals, so a test that skipped this fixture would see what the one before it
// left behind.
class ControlFile : public ::testing::Test {
 protected:
  // The present folder settings are saved before useOneFolder replaces them, so TearDown can put
  // them back.
  void SetUp() override {
    saved_ = File_Name_Folders;
    std::string pattern = (std::filesystem::temp_directory_path() / "yvngaXXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs the writable buffer of a std::string
    // and not a literal.
    root_ = ::mkdtemp(pattern.data());
    yv::test::useOneFolder(root_ + "/");
    yv::test::clearDialogScript();
    yv::test::clearDrawingState();
    yv::test::freshTextStore();
    NGA_Index.definitionCount = 0;
    Attribute_Definition_State = Attribute_Definition_State_Record{};
  }
  // The settings go back first, so the global no longer names the folder when it is deleted with
  // all the files the test made.
  void TearDown() override {
    File_Name_Folders = saved_;
    std::filesystem::remove_all(root_);
  }
  // The stream is a temporary, closed at the end of the statement, so the whole text is on disk
  // before the next call reads it. An existing file of that name is replaced, and NUL bytes inside
  // the text are written too.
  void write(const std::string& file, const std::string& text) {
    std::ofstream(root_ + "/" + file) << text;
  }
  // Mode 1 looks definition n up into the shared state record, so each call overwrites the name
  // and field of the one before. The name is returned as a copy without its padding.
  static std::string nameOf(int n) {
    NGA_Attribute_Name(1, n);
    return yv::usedText(Attribute_Definition_State.name.view());
  }
  // The field comes back untrimmed at its full 20 columns: 19 of text and the switch in the last
  // one, so a test can compare the switch as well.
  static std::string fieldOf(int n) {
    NGA_Attribute_Name(1, n);
    return Attribute_Definition_State.field.str();
  }
  File_Name_Folders_Record saved_;
  std::string root_;
};

// A name line and a field line per definition; a blank name gets no number.
constexpr const char* kPlant =
    "PUMP NUMBER\n"
    "Pump id            1\n"
    "\n"
    "ignored field\n"
    "A NAME THAT IS LONGER THAN THIRTY-TWO CHARACTERS\n"
    "Fmaterial          0\n"
    "VALVE\n"
    "short\n";

// The sample holds four pairs, but the blank name of the second uses up no number: PUMP NUMBER is
// 1, the long name 2 and VALVE 3.
TEST_F(ControlFile, DefinitionsAreReadInFileOrderAndBlankNamesGetNoNumber) {
  write("PLANT.YVA", kPlant);
  Session_Flags.controlFile.set("PLANT.YVA");
  int status = -1;
  Read_NGACONT(1, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(NGA_Index.definitionCount, 3);
  EXPECT_EQ(yv::usedText(Session_Flags.controlFile.view()), "PLANT.YVA");
  // The name column is as wide as the longest name, here one cut to 32 characters.
  EXPECT_EQ(Attribute_Definition_State.nameWidth, 32);
  EXPECT_EQ(nameOf(1), "PUMP NUMBER");
  EXPECT_EQ(fieldOf(1), "Pump id            1");
  EXPECT_EQ(nameOf(2), "A NAME THAT IS LONGER THAN THIRT");
  EXPECT_EQ(fieldOf(2), "Fmaterial          0");             // the switch stays off
  // The line "short" ends long before column 20, so its switch is blank in the file and is stored
  // as "1".
  EXPECT_EQ(fieldOf(3), yv::fixedField("short", 19) + "1");  // anything but '0' is on
  // No definition: NGA and the number up to 999, blank above; 999 is the group name.
  EXPECT_EQ(nameOf(5), "NGA5");
  EXPECT_EQ(nameOf(1000), "");
  EXPECT_EQ(nameOf(999), "Obj_Name");
}

// ID and NO have two letters each, yet the column is 8 wide: that is the least width. UNDEF as the
// file name makes the read take NGACONT.YVA and put that name into the slot.
TEST_F(ControlFile, ShortNamesGiveAColumnOfEightAndStoreModeRewritesInPlace) {
  write("NGACONT.YVA", "ID\nx\nNO\ny\n");
  Session_Flags.controlFile.set("UNDEF");
  int status = -1;
  Read_NGACONT(1, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(yv::usedText(Session_Flags.controlFile.view()), "NGACONT.YVA");
  EXPECT_EQ(Attribute_Definition_State.nameWidth, 8);
  // Renaming takes three steps: mode 1 fills the shared record, the name is replaced there, and
  // mode 2 stores it under the number given.
  NGA_Attribute_Name(1, 2);
  Attribute_Definition_State.name.set("NUMBER");
  NGA_Attribute_Name(2, 2);
  EXPECT_EQ(nameOf(2), "NUMBER");
  EXPECT_EQ(nameOf(1), "ID");
  // Beyond the count nothing is stored.
  Attribute_Definition_State.name.set("EXTRA");
  // Two definitions exist, so storing number 3 changes nothing and the lookup still gives the
  // made-up name NGA3.
  NGA_Attribute_Name(2, 3);
  EXPECT_EQ(nameOf(3), "NGA3");
}

// A missing named file is no failure while the default exists: the status is 0, namedFileMissing
// records the change and the slot takes the default's name. Only when both are gone is the status
// other than 0.
TEST_F(ControlFile, AMissingFileFallsBackToTheDefaultOnceThenFails) {
  write("NGACONT.YVA", "DEFAULT NAME\nf\n");
  Session_Flags.controlFile.set("MISSING.YVA");
  int status = -1;
  Read_NGACONT(1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Attribute_Definition_State.namedFileMissing, 1);
  EXPECT_EQ(yv::usedText(Session_Flags.controlFile.view()), "NGACONT.YVA");
  EXPECT_EQ(nameOf(1), "DEFAULT NAME");

  std::filesystem::remove(root_ + "/NGACONT.YVA");
  // The first read left a count of 1. It is cleared here so the zero expected below shows that the
  // failed read added nothing.
  NGA_Index.definitionCount = 0;
  Session_Flags.controlFile.set("MISSING.YVA");
  Read_NGACONT(1, status);
  EXPECT_NE(status, 0);
  EXPECT_EQ(NGA_Index.definitionCount, 0);
}

// Definitions numbered in file order, each written as its name line and
// its field line.
std::string definitions(int count) {
  std::string text;
  for (int n = 1; n <= count; ++n)
    text += "ATTR " + std::to_string(n) + "\nfield " + std::to_string(n) + "\n";
  return text;
}

// Opened in binary, so the line ends are compared exactly as they were written.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The lines of the text window that contain the message's text.
int linesShowing(int message) {
  // Message texts may carry padding, which would spoil the search, so it is trimmed first. An
  // empty text would be found in every line, so the message asked for must have one.
  const std::string text = std::string(yv::trimmedRight(yv::messageText(message)));
  int found = 0;
  for (const std::string& line : yv::textWindowLines())
    if (line.find(text) != std::string::npos) ++found;
  return found;
}

// The file has 398 definitions and the table room for 396. The surplus two are dropped with a
// message that names the file, and the status stays 0.
TEST_F(ControlFile, MoreDefinitionsThanTheTableHoldsAreReportedAndTheDrawingsTextsStay) {
  // A text of the drawing's own, on the first page after the table's.
  const std::string own = "THE DRAWING'S OWN TEXT";
  // Store_Text takes its characters from the shared buffer, so the buffer is filled first. The
  // same page and offset are read again at the end of the test.
  Text_Buffers.text.set(own);
  int page = 45, offset = 0;
  Store_Text(-static_cast<int>(own.size()), page, offset);
  write("BIG.YVA", definitions(397) + "ATTR 398\nlast\n");
  Session_Flags.controlFile.set("BIG.YVA");
  yv::clearTextWindowLines();
  int status = -1;
  Read_NGACONT(1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(NGA_Index.definitionCount, 396);
  EXPECT_GE(linesShowing(yv::attribute_file::kTooManyMessage), 1);
  bool named = false;
  for (const std::string& line : yv::textWindowLines())
    named |= line.find("BIG.YVA") != std::string::npos;
  EXPECT_TRUE(named) << "the message names the file";
  EXPECT_EQ(nameOf(396), "ATTR 396");
  // Number 397 was in the file but did not fit, so the lookup answers as for a number without a
  // definition.
  EXPECT_EQ(nameOf(397), "NGA397");
  // Unchanged text here shows that the surplus definitions did not run on into the page behind the
  // table.
  Get_Stored_Text(static_cast<int>(own.size()), 45, 0);
  EXPECT_EQ(std::string(Text_Buffers.text.chars, own.size()), own);
}

TEST_F(ControlFile, CutAndBinaryFilesAreReportedAndNoDefinitionIsHalfMade) {
  struct Case {
    const char* what;
    std::string text;
    int count;
  };
  // The binary texts are built with an explicit length, because a NUL would end a plain literal
  // early. The last literal is split after \x7f, since the escape would otherwise take the E of
  // ELF as a further hex digit.
  const Case cases[] = {
      {"a name without its field", "ONE\nf1\nTWO\n", 1},
      {"a binary name", std::string("ONE\nf1\nT\0W\x01O\nf2\nTHREE\nf3\n", 24), 1},
      {"a binary field", std::string("ONE\nf1\nTWO\n\x02\x03\nTHREE\nf3\n", 23), 1},
      {"binary from the start",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\0\n\0\0",
                   13),
       0},
  };
  for (const Case& c : cases) {
    write("BAD.YVA", c.text);
    Session_Flags.controlFile.set("BAD.YVA");
    // The definition count is not cleared between the cases. The last one expects 0 after counts
    // of 1, so the read itself has to start the count anew.
    Attribute_Definition_State = Attribute_Definition_State_Record{};
    yv::clearTextWindowLines();
    int status = -1;
    Read_NGACONT(1, status);
    EXPECT_EQ(status, 0) << c.what;
    // Reading stops at the first bad record: THREE follows it with a good field and still gets no
    // number. Definitions made before it are kept.
    EXPECT_EQ(NGA_Index.definitionCount, c.count) << c.what;
    EXPECT_GE(linesShowing(yv::attribute_file::kBadRecordMessage), 1) << c.what;
    if (c.count == 1) {
      EXPECT_EQ(nameOf(1), "ONE") << c.what;
      EXPECT_EQ(nameOf(2), "NGA2") << c.what;
    }
  }
}

// The name is cut to 32 characters and the field to 19. The field's column 20 holds an F, which is
// not '0', so the switch is on. A count of 2 shows that the rest of each long line was skipped and
// not taken for further records.
TEST_F(ControlFile, AVeryLongLineIsCutToItsColumnAndTheReadGoesOn) {
  write("LONG.YVA", std::string(100000, 'N') + "\n" + std::string(5000, 'F') + "\nNEXT\nx\n");
  Session_Flags.controlFile.set("LONG.YVA");
  int status = -1;
  Read_NGACONT(1, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(NGA_Index.definitionCount, 2);
  EXPECT_EQ(nameOf(1), std::string(32, 'N'));
  EXPECT_EQ(fieldOf(1), std::string(19, 'F') + "1");
  EXPECT_EQ(nameOf(2), "NEXT");
}

TEST_F(ControlFile, TheTableIsWrittenBackByteForByteAndReadsBackTheSame) {
  // Each field already fills its 20 columns with a switch of 0 or 1, so reading changes nothing in
  // it and the written file can be compared byte for byte.
  const std::string file =
      "PUMP NUMBER\nPump id            1\nFLOW\nFlitres            0\nNOTE\nnote               1\n";
  write("PLANT.YVA", file);
  Session_Flags.controlFile.set("PLANT.YVA");
  int status = -1;
  Read_NGACONT(1, status);
  ASSERT_EQ(status, 0);
  // With the original removed, the file compared below can only come from Write_NGACONT.
  std::filesystem::remove(root_ + "/PLANT.YVA");
  Write_NGACONT();
  EXPECT_EQ(readFile(root_ + "/PLANT.YVA"), file);
  // A switch set and the file read back: the change is kept, the rest too.
  Set_NGA_Attribute_Enabled(3, 0);
  Write_NGACONT();
  NGA_Index.definitionCount = 0;
  // The text store is emptied along with the count, so the names and fields checked next must come
  // from the file.
  yv::test::freshTextStore();
  Read_NGACONT(1, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(NGA_Index.definitionCount, 3);
  EXPECT_EQ(fieldOf(3), "note               0");
  EXPECT_EQ(nameOf(1), "PUMP NUMBER");
}

TEST_F(ControlFile, NothingIsWrittenWithoutDefinitionsOrAFileName) {
  Session_Flags.controlFile.set("EMPTY.YVA");
  Write_NGACONT();
  EXPECT_FALSE(std::filesystem::exists(root_ + "/EMPTY.YVA"));
  write("NGACONT.YVA", "A\nb\n");
  Session_Flags.controlFile.set("NGACONT.YVA");
  int status = -1;
  Read_NGACONT(1, status);
  ASSERT_EQ(status, 0);
  // One definition is loaded at this point, so it is the undefined mark alone that holds the
  // writing back.
  Session_Flags.controlFile.set("**UNDEF");
  Write_NGACONT();
  EXPECT_FALSE(std::filesystem::exists(root_ + "/**UNDEF"));
}

// The path comes back in a blank-padded field of 256 characters, even for the undefined mark. A
// plain name gets the work folder in front and .YVA behind.
TEST_F(ControlFile, ThePathIsTheSlotsNameInFullOrTheUndefinedMarkUnchanged) {
  std::string path;
  Session_Flags.controlFile.set("***UNDEF");
  NGACONT_Path(path);
  EXPECT_EQ(yv::usedText(path), "***UNDEF");
  EXPECT_EQ(path.size(), 256u);
  Session_Flags.controlFile.set("PLANT");
  NGACONT_Path(path);
  const std::string full = yv::usedText(path);
  EXPECT_EQ(full, yv::names::workFolder() + "PLANT.YVA") << "where it is written";
}

// A field line has its flag in column 1, F or f, and its switch in column 20, where only '0' means
// off.
TEST_F(ControlFile, FlagAndSwitchWorkForEveryDefinitionUpToTheCount) {
  std::string text;
  for (int n = 1; n <= 300; ++n) {
    // Every third definition is flagged, in capitals when odd, and every fourth is off. Number 12
    // gets "f", 18 blanks and "0", so it is both; 243 gets "F" and a blank, so it is flagged and
    // on.
    const bool flagged = n % 3 == 0, off = n % 4 == 0;
    text += "A" + std::to_string(n) + "\n" + (flagged ? (n % 2 ? "F" : "f") : "x") +
            std::string(18, ' ') + (off ? "0" : " ") + "\n";
  }
  write("NGACONT.YVA", text);
  Session_Flags.controlFile.set("NGACONT.YVA");
  int status = -1;
  Read_NGACONT(1, status);
  ASSERT_EQ(status, 0);
  for (int n : {1, 3, 4, 12, 240, 241, 243, 244, 300}) {
    EXPECT_EQ(NGA_Field_Flag(n), n % 3 == 0 ? 1 : 0) << n;
    EXPECT_EQ(NGA_Attribute_Enabled(n), n % 4 == 0 ? 0 : 1) << n;
  }
  // Numbers outside 1 to 300 answer as an unflagged attribute that is on.
  for (int n : {0, 301, 999, -4}) {
    EXPECT_EQ(NGA_Field_Flag(n), 0) << n;
    EXPECT_EQ(NGA_Attribute_Enabled(n), 1) << n;
  }
  // Both calls reverse what the file said: 250 was on, as it is no multiple of 4, and 244 was off.
  Set_NGA_Attribute_Enabled(250, 0);
  Set_NGA_Attribute_Enabled(244, 1);
  Set_NGA_Attribute_Enabled(301, 0);  // beyond the count: nothing
  EXPECT_EQ(NGA_Attribute_Enabled(250), 0);
  EXPECT_EQ(NGA_Attribute_Enabled(244), 1);
  EXPECT_EQ(NGA_Attribute_Enabled(301), 1);
  EXPECT_EQ(nameOf(250), "A250") << "the name stays";
  EXPECT_EQ(NGA_Field_Flag(243), 1) << "the flag stays";
}

// A carriage return left in place would show at the end of the short name VALVE.
TEST_F(ControlFile, AFileWithWindowsLineEndsReadsAsAnyOther) {
  write("NGACONT.YVA", "PUMP NUMBER\r\nPump id            0\r\nVALVE\r\nv\r\n");
  Session_Flags.controlFile.set("NGACONT.YVA");
  int status = -1;
  Read_NGACONT(1, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(NGA_Index.definitionCount, 2);
  EXPECT_EQ(nameOf(1), "PUMP NUMBER");
  EXPECT_EQ(fieldOf(1), "Pump id            0");
  EXPECT_EQ(nameOf(2), "VALVE");
}

// Lists the values of entities of class 1. These tests only name the control file and do not read
// it themselves, yet the listing shows the defined names.
class EntityListing : public ControlFile {
 protected:
  void SetUp() override {
    ControlFile::SetUp();
    // The bases and the start of the overflow area must be set before the first value is stored,
    // so this belongs in the set-up.
    for (int cls = 1; cls <= 8; ++cls) NGA_Index.base[cls] = yv::nga::kBases[cls];
    NGA_Index.nextFree = NGA_Index.firstOverflow = yv::nga::kFirstOverflow;
    yv::clearTextWindowLines();
  }
  // An empty text passes a length of 0, which removes the value stored before.
  static void put(int n, int attr, const std::string& text) {
    Put_NGA(1, n, attr, text, static_cast<int>(text.size()));
  }
  static std::vector<std::string> listed(int n, int& flag) {
    yv::clearTextWindowLines();
    // 7 is neither of the two answers, so a flag left untouched would be noticed.
    flag = 7;
    List_Entity_NGA(1, n, flag);
    std::vector<std::string> out;
    for (const std::string& line : yv::textWindowLines())
      if (!yv::trimmedRight(line).empty()) out.push_back(std::string(yv::trimmedRight(line)));
    return out;
  }
};

// The pair with the blank name is skipped, so REMARK is number 3. Values are stored out of order
// and listed by number, with names padded to the 8 letters of DIAMETER.
TEST_F(EntityListing, AttributesAreListedByNameInAscendingNumberWithTheirValues) {
  write("NGACONT.YVA", "TAG\nt\nDIAMETER\nd\n\nx\nREMARK\nr\n");
  Session_Flags.controlFile.set("NGACONT.YVA");
  put(1, 3, "NOTE");  // the third definition: REMARK
  put(1, 1, "P-101");
  put(1, 2, "250");   // a number
  put(1, 5, "FIVE");  // no definition: NGA5
  put(1, 4, "GONE");
  put(1, 4, "");  // emptied: not listed
  int flag = 0;
  const std::vector<std::string> lines = listed(1, flag);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(lines, (std::vector<std::string>{" TAG     =P-101", " DIAMETER=250", " REMARK  =NOTE",
                                             " NGA5    =FIVE"}));
}

// The 200 characters are split into 65 behind the name, then 70, then the last 65. Further lines
// are indented by 10, so the third is 75 long.
TEST_F(EntityListing, ALongValueGoesOnOverFurtherLinesOfSeventy) {
  write("NGACONT.YVA", "A NAME THAT IS LONGER THAN THIRTY-TWO CHARACTERS\nf\n");
  Session_Flags.controlFile.set("NGACONT.YVA");
  std::string value;
  for (int i = 0; i < 200; ++i) value += static_cast<char>('a' + i % 26);
  put(1, 1, value);
  int flag = 0;
  const std::vector<std::string> lines = listed(1, flag);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], " A NAME THAT IS LONGER THAN THIRT=" + value.substr(0, 65));
  EXPECT_EQ(lines[1], std::string(10, ' ') + value.substr(65, 70));
  EXPECT_EQ(lines[2], std::string(10, ' ') + value.substr(135));
  EXPECT_EQ(lines[2].size(), 75u);
}

// A kind of -1 only asks: flag 0 means there is something to list and 1 that there is nothing.
// Entity 2 had a value that was emptied and answers like entity 3, which never had one.
TEST_F(EntityListing, TheAskingFormWritesNothingAndAnEntityWithoutValuesListsNothing) {
  write("NGACONT.YVA", "TAG\nt\n");
  Session_Flags.controlFile.set("NGACONT.YVA");
  put(1, 7, "X");
  put(2, 7, "X");
  put(2, 7, "");
  struct Case {
    int n, flag;
  };
  for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 1}}) {
    yv::clearTextWindowLines();
    int flag = 9;
    List_Entity_NGA(-1, c.n, flag);
    EXPECT_EQ(flag, c.flag) << c.n;
    EXPECT_TRUE(yv::textWindowLines().empty()) << c.n;
  }
  int flag = 0;
  EXPECT_TRUE(listed(2, flag).empty());
  EXPECT_EQ(flag, 1);
}

// Attribute 999 stores a group's number, here 3, and the listing puts that group's name in its
// place.
TEST_F(EntityListing, TheObjectNameShowsItsGroupName) {
  write("NGACONT.YVA", "TAG\nt\n");
  Session_Flags.controlFile.set("NGACONT.YVA");
  Put_Group_Name(3, "PIPES");
  Put_NGA_Number(1, 1, 999, 3);
  put(1, 1, "P1");
  int flag = 0;
  EXPECT_EQ(listed(1, flag), (std::vector<std::string>{" TAG     =P1", " Obj_Name=PIPES"}));
}

}  // namespace
