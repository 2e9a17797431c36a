// List boxes and combo boxes: adding, sorting, finding, selecting by
// message, key and mouse, the notifications, owner drawing and the dropped
// list of combo boxes.
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/tests/control_fixture.h"

using namespace ctltest;

namespace {

// Texts travel as a pointer inside the message parameter, so the string must stay alive until
// sendMessage returns.
pl::LParam text(const char* t) { return reinterpret_cast<pl::LParam>(t); }

// Reads item i through a std::string that the control fills. Pass cb::getLBText for a combo box.
// If the control writes nothing, the result is empty, so a bad index looks like an empty item.
std::string itemOf(pl::Window w, int i, std::uint32_t getText = pl::lb::getText) {
  std::string s;
  pl::sendMessage(w, getText, static_cast<pl::WParam>(i), reinterpret_cast<pl::LParam>(&s));
  return s;
}

// Adds the items in the order given. The message must suit the control: the default is for list
// boxes, and combo boxes need cb::addString.
void fill(pl::Window w, std::initializer_list<const char*> items,
          std::uint32_t add = pl::lb::addString) {
  for (const char* t : items) pl::sendMessage(w, add, 0, text(t));
}

TEST_F(ControlTest, SortedListKeepsOrderIgnoringCase) {
  const pl::Window l = make(pl::controlClass::listBox, pl::lbs::sort, 1, "", {10, 10, 150, 150});
  // "pear" goes in first and has to end up last, so the list places each item as it is added and
  // does not just append it.
  fill(l, {"pear", "Apple", "banana"});
  EXPECT_EQ(itemOf(l, 0), "Apple");
  EXPECT_EQ(itemOf(l, 1), "banana");
  EXPECT_EQ(itemOf(l, 2), "pear");
}

// start is the item after which the search begins, with -1 for the top of the list. found is the
// index expected, or -1 for no match.
struct FindCase {
  const char* name;
  std::uint32_t message;
  int start;
  const char* key;
  int found;
};

class ListFind : public ControlTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(ListFind, PrefixAndExactSearchIgnoreCase) {
  const FindCase c = GetParam();
  const pl::Window l = make(pl::controlClass::listBox, 0, 1, "", {10, 10, 150, 150});
  // The list is not sorted, so the items keep these places and the expected indexes can be read
  // off here.
  fill(l, {"Layer 1", "layer 10", "BASIC", "(L) Walls"});
  EXPECT_EQ(pl::sendMessage(l, c.message, static_cast<pl::WParam>(c.start), text(c.key)), c.found);
}

// "prefixAfterStart" skips item 0 and finds "layer 10" at 1. "prefixWraps" starts after 1, passes
// items 2 and 3 and comes round to 0. "Layer" is a prefix of two items but the whole text of none,
// so the exact search fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListFind,
    ::testing::Values(FindCase{"prefixFromStart", pl::lb::findString, -1, "LAYER", 0},
                      FindCase{"prefixAfterStart", pl::lb::findString, 0, "layer", 1},
                      FindCase{"prefixWraps", pl::lb::findString, 1, "layer", 0},
                      FindCase{"exactIgnoresCase", pl::lb::findStringExact, -1, "basic", 2},
                      FindCase{"exactNeedsWholeText", pl::lb::findStringExact, -1, "Layer", -1},
                      FindCase{"none", pl::lb::findString, -1, "zz", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlTest, SingleSelectionByMessageKeyAndMouse) {
  const pl::Window l = make(pl::controlClass::listBox, pl::lbs::notify, 4, "", {10, 10, 150, 150});
  fill(l, {"a", "b", "c", "d"});
  // A new list has no current item, which is told as -1.
  EXPECT_EQ(pl::sendMessage(l, pl::lb::getCurSel, 0, 0), -1);
  pl::sendMessage(l, pl::lb::setCurSel, 1, 0);
  EXPECT_EQ(count(4, pl::lbn::selChange), 0) << "a program's selection is not notified";
  pl::setFocus(l);
  // Down goes from 1 to 2 and End on to 3. Both are the user's doing, so they give the two
  // notifications counted below.
  press(pl::key::down);
  EXPECT_EQ(pl::sendMessage(l, pl::lb::getCurSel, 0, 0), 2);
  press(pl::key::end);
  EXPECT_EQ(pl::sendMessage(l, pl::lb::getCurSel, 0, 0), 3);
  EXPECT_EQ(count(4, pl::lbn::selChange), 2);
  pl::Rect r;
  // The list is asked where the item is, so the click does not depend on the height of a line.
  pl::sendMessage(l, pl::lb::getItemRect, 0, reinterpret_cast<pl::LParam>(&r));
  pl::test::click(l, {r.left + 2, r.top + 2});
  pump();
  EXPECT_EQ(pl::sendMessage(l, pl::lb::getCurSel, 0, 0), 0);
  EXPECT_EQ(count(4, pl::lbn::selChange), 3);
  // The clock is not moved on between this click and the last, which makes the two a double click.
  pl::test::click(l, {r.left + 2, r.top + 2});
  pump();
  EXPECT_EQ(count(4, pl::lbn::doubleClicked), 1);
  type("c");
  EXPECT_EQ(pl::sendMessage(l, pl::lb::getCurSel, 0, 0), 2) << "typing finds by prefix";
}

TEST_F(ControlTest, MultipleSelectionTogglesAndRanges) {
  const pl::Window l = make(pl::controlClass::listBox, pl::lbs::multipleSel | pl::lbs::notify, 4,
                            "", {10, 10, 150, 150});
  fill(l, {"a", "b", "c", "d", "e"});
  // The first argument, 1, means select; the second packs the first and last item, both included.
  // Items 1 to 3 make three.
  pl::sendMessage(l, pl::lb::selItemRange, 1, pl::makeLParam(1, 3));
  EXPECT_EQ(pl::sendMessage(l, pl::lb::getSelCount, 0, 0), 3);
  pl::Rect r;
  pl::sendMessage(l, pl::lb::getItemRect, 2, reinterpret_cast<pl::LParam>(&r));
  // In this kind of list a click turns over the item hit and leaves the others alone. Item 2 was
  // selected, so 1 and 3 remain.
  pl::test::click(l, {r.left + 2, r.top + 2});
  pump();
  int items[5] = {};
  // The 5 is the room in the array; the answer is how many entries were filled. The ASSERT keeps
  // the checks below from reading entries that were not written.
  ASSERT_EQ(pl::sendMessage(l, pl::lb::getSelItems, 5, reinterpret_cast<pl::LParam>(items)), 2);
  EXPECT_EQ(items[0], 1);
  EXPECT_EQ(items[1], 3);
  EXPECT_EQ(pl::sendMessage(l, pl::lb::setCurSel, 0, 0), pl::lb::err)
      << "not for multiple selection";
}

TEST_F(ControlTest, ItemDataTopIndexAndDeletion) {
  // The list is 50 pixels high and gets 20 items, too many to show at once, so the scrolling
  // checks below have something to scroll.
  const pl::Window l = make(pl::controlClass::listBox, 0, 1, "", {10, 10, 150, 60});
  for (int i = 0; i < 20; ++i) {
    const std::string t = "item " + std::to_string(i);
    const auto at = pl::sendMessage(l, pl::lb::addString, 0, text(t.c_str()));
    // addString answers with the index of the new item, and the data is tied to that item: number
    // i carries 100 + i.
    pl::sendMessage(l, pl::lb::setItemData, static_cast<pl::WParam>(at), 100 + i);
  }
  EXPECT_EQ(pl::sendMessage(l, pl::lb::getItemData, 7, 0), 107);
  pl::sendMessage(l, pl::lb::setTopIndex, 5, 0);
  EXPECT_EQ(pl::sendMessage(l, pl::lb::getTopIndex, 0, 0), 5);
  pl::sendMessage(l, pl::lb::setCurSel, 19, 0);
  EXPECT_GT(pl::sendMessage(l, pl::lb::getTopIndex, 0, 0), 5)
      << "the selection is scrolled into view";
  // The answer is the number of items left. The data moves along with its item, so index 0 now has
  // 101, and the selection stays on the same item, whose index falls from 19 to 18.
  EXPECT_EQ(pl::sendMessage(l, pl::lb::deleteString, 0, 0), 19);
  EXPECT_EQ(pl::sendMessage(l, pl::lb::getItemData, 0, 0), 101);
  EXPECT_EQ(pl::sendMessage(l, pl::lb::getCurSel, 0, 0), 18);
  // Index 40 is past the end of the 19 items left.
  EXPECT_EQ(pl::sendMessage(l, pl::lb::getText, 40, 0), pl::lb::err);
}

TEST_F(ControlTest, FullListRefusesMoreItems) {
  const pl::Window l = make(pl::controlClass::listBox, pl::lbs::notify, 2, "", {10, 10, 150, 60});
  // With painting switched off, adding the maxItems items causes no repaint.
  pl::sendMessage(l, pl::ctl::setRedraw, 0, 0);
  for (int i = 0; i < pl::lb::maxItems; ++i) pl::sendMessage(l, pl::lb::addString, 0, text("x"));
  // The refusal shows twice: in the answer to the message and as one notification to the parent.
  EXPECT_EQ(pl::sendMessage(l, pl::lb::addString, 0, text("one more")), pl::lb::errSpace);
  EXPECT_EQ(count(2, pl::lbn::errSpace), 1);
}

TEST_F(ControlTest, OwnerDrawnListsAreMeasuredAndPaintedByTheOwner) {
  // Must be set before items are added, because a list with items of varying height asks its owner
  // for the height as each one arrives.
  hostLog().measureHeight = 20;
  // hasStrings makes the list keep the texts although the owner paints them; the last check of
  // this test reads one back. Without it the word passed to addString is just the item's data, as
  // the next test shows.
  const pl::Window l =
      make(pl::controlClass::listBox, pl::lbs::ownerDrawVariable | pl::lbs::hasStrings, 8, "",
           {10, 10, 150, 150});
  fill(l, {"pen 0", "pen 1"});
  ASSERT_EQ(hostLog().measures.size(), 2u) << "one measure per item";
  EXPECT_EQ(hostLog().measures[1].itemId, 1);
  EXPECT_EQ(pl::sendMessage(l, pl::lb::getItemHeight, 1, 0), 20);
  pl::sendMessage(l, pl::lb::setCurSel, 1, 0);
  // Drops what was drawn so far, so that the log holds one complete painting: two items, the
  // second of them selected.
  hostLog().draws.clear();
  pl::updateWindow(l);
  ASSERT_EQ(hostLog().draws.size(), 2u);
  EXPECT_EQ(hostLog().draws[0].controlType, pl::odt::listBox);
  EXPECT_EQ(hostLog().draws[1].itemId, 1);
  EXPECT_NE(hostLog().draws[1].state & pl::ods::selected, 0u);
  // The second item starts where the first ends, so the distance between the tops is the height
  // the owner gave.
  EXPECT_EQ(hostLog().draws[1].rect.top - hostLog().draws[0].rect.top, 20);
  EXPECT_EQ(itemOf(l, 1), "pen 1");
}

TEST_F(ControlTest, RedrawOffStopsPainting) {
  const pl::Window l =
      make(pl::controlClass::listBox, pl::lbs::ownerDrawFixed, 8, "", {10, 10, 150, 150});
  // Painting goes off before the item is added, so that neither the adding nor the updateWindow
  // below may reach the owner.
  pl::sendMessage(l, pl::ctl::setRedraw, 0, 0);
  pl::sendMessage(l, pl::lb::addString, 0, 5);
  hostLog().draws.clear();
  pl::updateWindow(l);
  EXPECT_TRUE(hostLog().draws.empty());
  pl::sendMessage(l, pl::ctl::setRedraw, 1, 0);
  // The item added while painting was off still has to appear once it is on again, and is drawn
  // once.
  pl::updateWindow(l);
  ASSERT_EQ(hostLog().draws.size(), 1u);
  EXPECT_EQ(hostLog().draws[0].itemData, 5u) << "without texts the added word is the item data";
}

TEST_F(ControlTest, MultiColumnAndTabStops) {
  const pl::Window l = make(pl::controlClass::listBox, pl::lbs::multiColumn | pl::lbs::useTabStops,
                            1, "", {10, 10, 210, 60});
  pl::sendMessage(l, pl::lb::setColumnWidth, 100, 0);
  fill(l, {"a\tb", "c", "d", "e", "f", "g"});
  pl::Rect first, later;
  pl::sendMessage(l, pl::lb::getItemRect, 0, reinterpret_cast<pl::LParam>(&first));
  // Items fill a column downwards, and the list is 50 pixels high. With lines of 16, for example,
  // 3 fit, and item 3 is the first of the second column: 100 to the right, at the same top. The
  // seven items suffice as long as a line is at least 8 high, which gives 6 to a column.
  const int perColumn = 50 / first.height();
  pl::sendMessage(l, pl::lb::getItemRect, static_cast<pl::WParam>(perColumn),
                  reinterpret_cast<pl::LParam>(&later));
  EXPECT_EQ(later.left - first.left, 100);
  EXPECT_EQ(later.top, first.top);
  const int stops[] = {40};
  // The answer 1 means the stops were accepted; the painting after it then has to lay out "a\tb"
  // with them.
  EXPECT_EQ(pl::sendMessage(l, pl::lb::setTabStops, 1, reinterpret_cast<pl::LParam>(stops)), 1);
  pl::updateWindow(l);
}

// ---- Combo boxes.

TEST_F(ControlTest, DropDownListShowsTheCurrentItemAsItsText) {
  // The height of 190 passed in covers the dropped list as well. While closed, the window is just
  // its edit part, hence the check for less than 40.
  const pl::Window c =
      make(pl::controlClass::comboBox, pl::cbs::dropDownList, 40, "", {10, 10, 160, 200});
  EXPECT_LT(pl::clientRect(c).height(), 40) << "as high as the edit part";
  fill(c, {"(-) BASIC", "(L) Walls", "Doors"}, pl::cb::addString);
  EXPECT_EQ(pl::sendMessage(c, pl::cb::getCount, 0, 0), 3);
  pl::sendMessage(c, pl::cb::setCurSel, 1, 0);
  EXPECT_EQ(pl::windowText(c), "(L) Walls");
  // Finding and selecting differ: findString answers with an index and changes nothing, while
  // selectString also makes the item current, so the text follows it.
  EXPECT_EQ(pl::sendMessage(c, pl::cb::findString, static_cast<pl::WParam>(-1), text("doo")), 2);
  EXPECT_EQ(pl::sendMessage(c, pl::cb::selectString, static_cast<pl::WParam>(-1), text("(-")), 0);
  EXPECT_EQ(pl::windowText(c), "(-) BASIC");
  EXPECT_EQ(itemOf(c, 2, pl::cb::getLBText), "Doors");
  EXPECT_TRUE(hostLog().commands.empty()) << "program changes are not notified";
}

TEST_F(ControlTest, KeysOnAClosedDropDownListChangeTheSelection) {
  const pl::Window c =
      make(pl::controlClass::comboBox, pl::cbs::dropDownList, 40, "", {10, 10, 160, 200});
  fill(c, {"a", "b", "c"}, pl::cb::addString);
  pl::sendMessage(c, pl::cb::setCurSel, 0, 0);
  pl::setFocus(c);
  // The same move that setCurSel made silently is told to the parent when a key makes it, even
  // with the list closed.
  press(pl::key::down);
  EXPECT_EQ(pl::sendMessage(c, pl::cb::getCurSel, 0, 0), 1);
  EXPECT_EQ(count(40, pl::cbn::selChange), 1);
  EXPECT_EQ(pl::windowText(c), "b");
}

TEST_F(ControlTest, DroppedListEnterKeepsAndEscapeUndoes) {
  const pl::Window c =
      make(pl::controlClass::comboBox, pl::cbs::dropDownList, 40, "", {10, 10, 160, 200});
  fill(c, {"a", "b", "c"}, pl::cb::addString);
  pl::sendMessage(c, pl::cb::setCurSel, 0, 0);
  pl::setFocus(c);
  // The codes of the function keys follow one another, so F4 is F1 + 3. The key opens the list.
  press(pl::key::f1 + 3);  // F4
  EXPECT_EQ(pl::sendMessage(c, pl::cb::getDroppedState, 0, 0), 1);
  EXPECT_TRUE(pl::isVisible(pl::comboListWindow(c)));
  EXPECT_EQ(count(40, pl::cbn::dropDown), 1);
  // Moves the selection in the open list from 0 to 1. Escape closes the list and brings back 0,
  // the item that was current when it opened.
  press(pl::key::down);
  press(pl::key::escape);
  EXPECT_EQ(pl::sendMessage(c, pl::cb::getDroppedState, 0, 0), 0);
  EXPECT_EQ(pl::sendMessage(c, pl::cb::getCurSel, 0, 0), 0) << "Escape undoes the move";
  EXPECT_EQ(count(40, pl::cbn::selEndCancel), 1);
  // Cleared so that the closeUp and selEndOk counted below belong to the second opening alone.
  hostLog().commands.clear();
  pl::sendMessage(c, pl::cb::showDropDown, 1, 0);
  // The list opens with item 0 current, as Escape restored it, so two presses lead to 2 and Enter
  // keeps that.
  press(pl::key::down);
  press(pl::key::down);
  press(pl::key::enter);
  EXPECT_EQ(pl::sendMessage(c, pl::cb::getCurSel, 0, 0), 2);
  EXPECT_EQ(count(40, pl::cbn::closeUp), 1);
  EXPECT_EQ(count(40, pl::cbn::selEndOk), 1);
  EXPECT_FALSE(pl::isVisible(pl::comboListWindow(c)));
  // The line taken is told once the list is closed, as a click on it is.
  ASSERT_FALSE(hostLog().commands.empty());
  EXPECT_EQ(hostLog().commands.back(), (std::pair<int, int>{40, pl::cbn::selChange}));
}

TEST_F(ControlTest, ClickingAnItemOfTheDroppedListChoosesIt) {
  const pl::Window c =
      make(pl::controlClass::comboBox, pl::cbs::dropDownList, 40, "", {10, 10, 160, 200});
  fill(c, {"a", "b", "c"}, pl::cb::addString);
  // A press on the edit part of a drop-down list opens it, as there is no text to type into.
  pl::test::click(c, {20, 5});
  pump();
  ASSERT_EQ(pl::sendMessage(c, pl::cb::getDroppedState, 0, 0), 1);
  const pl::Window list = pl::comboListWindow(c);
  pl::Rect r;
  // The dropped list is a window of its own that answers list box messages. Both the rectangle and
  // the click are in its coordinates, not the combo box's.
  pl::sendMessage(list, pl::lb::getItemRect, 2, reinterpret_cast<pl::LParam>(&r));
  pl::test::advanceClock(1000);
  pl::test::click(list, {r.left + 3, r.top + 3});
  pump();
  EXPECT_EQ(pl::sendMessage(c, pl::cb::getDroppedState, 0, 0), 0);
  EXPECT_EQ(pl::sendMessage(c, pl::cb::getCurSel, 0, 0), 2);
  EXPECT_EQ(pl::windowText(c), "c");
  // Choosing with the mouse gives one selChange, with no setCurSel by the program before it.
  EXPECT_EQ(count(40, pl::cbn::selChange), 1);
  EXPECT_EQ(pl::focusWindow(), c) << "the dropped list takes no focus";
}

TEST_F(ControlTest, DropDownEditPartTakesTyping) {
  const pl::Window c =
      make(pl::controlClass::comboBox, pl::cbs::dropDown, 41, "", {10, 10, 160, 200});
  fill(c, {"one", "two"}, pl::cb::addString);
  pl::setFocus(c);
  // The typed letters stay as they are: "tw" is not completed to "two", and each letter gives one
  // editChange.
  type("tw");
  EXPECT_EQ(pl::windowText(c), "tw");
  EXPECT_EQ(count(41, pl::cbn::editChange), 2);
  // No item is current yet, so Down takes the first one, "one", even though the typed text looks
  // like the start of "two".
  press(pl::key::down);
  EXPECT_EQ(pl::windowText(c), "one") << "arrows choose from the list";
}

TEST_F(ControlTest, SimpleComboShowsItsListBelowTheEdit) {
  // In this style the list is a child of the combo box and visible from the start, so the window
  // keeps its full height of 150 - 10 = 140 instead of shrinking to the edit part.
  const pl::Window c =
      make(pl::controlClass::comboBox, pl::cbs::simple, 42, "", {10, 10, 160, 150});
  const pl::Window list = pl::comboListWindow(c);
  EXPECT_EQ(pl::parentOf(list), c);
  EXPECT_TRUE(pl::isVisible(list));
  EXPECT_EQ(pl::clientRect(c).height(), 140);
}

TEST_F(ControlTest, OwnerDrawnComboPaintsItsEditPartThroughTheOwner) {
  // Set before the control is made, because the combo box asks for the height of its edit part
  // during creation, before it has items.
  hostLog().measureHeight = 16;
  const pl::Window c = make(pl::controlClass::comboBox,
                            pl::cbs::dropDownList | pl::cbs::ownerDrawFixed | pl::cbs::hasStrings,
                            30, "", {10, 10, 160, 200});
  ASSERT_FALSE(hostLog().measures.empty());
  EXPECT_EQ(hostLog().measures[0].itemId, -1) << "the edit part is measured first";
  // The index -1 stands for the edit part here, as it does in the measure request.
  EXPECT_EQ(pl::sendMessage(c, pl::cb::getItemHeight, static_cast<pl::WParam>(-1), 0), 16);
  fill(c, {"0", "1"}, pl::cb::addString);
  pl::sendMessage(c, pl::cb::setCurSel, 1, 0);
  // With the list closed, painting now gives a single draw: the edit part, shown with the current
  // item 1 and marked by the comboBoxEdit state so that the owner can tell it from a line of the
  // list.
  hostLog().draws.clear();
  pl::updateWindow(c);
  ASSERT_EQ(hostLog().draws.size(), 1u);
  EXPECT_EQ(hostLog().draws[0].controlType, pl::odt::comboBox);
  EXPECT_EQ(hostLog().draws[0].controlId, 30);
  EXPECT_EQ(hostLog().draws[0].itemId, 1);
  EXPECT_NE(hostLog().draws[0].state & pl::ods::comboBoxEdit, 0u);
  hostLog().draws.clear();
  pl::sendMessage(c, pl::cb::showDropDown, 1, 0);
  // The dropped list is a separate window and has to be painted on its own; updating the combo box
  // would not be enough.
  pl::updateWindow(pl::comboListWindow(c));
  ASSERT_EQ(hostLog().draws.size(), 2u) << "the dropped items are drawn by the combo's owner";
  EXPECT_EQ(hostLog().draws[0].controlId, 30);
  // The draw request names the combo box, not the inner list, as window and id, so the owner needs
  // to know one control only.
  EXPECT_EQ(hostLog().draws[0].item, c);
}

}  // namespace
