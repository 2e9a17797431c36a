#include "bridge/dialog_items.h"

#include <gtest/gtest.h>

#include "platform/window/test.h"
#include "platform/window/window.h"

namespace {

class DialogItems : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::test::reset();
    pl::WindowClass wc;
    wc.name = "itemtest";
    wc.proc = pl::defaultWindowProc;
    ASSERT_TRUE(pl::registerClass(wc));
    pl::CreateParams dp;
    dp.className = "itemtest";
    dp.style = pl::ws::popup | pl::ws::visible;
    dp.x = 100;
    dp.y = 50;
    dp.width = 400;
    dp.height = 300;
    dialog = pl::createWindow(dp);
    pl::CreateParams ip = dp;
    ip.style = pl::ws::child | pl::ws::visible;
    ip.parent = dialog;
    ip.x = ip.y = 0;
    ip.width = 100;
    ip.height = 20;
    ip.id = 7;
    ip.title = " -12.75 mm";
    item = pl::createWindow(ip);
    ASSERT_NE(item, pl::kNoWindow);
  }
  void TearDown() override { pl::test::reset(); }
  pl::Window dialog = pl::kNoWindow, item = pl::kNoWindow;
};

TEST_F(DialogItems, NumbersTextsAndStates) {
  double real = 0;
  int whole = 0;
  EXPECT_TRUE(getItemReal(dialog, 7, real));
  EXPECT_EQ(real, -12.75);
  EXPECT_TRUE(getItemInt(dialog, 7, whole));
  EXPECT_EQ(whole, -12);
  clearItemText(dialog, 7);
  EXPECT_EQ(pl::windowText(item), "");
  EXPECT_FALSE(getItemReal(dialog, 7, real));
  EXPECT_EQ(real, -12.75);
  disableItem(dialog, 7);
  EXPECT_FALSE(pl::isEnabled(item));
  enableItem(dialog, 7);
  EXPECT_TRUE(pl::isEnabled(item));
  hideItem(dialog, 7);
  EXPECT_FALSE(pl::isVisible(item));
  showItem(dialog, 7);
  EXPECT_TRUE(pl::isVisible(item));
}

TEST_F(DialogItems, CentreOnTheParent) {
  centreOnParent(item);
  const pl::Rect client = pl::clientRect(dialog);
  const pl::Rect placed = pl::windowRect(item);
  const pl::Point corner = pl::screenToClient(dialog, {placed.left, placed.top});
  EXPECT_EQ(corner.x, (client.width() - 100) / 2);
  EXPECT_EQ(corner.y, (client.bottom - client.top - 20) / 2);
}

}  // namespace
