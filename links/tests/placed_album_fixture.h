#pragma once
// A plain album page built as the album command lays one out: pictures
// fitted into the 150 cells of the grid (160 apart, rows 180 apart from the
// bottom), each with its album attributes, its name and time labels below
// it and its link symbols, all tied by attribute 1. The page stands in a
// headless drawing window of one pixel per unit, big enough for clicks on
// two rows of three cells, with its journal open and the dialogs up.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "attributes/nga.h"
#include "attributes/tests/control_file_fixture.h"
#include "base/text_window.h"
#include "base/units.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/bitmap_symbol_record.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/new_symbol_record.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/pens.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/pick_fixture.h"
#include "database/tests/symbol_makers.h"
#include "graphics/point_wrappers.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/tests/pick_script.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "links/album_page.h"
#include "links/album_rearrangement.h"
#include "links/bitmap_symbols.h"

namespace albumtest {

inline constexpr double kCell = 150, kColumnStep = 160, kRowStep = 180, kRowGap = 30;

// One picture of the page: its file's base name, its cell (rows from the
// bottom), its size in pixels and its companions.
struct Picture {
  Picture(std::string name_, int column_, int row_, int pixelWidth_ = 300, int pixelHeight_ = 200,
          bool nameLabel_ = true, bool timeLabel_ = false, std::string document_ = "",
          std::string sound_ = "", std::string movie_ = "")
      : name(std::move(name_)),
        column(column_),
        row(row_),
        pixelWidth(pixelWidth_),
        pixelHeight(pixelHeight_),
        nameLabel(nameLabel_),
        timeLabel(timeLabel_),
        document(std::move(document_)),
        sound(std::move(sound_)),
        movie(std::move(movie_)) {}
  std::string name;
  int column, row;
  int pixelWidth, pixelHeight;
  bool nameLabel, timeLabel;
  std::string document, sound, movie;  // link targets, "" none
};

// Where a symbol stands.
struct Spot {
  double x = 0, y = 0;
};

class PlacedAlbum : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1000, kHeight = 800;

  void SetUp() override {
    window_ = inputtest::openDrawingWindow(kWidth, kHeight);
    ASSERT_NE(window_, pl::kNoWindow);
    yv::test::clearPickDrawing();
    yv::resetPenTables();
    yv::resetLayerTable();
    Set_Layer_State_Word(1, 1);
    Drawing_Area_Geometry = {kWidth, kHeight, kWidth / 2, kHeight / 2, 1.0};
    Init_View_State();
    Point_Input_State = Point_Input_State_Record{};
    Last_Point_Common = Last_Point_Common_Record{};
    Point_Wrapper_State = Point_Wrapper_State_Record{};
    Screen_Setup.twoButtons = 0;
    int on = 1;
    set_gesture_lock(on);
    for (int cls = 1; cls <= 8; ++cls) NGA_Index.base[cls] = yv::nga::kBases[cls];
    NGA_Index.nextFree = NGA_Index.firstOverflow = yv::nga::kFirstOverflow;
    yv::test::freshTextStore();
    dir_ = std::filesystem::temp_directory_path() /
           ("yv_album_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ASSERT_EQ(yv::journal::openAt((dir_ / yv::journal::kFileName).string()), 0);
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    ASSERT_TRUE(yv::test::startDialogLayer());
    yv::test::clearDialogScript();
    yv::clearTextWindowLines();
    Album_Run_State.albumMade = 1;
    // Every album page ends with the pictures of bitmap symbols drawn (a
    // moved picture takes its box as its extents when it is drawn again).
    Bitmap_Display_Mode_Word = Bitmap_Display_Mode_Record{};
    Bitmap_Display_Mode_Word.mode = yv::bitmap_symbols::kPicturesDrawn;
  }
  void TearDown() override {
    Bitmap_Display_Mode_Word = Bitmap_Display_Mode_Record{};
    yv::test::Pick_Script::stop();
    yv::test::clearDialogScript();
    yv::test::resetToolkitState();
    yv::resetMessageCatalogue();
    Close_Unit(yv::journal::kUnit);
    std::filesystem::remove_all(dir_);
    inputtest::closeDrawingWindow();
  }

  // The picture placed as the album places it on a plain page, and its
  // group: the picture symbol's number.
  int place(const Picture& p, int count = 0) {
    const double x = (p.column - 1) * kColumnStep;
    const double y = (p.row - 1) * kCell + p.row * kRowGap;
    double x0 = x, y0 = y, w = kCell, h = kCell;
    if (p.pixelHeight > p.pixelWidth) {
      w = p.pixelWidth * kCell / p.pixelHeight;
      x0 = x + (kCell - w) / 2;
    } else {
      h = p.pixelHeight * kCell / p.pixelWidth;
      y0 = y + (kCell - h) / 2;
    }
    New_Symbol_With_Attrs(-1, -1, -1, -1);
    int n = 0;
    Create_Bitmap_Symbol(n, dir_.string() + "/" + p.name + ".JPG", x0, y0, w, h, p.pixelWidth,
                         p.pixelHeight, 0.0, 0, 0, 0, 0);
    attribute(n, 1, p.name + "##");
    attribute(n, 5, "IMAGE");
    Put_NGA_Number(yv::kSymbolClass, n, 2, (p.row + 1000) * 10000 + p.column + 1000);
    Put_NGA_Number(yv::kSymbolClass, n, 3, count);
    double labelY = y0;
    if (p.nameLabel) {
      labelY -= 8;
      const int label = text(p.name, x + kCell / 2, labelY, n);
      attribute(label, 1, p.name + "_N");
      attribute(label, 5, "IM_NAME");
    }
    if (p.timeLabel) {
      labelY -= 8;
      const int label = text("Sat Jan  2 17:54:47 2027", x + kCell / 2, labelY, n);
      attribute(label, 1, p.name + "_T");
      attribute(label, 5, "IM_TIME");
    }
    const struct {
      const std::string& target;
      const char* tag;
      double dx;
    } links[] = {{p.document, "_D", w - 10}, {p.sound, "_S", w - 25}, {p.movie, "_M", 0}};
    for (const auto& l : links) {
      if (l.target.empty()) continue;
      const int link = text(l.tag, x0 + l.dx, y0 - 13, n);
      attribute(link, 1, p.name + l.tag);
      attribute(link, 117, "5");
      attribute(link, 119, l.target);
    }
    return n;
  }
  // The page's title: a text with attribute 5 "TITLE".
  int title(double x, double y) {
    const int n = text("HOLIDAY", x, y, 0);
    attribute(n, 5, "TITLE");
    return n;
  }
  // A text at (x, y) on the layer and pen of symbol `like` (the current
  // ones for 0), its extents a small box about the point.
  int text(const std::string& content, double x, double y, int like) {
    Load_Symbol(like > 0 ? like : 1);
    const int layer = Current.symbol.rec.w[yv::symbol::kLayer];
    const int style = Current.symbol.rec.w[yv::symbol::kStyle];
    const int n = yv::test::symbolAt(x, y);
    Load_Symbol(n);
    Current.symbol.rec.w[yv::symbol::kLayer] = layer;
    Current.symbol.rec.w[yv::symbol::kStyle] = style;
    Current.symbol.rec.setDbl(yv::symbol::kHeight, 5.0);
    Current.symbol.rec.setDbl(yv::symbol::kWidthRatio, 1.0);
    Current.symbol.rec.setExtents(yv::symbol::kExtents,
                                  yv::Extents_Block{{x + 3, x - 3, y + 3, y - 3, 0.0, 0.0}});
    Put_Symbol(n);
    yv::test::giveSymbolText(n, content);
    return n;
  }
  static void attribute(int n, int code, const std::string& value) {
    Put_NGA(yv::kSymbolClass, n, code, value, static_cast<int>(value.size()));
  }
  static std::string attributeOf(int n, int code) {
    std::string text;
    int length = 0;
    Get_NGA(yv::kSymbolClass, n, code, text, length);
    return length > 0 ? text.substr(0, static_cast<std::size_t>(length)) : std::string();
  }
  static Spot spot(int n) {
    Load_Symbol(n);
    return {Current.symbol.rec.dbl(yv::symbol::kPosition),
            Current.symbol.rec.dbl(yv::symbol::kPosition + 2)};
  }
  // The insertion points of symbols 1 .. the highest.
  static std::vector<Spot> spots() {
    std::vector<Spot> all;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) all.push_back(spot(n));
    return all;
  }
  static void expectSpots(const std::vector<Spot>& expected) {
    const std::vector<Spot> now = spots();
    ASSERT_EQ(now.size(), expected.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
      EXPECT_NEAR(now[i].x, expected[i].x, 1e-6) << "symbol " << i + 1;
      EXPECT_NEAR(now[i].y, expected[i].y, 1e-6) << "symbol " << i + 1;
    }
  }
  // How often message n was shown on the prompt, message or text lines.
  static int timesShown(int message) {
    const std::string text = yv::messageUsed(message);
    int n = 0;
    for (const std::string& l : yv::textWindowLines()) n += l.find(text) != std::string::npos;
    for (const std::string& l : yv::shownMessageLines()) n += l.find(text) != std::string::npos;
    return n;
  }
  // The clicks of the user (world points, one pixel per unit).
  void clicks(std::deque<yv::test::Pick_Step> steps) {
    yv::test::Pick_Script::start(window_, kHeight, std::move(steps));
  }
  // The dialogs' answers: yes or no to a question, the options dialog's
  // check boxes clicked (item numbers) and OK, or its cancel.
  static void answerYes() { yv::test::clickInDialog(1000); }
  static void answerNo() { yv::test::clickInDialog(1003); }
  static void answerOptions(std::vector<int> toggled) {
    for (int item : toggled) yv::test::clickInDialog(item);
    yv::test::clickInDialog(kDlgOkId);
  }
  static void cancelOptions() { yv::test::clickInDialog(kDlgCancelId); }

  pl::Window window_ = pl::kNoWindow;
  std::filesystem::path dir_;
};

}  // namespace albumtest
