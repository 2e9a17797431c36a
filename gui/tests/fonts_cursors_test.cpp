// Fonts of the bars and text measuring, the busy cursor and cursor kinds.
#include "gui/gui_fonts.h"
#include "gui/tests/toolkit_fixture.h"
#include "links/slideshow_state.h"
#include "platform/fonts/font.h"
#include "platform/window/cursor.h"

using guitest::ToolkitUp;

namespace {
// The fonts and the slide-show flag are shared by the whole program and outlive a test, so
// TearDown puts both back before the base fixture's own TearDown runs. A test that needs fonts
// calls guiInitLcv itself.
class GuiFonts : public ToolkitUp {
 protected:
  void TearDown() override {
    guiFreeFonts();
    yv::setSlideshowPlayerActive(0);
    ToolkitUp::TearDown();
  }
};
}  // namespace

TEST_F(GuiFonts, TheFourFontsAreMadeOnce) {
  ASSERT_TRUE(guiInitLcv());
  GxObject first[kGuiFontCount];
  for (int i = 0; i < kGuiFontCount; ++i) {
    first[i] = guiFonts.font[i].font;
    EXPECT_NE(first[i], 0u) << i;
    EXPECT_EQ(guiFonts.font[i].created, 1) << i;
    pl::LogFont lf;
    ASSERT_TRUE(pl::fontLogFont(first[i], lf));
    EXPECT_EQ(lf.faceName, kGuiFontFace);
    // 8 * 96 / 72 is 10.67, rounded to 11. The minus sign asks for the height of the characters
    // rather than of the whole cell.
    EXPECT_EQ(lf.height, -11);  // 8 points at 96 pixels per inch
    EXPECT_EQ(lf.weight, i == kStatusBoxFont ? 400 : 700);
  }
  EXPECT_GT(guiTextHeight(), 0);
  // Three lines, each with one pixel of spacing: a text height of 13 would give (13 + 1) * 3 = 42.
  EXPECT_EQ(guiFonts.threeLineHeight, (guiFonts.font[kTextWindowFont].textHeight + 1) * 3);
  // A second call must keep the existing fonts, so the handles are compared with those taken after
  // the first call.
  ASSERT_TRUE(guiInitLcv());
  for (int i = 0; i < kGuiFontCount; ++i) EXPECT_EQ(guiFonts.font[i].font, first[i]) << i;
}

TEST_F(GuiFonts, EachTabAddsTwentyFivePixels) {
  ASSERT_TRUE(guiInitLcv());
  GxObject font = guiFonts.font[kMenuToolbarFont].font;
  int plain = gxStrLen(font, "Pen 12");
  EXPECT_GT(plain, 0);
  // The plain measure of the same string, tab included, so that the check below isolates the
  // kTabWidth which gxStrLen adds.
  pl::Size tabOnly;
  pl::selectObject(gxTextDC, font);
  pl::textExtent(gxTextDC, "Pen\t12", tabOnly);
  EXPECT_EQ(gxStrLen(font, "Pen\t12"), tabOnly.width + kTabWidth);
  // gxStrLenN measures without the tab allowance, so two tabs leave a difference of two widths.
  EXPECT_EQ(gxStrLen(font, "\t\t"), gxStrLenN(font, "\t\t", 2) + 2 * kTabWidth);
  EXPECT_EQ(gxStrLenN(font, "Pen 12", 3), gxStrLen(font, "Pen"));
}

TEST_F(GuiFonts, PenNumberTextsAreFilledOnce) {
  gxInitPenNumberTexts();
  EXPECT_EQ(gxPenNumberText(0), "0");
  EXPECT_EQ(gxPenNumberText(63), "63");
  // The texts cover pens 0 to 63; a number past them gives an empty text.
  EXPECT_EQ(gxPenNumberText(64), "");
  // Freeing the fonts also empties the pen texts, so pen 5 has none until they are filled again.
  guiFreeFonts();
  EXPECT_EQ(gxPenNumberText(5), "");
}

TEST_F(GuiFonts, TheBusyCursorDuringASlideShowChangesOnlyTheFlag) {
  // Start from the arrow, so that a switch to the wait cursor would be noticed.
  pl::setCursor(pl::standardCursor(pl::CursorKind::arrow));
  yv::setSlideshowPlayerActive(1);
  EXPECT_EQ(guiSetBusyCursor(1), 0);
  int flag = 0;
  yvBusyCursorFlag(flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(pl::currentCursor(), pl::standardCursor(pl::CursorKind::arrow));
  yv::setSlideshowPlayerActive(0);
  // The result tells whether the cursor itself was changed: 0 while the player was active, 1 now.
  EXPECT_EQ(guiSetBusyCursor(1), 1);
  EXPECT_EQ(pl::currentCursor(), pl::standardCursor(pl::CursorKind::wait));
  guiSetBusyCursor(0);
  EXPECT_EQ(pl::currentCursor(), pl::standardCursor(pl::CursorKind::arrow));
}

TEST_F(GuiFonts, CursorKindsBecomeTheDrawingCursor) {
  // Kinds 0 and 9 both show the arrow, yet the kind is remembered as it was given.
  struct Case {
    int kind;
    pl::CursorKind shown;
  } cases[] = {{1, pl::CursorKind::cross}, {2, pl::CursorKind::sizeAll}, {3, pl::CursorKind::wait},
               {4, pl::CursorKind::hand},  {5, pl::CursorKind::ibeam},   {0, pl::CursorKind::arrow},
               {9, pl::CursorKind::arrow}};
  for (const Case& c : cases) {
    gxSetCursorKind(c.kind);
    EXPECT_EQ(pl::currentCursor(), pl::standardCursor(c.shown)) << c.kind;
    EXPECT_EQ(yv::drawingCursorKind(), c.kind);
  }
  yvSetCursorShape(2, 1);
  EXPECT_EQ(yvCursorChanged(), 1);
  yvSetCursorShape(0, 2);
  EXPECT_EQ(yvCursorChanged(), 0);
  yv::setSlideshowPlayerActive(1);
  gxSetCursorKind(1);
  EXPECT_EQ(yv::drawingCursorKind(), 0);  // nothing while a slide show plays
}
