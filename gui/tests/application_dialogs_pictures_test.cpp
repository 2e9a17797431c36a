// The colour chooser and the picture save, dump and import dialogs, answered
// through the window system's dialog answers.
#include "gui/application_dialogs_pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/settings.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_import.h"
#include "exchange/export_driver.h"
#include "exchange/export_driver_names.h"
#include "exchange/import_names.h"
#include "exchange/tests/export_referee.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_hooks.h"
#include "gui/file_dialogs.h"
#include "gui/main_layout.h"
#include "gui/main_window.h"
#include "gui/tests/toolkit_fixture.h"
#include "output/bitmap_placement.h"
#include "platform/controls/button.h"
#include "platform/controls/controls.h"
#include "platform/dialogs/colour_dialog.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/window/window.h"
#include "shell/engine_start.h"
#include "shell/text_slots.h"

namespace {
namespace fs = std::filesystem;
namespace P = yv::picture_dialogs;
namespace cid = pl::colourDialogId;
namespace fid = pl::fileDialogId;

// The size asked for, not the size drawn: the client area may come out different, so the picture
// checks compare with the measured client rectangle and demand just more than half this width.
constexpr int kDrawingWidth = 120, kDrawingHeight = 80;

// Gives each test a temporary folder with its own INI file, a running toolkit and a visible
// drawing window to take pictures of. The remembered folders, names, text-window lines and error
// word live outside the fixture, so they are reset here rather than trusted to be fresh.
class PictureDialogs : public guitest::ToolkitUp {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string and not a
    // literal.
    std::string pattern = (fs::temp_directory_path() / "picdlgXXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    ini = dir + "/YORVANE.INI";
    // Redirected before the toolkit starts, so that settings read or written from here on go to
    // the test's own file.
    setMainIniFile(ini.c_str());
    // Writing must be open, because the import tests read back the keys that the dialog stored.
    Ini_Write_Blocked = 0;
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    guitest::ToolkitUp::SetUp();
    // An index above the main window's shows that a separate window was made. Main_Layout must
    // name it, since the save commands find their drawing through that field and show no dialog
    // while it is 0.
    const int drawing = gxCreateDrawingWindow(10, 10, kDrawingWidth, kDrawingHeight);
    ASSERT_GT(drawing, kMainWindowIndex);
    Main_Layout.drawingWindow = drawing;
    pl::showWindow(pl::Window{gxWindowHandle(drawing)}, pl::sw::normal);
    yv::resetPictureDialogs();
    yv::resetExportDefaultNames();
    yv::clearTextWindowLines();
    Bitmap_Placement = Bitmap_Placement_Record{};
    (void)yvTakeDumpErrors();
  }
  void TearDown() override {
    // Cleared before the toolkit goes down, so that the layout does not keep the index of a window
    // that is gone.
    Main_Layout.drawingWindow = 0;
    guitest::ToolkitUp::TearDown();
    yv::resetPictureDialogs();
    yv::resetExportDefaultNames();
    yv::resetMessageCatalogue();
    setMainIniFile("");
    // The error_code form reports a failed removal here instead of throwing out of the tear-down.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // An existing folder is accepted too, so a test may ask for the same name twice.
  std::string folder(const std::string& name) const {
    fs::create_directories(dir + "/" + name);
    return dir + "/" + name;
  }
  // Two bytes of text under any name: enough for a dialog that wants an existing file, but no
  // readable picture, which the placement test relies on.
  static std::string file(const std::string& path) {
    std::ofstream(path) << "x\n";
    return path;
  }
  // A file that cannot be opened gives an empty vector, so callers check the size before they
  // index.
  static std::vector<std::uint8_t> bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  // Reads 32 bits with the lowest byte first: the bytes 44, 1, 0, 0 give 44 + 256 = 300. The
  // caller must have made sure that at + 3 lies inside the data.
  static int word(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24;
  }
  // The text-window lines of pictures the placement could not read.
  static int placementsRefused() {
    // rfind with position 0 matches at the start of the line alone, so a line that merely quotes
    // the message further on is not counted.
    int n = 0;
    for (const std::string& line : yv::textWindowLines())
      n += line.rfind("The picture cannot be read: ", 0) == 0 ? 1 : 0;
    return n;
  }
  std::string importKey(const char* key) const {
    char buffer[300] = {};
    iniReadString(P::kImportSection, key, "<none>", buffer, sizeof buffer, ini.c_str());
    return buffer;
  }
  // A BMP file of the drawing window: 24 bits, the size of its client area.
  static void expectDrawingPicture(const std::string& path) {
    // The ASSERT lines leave this helper and not the test that called it; the caller goes on with
    // its own checks.
    const pl::Rect client = pl::clientRect(pl::Window{gxWindowHandle(Main_Layout.drawingWindow)});
    ASSERT_GT(client.width(), kDrawingWidth / 2);
    const std::vector<std::uint8_t> b = bytes(path);
    // 54 bytes are the two BMP headers (14 + 40), so a larger file has pixel data as well, and the
    // reads at 18, 22 and 28 stay inside it. A missing file fails here with size 0.
    ASSERT_GT(b.size(), 54u) << path;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(word(b, 18), client.width());
    EXPECT_EQ(word(b, 22), client.height());
    EXPECT_EQ(b[28], 24) << "bits a pixel";
  }
  std::string dir, ini;
};

// ---- the colour chooser

TEST_F(PictureDialogs, TheColourChooserShowsOnlyItsEditorAndGivesTheColourOnOk) {
  struct Seen {
    std::vector<int> hidden, shown;
    int red = -1, green = -1, blue = -1;
    std::string title;
  };
  // Static, because the answer callback captures nothing; it is therefore set back by hand before
  // use.
  static Seen seen;
  seen = Seen{};
  pl::test::answerDialog([](pl::Window dlg) {
    // The ids are sorted into the two lists in this order, and the expectations below compare the
    // order too.
    for (int id : {cid::basicGrid, cid::customGrid, cid::basicLabel, cid::customLabel,
                   cid::defineCustom, cid::addCustom, cid::spectrum, cid::luminance, cid::sample,
                   cid::red, cid::green, cid::blue})
      (pl::isVisible(pl::dialogItem(dlg, id)) ? seen.shown : seen.hidden).push_back(id);
    seen.title = pl::windowText(dlg);
    bool ok = false;
    // The fields are read before they are overwritten, so these values are the ones the caller
    // passed in.
    seen.red = pl::dialogItemInt(dlg, cid::red, ok);
    seen.green = pl::dialogItemInt(dlg, cid::green, ok);
    seen.blue = pl::dialogItemInt(dlg, cid::blue, ok);
    pl::setDialogItemInt(dlg, cid::red, 10);
    pl::setDialogItemInt(dlg, cid::green, 20);
    pl::setDialogItemInt(dlg, cid::blue, 30);
    // Imitates a click on OK: the control id and the click code in one parameter, the button's
    // handle in the other. Without it the dialog would stay open and the call below would not
    // return.
    pl::sendMessage(dlg, pl::msg::command, pl::makeWParam(cid::ok, pl::bn::clicked),
                    static_cast<pl::LParam>(pl::dialogItem(dlg, cid::ok)));
  });
  int r = 200, g = 100, b = 50;
  EXPECT_EQ(guiChooseColour(r, g, b), 30);
  EXPECT_EQ(r, 10);
  EXPECT_EQ(g, 20);
  EXPECT_EQ(b, 30);
  EXPECT_EQ(seen.title, "Color");
  EXPECT_EQ(seen.hidden, (std::vector<int>{cid::basicGrid, cid::customGrid, cid::basicLabel,
                                           cid::customLabel, cid::defineCustom, cid::addCustom}));
  EXPECT_EQ(seen.shown, (std::vector<int>{cid::spectrum, cid::luminance, cid::sample, cid::red,
                                          cid::green, cid::blue}));
  EXPECT_EQ(seen.red, 200) << "it starts from the given colour";
  EXPECT_EQ(seen.green, 100);
  EXPECT_EQ(seen.blue, 50);
}

// Callers can pass the colour in use directly, because Cancel leaves the three references alone
// and is told by the result 0.
TEST_F(PictureDialogs, ACancelledColourChooserGivesZeroAndKeepsTheColour) {
  pl::test::answerDialogButton(cid::cancel);
  int r = 1, g = 2, b = 3;
  EXPECT_EQ(yvChooseColour(r, g, b), 0);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(g, 2);
  EXPECT_EQ(b, 3);
}

// ---- saving pictures

TEST_F(PictureDialogs, TheExtensionDecidesWhatIsSaved) {
  using K = yv::Picture_Save_Kind;
  // Letter case does not matter, and an unknown or absent extension falls back to BMP, while tif
  // and jpg save nothing. In "/a.dxf/plan" the dot belongs to the folder and does not count;
  // "dxfx" still passes as DXF.
  struct Case {
    const char* name;
    K kind;
  } cases[] = {{"/a/plan.bmp", K::bmp}, {"/a/plan.BMP", K::bmp},     {"/a/plan.dxf", K::dxf},
               {"/a/plan.DxF", K::dxf}, {"/a/plan.tif", K::nothing}, {"/a/plan.jpg", K::nothing},
               {"/a/plan.xyz", K::bmp}, {"/a/plan", K::bmp},         {"/a.dxf/plan", K::bmp},
               {"/a/plan.dxfx", K::dxf}};
  for (const Case& c : cases) EXPECT_EQ(yv::pictureSaveKind(c.name), c.kind) << c.name;
}

TEST_F(PictureDialogs, ANameWithoutExtensionIsSavedAsABmpPictureAndItsFolderRemembered) {
  const std::string f = folder("pictures");
  // -1 stands for no accepted save yet. After the save the index is 1 and the typed "shot" has
  // become "shot.bmp".
  EXPECT_EQ(yv::pictureSaveFilterIndex(), -1);
  pl::test::answerFileDialog(f + "/shot");
  guiSavePicture();
  expectDrawingPicture(f + "/shot.bmp");
  EXPECT_EQ(yv::pictureSaveFolder(), f);
  EXPECT_EQ(yv::pictureSaveFilterIndex(), 1);
  // No export was asked for: the remembered DXF name is a new drawing's.
  EXPECT_EQ(yv::usedText(Export_Default_Names.dxf.view()), "DXFFILE");
}

TEST_F(PictureDialogs, ADxfNameExportsTheDrawingAsADxfFileAndWritesNoPicture) {
  const std::string f = folder("export");
  pl::test::answerFileDialog(f + "/plan.dxf");
  // With automatic DXF on ([Miscellaneous] GenerateDXF) no options dialog
  // comes between the picture dialog and the file.
  const int generate = Misc_Options.GenerateDXF;
  // The option is global, so it is put back straight after the save, before the checks.
  Misc_Options.GenerateDXF = 1;
  guiSavePicture();
  Misc_Options.GenerateDXF = generate;
  EXPECT_EQ(yv::usedText(Export_Default_Names.dxf.view()), f + "/plan.dxf");
  // A DXF file, not a picture, that ezdxf reads and finds sound.
  const yv::test::Referee_Verdict v = yv::test::ezdxfReferee(f + "/plan.dxf");
  // Checked apart from the counts, since zero errors would mean nothing if the referee had no file
  // to read.
  EXPECT_TRUE(v.ran) << "no DXF file written";
  EXPECT_EQ(v.errors, 0);
  EXPECT_EQ(v.fixes, 0);
}

TEST_F(PictureDialogs, TiffAndJpegNamesWriteNothingAndSaySo) {
  const std::string f = folder("other");
  for (const char* name : {"/a.tif", "/b.JPG"}) {
    // Emptied for each name, so that the count of 1 below belongs to this save alone.
    yv::clearTextWindowLines();
    pl::test::answerFileDialog(f + name);
    guiSavePicture();
    EXPECT_FALSE(fs::exists(f + name)) << name;
    ASSERT_EQ(yv::textWindowLines().size(), 1u) << name;
    EXPECT_NE(yv::textWindowLines()[0].find(f + name), std::string::npos);
  }
}

TEST_F(PictureDialogs, ACancelledSaveWritesNothingAndKeepsTheFolder) {
  // Taken beforehand because the starting folder is not fixed by the test; what matters is that
  // Cancel leaves it as it was.
  const std::string start = yv::pictureSaveFolder();
  pl::test::answerDialogButton(fid::cancel);
  guiSavePicture();
  EXPECT_EQ(yv::pictureSaveFolder(), start);
  EXPECT_EQ(yv::pictureSaveFilterIndex(), -1);
  EXPECT_TRUE(yv::textWindowLines().empty());
}

TEST_F(PictureDialogs, WithoutADrawingWindowThereIsNoDialog) {
  Main_Layout.drawingWindow = 0;
  // The list of shown dialogs may already hold entries, so the test compares its length before and
  // after.
  const auto shown = pl::test::shownDialogs().size();
  guiSavePicture();
  EXPECT_EQ(pl::test::shownDialogs().size(), shown);
}

TEST_F(PictureDialogs, ADumpCountsItsFailuresInTheErrorWord) {
  const std::string f = folder("dump");
  // The word is 0 while nothing counts; starting sets it to 1 and a failure adds one. The good
  // dump leaves 1, and the dump into the folder that was not created gives 2. Taking the word sets
  // it to 0 again, so the third dump reports its failure in the text window instead.
  yvStartDumpErrors();
  yvDumpPicture(f + "/dump.bmp");
  EXPECT_EQ(yvTakeDumpErrors(), 1) << "1: no error";
  expectDrawingPicture(f + "/dump.bmp");
  yvStartDumpErrors();
  yvDumpPicture(f + "/missing/dump.bmp");
  EXPECT_EQ(yvTakeDumpErrors(), 2);
  EXPECT_TRUE(yv::textWindowLines().empty()) << "counted, not shown";
  yvDumpPicture(f + "/missing/dump.bmp");
  EXPECT_EQ(yv::textWindowLines().size(), 1u) << "without the word the failure is shown";
  EXPECT_EQ(yvTakeDumpErrors(), 0);
}

// ---- the resize hook

TEST_F(PictureDialogs, TheResizeHookDoublesTheFileListAndMovesWhatLiesBelow) {
  struct Measure {
    int listHeight = 0, okTop = 0, nameTop = 0, dialogHeight = 0, placeLeft = 0, placeWidth = 0;
  };
  // Both dialogs run the same callback, which captures nothing, so it writes through the static
  // pointer. That pointer must be set before each dialog opens.
  static Measure plain, hooked;
  static Measure* into = nullptr;
  auto measure = [](pl::Window dlg) {
    // Tops are taken relative to the dialog's own frame, so the place where the dialog opens on
    // the screen does not matter.
    auto top = [&](int id) {
      return pl::windowRect(pl::dialogItem(dlg, id)).top - pl::windowRect(dlg).top;
    };
    into->listHeight = pl::windowRect(pl::dialogItem(dlg, fid::fileList)).height();
    into->okTop = top(fid::ok);
    into->nameTop = top(fid::nameEdit);
    into->dialogHeight = pl::windowRect(dlg).height();
    into->placeLeft =
        pl::windowRect(pl::dialogItem(dlg, fid::placeCombo)).left - pl::windowRect(dlg).left;
    into->placeWidth = pl::windowRect(pl::dialogItem(dlg, fid::placeCombo)).width();
    pl::sendMessage(dlg, pl::msg::command, pl::makeWParam(fid::cancel, pl::bn::clicked),
                    static_cast<pl::LParam>(pl::dialogItem(dlg, fid::cancel)));
  };
  into = &plain;
  pl::test::answerDialog(measure);
  pl::OpenFileName o;
  // The length is given because the filter holds embedded zeros: 17 characters, a zero, 5
  // characters and a zero make 24. Without it the string would end after the label.
  o.filter = std::string("BMP Files (*.BMP)\0*.bmp\0", 24);
  EXPECT_FALSE(pl::getSaveFileName(o));
  into = &hooked;
  pl::test::answerDialog(measure);
  std::string name;
  EXPECT_FALSE(guiSavePictureDialog(name));
  ASSERT_GT(plain.listHeight, 0);
  // With a plain list 100 high, the hooked one is 200, the dialog grows by 100, and OK and the
  // name field move down by 100.
  EXPECT_EQ(hooked.listHeight, 2 * plain.listHeight);
  EXPECT_EQ(hooked.dialogHeight, plain.dialogHeight + plain.listHeight);
  EXPECT_EQ(hooked.okTop, plain.okTop + plain.listHeight);
  EXPECT_EQ(hooked.nameTop, plain.nameTop + plain.listHeight);
  // The combo starts 20 further left but is just 15 wider, so its right edge moves 5 to the left.
  EXPECT_EQ(hooked.placeLeft, plain.placeLeft - 20);
  EXPECT_EQ(hooked.placeWidth, plain.placeWidth + 15);
}

// ---- importing pictures

TEST_F(PictureDialogs, TheImportDialogRemembersTheFilterAndItsFolder) {
  const std::string f = folder("import");
  const std::string picture = file(f + "/logo.bmp");
  int status = -1;
  std::string name;
  pl::test::answerFileDialog(picture);
  guiImportPictureDialog(status, name);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(name, picture);
  EXPECT_EQ(yv::pictureName(), picture);
  // The folder is stored in two steps: the index key holds the filter number, and the key named by
  // that number holds the folder.
  EXPECT_EQ(importKey(P::kImportIndexKey), "1");
  EXPECT_EQ(importKey("1"), f);
  EXPECT_EQ(yv::currentImportFolder(), f);

  // The second dialog is cancelled with the first one's results still in the variables: status
  // turns to 1 and the name is emptied, while the remembered folder stays.
  pl::test::answerDialogButton(fid::cancel);
  yvImportPictureDialog(status, name);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(name, "");
  EXPECT_EQ(yv::currentImportFolder(), f) << "read back from the INI file";
}

TEST_F(PictureDialogs, AMissingPictureIsNotChosen) {
  int status = -1;
  std::string name = "before";
  // The folder exists and the file does not, so it is the file check that refuses. The answer
  // counts as a cancel: status 1, an empty name and nothing stored in the INI file.
  pl::test::answerFileDialog(folder("none") + "/absent.bmp");
  guiImportPictureDialog(status, name);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(name, "");
  EXPECT_EQ(importKey(P::kImportIndexKey), "<none>");
}

TEST_F(PictureDialogs, AnImportedPictureIsPlacedStretchedAndADxfFileImported) {
  const std::string f = folder("place");
  const std::string picture = file(f + "/photo.jpg");
  pl::test::answerFileDialog(picture);
  guiImportBitmap();
  // The file is no picture: the placement names it and places nothing.
  EXPECT_EQ(placementsRefused(), 1);
  EXPECT_EQ(yv::textWindowLines().back(), "The picture cannot be read: " + picture);
  // The stretch mode and text slot 1 are set although the placement then refuses the file.
  EXPECT_EQ(Bitmap_Placement.stretchMode, P::kImportStretchMode);
  EXPECT_EQ(yv::textSlot(1), picture);
  EXPECT_EQ(yv::textSlotLength(1), static_cast<int>(picture.size()));

  // A DXF file goes to the import, which takes the chosen name as its
  // file: it names the DXF import and text slot 1.
  const std::string site = f + "/site.dxf";
  // Group 999 is a DXF comment, so the file is accepted by name but brings in no entities.
  std::ofstream(site) << "999\nno drawing here\n";
  pl::test::answerFileDialog(site);
  guiImportBitmap();
  EXPECT_EQ(Dxf_Import_Names.dxfName, site);
  EXPECT_EQ(yv::textSlot(1), site);
  EXPECT_EQ(placementsRefused(), 1) << "a DXF file is no bitmap";
  EXPECT_EQ(yv::pictureName(), site) << "the import reads the shared picture name";

  // A marker value: an import started despite the cancel would replace it with a file name.
  Dxf_Import_Names.dxfName = "unchanged";
  pl::test::answerDialogButton(fid::cancel);
  guiImportBitmap();
  EXPECT_EQ(Dxf_Import_Names.dxfName, "unchanged") << "no import without a file";
  EXPECT_EQ(placementsRefused(), 1);
}

TEST_F(PictureDialogs, ADroppedFileNameIsKeptAsTheSharedPictureName) {
  // 5 + 300 + 4 = 309 characters, which shows that a long path is kept whole. A null name
  // afterwards clears it.
  const std::string longName = "/tmp/" + std::string(300, 'p') + ".bmp";
  guiSetPictureName(longName.c_str());
  EXPECT_EQ(yv::pictureName(), longName);
  guiSetPictureName(nullptr);
  EXPECT_EQ(yv::pictureName(), "");
}

}  // namespace
