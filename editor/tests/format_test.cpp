/*
 * Checks the store that keeps formats as sparse settings, each at a text position and deciding
 * some attributes from there on. An attribute state says that the setting leaves it alone
 * (FS_NONE), gives it a value (FS_SET) or returns it to the default (FS_DEFAULT). The tests put
 * settings in directly or over a range, then ask for the effective format, which the latest
 * earlier settings and the default make up together. Others edit the text and follow how the
 * settings move, merge and disappear.
 */
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace yve {
namespace {

using namespace testing_support;
using FormatTest = ModelTest;

// Decides bold and nothing else, so that laying it over other settings leaves their attributes
// alone.
FormatSetting bold_on() { return one_attribute(A_BOLD, bold_format()); }

FormatSetting italic_on() {
  Format f;
  f.italic = 1;
  return one_attribute(A_ITALIC, f);
}

TEST_F(FormatTest, TheEffectiveFormatComesFromTheLatestSettingsBefore) {
  FormatSettingStore& s = doc().formats;
  // The end position is exclusive: bold covers 2 to 4 and italic 4 to 5. At 4 both hold, at 5
  // italic alone, at 6 neither. The document has no text here; the store takes the positions as
  // given.
  s.apply_setting(bold_on(), {0, 2}, {0, 5}, true);
  s.apply_setting(italic_on(), {0, 4}, {0, 6}, true);
  struct Case {
    int c;
    bool bold, italic;
    State bold_state;
  };
  for (const Case& c : {Case{0, false, false, FS_DEFAULT}, Case{2, true, false, FS_SET},
                        Case{4, true, true, FS_SET}, Case{5, false, true, FS_DEFAULT},
                        Case{6, false, false, FS_DEFAULT}}) {
    const FormatSetting e = s.effective(0, c.c);
    EXPECT_EQ(e.values.bold, c.bold) << c.c;
    EXPECT_EQ(e.values.italic, c.italic) << c.c;
    EXPECT_EQ(e.states[A_BOLD], c.bold_state) << c.c;
    EXPECT_EQ(e.values.size, 12) << "the default fills the rest";
  }
}

TEST_F(FormatTest, BoldOnTwoToFourGivesASettingAndARestoringOne) {
  set_text({"abcdefg"});
  FormatSettingStore& s = doc().formats;
  s.apply_setting(bold_on(), {0, 2}, {0, 5}, true);
  ASSERT_EQ(s.settings().size(), 2u);
  EXPECT_EQ(s.settings()[0].pos(), (TextPos{0, 2}));
  EXPECT_EQ(s.settings()[0].states[A_BOLD], FS_SET);
  EXPECT_EQ(s.settings()[0].values.bold, 1);
  EXPECT_EQ(s.settings()[1].pos(), (TextPos{0, 5}));
  // The restoring setting at 5 returns bold to the default and leaves every other attribute at
  // FS_NONE, so it cannot disturb an italic or a colour that runs across it.
  EXPECT_EQ(s.settings()[1].states[A_BOLD], FS_DEFAULT);
  for (int a = 0; a < ATTRIBUTE_COUNT; ++a) {
    if (a != A_BOLD) { EXPECT_EQ(s.settings()[1].states[a], FS_NONE); }
  }
}

TEST_F(FormatTest, WithoutRestoreNothingGoesBehindTheRange) {
  // With the last argument false nothing ends the bold at 5, so one setting remains.
  doc().formats.apply_setting(bold_on(), {0, 2}, {0, 5}, false);
  EXPECT_EQ(doc().formats.settings().size(), 1u);
}

TEST_F(FormatTest, BoldOverAnItalicSettingLeavesIt) {
  FormatSettingStore& s = doc().formats;
  s.apply_setting(italic_on(), {0, 3}, {0, 4}, true);
  s.apply_setting(bold_on(), {0, 1}, {0, 6}, true);
  ASSERT_TRUE(s.setting_at(0, 3));
  EXPECT_EQ(s.setting_at(0, 3)->states[A_ITALIC], FS_SET);
  EXPECT_TRUE(s.effective_format(0, 3).bold);
  EXPECT_TRUE(s.effective_format(0, 3).italic);
}

TEST_F(FormatTest, ASettingInsideTheRangeLosesWhatTheNewOneDecides) {
  FormatSettingStore& s = doc().formats;
  s.apply_setting(bold_on(), {0, 3}, {0, 4}, true);
  // A fresh format has bold 0, so this setting explicitly says not bold. It takes the bold state
  // from the setting at 3, which then decides nothing and goes.
  Format plain;
  s.apply_setting(one_attribute(A_BOLD, plain), {0, 1}, {0, 6}, true);
  EXPECT_FALSE(s.setting_at(0, 3)) << "an emptied setting is removed";
  EXPECT_FALSE(s.effective_format(0, 3).bold);
}

TEST_F(FormatTest, MergingUnderAnExistingSettingKeepsItsStates) {
  FormatSettingStore& s = doc().formats;
  s.insert_setting(bold_on(), 0, 2, true);
  FormatSetting both = italic_on();
  both.states[A_BOLD] = FS_DEFAULT;
  // The last argument chooses the winner where both settings decide an attribute. With false the
  // existing bold stays and only the empty italic state is filled; with true the new states
  // replace the old.
  s.insert_setting(both, 0, 2, false);
  const FormatSetting* at = s.setting_at(0, 2);
  ASSERT_TRUE(at);
  EXPECT_EQ(at->states[A_BOLD], FS_SET) << "the existing state wins";
  EXPECT_EQ(at->states[A_ITALIC], FS_SET) << "an empty state is filled";
  s.insert_setting(both, 0, 2, true);
  EXPECT_EQ(s.setting_at(0, 2)->states[A_BOLD], FS_DEFAULT) << "now the new states win";
}

// The edits are plain function pointers, so the lambdas in the table can capture nothing and work
// on the global document.
struct MoveCase {
  const char* name;
  void (*edit)();
  TextPos expected;  // where the bold setting from (0, 3) ends up
};

TEST_F(FormatTest, EditsMoveTheSettings) {
  // Text typed exactly at the setting pushes it from 3 to 5, so the new characters keep the format
  // before it. Deleting 2 to 4, both included, takes away the character it stood at and moves it
  // to the start of the gap, 2. A split at 3 carries it to the start of the new paragraph.
  const MoveCase cases[] = {
      {"typing at 0", [] { insert_text(0, 0, "xx"); }, {0, 5}},
      {"typing before", [] { insert_text(0, 1, "xx"); }, {0, 5}},
      {"typing at the setting", [] { insert_text(0, 3, "xx"); }, {0, 5}},
      {"typing behind", [] { insert_text(0, 4, "xx"); }, {0, 3}},
      {"deleting before", [] { delete_chars(0, 0, 1); }, {0, 1}},
      {"deleting over it", [] { delete_chars(0, 2, 4); }, {0, 2}},
      {"splitting before", [] { split_paragraph(0, 1); }, {1, 2}},
      {"splitting at it", [] { split_paragraph(0, 3); }, {1, 0}},
      {"splitting behind", [] { split_paragraph(0, 5); }, {0, 3}},
      {"an earlier paragraph inserted", [] { insert_paragraph(0); }, {1, 3}},
  };
  for (const MoveCase& c : cases) {
    fresh_document();
    set_text({"abcdefg", "hij"});
    doc().formats.insert_setting(bold_on(), 0, 3, true);
    c.edit();
    ASSERT_EQ(doc().formats.settings().size(), 1u) << c.name;
    EXPECT_EQ(doc().formats.settings()[0].pos(), c.expected) << c.name;
  }
}

TEST_F(FormatTest, TypingAtTheStartOrAfterTheEndOfBoldGivesBold) {
  set_text({"bold", "next"});
  doc().formats.apply_setting(bold_on(), {0, 0}, {1, 0}, true);
  // A setting at the very start of the text stays there when text is typed at 0, unlike one
  // further in, so the new first character is bold.
  insert_text(0, 0, "A");
  EXPECT_TRUE(doc().formats.effective_format(0, 0).bold);
  // Position 5 is the end of "Abold". The setting that ends the bold stands at (1, 0), in the next
  // paragraph, so the typed character is still bold.
  insert_text(0, 5, "Z");
  EXPECT_TRUE(doc().formats.effective_format(0, 5).bold);
  EXPECT_FALSE(doc().formats.effective_format(1, 0).bold);
}

TEST_F(FormatTest, DeletingTheBoldCharactersMergesAndNormalisingRemovesTheRest) {
  set_text({"abcdefg"});
  FormatSettingStore& s = doc().formats;
  s.apply_setting(bold_on(), {0, 2}, {0, 5}, true);
  // With characters 2 to 4 gone, the bold setting and the restoring one from 5 meet at 2 and
  // become one. The restoring state wins, so the text behind stays plain.
  delete_chars(0, 2, 4);
  ASSERT_EQ(s.settings().size(), 1u);
  EXPECT_EQ(s.settings()[0].pos(), (TextPos{0, 2}));
  EXPECT_FALSE(s.effective_format(0, 2).bold);
  // What is left returns bold to a default already in force, so normalising drops it.
  s.normalise(paragraph_lengths());
  EXPECT_TRUE(s.settings().empty());
}

TEST_F(FormatTest, NormalisingClearsWhatChangesNothing) {
  FormatSettingStore& s = doc().formats;
  set_text({"abcdefgh"});
  s.insert_setting(bold_on(), 0, 2, true);
  s.insert_setting(bold_on(), 0, 4, true);  // bold again: changes nothing
  Format grey;                              // the default colour set explicitly
  s.insert_setting(one_attribute(A_COLOUR, grey), 0, 6, true);
  s.normalise(paragraph_lengths());
  ASSERT_EQ(s.settings().size(), 1u);
  EXPECT_EQ(s.settings()[0].pos(), (TextPos{0, 2}));
  // A set value equal to the default becomes a return to the default.
  s.clear();
  s.insert_setting(bold_on(), 0, 2, true);
  Format plain;
  s.insert_setting(one_attribute(A_BOLD, plain), 0, 4, true);
  s.normalise(paragraph_lengths());
  ASSERT_TRUE(s.setting_at(0, 4));
  // This setting stays, as it ends the bold from 2. Only its state changes, from a value equal to
  // the default to a return to the default.
  EXPECT_EQ(s.setting_at(0, 4)->states[A_BOLD], FS_DEFAULT);
}

TEST_F(FormatTest, JoiningKeepsTheNextParagraphsAttributesFirst) {
  set_text({"abc", "def"});
  FormatSettingStore& s = doc().formats;
  FormatSetting end_of_first = bold_on();
  end_of_first.states[A_ITALIC] = FS_SET;
  end_of_first.values.italic = 1;
  s.insert_setting(end_of_first, 0, 3, true);
  Format plain;
  s.insert_setting(one_attribute(A_BOLD, plain), 1, 0, true);
  // The setting at the end of the first paragraph, (0, 3), and the one at the start of the next,
  // (1, 0), fall on the same place and have to become one.
  join_paragraphs(0);
  ASSERT_EQ(s.settings().size(), 1u);
  const FormatSetting& kept = s.settings()[0];
  EXPECT_EQ(kept.pos(), (TextPos{0, 3}));
  EXPECT_EQ(kept.values.bold, 0) << "the next paragraph's start wins";
  EXPECT_EQ(kept.states[A_ITALIC], FS_SET) << "empty states come from the end of the first";
}

TEST_F(FormatTest, DeletingAParagraphHandsItsSettingsToTheNext) {
  set_text({"abc", "def", "ghi"});
  doc().formats.insert_setting(bold_on(), 1, 1, true);
  delete_paragraph(1);
  ASSERT_EQ(doc().formats.settings().size(), 1u);
  // The setting stood inside the deleted paragraph at (1, 1). It moves to the start of "ghi", now
  // paragraph 1, so the text after it stays bold.
  EXPECT_EQ(doc().formats.settings()[0].pos(), (TextPos{1, 0}));
  EXPECT_TRUE(doc().formats.effective_format(1, 0).bold);
}

TEST_F(FormatTest, UniformStatesTellWhatASelectionShares) {
  set_text({"abcdefgh"});
  doc().formats.apply_setting(bold_on(), {0, 3}, {0, 8}, false);
  const FormatSetting mixed = doc().formats.uniform_states({0, 1}, {0, 4});
  // In this answer FS_NONE means that the characters differ: 1 and 2 are plain, 3 is bold. FS_SET
  // means that they agree, also for the size, which no setting here has touched.
  EXPECT_EQ(mixed.states[A_BOLD], FS_NONE);
  EXPECT_EQ(mixed.states[A_SIZE], FS_SET);
  const FormatSetting all_bold = doc().formats.uniform_states({0, 3}, {0, 7});
  EXPECT_EQ(all_bold.states[A_BOLD], FS_SET);
  EXPECT_EQ(all_bold.values.bold, 1);
}

TEST_F(FormatTest, EnterInsideABoldWordKeepsTypingBold) {
  set_text({"xxBOLDyy"});
  doc().formats.apply_setting(bold_on(), {0, 2}, {0, 6}, true);
  // What the text window does on Enter at (0, 4).
  const Format before = doc().formats.effective_format(0, 3);
  // The split falls between the bold start at 2 and its end at 6. The tail "LDyy" needs no setting
  // at its start, because the bold from the first paragraph runs on into it.
  split_paragraph(0, 4);
  EXPECT_TRUE(doc().formats.effective_format(1, 0).bold) << "the tail keeps its format";
  EXPECT_TRUE(before.bold);
  EXPECT_EQ(doc().paragraphs[1], "LDyy");
}

// The layout asks for the changes paragraph by paragraph in text order; each
// answer agrees with the effective format at every character, also after a
// setting is added, with a new default, and when asked out of order.
TEST_F(FormatTest, ChangesInTextOrderAgreeWithTheEffectiveFormat) {
  FormatSettingStore& s = doc().formats;
  constexpr int kParagraphs = 30, kLength = 40;
  for (int p = 0; p < kParagraphs; ++p)
    for (int c = p % 3; c < kLength; c += 7) {
      // Ranges of three characters start every seven, shifted by the paragraph number modulo 3;
      // odd paragraphs get bold, even ones italic. Neighbouring paragraphs therefore differ in
      // both attribute and positions.
      s.apply_setting(p % 2 ? bold_on() : italic_on(), {p, c}, {p, c + 3}, true);
    }
  auto check = [&](const std::vector<int>& order) {
    for (int p : order) {
      const auto changes = s.changes(p, 0, kLength - 1);
      ASSERT_FALSE(changes.empty());
      // Each change holds from its first character up to the next change, so k moves on once the
      // next one starts at or before c. The first entry has to cover character 0 already.
      for (int c = 0, k = 0; c < kLength; ++c) {
        while (k + 1 < static_cast<int>(changes.size()) && changes[k + 1].first <= c) ++k;
        ASSERT_EQ(changes[k].second, s.effective_format(p, c)) << p << ", " << c;
      }
    }
  };
  std::vector<int> forwards(kParagraphs);
  for (int p = 0; p < kParagraphs; ++p) forwards[p] = p;
  check(forwards);
  // The range runs over several paragraphs and the settings already in them, after the store has
  // answered for all of them. An answer kept from the first check would now disagree.
  s.apply_setting(bold_on(), {4, 10}, {12, 5}, true);
  check(forwards);
  Format d = s.default_format();
  d.size = 30;
  s.set_default(d);
  check(forwards);
  // Goes back, repeats a paragraph, jumps ahead and ends at the first, so an answer may not depend
  // on the paragraph asked for before it.
  check({7, 3, 3, 20, 8, 29, 0});
}

}  // namespace
}  // namespace yve
