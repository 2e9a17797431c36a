// Writing an attribute from a text: the record that receives it, the text
// that is kept (its length, its blanks, the numeric test), one record per
// attribute number, a number written beside a text, and undo and redo
// through the journal record of the change.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "database/journal.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/paged_store.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/journal_records.h"

namespace {

using namespace yv;
using namespace yv::test;

constexpr int kAttr = 12;

struct Record {
  int code = 0, value = 0, next = 0;
};

class NgaTextWrite : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    for (int cls = 1; cls <= 8; ++cls) NGA_Index.base[cls] = nga::kBases[cls];
    NGA_Index.nextFree = NGA_Index.firstOverflow = nga::kFirstOverflow;
    // Long texts fill more than the text page held in memory.
    int status = 0;
    Recreate_Store(Text_Store.store, text_ref::kPageChars, 4, status);
    ASSERT_EQ(status, 0);
    Text_Store.bufferPage = Text_Store.fillPage = text_ref::kFirstPage;
    Text_Store.fillOffset = 0;
    Text_Store.dirty = 0;
  }
  void TearDown() override {
    Free_Store(Text_Store.store);
    FreshJournal::TearDown();
  }
  static void put(int p, int attr, const std::string& text) {
    Put_NGA(kPointClass, p, attr, text, static_cast<int>(text.size()));
  }
  static Record at(int record) {
    Record r;
    Get_Nga_Record(record, r.code, r.value, r.next);
    return r;
  }
  // The attribute records of point p in chain order (the terminator left out).
  static std::vector<Record> chain(int p) {
    std::vector<Record> out;
    for (int record = Nga_Head_Record(kPointClass, p); record != 0 && out.size() < 100;) {
      const Record r = at(record);
      if (r.next == 0) break;
      out.push_back(r);
      record = r.next;
    }
    return out;
  }
  std::vector<Journal_Entry> textRecords() const {
    std::vector<Journal_Entry> out;
    for (const Journal_Entry& e : journalEntries(path_))
      if (e.code() == 807) out.push_back(e);
    return out;
  }
  // Words 5 on of an 807 record as characters.
  static std::string journalText(const Journal_Entry& e) {
    std::string out;
    for (int w = 5; w <= e.count(); ++w)
      for (int c = 0; c < 4; ++c)
        out += static_cast<char>((static_cast<std::uint32_t>(e.data(w)) >> (8 * c)) & 0xFFu);
    return out;
  }
};

TEST_F(NgaTextWrite, TheFirstAttributeTurnsTheHeadIntoItsRecord) {
  const int p = makePoint(0, 0);
  put(p, kAttr, "PUMP");
  const Record head = at(Nga_Head_Record(kPointClass, p));
  EXPECT_EQ(head.code, kAttr);
  EXPECT_EQ(head.next, nga::kFirstOverflow) << "a new terminator from the counter";
  const Record end = at(nga::kFirstOverflow);
  EXPECT_EQ(end.code + end.value + end.next, 0);
  EXPECT_EQ(NGA_Index.nextFree, nga::kFirstOverflow + 1);
  const Record named = at(NGA_Index.nextFree);
  EXPECT_EQ(named.code + named.value + named.next, 0) << "the counter names a cleared record";
  EXPECT_EQ(attributeText(kAttr, p, kPointClass), "PUMP");
}

// One write onto a point without attributes: what is kept of the text and
// length given, and the journal's copy of it.
TEST_F(NgaTextWrite, TheLengthGivenDecidesTheText) {
  const std::string longText(600, 'X');
  const struct {
    const char* name;
    std::string text;
    int length;
    bool number;
    std::string stored;      // the value read back
    std::string journalled;  // the new text as the journal holds it
    int journalledLength;    // word 4 of the journal record
  } cases[] = {
      {"cut to the length", "ABCDEF", 3, false, "ABC", "ABC", 3},
      {"padded to the length", "AB", 5, false, "AB   ", "AB   ", 5},
      {"trailing blanks kept", "AB  ", 4, false, "AB  ", "AB  ", 4},
      {"leading blanks kept", "  AB", 4, false, "  AB", "  AB", 4},
      {"a number cut from a longer text", "12AB", 2, true, "12", "12", 2},
      {"digits with trailing blanks", "42  ", 4, true, "42", "42", 4},
      {"leading zeros dropped", "0042", 4, true, "42", "42", 4},
      {"padding of a number", "7", 3, true, "7", "7", 3},
      {"at most 511 characters", longText, 600, false, std::string(511, 'X'), std::string(511, 'X'),
       511},
  };
  double x = 0;
  for (const auto& c : cases) {
    const int p = makePoint(x++, 0);
    const std::size_t before = textRecords().size();
    Put_NGA(kPointClass, p, kAttr, c.text, c.length);
    const std::vector<Record> records = chain(p);
    ASSERT_EQ(records.size(), 1u) << c.name;
    EXPECT_EQ(records[0].code, c.number ? kAttr + nga::kNumericCode : kAttr) << c.name;
    EXPECT_EQ(attributeText(kAttr, p, kPointClass), c.stored) << c.name;
    const std::vector<Journal_Entry> journal = textRecords();
    ASSERT_EQ(journal.size(), before + 1) << c.name;
    const Journal_Entry& e = journal.back();
    EXPECT_EQ(e.entity(), p) << c.name;
    EXPECT_EQ(e.data(1), kPointClass) << c.name;
    EXPECT_EQ(e.data(2), kAttr) << c.name;
    EXPECT_EQ(e.data(3), 0) << c.name << ": nothing before";
    EXPECT_EQ(e.data(4), c.journalledLength) << c.name;
    const int appended = static_cast<int>(c.journalled.size());
    EXPECT_EQ(e.count(), (appended - 1) / 4 + 5) << c.name;
    EXPECT_EQ(journalText(e).substr(0, c.journalled.size()), c.journalled) << c.name;
  }
}

// One attribute written again and again: always the same record, the old
// value in the journal.
TEST_F(NgaTextWrite, ReplacingAnAttributeRewritesItsRecord) {
  const int p = makePoint(0, 0);
  put(p, 3, "KEPT");
  const struct {
    std::string text;
    int code;  // record code afterwards
    std::string stored, old;
  } steps[] = {
      {"RED", kAttr, "RED", ""},
      {"A LONGER BLUE", kAttr, "A LONGER BLUE", "RED"},
      {"77", kAttr + nga::kNumericCode, "77", "A LONGER BLUE"},
      {"GREEN", kAttr, "GREEN", "77"},
      {"", kAttr, "", "GREEN"},  // emptied: the record stays with value 0
      {"5", kAttr + nga::kNumericCode, "5", ""},
  };
  for (const auto& s : steps) {
    put(p, kAttr, s.text);
    const std::vector<Record> records = chain(p);
    ASSERT_EQ(records.size(), 2u) << s.text;
    EXPECT_EQ(records[0].code, 3) << s.text;
    EXPECT_EQ(records[1].code, s.code) << s.text;
    if (s.text.empty()) { EXPECT_EQ(records[1].value, 0); }
    EXPECT_EQ(attributeText(kAttr, p, kPointClass), s.stored) << s.text;
    const Journal_Entry e = textRecords().back();
    EXPECT_EQ(e.data(3), static_cast<int>(s.old.size())) << s.text;
    EXPECT_EQ(journalText(e).substr(0, s.old.size() + s.stored.size()), s.old + s.stored) << s.text;
  }
  EXPECT_EQ(NGA_Index.nextFree, nga::kFirstOverflow + 2) << "two records in all";
}

TEST_F(NgaTextWrite, EachAttributeNumberHasOneRecordInFirstWrittenOrder) {
  const int p = makePoint(0, 0);
  for (const auto& [attr, text] : std::vector<std::pair<int, std::string>>{
           {5, "A"}, {7, "70"}, {5, "B"}, {9, "C"}, {7, "SEVEN"}, {5, "55"}, {9, ""}})
    put(p, attr, text);
  const std::vector<Record> records = chain(p);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].code, 5 + nga::kNumericCode);
  EXPECT_EQ(records[0].value, 55);
  EXPECT_EQ(records[1].code, 7);
  EXPECT_EQ(records[2].code, 9);
  EXPECT_EQ(records[2].value, 0) << "emptied";
  EXPECT_EQ(attributeText(7, p, kPointClass), "SEVEN");
}

TEST_F(NgaTextWrite, EmptyingAnAbsentAttributeDoesNothing) {
  const int p = makePoint(0, 0);
  put(p, 3, "KEPT");
  const std::size_t before = journalEntries(path_).size();
  for (int length : {0, -4}) Put_NGA(kPointClass, p, kAttr, "IGNORED", length);
  EXPECT_EQ(chain(p).size(), 1u);
  EXPECT_EQ(NGA_Index.nextFree, nga::kFirstOverflow + 1);
  EXPECT_EQ(journalEntries(path_).size(), before) << "no journal record";
}

TEST_F(NgaTextWrite, AnAttributeNumberOutsideOneTo9999OrNoEntityIsLeftAlone) {
  const int p = makePoint(0, 0);
  const std::size_t before = journalEntries(path_).size();
  for (int attr : {0, -3, nga::kNumericCode, nga::kNumericCode + 5})
    Put_NGA(kPointClass, p, attr, "X", 1);
  Put_NGA(kPointClass, 0, kAttr, "X", 1);
  Put_NGA(0, p, kAttr, "X", 1);
  EXPECT_TRUE(chain(p).empty());
  EXPECT_EQ(NGA_Index.nextFree, nga::kFirstOverflow);
  EXPECT_EQ(journalEntries(path_).size(), before);
}

// A number added beside a text of the same attribute: a text write goes to
// the first of the two, which readers see; a number written over that text
// hides the older number behind it.
TEST_F(NgaTextWrite, ANumberBesideATextOfTheSameAttribute) {
  const int p = makePoint(0, 0);
  put(p, kAttr, "RED");
  Put_NGA_Number(kPointClass, p, kAttr, 7);
  ASSERT_EQ(chain(p).size(), 2u);
  put(p, kAttr, "BLUE");
  std::vector<Record> records = chain(p);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].code, kAttr);
  EXPECT_EQ(records[1].code, kAttr + nga::kNumericCode);
  EXPECT_EQ(records[1].value, 7) << "the number is left alone";
  EXPECT_EQ(attributeText(kAttr, p, kPointClass), "BLUE");
  int value = 0;
  Get_NGA_Number(kPointClass, p, kAttr, value);
  EXPECT_EQ(value, 7);

  put(p, kAttr, "9");
  records = chain(p);
  ASSERT_EQ(records.size(), 2u) << "no record added";
  EXPECT_EQ(records[0].code, kAttr + nga::kNumericCode);
  EXPECT_EQ(records[0].value, 9);
  EXPECT_EQ(attributeText(kAttr, p, kPointClass), "9");
  Get_NGA_Number(kPointClass, p, kAttr, value);
  EXPECT_EQ(value, 9) << "the first record wins";
  const std::vector<Attribute_Value> listed = attributeValues(kPointClass, p);
  ASSERT_EQ(listed.size(), 1u) << "the hidden number is not listed";
  EXPECT_EQ(listed[0].text, "9");
}

// Each write its own undo step: undo goes back through every value, redo
// forward again, each through the journal's old and new text.
TEST_F(NgaTextWrite, UndoAndRedoGoThroughEveryValue) {
  const int p = makePoint(0, 0);
  const std::string longText = std::string(500, 'L') + "END";
  const struct {
    std::string text;
    int length;
    std::string stored;
  } writes[] = {
      {"FIRST", 5, "FIRST"},
      {"AB  ", 4, "AB  "},
      {" 042", 4, "42"},
      {"PUMP", 4, "PUMP"},
      {"", 0, ""},
      {longText, 503, longText},
      {std::string(100, 'S'), 100, std::string(100, 'S')},  // with the old: over 512
  };
  std::vector<std::string> seen = {""};
  for (const auto& w : writes) {
    Journal_Step(0);
    Put_NGA(kPointClass, p, kAttr, w.text, w.length);
    ASSERT_EQ(attributeText(kAttr, p, kPointClass), w.stored);
    seen.push_back(w.stored);
  }
  for (std::size_t i = seen.size() - 1; i > 0; --i) {
    Undo_Steps(1);
    EXPECT_EQ(attributeText(kAttr, p, kPointClass), seen[i - 1]) << "undo to value " << i - 1;
  }
  EXPECT_EQ(chain(p).size(), 1u) << "the first write undone leaves an emptied record";
  for (std::size_t i = 1; i < seen.size(); ++i) {
    Redo_Steps(1);
    EXPECT_EQ(attributeText(kAttr, p, kPointClass), seen[i]) << "redo to value " << i;
  }
  EXPECT_EQ(chain(p).size(), 1u);
}

}  // namespace
