// The symbol change dialog's entries: the groups that exclude each other,
// the mirrored justifications and the heights that keep a text's width.
#include <gtest/gtest.h>

#include <initializer_list>

#include "symbols/symbol_change_entries.h"

using namespace yv::symbol_change;

namespace {

// Each test builds sets of switched-on entries from their numbers, applies one function of the
// change dialog and compares the outcome. Every set starts with all entries off, and whole sets
// are compared, so an entry wrongly left on fails a test just as a missing one does.
Change_Entries entriesOn(std::initializer_list<int> list) {
  Change_Entries on{};
  for (int e : list) on[e] = true;
  return on;
}

TEST(SymbolChangeEntries, PressingAnEntryClearsItsGroup) {
  // Pressing kModel on {1, 13, 14, 15, 17, 20, 22} clears 1, 13, 17 and 20, sets 18 and leaves 14,
  // 15 and 22 alone. In the last case the pressed entry is already on, so it goes off.
  const struct {
    std::initializer_list<int> before;
    int pressed;
    std::initializer_list<int> after;
  } cases[] = {
      {{1, 4, 5, 22}, kFileOrRename, {2}},
      {{1, 4, 18, 20, 22}, kUnpack, {17, 22}},
      {{3, 9, 17}, kCopies, {19}},
      {{1, 13, 14, 15, 17, 20, 22}, kModel, {14, 15, 18, 22}},
      {{2, 17, 18, 19, 21, 4}, kMapForward, {4, 20}},
      {{20}, kMapBackward, {21}},
      {{2, 17, 19, 20}, kFont, {1, 20}},
      {{5}, kScaledHeight, {6}},
      {{6, 8}, kHeight, {5, 8}},
      {{4, 8}, kSlant, {4, 8, 10}},
      {{4, 8, 22}, kGroup, {4, 8}},
  };
  for (const auto& c : cases) {
    Change_Entries on = entriesOn(c.before);
    Press_Change_Entry(on, c.pressed);
    EXPECT_EQ(on, entriesOn(c.after)) << "pressed " << c.pressed;
  }
}

TEST(SymbolChangeEntries, MappingEntriesAreSetNotToggled) {
  Change_Entries on{};
  Press_Change_Entry(on, kMapForward);
  Press_Change_Entry(on, kMapForward);
  EXPECT_TRUE(on[kMapForward]);
  // Mirror is an ordinary toggle, so the second press takes back the first, unlike the mapping
  // entry above.
  Press_Change_Entry(on, kMirror);
  Press_Change_Entry(on, kMirror);
  EXPECT_FALSE(on[kMirror]);
  // Numbers just outside the entries, at either end, must leave the set as it is.
  Press_Change_Entry(on, 0);
  Press_Change_Entry(on, kEntries + 1);
  EXPECT_EQ(on, entriesOn({kMapForward}));
}

TEST(SymbolChangeEntries, TheGroupEntryAloneChangesNothing) {
  EXPECT_FALSE(Any_Change_Entry(entriesOn({})));
  EXPECT_FALSE(Any_Change_Entry(entriesOn({kGroup})));
  EXPECT_TRUE(Any_Change_Entry(entriesOn({kGroup, kSlant})));
  EXPECT_TRUE(Any_Change_Entry(entriesOn({kMapBackward})));
}

TEST(SymbolChangeEntries, MirroringSwapsTheOuterJustifications) {
  // Within each group of three the first two swap and the third stays, so 3 becomes 4 and 5
  // remains 5. Mirroring twice must therefore give the start value.
  const int mirrored[9] = {1, 0, 2, 4, 3, 5, 7, 6, 8};
  for (int j = 0; j < 9; ++j) {
    EXPECT_EQ(Mirrored_Justification(j), mirrored[j]) << j;
    EXPECT_EQ(Mirrored_Justification(Mirrored_Justification(j)), j) << j;
  }
}

TEST(SymbolChangeEntries, ANewHeightKeepsTheWidthWhenAsked) {
  const struct {
    double oldHeight, asked, height, ratio;
  } cases[] = {
      {2.0, 4.0, 4.0, 0.5}, {2.0, 1.0, 1.0, 2.0}, {2.0, 0.0, 2.0, 1.0}, {2.0, 1e-21, 2.0, 1.0}};
  for (const auto& c : cases) {
    // An asked height of zero, or nearly zero, keeps the old height. The ratio is worked out from
    // this result and not from the asked value: 1.0 * 2.0 / 4.0 = 0.5, and for an asked 0 it is
    // 2.0 / 2.0 = 1.0.
    const double height = Changed_Height(c.oldHeight, c.asked);
    EXPECT_DOUBLE_EQ(height, c.height) << c.asked;
    EXPECT_DOUBLE_EQ(Width_Ratio_Keeping_Width(1.0, c.oldHeight, height), c.ratio) << c.asked;
  }
}

}  // namespace
