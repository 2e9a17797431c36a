// Opcodes 467 (selectors 26 to 28) and 544, which start the album
// commands: their arguments in push order, the stack they leave and the
// variable 467 writes back.
#include <filesystem>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "base/directories.h"
#include "base/host_path.h"
#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "graphics/tests/jpeg_writer.h"
#include "gui/dlg_table.h"
#include "kirn/kirn_messages.h"
#include "kirn/tests/album_kinds.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "links/album_page.h"

namespace yv::test {
namespace {

namespace fs = std::filesystem;

// Globals are cells 0-9; the stack starts above them.
constexpr int kEmpty = 9;
constexpr int kV = 3;  // the variable 467 passes in and writes back

class AlbumOpcodes : public KirnDrawingRun {
 protected:
  void SetUp() override {
    KirnDrawingRun::SetUp();
    yv::resetLayerTable();
    pictures_ = yv::hostFileName(yv::workDir()) + "KIRNALBUM" + std::to_string(::getpid());
    fs::remove_all(pictures_);
    fs::create_directories(pictures_);
    for (const char* name : {"A.JPG", "B.JPG", "C.JPG"})
      devicetest::writeJpeg(pictures_ + "/" + name, 40, 30);
  }
  void TearDown() override {
    fs::remove_all(pictures_);
    KirnDrawingRun::TearDown();
  }
  // The symbols whose attribute 5 is the kind, and those with the text.
  static int withKind(const std::string& kind) {
    int count = 0;
    for (const auto& [n, k] : symbolAlbumKinds()) count += k == kind ? 1 : 0;
    return count;
  }
  static int withText(const std::string& wanted) {
    int first = 0, last = 0, count = 0;
    Kind_Number_Range(yv::kSymbolClass, first, last);
    for (int n = first; n <= last; ++n) {
      Load_Symbol(n);
      if (Current.symbol.rec.w[yv::symbol::kCode] != 0 && yv::symbolText(n) == wanted) ++count;
    }
    return count;
  }
  std::string pictures_;
};

std::string withV(const std::string& body) {
  return "reserve 10\nleag 3\npush 77\nsti\n" + body + "end\n";
}

// 544: folder, option word, layout word; the folder's string stays.
TEST_F(AlbumOpcodes, AlbumPageTakesFolderOptionsAndLayoutInPushOrder) {
  const struct {
    const char* what;
    int options, layout;
    int names, titles, frames, a4Frames;
  } cases[] = {{"title on a framed page", 4, 1, 0, 1, 1, 0},
               {"names on an A4 page", 1, 4, 3, 0, 0, 1}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clearDrawingState();
    yv::resetLayerTable();
    const std::string body = ".string FOLDER \"" + pictures_ + "\"\n" +
                             withV("push FOLDER\npush " + std::to_string(c.options) + "\npush " +
                                   std::to_string(c.layout) + "\nop 544 0\n");
    ASSERT_EQ(run(body, "ALBUM" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "the folder's string is kept";
    EXPECT_EQ(withKind("IMAGE"), 3);
    EXPECT_EQ(withKind("IM_NAME"), c.names);
    EXPECT_EQ(withKind("TITLE"), c.titles);
    EXPECT_EQ(withText("PH_FRAME|FRAME"), c.frames);
    EXPECT_EQ(withText("PH_FRAME|FR_A4_P"), c.a4Frames);
    EXPECT_FALSE(shown(message(kirn::kUnbuiltOpcodeMessage).substr(0, 12)));
  }
}

// 467 with 26: every question asked, the options first; Cancel builds
// nothing. 27 and 28 run the album's other commands (28 asks for its
// options first). Each consumes its seven arguments and writes v back
// unchanged.
TEST_F(AlbumOpcodes, SpecialCommandsStartTheAlbumCommandsAndKeepV) {
  const struct {
    int selector;
    int asks;  // the title of the dialog asked first, 0 for none
  } cases[] = {{26, 3734}, {27, 0}, {28, 3743}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selector);
    clearDrawingState();
    std::vector<std::string> asked;
    if (c.asks != 0) {
      lookAtDialog([&](int row) { asked = textsShown(row); });
      clickInDialog(kDlgCancelId);
    }
    const std::string body =
        withV("push " + std::to_string(c.selector) +
              "\npush 5\npushr 1.0\npushr 2.0\npushr 3.0\npushr 4.0\nleag 3\nop 467 0\n");
    ASSERT_EQ(run(body, "SPECIAL" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    EXPECT_EQ(cellInt(kV), 77);
    EXPECT_EQ(withKind("IMAGE"), 0);
    if (c.asks != 0) {
      ASSERT_FALSE(asked.empty()) << "the options dialog was shown";
      EXPECT_EQ(asked.front(), message(c.asks));
    }
    EXPECT_EQ(dialogStepsLeft(), 0);
  }
}

}  // namespace
}  // namespace yv::test
