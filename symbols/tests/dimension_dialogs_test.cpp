// The dimension defaults from the start-up table and the defaults dialog,
// the change of stored dimensions item by item with its undo, and the edit
// of a chain's points at its minimum count.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "base/units.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/utilities.h"
#include "symbols/dimension_dialogs.h"
#include "symbols/tests/dimension_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace dim = yv::dimension;
namespace dk = yv::dimension_kind;
using yv::test::makePoint;

TEST(DimensionStartDefaults, TableValuesInRangeAreTakenOthersKeepTheProgramDefault) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const struct {
    // Comparisons with NaN are false, so a check that only rejects values below or above a limit
    // would let it through.
    const char* name;
    double height, scale, extension, terminator, decimals;
    double wantHeight, wantScale, wantExtension;
    int wantTerminator, wantDecimals;
  } cases[] = {
      {"all given", 3.5, 2.0, 0.9, 7, 2, 3.5, 2.0, 0.9, 7, 2},
      {"zeros keep the defaults", 0, 0, 0, 0, 0, 2.5, 1.0, -1.5, 3, 0},
      {"rounding to hundreds", 2.5, 1.0, -1.0, 3, -2, 2.5, 1.0, -1.0, 3, 8},
      {"out of range", -4, 1e9, 5.0, 16, 7, 2.5, 1.0, -1.5, 3, 0},
      {"not whole", 2.5, 1.0, -1.5, 2.5, 1.5, 2.5, 1.0, -1.5, 3, 0},
      {"not numbers", kNaN, kNaN, kNaN, kNaN, kNaN, 2.5, 1.0, -1.5, 3, 0},
      {"huge", 1e300, -1e300, -1e300, 1e300, -1e300, 2.5, 1.0, -1.5, 3, 0},
  };
  for (const auto& c : cases) {
    // Reset for each case, so that a refused value shows the program default and not what the case
    // before left.
    Dimension_Defaults = Dimension_Defaults_Record{};
    // Slots left at zero count as not given, as the second case shows for the five that are
    // checked.
    double table[16] = {};
    table[1] = c.height;
    table[2] = c.scale;
    table[5] = c.extension;
    table[6] = c.terminator;
    // The decimals are stored as a code: -2, rounding to hundreds, becomes 8, while a plain 7 is
    // refused and leaves 0.
    table[7] = c.decimals;
    Take_Dimension_Start_Defaults(table);
    const Dimension_Defaults_Record& d = Dimension_Defaults;
    EXPECT_DOUBLE_EQ(d.textHeight, c.wantHeight) << c.name;
    EXPECT_DOUBLE_EQ(d.measurementScale, c.wantScale) << c.name;
    EXPECT_DOUBLE_EQ(d.extensionValue, c.wantExtension) << c.name;
    EXPECT_EQ(d.terminatorKind, c.wantTerminator) << c.name;
    EXPECT_EQ(d.decimalCode, c.wantDecimals) << c.name;
  }
  // The defaults are global, so they are put back for the tests that run after this one.
  Dimension_Defaults = Dimension_Defaults_Record{};
}

TEST(DimensionAffixes, ALastBlankIsShownWithCaretsAndTakenBackWithoutThem) {
  const struct {
    const char* typed;
    int length;
    const char* shown;
  } cases[] = {{"M ", 1, "M"}, {"M ^^", 2, "M ^^"},  {"  ^^", 2, "  ^^"},
               {"", 0, ""},    {"AB^^   ", 2, "AB"}, {"A B", 3, "A B"}};
  // Trailing blanks do not count unless carets follow them: "M " has length 1, but "M ^^" has
  // length 2, the letter and its blank. Carets after a letter are dropped, so "AB^^   " also gives
  // 2.
  for (const auto& c : cases) {
    EXPECT_EQ(Affix_Length(c.typed), c.length) << c.typed;
    // Only the counted characters are passed on, so carets in the result were added by Shown_Affix
    // because the last character kept is a blank.
    EXPECT_EQ(
        Shown_Affix(std::string(c.typed).substr(0, static_cast<std::size_t>(c.length)), c.length),
        c.shown)
        << c.typed;
  }
}

// Gives each test a journal file of its own, which the undo and redo checks work from.
class DimensionDialogs : public DimensionFixture {
 protected:
  void SetUp() override {
    DimensionFixture::SetUp();
    // The test's name is part of the folder's, so tests of this fixture running side by side do
    // not share a journal.
    dir_ = fs::temp_directory_path() /
           ("yv_dimdialog_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left, so the journal starts in an empty folder.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_EQ(yv::journal::openAt((dir_ / yv::journal::kFileName).string()), 0);
  }
  void TearDown() override {
    // The journal is closed before its folder is removed, since some platforms refuse to delete an
    // open file.
    Close_Unit(yv::journal::kUnit);
    fs::remove_all(dir_);
    DimensionFixture::TearDown();
  }
  // A standard dimension over three points, placed as one undo step.
  int standard() {
    const int a = makePoint(0, 0), b = makePoint(30, 0), c = makePoint(70, 0);
    const int p = makePoint(30, 20);
    // The placing has a step to itself. A test opens another step before its change, and
    // Undo_Steps(1) then takes back the change but keeps the dimension.
    Journal_Step(0);
    const int n = place(dk::kStandard, {a, b, c}, p);
    Put_Dimension_J(n, 0);
    return n;
  }
  // Returned by value, because the next Load_Dimension overwrites the shared Current record; a
  // "before" taken here stays as it was.
  static Dimension_Record record(int n) {
    Load_Dimension(n);
    return Current.dimension.rec;
  }
  // The kind word carries two things: the kind in its low half and the packed format in its high
  // half, which is unpacked here into separate fields.
  static Dimension_Format format(int n) {
    int kind = 0, high = 0;
    Split_Halves(record(n).w[dim::kKind], kind, high);
    Dimension_Format f;
    Unpack_Dimension_Format(high, f);
    return f;
  }
  fs::path dir_;
};

TEST_F(DimensionDialogs, DefaultsFormRoundTripsAndRefusesAFormatOutOfRange) {
  Dimension_Defaults_Form form;
  Load_Dimension_Defaults_Form(form);
  EXPECT_DOUBLE_EQ(form.values[7], 2.5);
  EXPECT_DOUBLE_EQ(form.values[9], 0);
  // Shown as a negative number of decimals but stored as code 8, so the form has to convert in
  // both directions.
  form.values[9] = -2;  // rounding to hundreds
  form.values[7] = 5.0;
  form.values[3] = 1;  // the diameter mark before linear values
  // The four typed characters, carets included, leave a stored prefix of two: the M and its blank.
  // The text is padded with blanks, which must not add to that length.
  form.texts[10] = std::string("M ^^").append(252, ' ');
  form.values[10] = 4;
  int status = -1;
  Apply_Dimension_Defaults_Form(form, status);
  EXPECT_EQ(status, 0);
  // A reference to the global settings, so the checks after the second Apply below see whatever
  // that call changed.
  const Dimension_Settings_Record& s = Dimension_Settings;
  EXPECT_EQ(s.decimals, 8);
  // The height is in hundredths, 5.0 giving 500, and the minus sign carries the diameter mark
  // switched on through values[3].
  EXPECT_EQ(s.heightCode, -500);
  EXPECT_EQ(s.prefixLength, 2);
  EXPECT_EQ(s.prefix.substr(0, 2), "M ");
  Dimension_Defaults_Form again;
  Load_Dimension_Defaults_Form(again);
  EXPECT_DOUBLE_EQ(again.values[9], -2) << "code 8 is shown as -2 again";
  EXPECT_EQ(again.texts[10].substr(0, 4), "M ^^");

  // Separator 2, text side and the thousands code leave the signed half.
  form.values[15] = 2;
  // Together with separator 2 and the thousands code this makes the packed format too large for
  // its 16-bit half.
  form.values[16] = 1;
  form.values[9] = -3;
  // This has to be a copy: s refers to the live settings, and comparing them with themselves would
  // prove nothing.
  const Dimension_Settings_Record before = s;
  Apply_Dimension_Defaults_Form(form, status);
  // The form is taken or refused as a whole: with status 1 the separator, text side and decimals
  // all keep their earlier values, not just the one that overflowed.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(s.separator, before.separator) << "nothing is stored wrapped";
  EXPECT_EQ(s.textSide, before.textSide);
  EXPECT_EQ(s.decimals, before.decimals);
}

// A new drawing keeps the extension value in hundredths (-150) until the
// first dimension is placed; the defaults are checked with the code placing
// gives, so they can be set before any dimension exists.
TEST_F(DimensionDialogs, DefaultsCanBeSetBeforeTheFirstDimensionIsPlaced) {
  Reset_Dimension_Settings();
  // Makes sure the test starts from the unplaced state, -1.5 held as -150; otherwise it could pass
  // without meeting that case.
  ASSERT_EQ(Dimension_Settings.extensionCode, -150);
  Dimension_Defaults_Form form;
  Load_Dimension_Defaults_Form(form);
  form.values[7] = 4.0;
  form.values[9] = 2;
  int status = -1;
  Apply_Dimension_Defaults_Form(form, status);
  EXPECT_EQ(status, 0);
  // Positive this time, as no diameter mark was asked for: 4.0 is stored as 400.
  EXPECT_EQ(Dimension_Settings.heightCode, 400);
  EXPECT_EQ(Dimension_Settings.decimals, 2);
}

TEST_F(DimensionDialogs, EachChangeItemChangesItsWord) {
  // Each case fills in the values its item needs and then looks at the stored record or its
  // unpacked format. Items that only switch something have an empty set function.
  struct Case {
    const char* name;
    int item;
    void (*set)(Dimension_Change_Request&);
    bool (*changed)(const Dimension_Record&, const Dimension_Format&);
  } cases[] = {
      {"text flag", 1, [](Dimension_Change_Request&) {},
       [](const Dimension_Record&, const Dimension_Format& f) { return f.textFlag == 0; }},
      {"extension", 3, [](Dimension_Change_Request& r) { r.extensionCode = 90; },
       [](const Dimension_Record&, const Dimension_Format& f) { return f.extension == 90; }},
      {"terminator", 4,
       [](Dimension_Change_Request& r) {
         r.terminatorKind = 5;
         r.terminatorSize = 2;
       },
       [](const Dimension_Record& w, const Dimension_Format&) {
         // The terminator kind takes the low four bits of this word, so it can be 0 to 15; the
         // mask leaves out whatever the other bits hold.
         return (w.w[dim::kWord5] & 15) == 5;
       }},
      {"text height", 6, [](Dimension_Change_Request& r) { r.heightCode = 400; },
       [](const Dimension_Record& w, const Dimension_Format&) {
         // The height is the remainder below 100000, in hundredths. The sign is taken off first,
         // because it holds the diameter mark and C++ keeps it in a remainder: -400 % 100000 is
         // -400.
         return std::abs(w.w[dim::kTextLengths]) % 100000 == 400;
       }},
      {"scale", 8, [](Dimension_Change_Request& r) { r.scale = 2.0; },
       [](const Dimension_Record& w, const Dimension_Format&) {
         return w.dbl(dim::kFactors) == 2.0;
       }},
      {"decimals", 9, [](Dimension_Change_Request& r) { r.decimals = 2; },
       [](const Dimension_Record&, const Dimension_Format& f) { return f.decimals == 2; }},
      {"break", 10, [](Dimension_Change_Request&) {},
       [](const Dimension_Record& w, const Dimension_Format&) {
         // The break is kept as the sign of the scale factor, so code that needs the scale itself
         // must take the absolute value.
         return w.dbl(dim::kFactors) < 0.0;
       }},
      {"diameter mark", 13, [](Dimension_Change_Request&) {},
       [](const Dimension_Record& w, const Dimension_Format&) {
         // The same word as the text height: its sign is the mark, its size the lengths.
         return w.w[dim::kTextLengths] < 0;
       }},
      {"separator", 16, [](Dimension_Change_Request& r) { r.separator = 1; },
       [](const Dimension_Record&, const Dimension_Format& f) { return f.separator == 1; }},
      {"direction", 19, [](Dimension_Change_Request& r) { r.direction = 3019000; },
       [](const Dimension_Record& w, const Dimension_Format&) {
         return w.w[dim::kReference] == 3019000;
       }},
      {"in-line", 20, [](Dimension_Change_Request&) {},
       [](const Dimension_Record& w, const Dimension_Format&) {
         int low = 0, high = 0;
         Split_Halves(w.w[dim::kStyle], low, high);
         // In-line text is marked by a high half of 100 or more in the style word.
         return high >= 100;
       }},
      {"text side", 24, [](Dimension_Change_Request&) {},
       [](const Dimension_Record&, const Dimension_Format& f) { return f.textSide == 1; }},
      {"text factor", 25, [](Dimension_Change_Request& r) { r.textFactor = 1.5; },
       [](const Dimension_Record& w, const Dimension_Format&) {
         // Word offsets count ints and a double fills two of them, so the second factor is at
         // kFactors + 2.
         return w.dbl(dim::kFactors + 2) == 1.5;
       }},
  };
  for (const Case& c : cases) {
    // A new dimension for each case, so that no item builds on the change before it.
    const int n = standard();
    const Dimension_Record before = record(n);
    Dimension_Change_Request r;
    // Items are numbered from 1 and the array from 0: item 16 is items[15].
    r.items[c.item - 1] = true;
    c.set(r);
    // Without a step of its own the change would join the placing, and the undo below would take
    // back the dimension too.
    Journal_Step(0);
    int status = -1;
    Change_Dimension(n, r, status);
    EXPECT_EQ(status, 0) << c.name;
    EXPECT_TRUE(c.changed(record(n), format(n))) << c.name;
    Undo_Steps(1);
    const Dimension_Record after = record(n);
    // Undo gives the words back; the extents are those of the drawing that
    // follows.
    EXPECT_TRUE(std::equal(after.w, after.w + dim::kExtents, before.w)) << c.name;
  }
}

// Item 12 stores the text positions as control points of the dimension:
// undo gives back the point list and count as they were, redo the stored
// ones.
TEST_F(DimensionDialogs, StoringTheTextPointsIsUndoneAndRedone) {
  const int n = standard();
  auto points = [&] {
    std::vector<int> list(64);
    int count = 0;
    // The count returned cuts the list to size; the buffer holds 64 points, far more than these
    // tests store.
    Get_Dimension_Points(n, count, list.data(), 1);
    list.resize(static_cast<std::size_t>(count));
    return list;
  };
  const std::vector<int> start = points();
  Dimension_Change_Request r;
  r.items[11] = true;
  Journal_Step(0);
  int status = -1;
  Change_Dimension(n, r, status);
  EXPECT_EQ(status, 0);
  // The minus sign tells that text points are stored after the measured ones; the size still
  // counts only the measured points, so -3 goes with a list of five.
  EXPECT_EQ(record(n).w[dim::kFurtherCount], -3);
  const std::vector<int> stored = points();
  ASSERT_EQ(stored.size(), 5u) << "three measured points and two text points";
  Undo_Steps(1);
  EXPECT_EQ(record(n).w[dim::kFurtherCount], 3);
  EXPECT_EQ(points(), start);
  Redo_Steps(1);
  // The count and the list have to come back together: a count of -3 without the text points, or
  // the points with a count of 3, would not describe the same dimension.
  EXPECT_EQ(record(n).w[dim::kFurtherCount], -3);
  EXPECT_EQ(points(), stored);
}

TEST_F(DimensionDialogs, AChangeThatWouldWrapTheFormatIsRefusedAndLeavesTheDimension) {
  // Separator 2 and the thousands code, 9, still fit the format while the text side is off, so the
  // dimension can be placed; the change below is what takes it past the limit.
  Dimension_Settings.separator = 2;
  Dimension_Settings.decimals = 9;
  const int n = standard();
  const Dimension_Record before = record(n);
  Dimension_Change_Request r;
  r.items[23] = true;  // the text side would make p = 79
  // Starts at 0, so the 1 expected below can only come from the call.
  int status = 0;
  Change_Dimension(n, r, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(record(n).w[dim::kKind], before.w[dim::kKind]);
}

TEST_F(DimensionDialogs, ChainPointsAreAddedAndDeletedDownToTheMinimumAndUndone) {
  const int n = standard();
  auto points = [&] {
    std::vector<int> list(64);
    int count = 0;
    Get_Dimension_Points(n, count, list.data(), 1);
    list.resize(static_cast<std::size_t>(count));
    return list;
  };
  const std::vector<int> start = points();
  ASSERT_EQ(start.size(), 3u);
  const int extra = makePoint(100, 0);
  int status = -1;
  Journal_Step(0);
  // Action 1 adds a point and action 2 deletes one.
  Edit_Dimension_Point(n, 1, extra, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(points().size(), 4u);
  EXPECT_EQ(record(n).w[dim::kFurtherCount], 4);
  // The refused second add falls in the same step as the first, so the undo below also shows that
  // it left nothing behind: three points remain, not four.
  Edit_Dimension_Point(n, 1, extra, status);
  EXPECT_EQ(status, yv::dimension_dialog::kNotInList) << "a point already measured";
  Undo_Steps(1);
  EXPECT_EQ(points(), start);
  EXPECT_EQ(record(n).w[dim::kFurtherCount], 3);

  // A new step after the undo, so the deletions do not belong to the step just taken back.
  Journal_Step(0);
  Edit_Dimension_Point(n, 2, start[1], status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(points(), (std::vector<int>{start[0], start[2]}));
  // start[0] is in the list, yet the status is the same as for a point that is not: with two
  // points left, a deletion is refused. A caller cannot tell the two reasons apart from the status
  // alone.
  Edit_Dimension_Point(n, 2, start[0], status);
  EXPECT_EQ(status, yv::dimension_dialog::kNotInList) << "a standard dimension keeps two points";
  Edit_Dimension_Point(n, 2, extra, status);
  EXPECT_EQ(status, yv::dimension_dialog::kNotInList);
  EXPECT_EQ(Minimum_Dimension_Points(dk::kMultiple), 3);
  EXPECT_EQ(Minimum_Dimension_Points(dk::kRunning), 3);

  // A single dimension has no chain to edit, so even a point it does not yet measure is refused,
  // with a status of its own.
  const int single = place(dk::kSingle, {start[0], start[2]}, makePoint(5, 5));
  Edit_Dimension_Point(single, 1, extra, status);
  EXPECT_EQ(status, yv::dimension_dialog::kNotChain);
}

}  // namespace
