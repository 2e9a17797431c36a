// The record of what a window showed: the texts drawn onto its own pixels,
// paint by paint, while it is visible and where its clip lets them show.
#include <string>
#include <vector>

#include "platform/controls/list_box.h"
#include "platform/fonts/font.h"
#include "platform/gdi/gdi.h"
#include "platform/tests/control_fixture.h"

using namespace ctltest;

namespace {

using Shown = std::vector<pl::test::ShownText>;

// Paints its window text at the top left, and once more far below its
// client area, where nothing of it can show.
pl::LResult tellerProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m != pl::msg::paint) return pl::defaultWindowProc(w, m, wp, lp);
  const pl::PaintInfo p = pl::beginPaint(w);
  const std::string text = pl::windowText(w);
  pl::textOut(p.dc, 2, 2, text);
  pl::textOut(p.dc, 2, 5000, text + " (below)");
  pl::endPaint(w, p);
  return 0;
}

class ShownTexts : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    pl::WindowClass wc;
    wc.name = "Teller";
    wc.proc = tellerProc;
    wc.background = pl::rgb(255, 255, 255);
    ASSERT_TRUE(pl::registerClass(wc));
    teller_ = make("Teller", 0, 7, "first", {10, 10, 200, 40});
    pump();
  }
  // The text changed and the window painted at once, as long work does.
  static void showNow(pl::Window w, const std::string& text) {
    pl::setWindowText(w, text);
    pl::invalidateRect(w, nullptr, true);
    pl::updateWindow(w);
  }
  pl::Window teller_ = pl::kNoWindow;
};

TEST_F(ShownTexts, EachPaintIsRecordedWithWhatItShowedAndNothingBeforeTheRecord) {
  showNow(teller_, "before");
  pl::test::recordShownTexts(teller_);
  showNow(teller_, "one");
  showNow(teller_, "two");
  EXPECT_EQ(pl::test::shownTexts(teller_), (Shown{{"one", 1}, {"two", 2}}));
  // Starting again forgets; a text drawn outside a paint keeps the paint
  // count it came after.
  pl::test::recordShownTexts(teller_);
  const pl::Hdc dc = pl::getDC(teller_);
  pl::textOut(dc, 0, 0, "loose");
  pl::releaseDC(teller_, dc);
  showNow(teller_, "three");
  EXPECT_EQ(pl::test::shownTexts(teller_), (Shown{{"loose", 0}, {"three", 1}}));
}

// What the window does not show is not recorded: drawn while it is hidden,
// clipped away, drawn by a child onto its own pixels; a window without a
// record has none; a reset ends the record.
TEST_F(ShownTexts, WhatIsNotShownIsNotRecorded) {
  const pl::Window inner = make("Teller", 0, 8, "child", {220, 10, 300, 40});
  pump();
  pl::test::recordShownTexts(teller_);
  showNow(inner, "child again");
  pl::showWindow(teller_, pl::sw::hide);
  const pl::Hdc dc = pl::getDC(teller_);
  pl::textOut(dc, 0, 0, "hidden");
  pl::releaseDC(teller_, dc);
  pl::showWindow(teller_, pl::sw::show);
  showNow(teller_, "shown");
  const Shown shown = pl::test::shownTexts(teller_);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "shown");
  EXPECT_TRUE(pl::test::shownTexts(inner).empty());
  pl::test::reset();
  EXPECT_TRUE(pl::test::shownTexts(teller_).empty());
}

// A list box that shows each new line as it is added: at every paint the
// newest line is the last one it drew.
TEST_F(ShownTexts, AListShowsEachNewLineAtItsPaint) {
  const pl::Window list = make(pl::controlClass::listBox, 0, 9, "", {10, 60, 200, 110});
  pump();
  pl::test::recordShownTexts(list);
  const std::vector<std::string> lines = {"a", "b", "c", "d", "e", "f"};
  for (const std::string& line : lines) {
    const auto at =
        pl::sendMessage(list, pl::lb::addString, 0, reinterpret_cast<pl::LParam>(line.c_str()));
    pl::sendMessage(list, pl::lb::setCurSel, static_cast<pl::WParam>(at), 0);
    pl::updateWindow(list);
  }
  std::vector<std::string> newest(lines.size());
  for (const pl::test::ShownText& t : pl::test::shownTexts(list)) {
    ASSERT_GE(t.paint, 1);
    ASSERT_LE(t.paint, static_cast<int>(lines.size()));
    newest[static_cast<std::size_t>(t.paint - 1)] = t.text;
  }
  EXPECT_EQ(newest, lines);
}

}  // namespace
