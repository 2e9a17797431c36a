// The open and save file dialogs answered through pl::test: filters, the
// default extension, the overwrite and existence checks, folders, hooks.
#include <filesystem>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/files.h"
#include "platform/tests/control_fixture.h"
#include "platform/tests/temp_dir.h"

using namespace ctltest;

namespace {

// Asks the control for its row count and then for each row by index, so the result keeps the order
// shown in the list. The string's address travels in the last message argument and the control
// fills it in. A count of zero or less gives an empty vector.
std::vector<std::string> listItems(pl::Window dlg, int id) {
  std::vector<std::string> out;
  const pl::Window l = pl::dialogItem(dlg, id);
  const int n = static_cast<int>(pl::sendMessage(l, pl::lb::getCount, 0, 0));
  for (int i = 0; i < n; ++i) {
    std::string s;
    pl::sendMessage(l, pl::lb::getText, static_cast<pl::WParam>(i),
                    reinterpret_cast<pl::LParam>(&s));
    out.push_back(s);
  }
  return out;
}

class FileDialogTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The names mix upper and lower case on purpose: "*.dwg" has to match "B.DWG" as well, and
    // "a.dwg" has to sort before it although 'B' comes before 'a' in byte order.
    dir_.write("a.dwg", "x");
    dir_.write("B.DWG", "x");
    dir_.write("c.txt", "x");
    std::filesystem::create_directory(dir_ / "sub");
    ofn_.owner = host_;
    // The string alternates description and patterns, each closed by '|'. Because '|' does the
    // splitting, ';' stays free to join several patterns in one entry, as in "*.txt;*.lst".
    ofn_.filter = "DWG Files (*.DWG)|*.dwg|Text|*.txt;*.lst|";
    ofn_.defaultExt = "dwg";
    ofn_.initialDir = dir_.path();
  }
  pltest::TempDir dir_;
  // Carries the request into the dialog and the result back out, so a test that opens two dialogs
  // hands the second one whatever the first left here.
  pl::OpenFileName ofn_;
};

TEST_F(FileDialogTest, FilterListsMatchingFilesAndFoldersSeparately) {
  std::vector<std::string> files, folders;
  // The handler is queued here and runs inside getOpenFileName below, while the captured locals
  // are still alive. It never presses OK, so the dialog ends as cancelled.
  pl::test::answerDialog([&](pl::Window dlg) {
    files = listItems(dlg, pl::fileDialogId::fileList);
    folders = listItems(dlg, pl::fileDialogId::folderList);
    // The combo box counts from 0, so 1 is the Text entry. The selection is followed by a
    // selChange command sent by hand, which tells the dialog to list the files again.
    pl::sendDialogItemMessage(dlg, pl::fileDialogId::typeCombo, pl::cb::setCurSel, 1, 0);
    pl::sendMessage(dlg, pl::msg::command,
                    pl::makeWParam(pl::fileDialogId::typeCombo, pl::cbn::selChange), 0);
    // The bar row separates the two listings, so one comparison covers both filters.
    files.push_back("|");
    for (const auto& f : listItems(dlg, pl::fileDialogId::fileList)) files.push_back(f);
  });
  EXPECT_FALSE(pl::getOpenFileName(ofn_));
  EXPECT_EQ(pl::commonDialogError(), 0u) << "cancelled, not failed";
  EXPECT_EQ(files, (std::vector<std::string>{"a.dwg", "B.DWG", "|", "c.txt"}));
  // Must stop the test on an empty list, since front() and back() have no valid result there.
  ASSERT_FALSE(folders.empty());
  EXPECT_EQ(folders.front(), "/");
  EXPECT_EQ(folders.back(), "sub");
}

struct NameCase {
  const char* name;
  const char* typed;
  // The expected path in the form the dialog should return it, with '/' between folders and the
  // extension already added where one is due.
  const char* chosen;  // relative to the folder
  const char* title;
};

class FileDialogNames : public FileDialogTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FileDialogNames, TypedNameGivesTheFullPathAndItsParts) {
  const NameCase c = GetParam();
  pl::test::answerFileDialog(c.typed);
  ASSERT_TRUE(pl::getSaveFileName(ofn_));
  EXPECT_EQ(ofn_.file, dir_ / c.chosen);
  EXPECT_EQ(ofn_.fileTitle, c.title);
  // The offset is the index where the last path component starts. For "sub/part" the path ends in
  // "sub/part.dwg", the offset points at the 'p' of "part", and the character before it is the '/'
  // after "sub".
  EXPECT_EQ(ofn_.file.substr(static_cast<std::size_t>(ofn_.fileOffset)), c.title);
  EXPECT_EQ(ofn_.file[static_cast<std::size_t>(ofn_.fileOffset) - 1], '/');
}

// The filter in force is "*.dwg" in all three cases, yet "plan.dxf" keeps its extension: the
// default extension is added only to a name that has none.
INSTANTIATE_TEST_SUITE_P(
    Names, FileDialogNames,
    ::testing::Values(NameCase{"defaultExtensionAdded", "plan", "plan.dwg", "plan.dwg"},
                      NameCase{"ownExtensionKept", "plan.dxf", "plan.dxf", "plan.dxf"},
                      NameCase{"intoSubFolder", "sub/part", "sub/part.dwg", "part.dwg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileDialogTest, ExtensionOffsetAndFilterIndexComeBack) {
  // This index counts from 1, unlike the combo box selection, so 2 means the Text entry that lists
  // "c.txt".
  ofn_.filterIndex = 2;
  pl::test::answerFileDialog("c.txt");
  ASSERT_TRUE(pl::getOpenFileName(ofn_));
  // The extension offset points past the dot, which is why the rest of the path is "txt" and not
  // ".txt".
  EXPECT_EQ(ofn_.file.substr(static_cast<std::size_t>(ofn_.extensionOffset)), "txt");
  EXPECT_EQ(ofn_.filterIndex, 2);
}

// The typed "a" first becomes "a.dwg", which the set-up has created, so the question is asked
// about the completed name. After No the dialog is still up with no answer left for it, and it
// ends as cancelled, hence the false result.
TEST_F(FileDialogTest, OverwriteIsAskedAndNoKeepsTheDialogOpen) {
  ofn_.flags = pl::ofn::overwritePrompt | pl::ofn::pathMustExist;
  pl::test::answerFileDialog("a");
  pl::test::answerMessageBox(pl::id::no);
  EXPECT_FALSE(pl::getSaveFileName(ofn_));
  // Checked before the second dialog runs, because the record of message boxes keeps growing from
  // one dialog to the next.
  ASSERT_EQ(pl::test::shownMessageBoxes().size(), 1u);
  EXPECT_NE(pl::test::shownMessageBoxes()[0].text.find("a.dwg"), std::string::npos);
  pl::test::answerFileDialog("a");
  pl::test::answerMessageBox(pl::id::yes);
  EXPECT_TRUE(pl::getSaveFileName(ofn_));
  EXPECT_EQ(ofn_.file, dir_ / "a.dwg");
}

TEST_F(FileDialogTest, MissingFilesAndPathsAreRefused) {
  ofn_.flags = pl::ofn::fileMustExist;
  pl::test::answerFileDialog("nothing");
  EXPECT_FALSE(pl::getOpenFileName(ofn_));
  // Replaces the flags instead of adding to them: the save dialog must complain about the missing
  // folder "nowhere", not about the file, which a save is allowed to create.
  ofn_.flags = pl::ofn::pathMustExist;
  pl::test::answerFileDialog("nowhere/new");
  EXPECT_FALSE(pl::getSaveFileName(ofn_));
  ASSERT_EQ(pl::test::shownMessageBoxes().size(), 2u);
  EXPECT_NE(pl::test::shownMessageBoxes()[0].text.find("File not found"), std::string::npos);
  EXPECT_NE(pl::test::shownMessageBoxes()[1].text.find("Path does not exist"), std::string::npos);
}

TEST_F(FileDialogTest, TypingAFolderOpensItAndTheWorkingFolderStays) {
  // Taken before the dialog opens, to show that browsing into "sub" moves the dialog's folder and
  // not that of the process.
  const std::string before = pl::currentDirectory();
  std::string shown;
  pl::test::answerDialog([&](pl::Window dlg) {
    pl::setDialogItemText(dlg, pl::fileDialogId::nameEdit, "sub");
    pl::sendMessage(dlg, pl::msg::command, pl::makeWParam(pl::fileDialogId::ok, pl::bn::clicked),
                    0);
    // Has to be read between the two OK presses. The first press only enters "sub" and leaves the
    // dialog open; the second accepts "x", which is then resolved against the folder shown.
    shown = pl::dialogItemText(dlg, pl::fileDialogId::folderText);
    pl::setDialogItemText(dlg, pl::fileDialogId::nameEdit, "x");
    pl::sendMessage(dlg, pl::msg::command, pl::makeWParam(pl::fileDialogId::ok, pl::bn::clicked),
                    0);
  });
  ASSERT_TRUE(pl::getSaveFileName(ofn_));
  EXPECT_EQ(shown, dir_ / "sub");
  EXPECT_EQ(ofn_.file, dir_ / "sub/x.dwg");
  EXPECT_EQ(pl::currentDirectory(), before);
}

TEST_F(FileDialogTest, FilterSeparatorIsTheLastCharacter) {
  ofn_.filter = "Text;*.txt;";
  pl::test::answerFileDialog("c.txt");
  EXPECT_TRUE(pl::getOpenFileName(ofn_));
  // The last character is the separator, so here 't' splits the text and leaves just "Tex", a
  // description without a pattern. The call fails with an error code, unlike a cancelled dialog,
  // which reports 0.
  ofn_.filter = "Text";
  EXPECT_FALSE(pl::getOpenFileName(ofn_));
  EXPECT_EQ(pl::commonDialogError(), pl::cderr::badFilter);
}

TEST_F(FileDialogTest, HookSeesInitialisationAndMayRefuseTheFile) {
  bool sawInit = false, sawDone = false;
  int refusals = 0;
  pl::Rect listBefore, listAfter;
  ofn_.hook = [&](pl::Window dlg, std::uint32_t m, pl::WParam, pl::LParam lp) -> pl::LResult {
    // Compares addresses, not contents: the hook must receive the caller's own record and not a
    // copy of it.
    if (m == pl::ctl::initDialog) sawInit = reinterpret_cast<pl::OpenFileName*>(lp) == &ofn_;
    if (m == pl::ctl::notify) {
      const auto* h = reinterpret_cast<const pl::NotifyHeader*>(lp);
      if (h->code == pl::fdn::initDone) {
        sawDone = true;
        const pl::Window list = pl::dialogItem(dlg, pl::fileDialogId::fileList);
        listBefore = pl::clientRect(list);
        const pl::Rect r = pl::windowRect(list);
        // Doubles the outer height, while the test compares client heights. They double exactly
        // only if the list has no frame: 100 becomes 200, but a 4 pixel frame would turn a client
        // height of 100 into 204.
        pl::moveWindow(list, 0, 0, r.width(), r.height() * 2);
        listAfter = pl::clientRect(list);
      }
      // A nonzero return refuses the file and keeps the dialog open. The counter goes up on each
      // request, so the first is refused, the second passes, and the final count is 2.
      if (h->code == pl::fdn::fileOk) return ++refusals == 1 ? 1 : 0;
    }
    return 0;
  };
  pl::test::answerDialog([](pl::Window dlg) {
    // Presses OK twice within one handler, as the hook turns the first press down and the dialog
    // waits for another.
    for (int i = 0; i < 2; ++i) {
      pl::setDialogItemText(dlg, pl::fileDialogId::nameEdit, "a.dwg");
      pl::sendMessage(dlg, pl::msg::command, pl::makeWParam(pl::fileDialogId::ok, pl::bn::clicked),
                      0);
    }
  });
  EXPECT_TRUE(pl::getOpenFileName(ofn_));
  EXPECT_TRUE(sawInit);
  EXPECT_TRUE(sawDone);
  EXPECT_EQ(refusals, 2) << "the first OK was refused by the hook";
  EXPECT_EQ(listAfter.height(), listBefore.height() * 2);
}

TEST_F(FileDialogTest, InitialNameWithAFolderStartsThere) {
  // Cleared so that the starting folder can come only from the path in the file field.
  ofn_.initialDir.clear();
  ofn_.file = dir_ / "sub/start.dwg";
  std::string name, folder;
  pl::test::answerDialog([&](pl::Window dlg) {
    name = pl::dialogItemText(dlg, pl::fileDialogId::nameEdit);
    folder = pl::dialogItemText(dlg, pl::fileDialogId::folderText);
  });
  // The result is ignored: the handler reads the two fields and presses nothing, so the call ends
  // as cancelled.
  pl::getOpenFileName(ofn_);
  EXPECT_EQ(name, "start.dwg");
  EXPECT_EQ(folder, dir_ / "sub");
}

}  // namespace
