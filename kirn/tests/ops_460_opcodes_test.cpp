// Opcodes 460-469: help requests and the program help file, the text
// settings read and set, typed prompts, the DXF import's status, the
// drawing commands by selector and the layer entry; arguments in push
// order, the results and the stack each leaves.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "gui/dlg_table.h"
#include "gui/help.h"
#include "gui/tests/recording_program.h"
#include "kirn/kirn_layer_lookup.h"
#include "kirn/kirn_messages.h"
#include "kirn/pool_texts.h"
#include "database/tests/drawing_state_reset.h"
#include "kirn/tests/kirn_input_fixture.h"
#include "kirn/tests/program_message_file.h"

namespace ops460test {
namespace {

using namespace yv::test;

// Globals are cells 0-19; the stack starts above them.
constexpr int kEmpty = 19;
constexpr int kV = 3;  // the variable the opcodes write

std::string withV(const std::string& body) {
  return "reserve 20\nleag 3\npush 77\nsti\n" + body + "end\n";
}

class Ops460Run : public KirnInputTest {
 protected:
  void SetUp() override {
    KirnInputTest::SetUp();
    yv::resetHelp();
    useProgramMessages(folder / "PROG.MSG", {"Name of the part"});
  }
  void TearDown() override {
    yv::resetHelp();
    KirnInputTest::TearDown();
  }
  int serial_ = 0;
  int runBody(const std::string& body) { return run(body, "P" + std::to_string(++serial_)); }
  static std::string stringIn(int cell) { return yv::kirn::poolText(cellInt(cell)); }
};

// 462 makes an existing file the program help file (1) and refuses a
// missing one (0), its result in place of the name; 460 then sends its
// request at once with the kind, value and key in push order, 461 keeps
// it without sending.
TEST_F(Ops460Run, HelpRequestsGoToTheProgramHelpFile) {
  const std::string help = write("PARTS.HLP", "help");
  const struct {
    const char* what;
    std::string ops;
    int depth;
    int found;
    std::size_t requests;
  } cases[] = {
      {"a missing help file", "push MISSING\nop 462 0\n", 1, 0, 0},
      {"a help file and a key sent", "push HELP\nop 462 0\npush 7\npush 0\npush KEY\nop 460 0\n", 1,
       1, 1},
      {"a key kept, not sent", "push HELP\nop 462 0\npush 7\npush 0\npush OTHER\nop 461 0\n", 1, 1,
       0},
  };
  // The desktop's viewer is a stand-in that records what it was given.
  const helptest::Recording_Programs viewer((folder / "bin").string());
  viewer.add("xdg-open");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    yv::resetHelp();
    const std::string listing =
        ".string MISSING \"" + (folder / "NONE.HLP").string() + "\"\n.string HELP \"" + help +
        "\"\n.string KEY \"LINES\"\n.string OTHER \"ARCS\"\n" + withV(c.ops);
    ASSERT_EQ(runBody(listing), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + c.depth);
    EXPECT_EQ(cellInt(kEmpty + 1), c.found);
    EXPECT_EQ(yv::programHelpFile().empty(), c.found == 0);
    ASSERT_EQ(yv::helpRequests().size(), c.requests);
    if (c.requests > 0) {
      EXPECT_EQ(yv::helpRequests().back().command, yv::kHelpKey);
      EXPECT_EQ(yv::helpRequests().back().key, "LINES");
      const auto runs = viewer.waitForRuns("xdg-open");
      ASSERT_EQ(runs.size(), 1u);
      EXPECT_EQ(runs.back().back(), help) << "the viewer shows the program's help file";
    }
  }
}

// 463 mode 1 sets the flag word and the eight reals from the variables
// (cells 4-12); mode 0 reads them back into others (cells 13-21 ...
// globals 0-39 here). Each leaves the OK flag in place of the mode.
TEST_F(Ops460Run, TextSettingsAreSetAndReadBackThroughTheVariables) {
  std::string setUp = "leag 4\npush 4\nsti\n";  // flags: style 1
  const double values[8] = {5.0, 30.0, 0.0, 0.0, 0.0, 0.8, 0.0, 1.5};
  for (int k = 0; k < 8; ++k)
    setUp += "leag " + std::to_string(5 + k) + "\npushr " + std::to_string(values[k]) + "\nstr\n";
  std::string args;
  for (int k = 4; k <= 12; ++k) args += "leag " + std::to_string(k) + "\n";
  std::string readArgs;
  for (int k = 24; k <= 32; ++k) readArgs += "leag " + std::to_string(k) + "\n";
  const std::string listing = "reserve 40\n" + setUp + "push 1\n" + args + "op 463 0\n" +
                              "push 0\n" + readArgs + "op 463 0\nend\n";
  ASSERT_EQ(runBody(listing), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, 39 + 2) << "each call leaves its flag";
  EXPECT_EQ(cellInt(40), 1);
  EXPECT_EQ(cellInt(41), 1);
  EXPECT_NE(cellInt(24) & 4, 0) << "the style flag read back";
  for (int k : {1, 5, 7}) EXPECT_NEAR(cellReal(25 + k), values[k], 1e-4) << k;

  // Mode 2 asks in the settings dialog: cancelled, the flag is 0 and the
  // variables keep what they held.
  clickInDialog(kDlgCancelId);
  const std::string cancelled = "reserve 40\n" + setUp + "push 2\n" + args + "op 463 0\nend\n";
  ASSERT_EQ(runBody(cancelled), 1) << allShown();
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(Kirn_Machine.sp, 40);
  EXPECT_EQ(cellInt(40), 0);
  EXPECT_EQ(cellInt(4), 4);
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(cellReal(5 + k), values[k], 1e-4) << k;
}

// 464 (a text prompt) and 465 (a program message as the prompt): the OK
// flag in place of the prompt, the answer as a new string in v.
TEST_F(Ops460Run, TypedPromptsGiveTheAnswerAndTheOkFlag) {
  const struct {
    const char* what;
    const char* ops;
    const char* answer;  // nullptr: cancelled
    int ok;
    const char* value;
  } cases[] = {
      {"464 typed", "push PROMPT\npush DRAFT\nleag 3\nop 464 0\n", "bolt", 1, "bolt"},
      {"465 typed", "push 1\npush DRAFT\nleag 3\nop 465 0\n", "nut", 1, "nut"},
      {"465 cancelled", "push 1\npush DRAFT\nleag 3\nop 465 0\n", nullptr, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.answer != nullptr)
      answerTyped(c.answer);
    else
      answerCancel();
    ASSERT_EQ(runBody(".string PROMPT \"Type it\"\n.string DRAFT \"draft\"\n" + withV(c.ops)), 1)
        << allShown();
    EXPECT_TRUE(inputUsedUp());
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(kEmpty + 1), c.ok);
    if (c.value != nullptr) { EXPECT_EQ(stringIn(kV), c.value); }
  }
}

// 466 with option bit 0 imports the file named: a missing one leaves the
// import's status in place of &s and the name used in s.
TEST_F(Ops460Run, ImportOfAMissingFileLeavesItsStatus) {
  const std::string listing =
      ".string NAME \"NOWHERE.DXF\"\nreserve 20\nleag 3\npush NAME\nsti\n"
      "leag 3\npush 1\nop 466 0\nend\n";
  ASSERT_EQ(runBody(listing), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(kEmpty + 1), 1) << "the file was not there";
  EXPECT_EQ(stringIn(kV), "NOWHERE.DXF");
  EXPECT_EQ(Drawing_Counts.inUse(yv::kPointClass), 0);
}

// 467 consumes its seven arguments for every selector and writes v back;
// a selector without a command (12, 99, -4) changes nothing, and 11
// clears the drawing with mode w.
TEST_F(Ops460Run, DrawingCommandsConsumeSevenArgumentsAndWriteVBack) {
  const struct {
    int c, w;
    int v;            // afterwards
    int pointsAfter;  // of the two made before
  } cases[] = {{12, 0, 77, 2}, {11, 2, 77, 0}, {99, 5, 77, 2}, {-4, 0, 77, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.c);
    clearDrawingState();
    makeLine(makePoint(0, 0), makePoint(10, 0));
    const std::string ops = "push " + std::to_string(c.c) + "\npush " + std::to_string(c.w) +
                            "\npushr 2.0\npushr 3.0\npushr 4.0\npushr 5.0\nleag 3\nop 467 0\n";
    ASSERT_EQ(runBody(withV(ops)), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    EXPECT_EQ(cellInt(kV), c.v);
    EXPECT_EQ(Drawing_Counts.inUse(yv::kPointClass), c.pointsAfter);
    EXPECT_FALSE(shown(message(yv::kirn::kUnbuiltOpcodeMessage).substr(0, 12))) << allShown();
  }
}

// 467 with 25: the layer dialog, OK at once, and v the current layer; 23
// with a conveyor list that is not there runs nothing. Both take their
// seven arguments.
TEST_F(Ops460Run, DrawingCommandsOfTheLayerDialogAndTheConveyor) {
  const struct {
    int c;
    bool dialog;
    int v;
  } cases[] = {{25, true, 1}, {23, false, 77}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.c);
    std::vector<std::string> asked;
    if (c.dialog) {
      lookAtDialog([&](int row) { asked = textsShown(row); });
      clickInDialog(kDlgOkId);
    }
    const std::string ops =
        "push " + std::to_string(c.c) +
        "\npush 0\npushr 0.0\npushr 0.0\npushr 0.0\npushr 0.0\nleag 3\nop 467 0\n";
    ASSERT_EQ(runBody(withV(ops)), 1) << allShown();
    EXPECT_TRUE(inputUsedUp());
    EXPECT_EQ(asked.empty(), !c.dialog);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    EXPECT_EQ(cellInt(kV), c.v);
  }
}

// 468 with c = 11 looks a layer up by index n (clamped to the highest) or,
// for n = -1, by the text's name: the text gets the layer's name, v its
// number, and the cell pushed in place of c is the index found. Another c
// makes no lookup and pushes the index of the last one.
TEST_F(Ops460Run, LayerEntryLooksUpAndPushesTheLastIndex) {
  const struct {
    const char* what;
    std::string ops;
    int pushed, v;
    const char* text;
  } cases[] = {
      {"by index", "leag 3\npush 1\nsti\npush 11\nleag 4\nleag 3\nop 468 0\n", 1, 1, "BASIC"},
      {"an index past the highest is clamped",
       "leag 3\npush 40\nsti\npush 11\nleag 4\nleag 3\nop 468 0\n", 1, 1, "BASIC"},
      {"by name",
       "leag 3\npush -1\nsti\nleag 4\npush BASIC\nsti\npush 11\nleag 4\nleag 3\nop 468 0\n", 1, 1,
       "BASIC"},
      {"no lookup before: 0, v and the text kept",
       "leag 4\npush OWN\nsti\npush 5\nleag 4\nleag 3\nop 468 0\n", 0, 77, "own text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Kirn_Layer_Lookup = Kirn_Layer_Lookup_Record{};
    const std::string listing =
        ".string BASIC \"BASIC\"\n.string OWN \"own text   \"\n" + withV(c.ops);
    ASSERT_EQ(runBody(listing), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(kEmpty + 1), c.pushed);
    EXPECT_EQ(stringIn(4), c.text);
    EXPECT_EQ(cellInt(kV), c.v);
  }
  // A later call without a lookup pushes the index the last one left.
  const std::string again =
      withV("push 11\nleag 4\nleag 3\nop 468 0\npush 0\nleag 4\nleag 3\nop 468 0\n");
  ASSERT_EQ(runBody(".string BASIC \"BASIC\"\n" + again), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 2);
  EXPECT_EQ(cellInt(kEmpty + 2), cellInt(kEmpty + 1));
}

// 469 does nothing and takes nothing.
TEST_F(Ops460Run, NoActionLeavesTheStack) {
  ASSERT_EQ(runBody(withV("push 5\nop 469 0\n")), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(kEmpty + 1), 5);
}

}  // namespace
}  // namespace ops460test
