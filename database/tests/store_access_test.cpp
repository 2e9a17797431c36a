#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "base/directories.h"
#include "database/tests/store_fixture.h"
#include "shell/engine_start.h"

using namespace yv::test;
using namespace yv::store;

namespace {

class StoreAccess : public StoreFolder {};

struct CodeCase {
  const char* name;
  const char* own;
  const char* supervisor;
  const char* code;
  std::vector<std::string> answers;  // typed answers, in order
  int granted;
  bool cancelled = false;  // after the answers the user cancels the question
};

class AccessCheck : public StoreFolder, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(AccessCheck, GrantsOrRefuses) {
  const CodeCase& c = GetParam();
  Store_Access_Codes.own = c.own;
  Store_Access_Codes.supervisor = c.supervisor;
  for (const auto& a : c.answers) yv::test::answerInDialog(a);
  if (c.cancelled) yv::test::clickInDialog(yv::prompt_form::kCancel);
  EXPECT_EQ(Check_Access_Code(c.code), c.granted) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, AccessCheck,
    ::testing::Values(
        CodeCase{"blank code opens", "USER", "SUPR", "    ", {}, 1},
        CodeCase{"right answer", "USER", "SUPR", "ABCD", {"ABCD"}, 1},
        CodeCase{"answer in lower case", "USER", "SUPR", "ABCD", {"abcd"}, 1},
        CodeCase{"half-swapped answer", "USER", "SUPR", "ABCD", {"CDAB"}, 1},
        CodeCase{"third answer right", "USER", "SUPR", "ABCD", {"X", "Y", "ABCD"}, 1},
        CodeCase{"three wrong answers", "USER", "SUPR", "ABCD", {"X", "Y", "Z", "ABCD"}, 0},
        CodeCase{"cancel refuses", "USER", "SUPR", "ABCD", {}, 0, true},
        CodeCase{"supervisor answer opens", "USER", "SUPR", "ABCD", {"SUPR"}, 1},
        CodeCase{"supervisor store, other user", "USER", "SUPR", "SUPR", {"SUPR"}, 0},
        CodeCase{"supervisor store, supervisor", "SUPR", "SUPR", "PRSU", {}, 1}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(StoreAccess, KnownCodesAreNotAskedAgainAndAFullListRefuses) {
  yv::test::answerInDialog("ABCD");
  EXPECT_EQ(Check_Access_Code("ABCD"), 1);
  EXPECT_EQ(Check_Access_Code("CDAB"), 1);  // remembered, either order, no question
  for (int i = 1; i < kKnownCodes; ++i) Remember_Access_Code(std::string("K00") + char('0' + i));
  yv::test::answerInDialog("ZZZZ");  // what the user would type if asked
  const int typed = yv::test::dialogStepsLeft();
  EXPECT_EQ(Check_Access_Code("ZZZZ"), 0);  // list full: refused without a question
  EXPECT_EQ(yv::test::dialogStepsLeft(), typed);
}

TEST_F(StoreAccess, InBatchExportModeNothingIsAsked) {
  Misc_Options.WDXFDWG = 1;  // as the main INI file sets it at the start
  for (auto& k : Store_Access_Codes.known) k = "    ";
  yv::test::answerInDialog("ABCD");  // what the user would type if asked
  const int typed = yv::test::dialogStepsLeft();
  EXPECT_EQ(Check_Access_Code("    "), 1);  // a blank code needs no answer
  EXPECT_EQ(Check_Access_Code("ABCD"), 0);  // refused without a question
  EXPECT_EQ(yv::test::dialogStepsLeft(), typed);
  Remember_Access_Code("ABCD");
  EXPECT_EQ(Check_Access_Code("CDAB"), 1);  // a code already given still opens
  Misc_Options.WDXFDWG = 0;
  yv::test::clearDialogScript();
}

TEST_F(StoreAccess, ARefusedStoreIsClosedAgain) {
  Init_New_Store(0);
  Store_File_State.accessWord = textWord("LOCK");
  int st = 0;
  Open_Store(yv::fixedField(path("P.DTA"), 256), 2, st);
  Close_Store(1);
  // Asked for the store's code, the user cancels: the store stays closed.
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  Open_Store(yv::fixedField(path("P.DTA"), 256), 1, st);
  EXPECT_EQ(st, 1);
  EXPECT_FALSE(storeOpen());
  yv::test::answerInDialog("LOCK");
  Open_Store(yv::fixedField(path("P.DTA"), 256), 1, st);
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(storeOpen());
}

TEST_F(StoreAccess, LockBlockIsWrittenAndGivenBack) {
  makeStore(path("L.DTA"));
  Store_Access_Codes.own = "ME01";
  int st = 0;
  Store_File_State.writeIntent = 0;
  Open_Store(yv::fixedField(path("L.DTA"), 256), 1, st);
  Take_Store_Lock(Store_File_State.unit, 1, st);
  EXPECT_EQ(st, 0);
  Close_Store(-1);
  auto b = bytesOf(path("L.DTA"));
  EXPECT_EQ(fileWord(b, 2, 121), kLockHeld);
  EXPECT_EQ(std::string(b.begin() + 512 + 121 * 4, b.begin() + 512 + 122 * 4), "10EM");
  // Another user is refused without the file lock answer.
  Store_Access_Codes.own = "YOU2";
  Store_Names.fileLock = "FLCK";
  Open_Store(yv::fixedField(path("L.DTA"), 256), 1, st);
  yv::test::answerInDialog("NOPE");
  Take_Store_Lock(Store_File_State.unit, 1, st);
  EXPECT_EQ(st, 1);
  Close_Store(-1);
  // The holder gives it back.
  Store_Access_Codes.own = "ME01";
  Release_Store_Lock(Store_File_State.unit, 1, st);
  EXPECT_EQ(st, 0);
  b = bytesOf(path("L.DTA"));
  EXPECT_EQ(fileWord(b, 2, 121), 0);
}

TEST_F(StoreAccess, ASecondProcessCannotWriteAStoreBeingWritten) {
  makeStore(path("X.DTA"));
  int st = 0;
  openForWriting(path("X.DTA"), st);
  ASSERT_EQ(st, 0);
  const pid_t child = fork();
  if (child == 0) {
    yv::store::resetStoreState();
    int cst = 0;
    Store_File_State.writeIntent = 1;
    Open_Store(yv::fixedField(path("X.DTA"), 256), 1, cst);
    _exit(cst == 1 ? 0 : 3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  Close_Store(1);
  // Once released, the store can be written again.
  openForWriting(path("X.DTA"), st);
  EXPECT_EQ(st, 0);
  Close_Store(1);
}

// The chain of version k: k + 100 words, every word k.
std::vector<int> version(int k) {
  return std::vector<int>(static_cast<std::size_t>(k % 700 + 100), k);
}

TEST_F(StoreAccess, AKilledSaveLeavesTheStoreComplete) {
  makeStore(path("K.DTA"));
  writeEntry(path("K.DTA"), "PART", version(0));
  for (int round = 0; round < 25; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      for (int k = 1 + round * 1000;; ++k) writeEntry(path("K.DTA"), "PART", version(k));
    }
    ::usleep(static_cast<useconds_t>(200 + round * 397 % 5000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Whatever the child last completed, or the content before it: never a
    // half-written store.
    yv::store::resetStoreState();
    Store_File_State.writeIntent = 0;
    Open_Store(yv::fixedField(path("K.DTA"), 256), 1, status);
    ASSERT_EQ(status, 0) << round;
    int first = 0;
    std::string n = yv::fixedField("PART", 32);
    Store_Directory(first, 2, n, 0);
    ASSERT_GT(first, 0);
    Set_Store_Record(first);
    Set_Store_Word_Pos(999);
    int k = 0;
    Read_Store_Word(k);
    const std::vector<int> want = version(k);
    for (std::size_t i = 1; i < want.size(); ++i) {
      int w = 0;
      Read_Store_Word(w);
      ASSERT_EQ(w, k) << round << " word " << i;
    }
    int end = 0;
    Read_Store_Word(end);
    EXPECT_EQ(end, -999);
    Close_Store(-1);
  }
}

TEST_F(StoreAccess, ListingLinesHaveTheirColumns) {
  makeStore(path("LS.DTA"));
  Store_Directory_State.author = "AUTHOR01";
  Store_Directory_State.project = "PROJECT-NAME";
  writeEntry(path("LS.DTA"), "HOUSE", {1, 2, 3});
  int st = 0;
  Open_Store(yv::fixedField(path("LS.DTA"), 256), 1, st);
  const std::string head = listingHeading(kSubDirectory);
  EXPECT_EQ(head.size(), 96u);
  EXPECT_EQ(head.substr(0, 14), " SUB-DRAWING  ");
  const std::string line = listingLine(kSubDirectory, 1);
  ASSERT_EQ(line.size(), 96u);
  EXPECT_EQ(line.substr(4, 5), "HOUSE");
  EXPECT_EQ(line.substr(60, 12), "PROJECT-NAME");
  EXPECT_EQ(line.substr(74, 8), "AUTHOR01");
  EXPECT_EQ(line.substr(36, 3), "   ");
  EXPECT_EQ(line[41], '/');
  EXPECT_EQ(line[44], '/');
  EXPECT_EQ(yv::trimmedRight(line.substr(82)), "");  // no access words
  Store_Access_Codes.own = Store_Access_Codes.supervisor = "SUPR";
  EXPECT_EQ(yv::trimmedRight(listingLine(kSubDirectory, 1).substr(82)), "")
      << "the supervisor is not shown them either";
  Close_Store(-1);
}

TEST_F(StoreAccess, TheQuestionNeverOffersTheAccessWord) {
  Store_Access_Codes.own = Store_Access_Codes.supervisor = "SUPR";
  static bool shown = false;
  shown = false;
  yv::test::lookAtDialog([](int row) {
    for (const std::string& t : yv::test::textsShown(row))
      if (t.find("ABCD") != std::string::npos || t.find("SUPR") != std::string::npos) shown = true;
  });
  yv::test::answerInDialog("ABCD");
  EXPECT_EQ(Check_Access_Code("ABCD"), 1);
  EXPECT_FALSE(shown) << "neither the store's word nor the supervisor's is shown";
}

TEST_F(StoreAccess, EntriesAreFoundByNameOrNumberAndMissingOnesGiveNothing) {
  makeStore(path("N.DTA"));
  writeEntry(path("N.DTA"), "FIRST", {11});
  writeEntry(path("N.DTA"), "SECOND", {22});
  EXPECT_EQ(readEntry(path("N.DTA"), "second", 1), std::vector<int>{22});
  EXPECT_TRUE(readEntry(path("N.DTA"), "THIRD", 1).empty());
  int words[8];
  for (int k = 0; k < 8; ++k) words[k] = textWord(yv::fixedField("$_$_0002", 32).substr(4 * k, 4));
  int first = 0, st = 0;
  Find_Store_Entry(yv::fixedField(path("N.DTA"), 256), words, first, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(first, 38);
  EXPECT_EQ(Store_File_State.entryCode, 10002);
  for (int k = 0; k < 8; ++k) words[k] = textWord(yv::fixedField("NONE", 32).substr(4 * k, 4));
  Find_Store_Entry(yv::fixedField(path("N.DTA"), 256), words, first, st);
  EXPECT_EQ(st, 1);
}

TEST_F(StoreAccess, SavingUnderAnExistingNameRewritesInPlace) {
  makeStore(path("O.DTA"));
  const int a = writeEntry(path("O.DTA"), "SAME", std::vector<int>(130, 1));
  const int b = writeEntry(path("O.DTA"), "SAME", std::vector<int>(10, 2));
  EXPECT_EQ(a, b);
  EXPECT_EQ(Store_File_State.sameNameFlag, 1);
  EXPECT_EQ(readEntry(path("O.DTA"), "SAME", 10), std::vector<int>(10, 2));
  EXPECT_EQ(fileWord(bytesOf(path("O.DTA")), 1, 122), 1);
}

}  // namespace
