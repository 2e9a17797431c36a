// The main window's menu, accelerators and string texts as the window
// system gets them from the menu catalogue.
#include <gtest/gtest.h>

#include <vector>

#include "gui/menu_catalogue_resources.h"
#include "platform/window/menu.h"
#include "platform/window/resources.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace {

std::vector<int> g_commands;

pl::LResult commandLogger(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
    if (m == pl::msg::command) g_commands.push_back(pl::loWord(wp));
    return pl::defaultWindowProc(w, m, wp, lp);
}

class MenuResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        pl::test::reset();
        pl::test::useVirtualClock(true);
        gxRegisterMenuCatalogue();
    }
    void TearDown() override { pl::test::reset(); }
};

TEST_F(MenuResourcesTest, MenuBarHasEveryMenuAndItem) {
    const pl::Menu bar = pl::loadMenu("YORVANE");
    ASSERT_NE(bar, pl::kNoMenu);
    ASSERT_EQ(pl::menuItemCount(bar), 15);
    EXPECT_EQ(pl::menuString(bar, 0, pl::mf::byPosition), "&File");
    EXPECT_EQ(pl::menuString(bar, 14, pl::mf::byPosition), "&Help");
    // Every command is in the bar once, under its identifier.
    int found = 0;
    for (int id = 100; id <= 707; ++id) found += pl::menuState(bar, static_cast<unsigned>(id), pl::mf::byCommand) >= 0;
    EXPECT_EQ(found, 608);
    EXPECT_EQ(pl::menuString(bar, 283, pl::mf::byCommand), "&Add\tCtrl+L");
    EXPECT_LT(pl::menuState(bar, 708, pl::mf::byCommand), 0);
    const pl::Menu file = pl::subMenu(bar, 0);
    EXPECT_EQ(pl::menuItemId(file, 0), 100);
    EXPECT_NE(pl::subMenu(file, 1), pl::kNoMenu);  // Open
    pl::destroyMenu(bar);
}

TEST_F(MenuResourcesTest, StringTableHasStatusAndStepTexts) {
    struct Case {
        int id;
        const char* text;
    } cases[] = {
        {100, "New SubDrawing. Will destroy current SubDrawing and reset defaults."},
        {283, "Add lines."},
        {2000, "File"},
        {2205, "Add"},
        {2681, "Contents"},
    };
    for (const auto& c : cases) EXPECT_EQ(pl::loadString(c.id).value_or("<none>"), c.text) << c.id;
    EXPECT_FALSE(pl::loadString(708).has_value());
}

TEST_F(MenuResourcesTest, AcceleratorsGiveTheirCommands) {
    pl::WindowClass wc;
    wc.name = "Main";
    wc.proc = commandLogger;
    ASSERT_TRUE(pl::registerClass(wc));
    pl::CreateParams p;
    p.className = "Main";
    p.style = pl::ws::overlappedWindow | pl::ws::visible;
    p.x = p.y = 0;
    p.width = 400;
    p.height = 300;
    p.menu = pl::loadMenu("yorvane");
    const pl::Window w = pl::createWindow(p);
    const pl::Accelerators table = pl::loadAccelerators("100");
    struct Case {
        std::vector<int> held;
        int key;
        int command;
    } cases[] = {
        {{pl::key::control}, 'L', 283},
        {{pl::key::control}, 'Z', 186},
        {{pl::key::alt}, pl::key::backspace, 186},
        {{pl::key::shift}, pl::key::insert, 251},
        {{}, pl::key::del, 190},
        {{pl::key::alt}, pl::key::f1 + 3, 185},
    };
    for (const auto& c : cases) {
        g_commands.clear();
        for (int h : c.held) pl::test::keyDown(h);
        pl::test::keyDown(c.key);
        pl::test::keyUp(c.key);
        for (int h : c.held) pl::test::keyUp(h);
        pl::Message m;
        while (pl::peekMessage(m))
            if (!pl::translateAccelerator(w, table, m)) pl::dispatchMessage(m);
        EXPECT_EQ(g_commands, (std::vector<int>{c.command})) << c.key;
    }
}

}  // namespace
