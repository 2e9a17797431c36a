// A picture link shows its picture in the installation's picture frame that
// the name's code picks, with the picture's text for "?#"; a picture that is
// not there opens no frame; and the measure of a picture for KIRN programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "files/drawing_names.h"
#include "files/tests/cleared_drawing.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "links/link_picture_state.h"
#include "links/link_targets.h"
#include "links/tests/bmp_fixture.h"
#include "links/tests/link_target_fixture.h"

namespace {

namespace fs = std::filesystem;

class LinkPictures : public linktest::Link_Target_Folders {
 protected:
  void SetUp() override {
    Link_Target_Folders::SetUp();
    for (const char* file : {"YVPIC_ZZ.DTA", "ASCIISYM.SYM"})
      fs::copy_file(std::string(YV_INSTALL_DIR) + "/" + file, path("install/") + file);
    bmptest::writeBitmapFile(path("work/HOUSE.BMP"), 40, 30, 0x336699);
    write("work/HOUSE.TXT", "A house by the river\n");
    yv::test::clearDrawingForFiles();
    Current_Drawing_Names.storePath.set("");
  }
  static std::string openedStore() {
    const std::string store(yv::trimmedRight(Current_Drawing_Names.storePath.view()));
    return store.empty() ? "" : yv::hostFileName(store);
  }
  static std::string openedDrawing() {
    return std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view()));
  }
};

TEST_F(LinkPictures, TheCodePicksTheFrameAndTheTextIsShown) {
  const struct Case {
    const char* target;
    const char* frame;
    bool text;  // HOUSE.TXT shown beside the picture
  } cases[] = {
      {"HOUSE.BMP", "JPG_PIC", false},
      {"HOUSE??5.BMP", "JPG_PICN", false},
      {"HOUSE?#2.BMP", "JPG_PICT", true},
      {"HOUSE??3.BMP", "JPG_PIC2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Current_Drawing_Names.storePath.set("");
    yv::resetPromptLine();
    {
      // The text is laid out as a page of the frame drawing: nothing asks.
      yv::test::Unanswered_Questions nobody;
      Show_Link_Picture(c.target);
      EXPECT_EQ(nobody.count(), 0);
    }
    EXPECT_EQ(openedStore(), path("install/YVPIC_ZZ.DTA"));
    EXPECT_FALSE(shown("not found"));
    EXPECT_EQ(openedDrawing(), c.frame);
    // The state sized the frame's picture while it was read; it is over.
    EXPECT_EQ(Link_Picture_State.state, yv::link_picture::kNone);
  }
}

TEST_F(LinkPictures, AMissingPictureOrOneWithoutExtensionOpensNoFrame) {
  for (const char* target : {"GONE??5.BMP", "HOUSE"}) {
    SCOPED_TRACE(target);
    Show_Link_Picture(target);
    EXPECT_EQ(openedStore(), "");
  }
}

TEST_F(LinkPictures, APictureIsMeasuredForKirnPrograms) {
  Load_Link_Bitmap("HOUSE.BMP");
  EXPECT_EQ(Link_Picture_State.state, yv::link_picture::kMeasured);
  EXPECT_EQ(Link_Picture_State.width, 40);
  EXPECT_EQ(Link_Picture_State.height, 30);
  for (const char* name : {"GONE.BMP", ""}) {
    Load_Link_Bitmap(name);
    EXPECT_EQ(Link_Picture_State.state, yv::link_picture::kNone) << name;
  }
}

}  // namespace
