// Properties KIRN programs change on the controls of their dialogs.
#include "gui/control_properties.h"

#include <gtest/gtest.h>

#include "gui/tests/dialog_fixture.h"
#include "platform/controls/controls.h"
#include "platform/gdi/objects.h"
#include "platform/window/window.h"

namespace {

// Changes one push button, made anew in a modal dialog for each test, through the kirn calls. The
// result is read back from the button's window (style bits, enabled state, font) or from the
// colour field the dialog layer keeps for it. Row and id together name the control, and a pair
// that names none must leave the button as it was.
class ControlProperties : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    row = modal();
    button = window(dlgPushButton(row, "A", 0, kId, 0, 0, 30, 12));
    ASSERT_NE(button, pl::kNoWindow);
  }
  static constexpr int kId = 4;
  int row = -1;
  int id = kId;
  pl::Window button = pl::kNoWindow;
  GxObject fontOf() const {
    return static_cast<GxObject>(pl::sendMessage(button, pl::ctl::getFont, 0, 0));
  }
};

TEST_F(ControlProperties, TheColourIsRedPlusGreenAndBlueShifted) {
  struct Case {
    int red, green, blue, colour;
  };
  // Only the low byte of each part counts: 0x101 gives 0x01, while 0x2FF and -1 both give 0xFF.
  // The last case is therefore 0x01 + 0xFF00 + 0xFF0000 = 0xFFFF01.
  for (Case c : {Case{255, 0, 0, 255}, Case{0, 255, 0, 0xFF00}, Case{0, 0, 255, 0xFF0000},
                 Case{0x101, 0x2FF, -1, 0xFFFF01}}) {
    kirnSetControlColour(row, id, c.red, c.green, c.blue);
    EXPECT_EQ(*dlgControlColourField(row, id), c.colour) << c.red << " " << c.green;
  }
}

TEST_F(ControlProperties, FontCodesPickTheDialogFonts) {
  struct Case {
    int code;
    GxObject font;
  };
  const Case cases[] = {
      {3, dlgFonts.bold},
      {2, dlgFonts.fixed},
      {1, pl::getStockObject(pl::StockObject::DefaultGuiFont)},
  };
  for (Case c : cases) {
    kirnSetControlFont(row, id, c.code);
    EXPECT_EQ(fontOf(), c.font) << c.code;
  }
  // Extra fonts count from 0 to 2, while the codes above run from 1 to 3. That is why 3 is a good
  // code there and a bad number here.
  for (int n = 0; n < 3; ++n) {
    kirnSetControlExtraFont(row, id, n);
    EXPECT_EQ(fontOf(), dlgFonts.extra[n]) << n;
  }
  GxObject last = fontOf();
  // A bad code must leave the font set last, extra font 2, rather than fall back to a default.
  for (int bad : {0, 4, -1}) {
    kirnSetControlFont(row, id, bad);
    EXPECT_EQ(fontOf(), last) << bad;
  }
  for (int bad : {3, -1}) {
    kirnSetControlExtraFont(row, id, bad);
    EXPECT_EQ(fontOf(), last) << bad;
  }
}

TEST_F(ControlProperties, StyleBitsAreSetThenCleared) {
  unsigned set = pl::ws::border, clear = pl::ws::tabStop;
  kirnChangeControlStyle(row, id, set, clear);
  EXPECT_NE(pl::styleOf(button) & pl::ws::border, 0u);
  EXPECT_EQ(pl::styleOf(button) & pl::ws::tabStop, 0u);

  unsigned both = pl::wsx::clientEdge;
  kirnChangeControlExStyle(row, id, both, both);  // the clear wins
  EXPECT_EQ(pl::exStyleOf(button) & pl::wsx::clientEdge, 0u);
  unsigned none = 0;
  // The same bit with nothing to clear stays on, so it was the clear that took it off above, not a
  // set that failed.
  kirnChangeControlExStyle(row, id, both, none);
  EXPECT_NE(pl::exStyleOf(button) & pl::wsx::clientEdge, 0u);
}

TEST_F(ControlProperties, ControlsAreHiddenShownDisabledAndEnabled) {
  dlgShow(row, 1);
  int off = 0, on = 1;
  kirnShowControl(row, id, off);
  EXPECT_EQ(pl::styleOf(button) & pl::ws::visible, 0u);
  kirnShowControl(row, id, on);
  EXPECT_NE(pl::styleOf(button) & pl::ws::visible, 0u);
  kirnEnableControl(row, id, off);
  EXPECT_FALSE(pl::isEnabled(button));
  kirnEnableControl(row, id, on);
  EXPECT_TRUE(pl::isEnabled(button));
}

TEST_F(ControlProperties, UnknownRowsAndIdsChangeNothing) {
  struct Case {
    int row, id;
  };
  // An id the row does not have, then two rows with no dialog, one of them negative.
  for (Case c : {Case{row, 99}, Case{57, kId}, Case{-4, kId}}) {
    int zero = 0, red = 255, code = 3;
    unsigned bits = pl::ws::border | pl::ws::visible;
    std::uint32_t style = pl::styleOf(button);
    kirnShowControl(c.row, c.id, zero);
    kirnEnableControl(c.row, c.id, zero);
    kirnSetControlFont(c.row, c.id, code);
    kirnSetControlExtraFont(c.row, c.id, zero);
    kirnSetControlColour(c.row, c.id, red, zero, zero);
    kirnChangeControlStyle(c.row, c.id, bits, bits);
    EXPECT_EQ(pl::styleOf(button), style) << c.row << " " << c.id;
    EXPECT_TRUE(pl::isEnabled(button));
    // The button has had no colour set, which the field holds as -1; a call that reached it would
    // have stored 255.
    EXPECT_EQ(*dlgControlColourField(row, kId), -1);
  }
}

TEST_F(ControlProperties, ProgramFontsAreMadeAndOnlyThoseDeleted) {
  GxObject font = 0;
  int height = 8, bold = 1, italic = 0, underline = 1, strike = 1, n = 5;
  std::string face = "Arial Narrow";
  kirnMakeFont(font, row, height, bold, italic, underline, strike, face.c_str(), n);
  ASSERT_NE(font, 0u);
  EXPECT_EQ(face, "Arial Narrow");

  GxObject stock = pl::getStockObject(pl::StockObject::DefaultGuiFont);
  // Programs may pass any handle, but the dialogs' own fonts and the stock font are picked by code
  // for other controls too, so they must outlive these calls.
  GxObject notOurs = dlgFonts.bold;
  kirnDeleteFont(notOurs);
  kirnDeleteFont(stock);
  // The assignment inside the call makes n 3, the code of the bold font.
  kirnSetControlFont(row, id, n = 3);
  EXPECT_EQ(fontOf(), dlgFonts.bold) << "the dialog's bold font is still there";
  kirnDeleteFont(font);
  kirnDeleteFont(font);  // a second time: already gone, nothing happens
}

}  // namespace
