// Pictures of the user's own on toolbox buttons: drawn inside the shipped
// button frames, a picture of the wrong size reported once per check, and
// an unreadable picture replaced by the kind's slot picture.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bridge/message_box.h"
#include "gui/message_boxes.h"
#include "gui/tests/dialog_fixture.h"
#include "gui/toolbox_buttons.h"
#include "platform/gdi/dib.h"
#include "platform/window/resources.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_services.h"

namespace {

namespace fs = std::filesystem;

// Makes user buttons from generated bitmap files, shows them in a toolbox window and compares the
// window's pixels with the frame or slot picture they should come from. The fixture writes its
// pictures to a temporary directory, adds the buttons to the shared Toolbox_Model and remembers
// the toolbox shown last, so origin() needs an earlier call of shown(). The palette test takes
// another path: it draws a bitmap control in a dialog, drops it on free space and looks for its
// command in the toolbox that results.
constexpr pl::Pixel kOrange = 0xFF8000u;

class ButtonImages : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    // mkdtemp writes the final name over the six X characters, so the pattern has to be a string
    // that can be changed.
    std::string pattern = (fs::temp_directory_path() / "tbimagesXXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    // The model and the list of shown boxes are shared by the tests. A box left over from an
    // earlier test would spoil the counts below.
    yv::resetToolboxModel();
    yv::test::clearShownBoxes();
    tbInit();
  }
  void TearDown() override {
    yv::resetToolboxModel();
    Dialogs::TearDown();
    // With an error code the removal reports a failure without throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string picture(const std::string& name, int side, pl::Pixel colour) const {
    const std::string path = dir_ + "/" + name;
    const std::vector<std::uint8_t> bytes = pl::bmpFileBytes(pl::Surface(side, side, colour), 24);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is handed out.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  static int userButton(const std::string& picture, int kind) {
    tbNewUserButton(kKindMacro);
    // The new entry is filled at index userCount and counted only at the end. With a count of 0
    // the file becomes DOORS0.MEX, the function returns 0 and the count is then 1.
    UserButton& u = Toolbox_Model.users[static_cast<std::size_t>(Toolbox_Model.userCount)];
    u.file = "DOORS" + std::to_string(Toolbox_Model.userCount) + ".MEX";
    u.picture = picture;
    u.kind = kind;
    return Toolbox_Model.userCount++;
  }
  // A shown toolbox with the user buttons in one row; its pixels.
  pl::Surface shown(const std::vector<int>& users) {
    const int t = tbNewToolbox("Pictures", 100, 100, 1);
    std::vector<Toolbox_Button_Spec> cells;
    // Command numbers from kToolCommandCount upwards mean user buttons: user 2 is
    // kToolCommandCount + 2. The button's place in the list becomes its column, in row 0.
    for (std::size_t i = 0; i < users.size(); ++i)
      cells.push_back({"", kToolCommandCount + users[i], static_cast<int>(i), 0});
    tbAddButtons(t, cells.data(), static_cast<int>(cells.size()), 0, 0);
    tbShowToolbox(t, 1);
    drain();
    toolbox_ = t;
    return pl::test::windowPixels(
        pl::Window{gxWindowHandle(Toolbox_Model.toolboxes[static_cast<std::size_t>(t)].window)});
  }
  // Where button i of the shown toolbox begins in its client area.
  pl::Point origin(int i) const {
    const ToolboxButton& b = Toolbox_Model.toolboxes[static_cast<std::size_t>(toolbox_)]
                                 .buttons[static_cast<std::size_t>(i)];
    // The window's place is known on the screen, while the pixels from shown() are counted from
    // the client area, hence the conversion.
    const pl::Rect r = pl::windowRect(pl::Window{b.window});
    return pl::screenToClient(
        pl::Window{
            gxWindowHandle(Toolbox_Model.toolboxes[static_cast<std::size_t>(toolbox_)].window)},
        {r.left, r.top});
  }
  std::string dir_;
  int toolbox_ = -1;
};

TEST_F(ButtonImages, TheShippedFramesAreLoadedAtStart) {
  for (bool down : {false, true}) {
    pl::SurfacePtr frame = yv::buttonFrame(down);
    ASSERT_NE(frame, nullptr) << down;
    EXPECT_EQ(frame->width(), 21);
    EXPECT_EQ(frame->height(), 21);
  }
  EXPECT_TRUE(yv::test::shownBoxes().empty());
}

TEST_F(ButtonImages, AnOwnPictureIsDrawnInsideTheUpFrame) {
  const int u = userButton(picture("door.bmp", 21, kOrange), kKindMacro);
  const pl::Surface s = shown({u});
  const pl::Point o = origin(0);
  const pl::Surface& up = *yv::buttonFrame(false);
  // Pixels 0 and 20 are opposite corners of the 21-pixel button. Both still show the frame, so the
  // picture covers neither.
  EXPECT_EQ(s.pixel(o.x, o.y), up.pixel(0, 0));     // the frame's corner
  EXPECT_EQ(s.pixel(o.x + 1, o.y + 1), kOrange);    // the picture one pixel in
  EXPECT_EQ(s.pixel(o.x + 17, o.y + 17), kOrange);  // and three smaller
  EXPECT_EQ(s.pixel(o.x + 20, o.y + 20), up.pixel(20, 20));
}

TEST_F(ButtonImages, AWrongSizeIsReportedOncePerCheck) {
  const std::string small = picture("small.bmp", 20, kOrange);
  const int a = userButton(small, kKindMacro);
  const int b = userButton(picture("small2.bmp", 20, kOrange), kKindMacro);
  // One arming serves for the whole toolbox: both pictures are 20 pixels wide, yet only one box
  // may appear.
  gxArmButtonSizeCheck();
  shown({a, b});
  ASSERT_EQ(yv::test::shownBoxes().size(), 1u);
  EXPECT_EQ(yv::test::shownBoxes()[0].style & yv::box::IconExclamation, yv::box::IconExclamation);
  int w = 0, h = 0;
  gxLastImageSize(w, h);
  EXPECT_EQ(w, 20);
  EXPECT_EQ(h, 20);
}

TEST_F(ButtonImages, AnUnreadablePictureShowsTheKindsSlotPicture) {
  // No file of this name is ever written, so loading it must fail.
  const int u = userButton(dir_ + "/missing.bmp", kKindMacro);
  const pl::Surface s = shown({u});
  const pl::Point o = origin(0);
  const pl::SurfacePtr slot =
      pl::loadBitmap(tbUserInternalPicture(Toolbox_Model.users[0].identifier));
  ASSERT_NE(slot, nullptr);
  int differing = 0;
  // Counting the differences gives one failure with a number instead of up to 21 * 21 = 441
  // separate ones.
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) differing += s.pixel(o.x + x, o.y + y) != slot->pixel(x, y);
  EXPECT_EQ(differing, 0);
}

}  // namespace

namespace {

TEST_F(ButtonImages, APaletteBitmapShowsItsPictureAndDropsItsCommand) {
  const int row = modal("Palette");
  ASSERT_GE(row, 0);
  dlgShow(row, 1);
  const int line = tbFindCommand("LINE ADD");
  const std::string picture = std::to_string(4000 + 2 * line);
  // Base units that make the control exactly one picture cell.
  int uw = 0, uh = 0;
  // Tries 1 to 63 units and keeps the first number that scales to 21 pixels, separately for width
  // and height, because the two scales can differ.
  for (int u = 1; u < 64 && (uw == 0 || uh == 0); ++u) {
    int px = 0, py = 0, pw = 0, ph = 0;
    dlgScaleRect(row, 0, 0, u, u, px, py, pw, ph);
    if (pw == 21 && uw == 0) uw = u;
    if (ph == 21 && uh == 0) uh = u;
  }
  // Rounding can jump over 21, say from 20 to 22. The pixels could not be compared one to one
  // then, so the test is skipped and does not fail.
  if (uw == 0 || uh == 0) GTEST_SKIP() << "no whole number of base units is 21 pixels";
  const GxHandle bitmap = dlgBitmap(row, line + 1, line + 1, picture.c_str(), 0, 10, 10, uw, uh);
  ASSERT_NE(bitmap, 0u);
  drain();
  const pl::Rect r = pl::windowRect(pl::Window{bitmap});
  const pl::Point at = pl::screenToClient(dialogWindow(row), {r.left, r.top});
  const pl::Surface s = pl::test::windowPixels(dialogWindow(row));
  const pl::SurfacePtr wanted = pl::loadBitmap(4000 + 2 * line);
  ASSERT_NE(wanted, nullptr);
  ASSERT_EQ(r.width(), 21);
  ASSERT_EQ(r.height(), 21);
  int differing = 0;
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) differing += s.pixel(at.x + x, at.y + y) != wanted->pixel(x, y);
  EXPECT_EQ(differing, 0);

  // Let go over free space, it starts a toolbox holding that command.
  yv::test::answerDialogBox(kDlgOkId, "Dropped");
  // The answer has to be waiting before the drop, which asks for the new toolbox's title while it
  // runs. The title given there is what the toolbox is found by afterwards.
  tbDropButton(bitmap, 900, 700, 921, 721);
  const int t = tbFindByTitle("Dropped");
  ASSERT_GE(t, 0);
  ASSERT_EQ(Toolbox_Model.toolboxes[static_cast<std::size_t>(t)].button_count, 1);
  EXPECT_EQ(Toolbox_Model.toolboxes[static_cast<std::size_t>(t)].buttons[0].command, line);
  dlgDestroy(row);
}

}  // namespace
