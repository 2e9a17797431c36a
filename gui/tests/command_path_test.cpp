// Command paths stored and popped, the busy state with its one-slot queue,
// and the menu-option pairs.
#include <string>
#include <vector>

#include "gui/tests/toolkit_fixture.h"
#include "gui/toolbox_commands.h"

using guitest::Toolkit;
using guitest::ToolkitUp;

namespace {
// Popping moves the read position on, so a second call continues where the first stopped.
std::vector<int> popAll(int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(tcPopCode());
  return out;
}
}  // namespace

TEST_F(Toolkit, StoredPathsPopInOrderAndEndInZeros) {
  mnStorePath(283, 40, 10, 0, 0);
  EXPECT_EQ(gxEventState.code, 283);
  EXPECT_EQ(popAll(4), (std::vector<int>{283, 40, 10, 0}));

  // tcResetPath() only rewinds: the words stay stored, which is why 900 comes out again below.
  // Once the path is used up, each pop gives 0 until the next rewind.
  tcResetPath();
  for (int k = 0; k < kPathWords; ++k) yv::setPathWord(k, 900 + k);
  EXPECT_EQ(popAll(8), (std::vector<int>{900, 901, 902, 903, 904, 905, 906, 0}));
  EXPECT_EQ(tcPopCode(), 0);
  tcResetPath();
  EXPECT_EQ(tcPopCode(), 900);
}

TEST_F(Toolkit, ToolboxPathsAndTheirSteps) {
  const int codes[] = {5, 6, 7, 8, 9, 10};
  const std::string texts[] = {"five", "six", "seven", "eight", "nine", "ten"};
  // The stored path is 100, then the codes, then a closing 0. The step count leaves out both ends:
  // six words for n = 4 give 4 steps, and n = 6 is cut to 5.
  struct Case {
    int n;
    std::vector<int> words;
  } cases[] = {
      {4, {100, 5, 6, 7, 8, 0}},
      {6, {100, 5, 6, 7, 8, 9, 0}},  // at most five codes
      {0, {100, 0}},
  };
  for (const Case& c : cases) {
    tcSetToolboxPath(codes, texts, c.n);
    std::vector<int> words(Menu_Command_Path.word, Menu_Command_Path.word + c.words.size());
    EXPECT_EQ(words, c.words) << c.n;
    EXPECT_EQ(Menu_Command_Path.text[0], " ");
    int steps[8] = {};
    std::string stepTexts[8];
    int count = -1;
    tcGetPathSteps(steps, stepTexts, count, 8);
    EXPECT_EQ(count, static_cast<int>(c.words.size()) - 2) << c.n;
    if (count > 0) {
      EXPECT_EQ(steps[0], 5);
      EXPECT_EQ(stepTexts[0], "five");
    }
  }
  // Four steps are stored but there is room for two, so the count stops at 2. The texts may be
  // left out by passing nullptr.
  tcSetToolboxPath(codes, texts, 4);
  int steps[2] = {};
  int count = 0;
  tcGetPathSteps(steps, nullptr, count, 2);
  EXPECT_EQ(count, 2);
}

TEST_F(Toolkit, PathTextsComeFromTheStringTable) {
  pl::registerStringResource(40, "Line");
  pl::registerStringResource(10, "Add");
  // A first id of 0 ends the loading at once, although the ids after it have strings.
  EXPECT_EQ(mnLoadPathTexts(0, 40, 10, 0), 0);
  EXPECT_EQ(mnLoadPathTexts(40, 10, 0, 77), 3);
  EXPECT_EQ(Menu_Command_Path.text[1], "Line");
  EXPECT_EQ(Menu_Command_Path.text[2], "Add");
  EXPECT_EQ(Menu_Command_Path.text[3], "");
  // A string of 300 characters is cut to kPathTextLength - 1.
  pl::registerStringResource(41, std::string(300, 'z'));
  mnLoadPathTexts(41, 0, 0, 0);
  EXPECT_EQ(Menu_Command_Path.text[1].size(), static_cast<std::size_t>(kPathTextLength - 1));
}

TEST_F(Toolkit, MenuOptionsAreTakenOnce) {
  // Both pairs go through the same steps. Taking a pair also resets it, so the second take finds
  // the "none" values; a stored variant of 0 is a real value and must come back as such.
  struct Case {
    void (*set)(int, int);
    void (*take)(int&, int&);
  } pairs[] = {{yvSetMenuOption, yvTakeMenuOption}, {tcSetMenuOption2, yvTakeMenuOption2}};
  for (const Case& c : pairs) {
    c.set(3, 0);
    int sub = 0, variant = 0;
    c.take(sub, variant);
    EXPECT_EQ(sub, 3);
    EXPECT_EQ(variant, 0);
    c.take(sub, variant);
    EXPECT_EQ(sub, kNoMenuOption);
    EXPECT_EQ(variant, kNoMenuVariant);
  }
  int sub = 11, variant = 0;
  yvPutMenuOption(sub, variant);
  // Written between the put and the take of the first pair, which must still return 11 and 0.
  yvSetMenuOption2(2, 2);  // the pairs are separate
  int s = 0, v = 0;
  yvTakeMenuOption(s, v);
  EXPECT_EQ(s, 11);
  EXPECT_EQ(v, 0);
}

TEST_F(Toolkit, BusyDisarmsTheRepeatAndByReferenceTakesOnlyOne) {
  tcArmRepeat();
  EXPECT_EQ(tcRepeatArmed(), 1);
  tcSetBusy(1);
  EXPECT_EQ(tcIsBusy(), 1);
  EXPECT_EQ(tcRepeatArmed(), 0);
  tcSetBusy(0);
  EXPECT_EQ(tcIsBusy(), 0);
  // The 1 comes first so that 2 and then -1 have something to clear: any value but 1 ends the busy
  // state instead of leaving it alone.
  for (int flag : {1, 2, -1, 0}) {
    int f = flag;
    yvSetBusy(f);
    EXPECT_EQ(tcIsBusy(), flag == 1 ? 1 : 0) << flag;
  }
}

TEST_F(ToolkitUp, ACommandChosenWhileBusyIsQueuedAndPostedAfter) {
  tcSetBusy(1);
  // sendMessage() returns after the window has handled the message, so both commands arrive while
  // the busy state is on. The second takes the only queue slot from 110.
  pl::sendMessage(mainWindow(), pl::msg::command, 110, 0);
  pl::sendMessage(mainWindow(), pl::msg::command, guitest::kLineAddCommand, 0);
  EXPECT_EQ(tcIsQueued(), 1);
  EXPECT_EQ(gxIsCommandQueued(), 1);
  EXPECT_NE(gxEventState.code, guitest::kLineAddCommand);  // nothing stored while busy

  // Busy has to end before the command is posted again, and the queued mark is cleared only after
  // the posting.
  tcSetBusy(0);
  tcRepostQueued();
  tcSetQueued(0);
  int index = 0, code = 0, x = 0, y = 0;
  gxReadEvent(index, code, x, y);
  EXPECT_EQ(code, guitest::kLineAddCommand);  // only the last one chosen
  EXPECT_EQ(index, kMainWindowIndex);
  // Empties the rest of the message queue to show that the replaced command 110 was not posted as
  // well.
  pl::Message m;
  while (pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::remove))
    EXPECT_FALSE(m.id == pl::msg::command && pl::loWord(m.wparam) == 110);
}

TEST_F(ToolkitUp, TheHotLinkCommandIsPostedToTheMainWindow) {
  tcPostHotLink();
  int index = 0, code = 0, x = 0, y = 0;
  gxReadEvent(index, code, x, y);
  EXPECT_EQ(code, kHotLinkCommand);
}

TEST_F(Toolkit, ArmingTheRepeatTakesTheLastMacroRun) {
  // Popping the id 100 leaves 17 as the next word, which tbRunMacroFile() fetches through the
  // function passed to it. Running the macro does not arm the repeat; tcArmRepeat() does, and
  // picks up the remembered 17.
  mnStorePath(100, 17, 0, 0, 0);
  tcResetPath();
  tcPopCode();  // the id
  EXPECT_EQ(tbRunMacroFile(tcPopCode), 0);
  EXPECT_EQ(tcRepeatArmed(), 0);
  tcArmRepeat();
  EXPECT_EQ(tcRepeatArmed(), 1);
  EXPECT_EQ(tcRepeatNumber(), 17);
}
