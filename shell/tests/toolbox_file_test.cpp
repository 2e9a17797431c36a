// The toolbox file: its layout key by key, reading it back, the defaults of
// missing keys, user buttons merged and kept, damaged files refused, the
// older byte file, and the toolbox file shipped with the program.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bridge/message_box.h"
#include "base/settings.h"
#include "shell/tests/frame_fixture.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_services.h"

namespace {

namespace fs = std::filesystem;

// Toolbox_Model and the list of shown boxes outlive a test, so every test starts and ends with a
// reset model. The tests share the path that file() gives, and read their results straight from
// the model.
class ToolboxFile : public frametest::ShippedData {
 protected:
  // The work folder is made here because an ofstream creates no folders and would fail silently in
  // writeFile.
  void SetUp() override {
    ShippedData::SetUp();
    yv::resetToolboxModel();
    yv::test::clearShownBoxes();
    fs::create_directories(work());
    tbInit();
  }
  void TearDown() override {
    yv::resetToolboxModel();
    ShippedData::TearDown();
  }
  std::string file() const { return work() + "/toolbox.620"; }
  // Binary mode keeps each "\r\n" as written. The temporary stream closes at the end of the
  // statement, so the file is complete before a read follows.
  void writeFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
  // Fills the slot at userCount and only then counts it, so the result is the slot's index. A
  // toolbox refers to the entry as kToolCommandCount plus that index.
  static int userButton(int kind, const std::string& file, const std::string& picture,
                        const std::string& tooltip) {
    tbNewUserButton(kind);
    UserButton& u = Toolbox_Model.users[static_cast<std::size_t>(Toolbox_Model.userCount)];
    u.file = file;
    u.picture = picture;
    u.tooltip = tooltip;
    return Toolbox_Model.userCount++;
  }
  // The pointers lead into the model's own entries, in slot order, so take them again after a
  // reset or a read.
  static std::vector<Toolbox*> toolboxes() {
    std::vector<Toolbox*> out;
    for (Toolbox& t : Toolbox_Model.toolboxes)
      if (t.in_use) out.push_back(&t);
    return out;
  }
  // Command numbers share one range: those below kToolCommandCount index the command table, the
  // rest index the user buttons after subtracting it.
  static std::string nameOf(const ToolboxButton& b) {
    return b.command < kToolCommandCount
               ? Toolbox_Model.commands[static_cast<std::size_t>(b.command)].name
               : Toolbox_Model.users[static_cast<std::size_t>(b.command - kToolCommandCount)].file;
  }
};

TEST_F(ToolboxFile, TheFileHoldsEveryToolboxAndUserButtonInItsLayout) {
  const int t = tbNewToolbox("Lines", 30, 40, 1);
  const Toolbox_Button_Spec built[] = {{"LINE ADD", tbFindCommand("LINE ADD"), 0, 0},
                                       {"CIRCLE ADD", tbFindCommand("CIRCLE ADD"), 2, 0}};
  tbAddButtons(t, built, 2, 0, 0);
  const int mex = userButton(kKindMacro, "DOORS.MEX", "MEX003", "Macro DOORS");
  // The sign of kind tells where the picture comes from. Negative is an internal picture, written
  // below as 0 before MEX003; positive is a picture file, written as 1 before stair.bmp.
  Toolbox_Model.users[static_cast<std::size_t>(mex)].kind = -kKindMacro;
  const Toolbox_Button_Spec user[] = {{"DOORS.MEX", kToolCommandCount + mex, 1, 1}};
  tbAddButtons(t, user, 1, 0, 0);
  const int kirn = userButton(kKindKirn, "STAIR.Y2X", "stair.bmp", "Kirn STAIR");
  Toolbox_Model.users[static_cast<std::size_t>(kirn)].extra = "-fast";
  const int gone = userButton(kKindMacroSymbol, "OLD.MSY", "MSY001", "Gone");
  Toolbox_Model.users[static_cast<std::size_t>(gone)].kind = 0;  // deleted: never written
  tbNewToolbox("Empty docked", 0, 0, 2);                         // docked: never written

  tbWriteFile();
  // The counts cover only what is written: one toolbox of two, and one unused button of three
  // entries. DOORS.MEX sits in a toolbox, so it is spelled out in b3 and left out of the unused
  // list. The extra text is a last field that appears only when it is set.
  EXPECT_EQ(
      read(file()),
      "[ToolBox.main]\r\nversion=620\r\nlistactive=1\r\ntoolboxes=1\r\n"
      "\r\n[tb1]\r\ntitle=Lines\r\nposition=30,40\r\nactive=1\r\nbuttons=3\r\n"
      "b1=0,0,LINE ADD\r\nb2=2,0,CIRCLE ADD\r\nb3=1,1,EXEC MEX,DOORS.MEX,0,MEX003,Macro DOORS\r\n"
      "\r\n[UnusedUserButtons]\r\nbuttons=1\r\nb1=EXEC KIRN,STAIR.Y2X,1,stair.bmp,Kirn "
      "STAIR,-fast\r\n");
}

TEST_F(ToolboxFile, WhatIsWrittenReadsBackTheSame) {
  const int a = tbNewToolbox("Draw", 12, 34, 1);
  const Toolbox_Button_Spec buttons[] = {{"", tbFindCommand("LINE ADD"), 0, 0},
                                         {"", tbFindCommand("ZOOM IN"), 3, 2}};
  tbAddButtons(a, buttons, 2, 0, 0);
  const int k = userButton(kKindKirn, "STAIR.Y2X", "Y2X002", "Stairs");
  Toolbox_Model.users[static_cast<std::size_t>(k)].kind = -kKindKirn;
  Toolbox_Model.users[static_cast<std::size_t>(k)].extra = "-q";
  const Toolbox_Button_Spec kirn[] = {{"", kToolCommandCount + k, 1, 0}};
  const int b = tbNewToolbox("Idle", 50, 60, 0);
  tbAddButtons(b, kirn, 1, 0, 0);
  // A missing listactive key reads as 1, so 0 is the value that proves the key was written and
  // read.
  Toolbox_Model.listactive = 0;
  tbWriteFile();

  // Empties the model, so that what is checked below can only come from the file.
  yv::resetToolboxModel();
  tbInit();
  tbReadFile(0);
  EXPECT_EQ(Toolbox_Model.listactive, 0);
  const auto boxes = toolboxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(*boxes[0]->title, "Draw");
  EXPECT_EQ(boxes[0]->x, 12);
  EXPECT_EQ(boxes[0]->y, 34);
  EXPECT_EQ(boxes[0]->active, 1);
  // The size follows from the furthest button: ZOOM IN at column 3, row 2, counted from 0, gives 4
  // columns and 3 rows.
  EXPECT_EQ(boxes[0]->columns, 4);
  EXPECT_EQ(boxes[0]->rows, 3);
  ASSERT_EQ(boxes[0]->button_count, 2);
  EXPECT_EQ(nameOf(boxes[0]->buttons[1]), "ZOOM IN");
  EXPECT_EQ(boxes[0]->buttons[1].column, 3);
  EXPECT_EQ(boxes[0]->buttons[1].row, 2);
  EXPECT_EQ(*boxes[1]->title, "Idle");
  EXPECT_EQ(boxes[1]->active, 0);
  ASSERT_EQ(Toolbox_Model.userCount, 1);
  const UserButton& u = Toolbox_Model.users[0];
  EXPECT_EQ(u.file, "STAIR.Y2X");
  EXPECT_EQ(u.kind, -kKindKirn);  // an internal picture
  EXPECT_EQ(u.picture, "Y2X002");
  EXPECT_EQ(u.tooltip, "Stairs");
  EXPECT_EQ(u.extra.value_or(""), "-q");
  EXPECT_EQ(boxes[1]->buttons[0].command, kToolCommandCount);
}

TEST_F(ToolboxFile, MissingKeysTakeTheirDefaults) {
  // The third button key, the second title, listactive and both active keys are left out. The main
  // section is spelled "Toolbox" here and "ToolBox" by the writer; the reader takes both.
  writeFile(
      "[Toolbox.main]\r\ntoolboxes=2\r\n"
      "[tb1]\r\ntitle=First\r\nbuttons=3\r\nb1=0,0,LINE ADD\r\nb2=1,0,NO SUCH COMMAND\r\n"
      "[tb2]\r\nposition=\r\nbuttons=1\r\nb1=0,0,PAN\r\n");
  tbReadFile(0);
  const auto boxes = toolboxes();
  ASSERT_EQ(boxes.size(), 2u);
  const Toolbox& first = *boxes[0];
  EXPECT_EQ(first.x, 1);  // "%d,1" with the section number
  EXPECT_EQ(first.y, 1);
  EXPECT_EQ(first.active, 0);
  ASSERT_EQ(first.button_count, 3);
  // A name that matches no command keeps its button and its place, marked as unknown.
  EXPECT_EQ(first.buttons[1].command, kUnknownCommand);
  EXPECT_EQ(first.buttons[2].column, 3);  // the missing third key: "3,1,BAD"
  EXPECT_EQ(first.buttons[2].row, 1);
  EXPECT_EQ(first.buttons[2].command, kUnknownCommand);
  EXPECT_EQ(*boxes[1]->title, "Toolbox 2");  // "Toolbox %d" with the count
  // The empty "position=" counts as missing, so section 2 takes "2,1".
  EXPECT_EQ(boxes[1]->x, 2);
  EXPECT_EQ(Toolbox_Model.listactive, 1);
}

TEST_F(ToolboxFile, EqualUserButtonsBecomeOneEntryShownTwice) {
  writeFile(
      "[Toolbox.main]\r\ntoolboxes=1\r\n"
      "[tb1]\r\ntitle=Macros\r\nbuttons=3\r\n"
      "b1=0,0,EXEC MEX,A.MEX,1,a.bmp,Run A\r\nb2=1,0,EXEC MEX,A.MEX,1,a.bmp,Run A\r\n"
      "b3=2,0,EXEC MEX,A.MEX,1,a.bmp,Other tip\r\n"
      "[UnusedUserButtons]\r\nbuttons=2\r\nb1=EXEC MSY,S.MSY,0,MSY002,Sym\r\nb2=NOT A KIND,X\r\n");
  tbReadFile(0);
  // b1 and b2 agree in every field and share entry 0. The other tooltip makes b3 entry 1, S.MSY
  // from the unused list becomes entry 2, and the line of no known kind adds nothing.
  ASSERT_EQ(Toolbox_Model.userCount, 3);
  const Toolbox& t = *toolboxes()[0];
  EXPECT_EQ(t.buttons[0].command, t.buttons[1].command);
  EXPECT_NE(t.buttons[0].command, t.buttons[2].command);
  EXPECT_EQ(Toolbox_Model.users[2].kind, -kKindMacroSymbol);
  // User buttons are found by their file name in the same lookup as the built-in commands.
  EXPECT_EQ(tbFindCommand("S.MSY"), kToolCommandCount + 2);
}

TEST_F(ToolboxFile, AnImportAddsItsToolboxesAndKeepsTheSwitch) {
  const std::string exported = work() + "/ARCS.TBE";
  std::ofstream(exported, std::ios::binary)
      << "[Toolbox.main]\r\nlistactive=1\r\ntoolboxes=1\r\n[tb1]\r\ntitle=Arcs\r\nactive="
         "1\r\nbuttons=1\r\nb1=0,0,ARC 3 POINTS\r\n";
  tbNewToolbox("Mine", 0, 0, 1);
  // The opposite of the file's listactive=1, so an import that took over the switch would show.
  Toolbox_Model.listactive = 0;
  tbReadFile(1, exported.c_str());
  EXPECT_EQ(Toolbox_Model.listactive, 0);
  const auto boxes = toolboxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(*boxes[1]->title, "Arcs");
  tbReadFile(1, (work() + "/MISSING.TBE").c_str());  // a missing import does nothing
  EXPECT_EQ(toolboxes().size(), 2u);
}

TEST_F(ToolboxFile, ImpossibleCountsRefuseTheWholeFile) {
  // In the third text the first toolbox is sound and only the second has an impossible count. It
  // must vanish too, so nothing read before the bad count may stay in the model.
  const char* const damaged[] = {
      "[Toolbox.main]\r\ntoolboxes=-1\r\n",
      "[Toolbox.main]\r\ntoolboxes=99999999\r\n",
      "[Toolbox.main]\r\ntoolboxes=2\r\n[tb1]\r\ntitle=A\r\nbuttons=1\r\nb1=0,0,PAN\r\n[tb2]"
      "\r\nbuttons=2000000000\r\n",
      "[Toolbox.main]\r\ntoolboxes=0\r\n[UnusedUserButtons]\r\nbuttons=100000\r\n",
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    // The boxes add up over the rounds, and exactly one is expected for each text.
    yv::test::clearShownBoxes();
    writeFile(text);
    tbReadFile(0);
    EXPECT_TRUE(toolboxes().empty());
    ASSERT_EQ(yv::test::shownBoxes().size(), 1u);
    EXPECT_NE(yv::test::shownBoxes()[0].text.find("damaged"), std::string::npos);
  }
}

// Counts within the limits but beyond what the file holds: a section gives
// no more buttons than it has keys, so the file is read in time that follows
// its own length (two hundred sections that each claim 14400 buttons).
TEST_F(ToolboxFile, ACountBeyondTheKeysOfItsSectionReadsOnlyWhatIsThere) {
  std::string text = "[Toolbox.main]\r\ntoolboxes=200\r\n";
  for (int i = 1; i <= 200; ++i)
    text += "[tb" + std::to_string(i) + "]\r\ntitle=T" + std::to_string(i) +
            "\r\nbuttons=14400\r\nb1=0,0,PAN\r\n";
  text += "[UnusedUserButtons]\r\nbuttons=200\r\nb1=EXEC MSY,S.MSY,0,MSY002,Sym\r\n";
  writeFile(text);
  tbReadFile(0);
  const auto boxes = toolboxes();
  ASSERT_EQ(boxes.size(), 200u);
  for (const Toolbox* t : boxes) {
    // The section holds three keys, title, buttons and b1, so the claimed 14400 is cut to 3.
    ASSERT_EQ(t->button_count, 3);  // b1, and the defaults of the two keys more
    EXPECT_EQ(t->buttons[2].command, kUnknownCommand);
  }
  // The missing b2 of the unused list adds no entry, unlike a missing key in a toolbox, which
  // gives an unknown button.
  EXPECT_EQ(Toolbox_Model.userCount, 1);
  // A count that is merely too high is cut without a message; it does not count as damage.
  EXPECT_TRUE(yv::test::shownBoxes().empty());
}

TEST_F(ToolboxFile, ShortButtonValuesAreSkipped) {
  writeFile(
      "[Toolbox.main]\r\ntoolboxes=1\r\n[tb1]\r\ntitle=A\r\nbuttons=3\r\n"
      "b1=0,0,PAN\r\nb2=1,0,EXEC MEX,ONLY.MEX\r\nb3=,,\r\n");
  tbReadFile(0);
  const Toolbox& t = *toolboxes()[0];
  // b2 names a macro but has no picture fields, so it is dropped without leaving a user entry. b3
  // moves up to index 1.
  ASSERT_EQ(t.button_count, 2);
  EXPECT_EQ(t.buttons[1].column, 3);  // an empty value takes the default
  EXPECT_EQ(Toolbox_Model.userCount, 0);
}

TEST_F(ToolboxFile, WithoutToolboxesTheEarlierListStays) {
  writeFile("[ToolBox.main]\r\ntoolboxes=3\r\n[tb1]\r\ntitle=Kept\r\n");
  // Nothing was read, so the model has no toolboxes. Writing it must not replace a list that is
  // already on disk.
  tbWriteFile();
  const std::string text = read(file());
  EXPECT_NE(text.find("toolboxes=3"), std::string::npos);
  EXPECT_NE(text.find("title=Kept"), std::string::npos);
}

TEST_F(ToolboxFile, NothingIsWrittenWhileTheModelIsDown) {
  tbCloseDown();  // writes the file once on the way down
  ASSERT_TRUE(fs::exists(file()));
  // Removed so that a file found at the end could only come from the later calls.
  fs::remove(file());
  tbWriteFile();
  tbCloseDown();
  EXPECT_FALSE(fs::exists(file()));
}

// ---- the older byte file

struct Bytes {
  std::vector<unsigned char> b;
  Bytes& byte(int v) {
    b.push_back(static_cast<unsigned char>(v));
    return *this;
  }
  // Low byte first: 300 becomes 0x2C, 0x01.
  Bytes& word(int v) { return byte(v & 0xFF).byte((v >> 8) & 0xFF); }
  // A length word, then the characters with no terminator.
  Bytes& text(const std::string& s) {
    word(static_cast<int>(s.size()));
    for (char c : s) byte(static_cast<unsigned char>(c));
    return *this;
  }
};

// Reuses the fixture but writes toolbox.tbx, which tbReadFile(0) reads when there is no
// toolbox.620.
class OldToolboxFile : public ToolboxFile {
 protected:
  void writeOld(const Bytes& bytes) const {
    std::ofstream out(work() + "/toolbox.tbx", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.b.data()),
              static_cast<std::streamsize>(bytes.b.size()));
  }
};

TEST_F(OldToolboxFile, VersionOneNumbersItsButtonsByTheOldTable) {
  Bytes f;
  // Version 1 has a version byte and a toolbox count, then for each toolbox its title, x, y and
  // button count, and for each button a number, column and row. Old number 20 is LINE ADD, 80 is
  // SNAP and 0 is FILE OPEN.
  f.byte(1).word(2);
  f.text("Toolbox").word(100).word(200).word(2).word(20).word(0).word(0).word(80).word(1).word(0);
  f.text("Toolbox").word(5).word(6).word(1).word(0).word(0).word(0);
  writeOld(f);
  tbReadFile(0);
  const auto boxes = toolboxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(*boxes[0]->title, "Toolbox_1");
  EXPECT_EQ(*boxes[1]->title, "Toolbox_2");
  EXPECT_EQ(boxes[0]->x, 100);
  // Version 1 stores no active word; its toolboxes come in switched on.
  EXPECT_EQ(boxes[0]->active, 1);
  EXPECT_EQ(nameOf(boxes[0]->buttons[0]), "LINE ADD");
  EXPECT_EQ(nameOf(boxes[0]->buttons[1]), "SNAP");
  EXPECT_EQ(nameOf(boxes[1]->buttons[0]), "FILE OPEN");
}

TEST_F(OldToolboxFile, VersionThreeNamesItsButtonsAndCarriesFlags) {
  Bytes f;
  // Version 3 adds a byte for listactive after the version and an active word before each button
  // count. Its buttons carry names instead of numbers.
  f.byte(3).byte(0).word(2);
  f.text("Named")
      .word(7)
      .word(8)
      .word(0)
      .word(2)
      .text("ZOOM IN")
      .word(0)
      .word(0)
      .text("EXECUTE MEX005")
      .word(1)
      .word(0);
  f.text("No buttons").word(0).word(0).word(1).word(0);
  writeOld(f);
  tbReadFile(0);
  EXPECT_EQ(Toolbox_Model.listactive, 0);
  const auto boxes = toolboxes();
  ASSERT_EQ(boxes.size(), 1u);  // a toolbox without buttons is not made
  EXPECT_EQ(*boxes[0]->title, "Named");
  EXPECT_EQ(boxes[0]->active, 0);
  ASSERT_EQ(boxes[0]->button_count, 1);  // the old user-button reference has no target
  EXPECT_EQ(nameOf(boxes[0]->buttons[0]), "ZOOM IN");
  EXPECT_EQ(Toolbox_Model.userCount, 0);
}

TEST_F(OldToolboxFile, ATruncatedFileIsRefusedWhole) {
  Bytes f;
  f.byte(2).word(2);
  f.text("Whole").word(1).word(1).word(1).text("PAN").word(0).word(0);
  f.text("Cut").word(1).word(1).word(3).text("PAN");  // ends inside a button
  // The full length already ends inside a button, 2 bytes end inside the count word, and 0 is an
  // empty file.
  for (std::size_t cut : {f.b.size(), std::size_t{2}, std::size_t{0}}) {
    SCOPED_TRACE(cut);
    yv::resetToolboxModel();
    tbInit();
    yv::test::clearShownBoxes();
    Bytes part;
    part.b.assign(f.b.begin(), f.b.begin() + static_cast<std::ptrdiff_t>(cut));
    writeOld(part);
    tbReadFile(0);
    // "Whole" was complete in the longest cut, yet it is not kept either.
    EXPECT_TRUE(toolboxes().empty());
    EXPECT_EQ(yv::test::shownBoxes().size(), 1u);
  }
}

TEST_F(OldToolboxFile, TheNewFileWinsOverTheOldOne) {
  Bytes f;
  f.byte(1).word(1).text("Old").word(0).word(0).word(1).word(0).word(0).word(0);
  writeOld(f);
  writeFile("[Toolbox.main]\r\ntoolboxes=1\r\n[tb1]\r\ntitle=New\r\nbuttons=1\r\nb1=0,0,PAN\r\n");
  tbReadFile(0);
  ASSERT_EQ(toolboxes().size(), 1u);
  EXPECT_EQ(*toolboxes()[0]->title, "New");
}

// ---- the shipped file

TEST_F(ToolboxFile, TheShippedToolboxFileIsWhatTheWriterMakesOfIt) {
  // The copy goes to the program directory and the work folder has no toolbox file, so the read
  // has to fall back to it.
  fs::copy_file(fs::path(YV_INSTALL_DIR) / "toolbox.620", install() + "/toolbox.620");
  tbReadFile(0);  // found in the program directory
  const auto boxes = toolboxes();
  ASSERT_FALSE(boxes.empty());
  for (const Toolbox* t : boxes) {
    EXPECT_GT(t->button_count, 0);
    for (const ToolboxButton& b : t->buttons) EXPECT_NE(b.command, kUnknownCommand) << *t->title;
  }
  tbWriteFile();
  // tbWriteFile writes to the work folder, so the copy stays untouched for comparison. The match
  // is byte for byte: a shipped file edited by hand must keep the writer's key order, line ends
  // and numbering.
  EXPECT_EQ(read(file()), read(install() + "/toolbox.620"));
}

}  // namespace
