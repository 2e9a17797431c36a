// A drawing with hatches, a wipeout and two images opened on a desktop
// (written by ezdxf: shell/tests/data/write_hatches_images_fixture.py):
// File > Open > DXF, the file's name typed into the file prompt, Enter in
// the import options dialog. One picture lies beside the drawing; the
// other is named in a folder that does not exist, so a file dialog titled
// "Locate HATCHES_LOCATED.BMP" asks for it: its place elsewhere is typed
// into the dialog's name field and Enter pressed. The import's notes come
// in the message window (the pattern nothing maps is named there), which
// waits for a key: Enter. The drawing area then shows the filled and hatched planes
// with their holes, the wipeout over its lines and both pictures in their
// boxes (against its reference picture).
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLocated = "HATCHES_LOCATED.BMP";

std::string fixture(const std::string& name) {
  return std::string(YV_SOURCE_DIR) + "/shell/tests/data/" + name;
}

class Dxf_Hatches_Images_Road : public Desktop_Test {
 protected:
  // The drawing and the picture beside it in the work folder, the other
  // picture in a folder of its own; the drawing's path.
  std::string placeFiles(const std::string& work) {
    for (const char* name : {"hatches_images_ac1015.dxf", "HATCHES_BESIDE.BMP"})
      fs::copy_file(fixture(name), work + "/" + name, fs::copy_options::overwrite_existing);
    fs::create_directories(work + "/elsewhere");
    fs::copy_file(fixture(kLocated), work + "/elsewhere/" + kLocated,
                  fs::copy_options::overwrite_existing);
    return work + "/hatches_images_ac1015.dxf";
  }
};

TEST_F(Dxf_Hatches_Images_Road, HatchesWipeoutAndImagesAreShownAfterThePictureIsLocated) {
  Desktop_Session& s = session();
  const std::string work = programWorkFolder(s);
  const std::string drawing = placeFiles(work);
  auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(openDxf(drawing));

  // The picture not found: the file dialog names it in its title.
  const Shown_Window locate = nextWindow(before);
  ASSERT_NE(locate.id, 0u) << "no Locate dialog came up; screenshot "
                           << s.saveScreenshot("no_locate");
  EXPECT_EQ(locate.title, std::string("Locate ") + kLocated);
  before = s.windows();
  ASSERT_NO_FATAL_FAILURE(
      answerDialog(locate, work + "/elsewhere/" + kLocated, "the picture located"));

  // The end report's notes in the message window, which then waits for a
  // key: Enter, on the main window where the keyboard is.
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the picture located"));
  s.activate(s.mainWindow().id);
  s.keys("Return");
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > DXF"));
  // The key ended the wait and started nothing of its own.
  EXPECT_TRUE(windowsAdded(before, s.windows()).empty())
      << "a window came after the key; screenshot " << s.saveScreenshot("after_key");
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dxf_hatches_images_road.png"), "");
}

}  // namespace
}  // namespace desktop
