// The attribute store's readers, questions and copies: Get_NGA with its
// presence test and field, the chain listing, the three matches, the record
// question, and the copies across kinds and by entity word with their undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "attributes/nga_copy.h"
#include "console/text_buffers.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

// Each test starts with a fresh journal and a reset record index, writes attributes with put and
// reads them back through got, number and codes. These helpers preset their out-values to
// something no correct answer gives, so a reader that leaves one unset fails the test.
class NgaStore : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    for (int cls = 1; cls <= 8; ++cls) NGA_Index.base[cls] = nga::kBases[cls];
    // Both start at the same record: nextFree moves on as records are appended, so comparing it
    // before and after a call shows whether the call added any.
    NGA_Index.nextFree = NGA_Index.firstOverflow = nga::kFirstOverflow;
  }
  static void put(int kind, int n, int attr, const std::string& text) {
    Put_NGA(kind, n, attr, text, static_cast<int>(text.size()));
  }
  static std::string got(int kind, int n, int attr) {
    std::string text;
    int length = -1;
    // The text comes back as a field of 256 characters whatever the value's size, and length says
    // how much of it is the value. Were length left at -1, the substr would return the whole field
    // and the comparison would fail.
    Get_NGA(kind, n, attr, text, length);
    EXPECT_EQ(text.size(), 256u);
    return text.substr(0, static_cast<std::size_t>(length));
  }
  static int number(int kind, int n, int attr) {
    // 99 differs from both answers that mean no number: 0 for an attribute that is absent and -1
    // for an entity that is not present.
    int value = 99;
    Get_NGA_Number(kind, n, attr, value);
    return value;
  }
  static std::vector<int> codes(int kind, int n) {
    std::vector<int> list;
    int count = -1;
    List_NGA_Codes(kind, n, list, count);
    EXPECT_EQ(count, static_cast<int>(list.size()));
    return list;
  }
  static void deleteSymbol(int n) {
    Load_Symbol(n);
    // A symbol whose code is 0 counts as deleted. Its attribute chain is not touched here, which
    // is what lets a test read the chain afterwards.
    Current.symbol.rec.w[symbol::kCode] = 0;
    Put_Symbol(n);
  }
  // Points the last record of the entity's chain back at its head.
  static void closeTheCircle(int kind, int n) {
    const int head = Nga_Head_Record(kind, n);
    int record = head, code = 0, value = 0, next = 0;
    for (;;) {
      Get_Nga_Record(record, code, value, next);
      // Looks one record ahead for the terminator, whose next is 0. With attributes 5 and 6 the
      // first pass moves on to the record of 6; the second finds the terminator behind it and
      // stops with that record's code and value still in hand. The chain must hold at least one
      // attribute.
      int c = 0, v = 0, after = 0;
      Get_Nga_Record(next, c, v, after);
      if (after == 0) break;
      record = next;
    }
    // Only the link changes; code and value go back as read. The terminator can no longer be
    // reached, so a walk that waits for next to be 0 would not end.
    Put_Nga_Record(record, code, value, head);
  }
};

TEST_F(NgaStore, GetNgaGivesTextsNumbersAndNothingForEmptiedOrAbsentValues) {
  const int p = makePoint(0, 0);
  put(kPointClass, p, 5, "PUMP A");
  put(kPointClass, p, 6, "0123");  // stored as the number 123
  put(kPointClass, p, 7, "-5");    // a text
  put(kPointClass, p, 8, "GONE");
  put(kPointClass, p, 8, "");
  // Written as a number, -42 keeps its sign in a number record, while the text "-5" above fails
  // the numeric test and stays a text.
  Put_NGA_Number(kPointClass, p, 9, -42);
  struct Case {
    int attr;
    std::string text;
  };
  const Case cases[] = {{5, "PUMP A"}, {6, "123"}, {7, "-5"}, {8, ""}, {9, "-42"}, {10, ""}};
  for (const Case& c : cases) EXPECT_EQ(got(kPointClass, p, c.attr), c.text) << c.attr;
  EXPECT_EQ(number(kPointClass, p, 6), 123);
  EXPECT_EQ(number(kPointClass, p, 10), 0);
}

TEST_F(NgaStore, TheFirstRecordOfANumberWinsOverALaterOne) {
  const int p = makePoint(0, 0);
  put(kPointClass, p, 4, "TEXT");
  Put_NGA_Number(kPointClass, p, 4, 77);  // appended beside the text
  EXPECT_EQ(got(kPointClass, p, 4), "TEXT");
  // The listing has one entry per record, not per attribute number, so 4 appears twice although
  // got sees only the first.
  EXPECT_EQ(codes(kPointClass, p), (std::vector<int>{4, 4}));
}

TEST_F(NgaStore, ADeletedEntityReadsAsNothingButIsStillListedAndMatched) {
  resetLayerTable();  // the drawing's layer on: what is not deleted is shown
  const int s = makeSymbol(0, 0, 1), bitmap = makeSymbol(0, 0, 994);
  put(kSymbolClass, s, 3, "VALVE");
  put(kSymbolClass, bitmap, 3, "PICTURE");
  EXPECT_EQ(got(kSymbolClass, s, 3), "VALVE");
  EXPECT_EQ(got(kSymbolClass, bitmap, 3), "PICTURE") << "every kind of symbol is present";
  deleteSymbol(s);
  EXPECT_EQ(got(kSymbolClass, s, 3), "");
  // -1 says the entity is not present. An attribute missing from a present entity gives 0, so the
  // two cases can be told apart.
  EXPECT_EQ(number(kSymbolClass, s, 3), -1);
  // Listing and matching walk the chain without asking whether the entity is present, so both
  // still find the value that Get_NGA now withholds.
  EXPECT_EQ(codes(kSymbolClass, s), std::vector<int>{3});
  int flag = 0;
  Match_NGA_Value(kSymbolClass, s, 3, "VALVE", 5, flag);
  EXPECT_EQ(flag, 1);
  // A line number never made is not present.
  put(kLineClass, 7, 2, "X");
  EXPECT_EQ(got(kLineClass, 7, 2), "");
  EXPECT_EQ(number(kLineClass, 7, 2), -1);
}

TEST_F(NgaStore, ALongTextIsCutToTheFieldAndTheSharedBufferIsKept) {
  const int p = makePoint(0, 0);
  std::string longText;
  for (int i = 0; i < 300; ++i) longText += static_cast<char>('A' + i % 26);
  put(kPointClass, p, 2, longText);
  const std::string mine = "CALLER'S OWN TEXT";
  Text_Buffers.text.set(mine);
  // The store holds all 300 characters, as its limit is 511; the cut to 256 comes from the
  // reader's field.
  EXPECT_EQ(got(kPointClass, p, 2), longText.substr(0, 256));
  EXPECT_EQ(Text_Buffers.text.str().substr(0, mine.size()), mine);
}

TEST_F(NgaStore, AChainThatRunsInACircleEndsEveryWalk) {
  const int p = makePoint(0, 0);
  put(kPointClass, p, 5, "ABC");
  put(kPointClass, p, 6, "12");
  closeTheCircle(kPointClass, p);
  // Attribute 9 is not in the chain, so the search cannot end by finding it and has to stop by its
  // own limit. The match and the record question below use 9 for the same reason.
  EXPECT_EQ(got(kPointClass, p, 9), "");
  const std::vector<int> list = codes(kPointClass, p);
  ASSERT_GE(list.size(), 2u);
  // Going round may list 5 and 6 repeatedly, so the exact count is left open; only the bound on
  // the walk is fixed.
  EXPECT_LE(list.size(), static_cast<std::size_t>(longestSoundChain()));
  int flag = 0;
  Match_NGA_Value(kPointClass, p, 9, "X", 1, flag);
  EXPECT_EQ(flag, 0);
  int value = 5;
  Has_NGA_Record(kPointClass, p, 9, value);
  EXPECT_EQ(value, 0);
  const int to = makePoint(1, 0);
  Copy_NGA_Across_Kinds(kPointClass, kPointClass, p, to);
  EXPECT_EQ(got(kPointClass, to, 5), "ABC");
}

TEST_F(NgaStore, ListingGivesEveryRecordsNumberInChainOrderEmptiedOnesIncluded) {
  const int p = makePoint(0, 0);
  EXPECT_TRUE(codes(kPointClass, p).empty());
  put(kPointClass, p, 30, "A");
  put(kPointClass, p, 2, "15");
  put(kPointClass, p, 999, "");  // absent: nothing added
  put(kPointClass, p, 11, "B");
  put(kPointClass, p, 11, "");
  // Attribute 2 holds "15" as a number, under record code 10002, yet is listed as 2: the listing
  // takes the 10000 off.
  EXPECT_EQ(codes(kPointClass, p), (std::vector<int>{30, 2, 11}));
}

TEST_F(NgaStore, MatchingTakesExactTextsContainedTextsAndNumbers) {
  const int p = makePoint(0, 0);
  put(kPointClass, p, 5, "Pump 12");
  put(kPointClass, p, 6, "250");
  struct Case {
    int attr;
    std::string text;
    int length;
    int valueIn;
    int expected;
  };
  // The attribute argument picks the kind of match: 5 compares the whole text, -5 looks for the
  // text inside the stored one, and 10006 compares the number of attribute 6.
  const Case cases[] = {
      {5, "Pump 12", 7, 0, 1},    // exact
      {5, "PUMP 12", 7, 0, 0},    // case counts
      {5, "Pump", 4, 0, 0},       // exact needs the whole text
      {5, "Pump 12  ", 9, 0, 0},  // and no more
      {-5, "mp 1", 4, 0, 1},      // contained
      {-5, "pump", 4, 0, 0},      // contained, case counts
      {-5, "Pump 123", 8, 0, 0},  // longer than the stored text
      {10006, "", 0, 250, 1},     // a number
      {10006, "", 0, 251, 0},     //
      {6, "250", 3, 0, 0},        // a number is no text
      {7, "X", 1, 0, 0},          // absent
      {5, "", 0, 0, 0},           // nothing sought
  };
  for (const Case& c : cases) {
    // The flag works both ways: it brings in the number sought, such as 250 for 10006, and returns
    // 1 or 0. It must therefore be set again before each call.
    int flag = c.valueIn;
    Match_NGA_Value(kPointClass, p, c.attr, c.text, c.length, flag);
    EXPECT_EQ(flag, c.expected) << c.attr << " '" << c.text << "'";
  }
}

TEST_F(NgaStore, HasRecordAsksForExactlyTheCodeAndValueAndTheOldNameAgrees) {
  const int line = makeLine(makePoint(0, 0), makePoint(1, 0));
  put(kLineClass, line, 8, "31");
  struct Case {
    int code, value, expected;
  };
  // "31" was stored as a number, so its record is 10008 with value 31. Asking for code 8 fails
  // even with the right value, because the code is compared as stored.
  const Case cases[] = {{10008, 31, 1}, {10008, 30, 0}, {8, 31, 0}, {10009, 31, 0}};
  for (const Case& c : cases) {
    // The call overwrites its last argument with the answer, so each case passes a copy and keeps
    // the sought value for the second question.
    int value = c.value;
    Has_NGA_Record(kLineClass, line, c.code, value);
    EXPECT_EQ(value, c.expected) << c.code << " " << c.value;
    EXPECT_EQ(Entity_Has_NGA_Value(kLineClass, line, c.code, c.value), c.expected);
  }
}

TEST_F(NgaStore, CopiesAcrossKindsAndByEntityWordReachTheNamedEntity) {
  const int p = makePoint(0, 0), q = makePoint(1, 0);
  const int line = makeLine(p, q);
  const int curve = makeCurve({p, q});
  const int circle = makeCircle(p, q);
  const int s = makeSymbol(p);
  put(kPointClass, p, 5, "ABC");
  Put_NGA_Number(kPointClass, p, 6, -7);
  put(kPointClass, p, 9, "GONE");
  put(kPointClass, p, 9, "");
  Copy_NGA_Across_Kinds(kPointClass, kLineClass, p, line);
  EXPECT_EQ(attributeText(5, line, kLineClass), "ABC");
  EXPECT_EQ(attributeText(6, line, kLineClass), "-7") << "a negative number arrives as a text";
  EXPECT_EQ(codes(kLineClass, line), (std::vector<int>{5, 6})) << "emptied values are left";
  struct Case {
    int word, kind, n;
  };
  // The word carries kind and number together: a negative line number is a line, a plain positive
  // number a point, and the other kinds add a base, which for circles is negated as well.
  const Case cases[] = {{-line, kLineClass, line},
                        {kCurveWordBase + curve, kCurveClass, curve},
                        {-(kCircleWordBase + circle), kCircleClass, circle},
                        {kSymbolWordBase + s, kSymbolClass, s},
                        {q, kPointClass, q}};
  for (const Case& c : cases) {
    Copy_NGA_By_Entity_Word(p, c.word);
    EXPECT_EQ(attributeText(5, c.n, c.kind), "ABC") << c.word;
  }
  Copy_NGA_By_Entity_Word(0, q);  // names nothing
  // Point q received 5 and 6 in the last case of the loop. The emptied 9 did not come along, and
  // the call with source 0 changed nothing.
  EXPECT_EQ(codes(kPointClass, q), (std::vector<int>{5, 6}));
}

TEST_F(NgaStore, ACopyOfNothingWritesNothingAndLongTextsArriveWhole) {
  const int p = makePoint(0, 0), q = makePoint(1, 0);
  const int line = makeLine(p, q);
  const std::size_t before = NGA_Index.nextFree;
  Copy_NGA_Across_Kinds(kPointClass, kLineClass, p, line);
  Copy_NGA_By_Entity_Word(p, -line);
  EXPECT_EQ(static_cast<std::size_t>(NGA_Index.nextFree), before);
  EXPECT_TRUE(codes(kLineClass, line).empty());
  const std::string longest(511, 'W');
  put(kPointClass, p, 3, longest);
  Copy_NGA_By_Entity_Word(p, -line);
  // Read with attributeText because got would show only the first 256 of the 511 characters.
  EXPECT_EQ(attributeText(3, line, kLineClass), longest);
}

// Undo and redo of each record the store writes, after each kind of copy.
TEST_F(NgaStore, UndoAndRedoTakeBackAndRepeatTheCopiesAndTheHeadAndNumberWrites) {
  const int p = makePoint(0, 0), q = makePoint(1, 0);
  const int line = makeLine(p, q);
  put(kPointClass, p, 5, "NEW");
  put(kLineClass, line, 5, "OLD");
  using Copy = void (*)(int from, int line);
  // Both entries copy from the point to the same line; the second negates the number to form the
  // line's entity word. The same undo sequence can then run over either.
  const Copy copies[] = {
      [](int from, int to) { Copy_NGA_Across_Kinds(kPointClass, kLineClass, from, to); },
      [](int from, int to) { Copy_NGA_By_Entity_Word(from, -to); }};
  for (Copy copy : copies) {
    // A step is opened before each of the three writes, so each Undo_Steps(1) below takes back
    // exactly one of them, the last first.
    Journal_Step(0);
    copy(p, line);  // 807
    EXPECT_EQ(attributeText(5, line, kLineClass), "NEW");
    Journal_Step(0);
    Put_NGA_Number(kLineClass, line, 12, 40);  // 809, appended
    Journal_Step(0);
    // Code, value and next all 0 turn the head into a terminator, so the line reads as having no
    // attributes. The records behind it stay, and undoing the head write brings them back into
    // reach.
    const int cleared[3] = {0, 0, 0};
    Put_NGA_Head(kLineClass, line, cleared);  // 808
    EXPECT_TRUE(codes(kLineClass, line).empty());

    Undo_Steps(1);
    EXPECT_EQ(attributeText(12, line, kLineClass), "40");
    Undo_Steps(1);
    EXPECT_EQ(attributeText(12, line, kLineClass), "0") << "the appended record is set back to 0";
    Undo_Steps(1);
    EXPECT_EQ(attributeText(5, line, kLineClass), "OLD");
    Redo_Steps(1);
    EXPECT_EQ(attributeText(5, line, kLineClass), "NEW");
    Redo_Steps(1);
    EXPECT_EQ(attributeText(12, line, kLineClass), "40");
    Redo_Steps(1);
    EXPECT_TRUE(codes(kLineClass, line).empty());
    // Back to the start for the next copy.
    Undo_Steps(1);
    Undo_Steps(1);
    Undo_Steps(1);
    // The second copy must start from "OLD" again; if "NEW" were still there, finding it after
    // that copy would prove nothing. Record 12 stays in the chain with value 0.
    ASSERT_EQ(attributeText(5, line, kLineClass), "OLD");
  }
}

}  // namespace
