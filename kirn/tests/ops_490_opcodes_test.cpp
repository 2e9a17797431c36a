// Opcodes 490-499: entity colours and line styles (492 with s = 105
// setting the attribute-kind bits), line styles from a missing file, the
// whole drawing moved, bitmap symbols and the link picture from a JPEG,
// the display mode switch kept on the stack and the file test; arguments in
// push order and the stack each leaves.
#include <filesystem>
#include <string>
#include <unistd.h>

#include "attributes/kirn_mode_switch.h"
#include "base/directories.h"
#include "base/host_path.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_attributes.h"
#include "graphics/tests/jpeg_writer.h"
#include "gui/directory_chooser.h"
#include "kirn/pool_texts.h"
#include "database/tests/drawing_state_reset.h"
#include "kirn/tests/kirn_input_fixture.h"
#include "links/bitmap_symbols.h"
#include "links/link_picture_state.h"

namespace ops490test {
namespace {

using namespace yv::test;

// Globals are cells 0-9; the stack starts above them.
constexpr int kEmpty = 9;
constexpr int kV = 3;
constexpr int kBitmapCode = 994;

class Ops490Run : public KirnInputTest {
 protected:
  void SetUp() override {
    KirnInputTest::SetUp();
    picture_ = "X2PICTURE" + std::to_string(::getpid()) + ".JPG";
  }
  void TearDown() override {
    std::filesystem::remove(inWorkFolder(picture_));
    KirnInputTest::TearDown();
  }
  // Pictures lie in the work folder, where a drawing's files are found
  // without asking; programs name them by their plain names.
  static std::string inWorkFolder(const std::string& name) {
    return yv::hostFileName(yv::workDir()) + name;
  }
  std::string picture_;
  int serial_ = 0;
  int runBody(const std::string& strings, const std::string& body) {
    return run(strings + "reserve 10\nleag 3\npush 77\nsti\n" + body + "end\n",
               "P" + std::to_string(++serial_));
  }
  static std::string stringOf(const std::string& name, const std::string& text) {
    return ".string " + name + " \"" + text + "\"\n";
  }
  static void words(int line, int& style, int& layer) {
    yv::loadAttributeWords(yv::kLineClass, line, style, layer);
  }
  // Bits 30 and 31 of a layer word: the attribute kind.
  static unsigned kindBits(int layerWord) { return static_cast<unsigned>(layerWord) >> 30; }
  static unsigned kindBitsOf(int flag) {
    int word = 0;
    Set_Attribute_Kind(word, flag);
    return kindBits(word);
  }
  static int styleCode(int styleWord) { return (styleWord >> 11) & 0x1F; }
};

// 491 gives the entity a colour code (a negative one leaves it); 492 maps
// its style through the code table, and a style of 100 or more also sets
// the attribute-kind bits, for this change only.
TEST_F(Ops490Run, EntityColoursAndLineStyles) {
  const struct {
    const char* what;
    int opcode, value;
    int lineType;  // -1: as before
    int style;     // -1: as before
    int kind;
  } cases[] = {
      {"491 colour 3", 491, 3, 3, -1, 0},
      {"491 below 0 leaves it", 491, -1, -1, -1, 0},
      {"492 with 5", 492, 5, -1, Map_Code12_Back(5), 0},
      {"492 with 105", 492, 105, -1, Map_Code12_Back(5), 1},
  };
  ASSERT_NE(kindBitsOf(1), 0u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clearDrawingState();
    const int line = makeLine(makePoint(0, 0), makePoint(10, 0));
    int style0 = 0, layer0 = 0;
    words(line, style0, layer0);
    ASSERT_EQ(runBody("", "push " + std::to_string(c.value) + "\npush " + std::to_string(-line) +
                              "\nop " + std::to_string(c.opcode) + " 0\n"),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    int style = 0, layer = 0;
    words(line, style, layer);
    EXPECT_EQ(Attribute_Line_Type(layer),
              c.lineType < 0 ? Attribute_Line_Type(layer0) : c.lineType);
    EXPECT_EQ(styleCode(style), c.style < 0 ? styleCode(style0) : c.style);
    EXPECT_EQ(kindBits(layer), c.kind == 1 ? kindBitsOf(1) : kindBits(layer0));
    EXPECT_EQ(yv::pendingEntityFlag(), -1) << "the kind request ends with the change";
  }
}

// 493 reports a line-style file it cannot open (-2), also with the "^^"
// ending cut; 499 finds a file that is there (1) and not one that is not
// (0), its answer in place of the name; 497 leaves 0 in place of f and
// measures the picture for the link; 490 (not built yet) gives v = 0.
TEST_F(Ops490Run, FilesLineStylesAndPicturesByTable) {
  devicetest::writeJpeg(inWorkFolder(picture_), 40, 30);
  const std::string strings =
      stringOf("JPEG", picture_) + stringOf("MISSING", (folder / "NONE.LNS").string()) +
      stringOf("CARET", (folder / "NONE.LNS^^").string()) + stringOf("STYLE", "DASHES");
  const struct {
    const char* what;
    std::string ops;
    int depth;
    int cell;  // checked: the top when depth is 1, else v
    int value;
  } cases[] = {
      {"493 missing file", "leag 3\npush MISSING\npush STYLE\nop 493 0\n", 0, kV, -2},
      {"493 with ^^", "leag 3\npush CARET\npush STYLE\nop 493 0\n", 0, kV, -2},
      {"499 there", "push JPEG\nop 499 0\n", 1, kEmpty + 1, 1},
      {"499 not there", "push MISSING\nop 499 0\n", 1, kEmpty + 1, 0},
      {"497 leaves 0", "push JPEG\nop 497 0\n", 1, kEmpty + 1, 0},
      {"490 makes no plane yet", "push 1\npush 0\nleag 3\nop 490 0\n", 0, kV, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(runBody(strings, c.ops), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + c.depth);
    EXPECT_EQ(cellInt(c.cell), c.value);
  }
  EXPECT_EQ(Link_Picture_State.state, yv::link_picture::kMeasured);
  EXPECT_EQ(Link_Picture_State.width, 40);
}

// A name longer than the lookup's field whose first 256 characters name a
// file that exists is not that file: 499 says 0 (and 496 places nothing)
// rather than answering for another file.
TEST_F(Ops490Run, ANameLongerThanTheFieldIsNotFound) {
  const std::string base = folder.string() + "/";
  const std::string exact = base + std::string(256 - base.size(), 'A');
  ASSERT_EQ(exact.size(), 256u);
  write(exact.substr(base.size()), "x");
  const struct {
    const char* what;
    std::string name;
    int found;
  } cases[] = {{"the 256 characters themselves", exact, 1},
               {"a longer name starting with them", exact + std::string(40, 'B'), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(runBody(stringOf("NAME", c.name), "push NAME\nop 499 0\n"), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(kEmpty + 1), c.found);
  }
}

// 496 places the picture fitted into its box as a new bitmap symbol, v
// its number; a missing file places nothing and v is 0.
TEST_F(Ops490Run, BitmapSymbolsFromAPictureFile) {
  devicetest::writeJpeg(inWorkFolder(picture_), 40, 20);
  const struct {
    const char* what;
    const char* name;
    bool placed;
  } cases[] = {{"a picture", "JPEG", true}, {"no file", "MISSING", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string strings = stringOf("JPEG", picture_) + stringOf("MISSING", "X2NONE.JPG");
    const std::string ops = std::string("push ") + c.name +
                            "\npushr 10.0\npushr 20.0\npushr 0.0\npushr 80.0\npushr 40.0\npush 1\n"
                            "leag 3\nop 496 0\n";
    ASSERT_EQ(runBody(strings, ops), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    const int v = cellInt(kV);
    if (!c.placed) {
      EXPECT_EQ(v, 0);
      continue;
    }
    ASSERT_GT(v, 0);
    Load_Symbol(v);
    EXPECT_EQ(Current.symbol.rec.w[yv::symbol::kCode], kBitmapCode);
    EXPECT_EQ(Bitmap_Display_Mode_Word.mode, 2) << "bitmap pictures are drawn";
  }
}

// 494 moves the whole drawing by minus (x, y, z): a point at the given
// place comes to the origin.
TEST_F(Ops490Run, TheWholeDrawingMovesByMinusTheOffset) {
  const int p = makePoint(10, 5, 2);
  ASSERT_EQ(runBody("",
                    "pushr 10.0\npushr 5.0\npushr 2.0\npushr 0.0\npushr 0.0\npushr 0.0\n"
                    "op 494 0\n"),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  double x = 1, y = 1, z = 1;
  Get_Point_Xyz(p, x, y, z);
  EXPECT_NEAR(x, 0.0, 1e-9);
  EXPECT_NEAR(y, 0.0, 1e-9);
  EXPECT_NEAR(z, 0.0, 1e-9);
}

// 495 asks for a folder starting from the one in s; a cancelled choice
// keeps it, and s is a new string of the folder.
TEST_F(Ops490Run, ACancelledFolderChoiceKeepsTheFolder) {
  std::vector<std::string> asked;
  lookAtDialog([&](int row) { asked = textsShown(row); });
  clickInDialog(yv::directory_chooser::kCancelButton);
  const std::string strings = stringOf("START", "C:\\\\PARTS\\\\");
  ASSERT_EQ(runBody(strings, "leag 4\npush START\nsti\nleag 4\nop 495 0\n"), 1) << allShown();
  EXPECT_TRUE(inputUsedUp());
  EXPECT_FALSE(asked.empty()) << "the chooser was shown";
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(yv::kirn::poolText(cellInt(4)), "C:\\PARTS\\");
}

// 498 switches the display words by the code and keeps it on the stack.
TEST_F(Ops490Run, TheDisplayModeSwitchKeepsItsCode) {
  Kirn_Display_Words.companionFlag = 0;
  ASSERT_EQ(runBody("", "push 91\nop 498 0\n"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(kEmpty + 1), 91);
  EXPECT_EQ(Kirn_Display_Words.companionFlag, 1) << "'[' sets it";
  Kirn_Mode_Switch(0);
}

}  // namespace
}  // namespace ops490test
