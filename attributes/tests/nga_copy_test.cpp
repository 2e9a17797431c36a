// Copying an entity's attributes to another: every value in chain order,
// numbers tested again, emptied values left out, the target's own values
// overwritten in place, each write journalled so one undo takes the copy
// back; a damaged chain that runs in a circle ends the copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "attributes/nga_copy.h"
#include "database/journal.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

class NgaCopy : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    for (int cls = 1; cls <= 8; ++cls) NGA_Index.base[cls] = nga::kBases[cls];
    NGA_Index.nextFree = NGA_Index.firstOverflow = nga::kFirstOverflow;
  }
  static void put(int p, int code, const std::string& text) {
    Put_NGA(kPointClass, p, code, text, static_cast<int>(text.size()));
    ASSERT_EQ(attributeText(code, p, kPointClass).empty(), text.empty()) << code;
  }
  // Code and record code (a number's is code + 10000) of each record.
  static std::vector<std::pair<int, int>> records(int p) {
    std::vector<std::pair<int, int>> out;
    int record = Nga_Head_Record(kPointClass, p), code = 0, value = 0, next = 0;
    while (record != 0 && out.size() < 100) {
      Get_Nga_Record(record, code, value, next);
      if (next == 0) break;
      out.emplace_back(code, value);
      record = next;
    }
    return out;
  }
  static std::vector<std::string> texts(int p) {
    std::vector<std::string> out;
    for (const Attribute_Value& a : attributeValues(kPointClass, p))
      out.push_back(std::to_string(a.code) + "=" + a.text);
    return out;
  }
};

TEST_F(NgaCopy, EveryValueIsCopiedInOrderAndTheTargetsOwnOnesAreOverwritten) {
  const int from = makePoint(0, 0), to = makePoint(1, 0);
  put(from, 5, "ABC");
  put(from, 7, "41");
  put(from, 9, "GONE");
  put(from, 9, "");  // emptied: stays in the chain, not copied
  put(from, 3, "-5");
  put(to, 7, "PUMP");
  put(to, 2, "KEPT");
  Copy_Entity_NGA(kPointClass, from, to);
  EXPECT_EQ(texts(to), (std::vector<std::string>{"7=41", "2=KEPT", "5=ABC", "3=-5"}));
  const auto r = records(to);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], (std::pair<int, int>{7 + nga::kNumericCode, 41})) << "a number, in place";
  EXPECT_EQ(r[3].first, 3) << "a negative number arrives as a text";
  EXPECT_EQ(texts(from), (std::vector<std::string>{"5=ABC", "7=41", "9=", "3=-5"}))
      << "the source keeps its values";
}

TEST_F(NgaCopy, OneUndoTakesTheCopyBackAndRedoDoesItAgain) {
  const int from = makePoint(0, 0), to = makePoint(1, 0);
  put(from, 5, "ABC");
  put(from, 7, "41");
  put(to, 5, "OLD");
  Journal_Step(0);
  Copy_Entity_NGA(kPointClass, from, to);
  Undo_Steps(1);
  EXPECT_EQ(attributeText(5, to, kPointClass), "OLD");
  EXPECT_EQ(attributeText(7, to, kPointClass), "");
  Redo_Steps(1);
  EXPECT_EQ(attributeText(5, to, kPointClass), "ABC");
  EXPECT_EQ(attributeText(7, to, kPointClass), "41");
}

TEST_F(NgaCopy, NothingToCopyWritesNothing) {
  const int from = makePoint(0, 0), to = makePoint(1, 0);
  put(to, 2, "KEPT");
  Copy_Entity_NGA(kPointClass, from, to);
  EXPECT_EQ(texts(to), std::vector<std::string>{"2=KEPT"});
}

TEST_F(NgaCopy, AChainThatRunsInACircleEndsTheCopy) {
  const int from = makePoint(0, 0), to = makePoint(1, 0);
  put(from, 5, "ABC");
  put(from, 6, "DEF");
  // The second record points back at the head.
  const int head = Nga_Head_Record(kPointClass, from);
  int code = 0, value = 0, second = 0, next = 0;
  Get_Nga_Record(head, code, value, second);
  Get_Nga_Record(second, code, value, next);
  Put_Nga_Record(second, code, value, head);
  Copy_Entity_NGA(kPointClass, from, to);
  EXPECT_EQ(texts(to), (std::vector<std::string>{"5=ABC", "6=DEF"}));
}

}  // namespace
