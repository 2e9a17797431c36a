// The journal held by a program: no new undo step opens while the hold is
// set, but a restart of the journal still rewinds it.
#include <gtest/gtest.h>

#include "database/journal.h"
#include "database/tests/journal_fixture.h"

namespace journalholdtest {

namespace jn = yv::journal;

class JournalHold : public yv::test::FreshJournal {};

// The sequence counter of the step under way is 4; 0 would start a new one.
TEST_F(JournalHold, NoNewStepWhileHeld) {
  const struct {
    int hold;
    int sequenceAfter;
  } cases[] = {{0, 0}, {1, 4}, {-7, 4}};
  for (const auto& c : cases) {
    Journal_Hold_Word.value = c.hold;
    Journal.sequence = 4;
    Journal_Step(0);
    EXPECT_EQ(Journal.sequence, c.sequenceAfter) << c.hold;
  }
}

TEST_F(JournalHold, ARestartStillRewindsTheJournal) {
  Journal_Hold_Word.value = 1;
  Journal.sequence = 4;
  Journal.position = jn::kInside;
  Journal_Step(jn::kStartSequence);
  EXPECT_EQ(Journal.sequence, jn::kStartSequence);
  EXPECT_EQ(Journal.position, jn::kWritten);
}

}  // namespace journalholdtest
