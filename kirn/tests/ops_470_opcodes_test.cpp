// Opcodes 470-479: the entity flag set, read and applied to every entity,
// the attribute definitions' queries with their range message, their
// count, and the call of another program that comes back: what a call
// leaves on the driver's stacks, and a chain run through the driver in
// which the calling run resumes after the call.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "attributes/attribute_control_file.h"
#include "attributes/macro_programs.h"
#include "attributes/nga.h"
#include "attributes/session_flags.h"
#include "attributes/tests/control_file_fixture.h"
#include "base/directories.h"
#include "base/text_window.h"
#include "database/entity_class.h"
#include "database/entity_refs.h"
#include "database/nga_store.h"
#include "kirn/cells.h"
#include "kirn/program_chain.h"
#include "kirn/program_loader.h"
#include "kirn/tests/kirn_input_fixture.h"
#include "kirn/tests/kirn_start_fixture.h"
#include "shell/toolbox_model.h"
#include "tools/kirnasm/kirn_assembler.h"

namespace ops470test {
namespace {

using namespace yv::test;

// Globals are cells 0-9; the stack starts above them.
constexpr int kEmpty = 9;

class Ops470Run : public KirnInputTest {
 protected:
  int serial_ = 0;
  int runBody(const std::string& body) {
    return run("reserve 10\n" + body + "end\n", "P" + std::to_string(++serial_));
  }
};

// 471 sets (1) or clears (any other value) the flag of one entity, 470
// reads it in place of the reference; 472 applies its value to every
// entity and stays on the stack.
TEST_F(Ops470Run, FlagsAreSetReadAndAppliedToEveryEntity) {
  const int line = makeLine(makePoint(0, 0), makePoint(10, 0));
  const int circle = makeCircle(makePoint(30, 0), makePoint(35, 0));
  const int lineRef = -line, circleRef = -(50000000 + circle);
  const std::string l = std::to_string(lineRef), c = std::to_string(circleRef);
  const struct {
    const char* what;
    std::string ops;
    int depth;
    int top;  // the cell left on top, when depth is 1
    int lineFlag, circleFlag;
  } cases[] = {
      {"471 sets, 470 reads", "push " + l + "\npush 1\nop 471 0\npush " + l + "\nop 470 0\n", 1, 1,
       1, 0},
      {"471 with 2 clears", "push " + l + "\npush 2\nop 471 0\npush " + l + "\nop 470 0\n", 1, 0, 0,
       0},
      {"472 with 1 flags every entity, 1 kept", "push 1\nop 472 0\n", 1, 1, 1, 1},
      {"472 with 0 clears every entity, 0 kept", "push 0\nop 472 0\n", 1, 0, 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_EQ(runBody(k.ops), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + k.depth);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), k.top);
    EXPECT_EQ(Get_Entity_Flag(lineRef), k.lineFlag);
    EXPECT_EQ(Get_Entity_Flag(circleRef), k.circleFlag);
  }
  ASSERT_EQ(runBody("push 1\nop 472 0\npush 0\nop 472 0\n"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 2) << "each 472 keeps its argument";
}

// 473 and 475 name a definition number outside 1 to 120 on the message
// line and still answer (a missing definition: no F flag, enabled); 477
// pushes the count of loaded definitions.
TEST_F(Ops470Run, DefinitionQueriesNameANumberOutOfRange) {
  const struct {
    int opcode, k;
    bool named;
    int answer;
  } cases[] = {{473, 0, true, 0},   {473, 121, true, 0}, {473, 5, false, 0},
               {475, 500, true, 1}, {475, -3, true, 1},  {475, 120, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.opcode) + " " + std::to_string(c.k));
    const int before = timesShownAnywhere(2353);
    ASSERT_EQ(runBody("push " + std::to_string(c.k) + "\nop " + std::to_string(c.opcode) + " 0\n"),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(kEmpty + 1), c.answer);
    EXPECT_EQ(timesShownAnywhere(2353) > before, c.named);
  }
  NGA_Index.definitionCount = 3;
  ASSERT_EQ(runBody("op 477 0\n"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "one cell pushed";
  EXPECT_EQ(cellInt(kEmpty + 1), 3);
}

// The definitions of a control file of the test's own: TAG enabled, FLOW
// (its field starting with F) disabled.
class Ops470Definitions : public Ops470Run {
 protected:
  void SetUp() override {
    Ops470Run::SetUp();
    saved_ = File_Name_Folders;
    useOneFolder(folder.string() + "/");
    freshTextStore();
    NGA_Index.definitionCount = 0;
    Attribute_Definition_State = Attribute_Definition_State_Record{};
    write("NGACONT.YVA", "TAG\nPump tag           1\nFLOW\nFlow rate          0\n");
    Session_Flags.controlFile.set("NGACONT.YVA");
    int status = -1;
    Read_NGACONT(1, status);
    ASSERT_EQ(status, 0);
  }
  void TearDown() override {
    File_Name_Folders = saved_;
    Ops470Run::TearDown();
  }
  std::string controlFile() const {
    std::ifstream in(folder / "NGACONT.YVA");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  File_Name_Folders_Record saved_;
};

// 477 counts the definitions, 473 reads the field flag, 475 and 476 read
// and switch a definition, 474 writes the switch back to the file.
TEST_F(Ops470Definitions, DefinitionsAreQueriedSwitchedAndWrittenBack) {
  ASSERT_EQ(runBody("op 477 0\npush 2\nop 473 0\npush 1\nop 473 0\npush 2\nop 475 0\n"
                    "push 2\npush 1\nop 476 0\npush 1\npush 0\nop 476 0\npush 2\nop 475 0\n"
                    "push 1\nop 475 0\nop 474 0\n"),
            1)
      << allShown();
  const std::vector<int> left = {2, 1, 0, 0, 1, 0};  // in push order
  ASSERT_EQ(Kirn_Machine.sp, kEmpty + static_cast<int>(left.size()));
  for (std::size_t k = 0; k < left.size(); ++k)
    EXPECT_EQ(cellInt(kEmpty + 1 + static_cast<int>(k)), left[k]) << k;
  const std::string written = controlFile();
  EXPECT_NE(written.find("Pump tag           0"), std::string::npos) << written;
  EXPECT_NE(written.find("Flow rate          1"), std::string::npos) << written;
}

// 478 pops its three arguments, pushes the caller and then the callee with
// its argument text, suspends the run at the next instruction and ends
// it; mode 3 forgets the programs to come back to and ends the chain.
TEST_F(Ops470Run, ACallLeavesCallerCalleeAndTheSuspendedRun) {
  const std::string listing =
      ".string NAME \"OTHER\"\n.string ARGS \" 12 x\"\nreserve 10\npush 5\n"
      "push NAME\npush ARGS\npush 0\nop 478 0\nleag 0\npush 1\nsti\nend\n";
  const std::string caller = program("CALLER", listing);
  ASSERT_EQ(Load_Run_Kirn(caller), 1) << allShown();
  EXPECT_EQ(cellInt(0), 0) << "the run ended at the call";
  ASSERT_EQ(Kirn_Chain.programStack.size(), 2u);
  EXPECT_EQ(Kirn_Chain.programStack[1].programName, "OTHER");
  EXPECT_EQ(Kirn_Chain.programStack[1].argumentText, " 12 x");
  EXPECT_NE(Kirn_Chain.programStack[0].programName.find("CALLER"), std::string::npos);
  ASSERT_EQ(Kirn_Chain.runStack.size(), 1u);
  const Kirn_Suspended_Run& run = Kirn_Chain.runStack.back();
  EXPECT_EQ(run.state, yv::kirn::kRunSuspended);
  EXPECT_EQ(run.sp, kEmpty + 1) << "the three arguments popped, the 5 below them kept";
  EXPECT_EQ(run.resumePc, 6) << "the instruction after the call";

  Kirn_Reset_Chain();
  ASSERT_EQ(Load_Run_Kirn(program("QUITTER",
                                  ".string NAME \"OTHER\"\n.string ARGS \"\"\n"
                                  "reserve 10\npush NAME\npush ARGS\npush 3\n"
                                  "op 478 0\nleag 0\npush 1\nsti\nend\n")),
            1);
  EXPECT_EQ(cellInt(0), 0);
  EXPECT_TRUE(Kirn_Chain.programStack.empty());
  EXPECT_TRUE(Kirn_Chain.runStack.empty());
  EXPECT_EQ(Kirn_Chain.quitChain, 1);
}

// 479 exchanges two planes' records, their attributes with them; both
// numbers are popped.
TEST_F(Ops470Run, TwoPlanesExchangeTheirRecords) {
  constexpr int kNote = 5;
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(10, 10);
  const int first = makePlane({a, b, c, a});
  const int second = makePlane({a, c, makePoint(0, 10), a});
  Put_NGA(yv::kPlaneClass, first, kNote, "first", 5);
  Put_NGA(yv::kPlaneClass, second, kNote, "second", 6);
  const auto note = [&](int n) {
    std::string text;
    int length = 0;
    Get_NGA(yv::kPlaneClass, n, kNote, text, length);
    return text.substr(0, static_cast<std::size_t>(length));
  };
  ASSERT_EQ(runBody("push " + std::to_string(first) + "\npush " + std::to_string(second) +
                    "\nop 479 0\n"),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(note(first), "second");
  EXPECT_EQ(note(second), "first");
}

// ---- the chain through the program driver

class Ops470Chain : public yv::test::KirnStartTest {
 protected:
  // Assembles the listing into the work folder as NAME.Y2X.
  void program(const std::string& name, const std::string& listing) const {
    const auto a = yv::kirnasm::assemble(listing);
    ASSERT_TRUE(a.ok) << a.error;
    writeFile(work() + "/" + name + ".Y2X", a.y2x);
  }
  // A KIRN tool button's entry that starts the program of the work folder.
  static int kirnButton(const std::string& file) {
    tbNewUserButton(kKindKirn);
    const int n = Toolbox_Model.userCount++;
    UserButton& u = Toolbox_Model.users[static_cast<std::size_t>(n)];
    u.kind = kKindKirn;
    u.file = file;
    return n;
  }
  // The lines shown that hold one of the texts, in the order shown.
  static std::vector<std::string> shownOf(const std::vector<std::string>& texts) {
    std::vector<std::string> seen;
    for (const auto& line : yv::textWindowLines())
      for (const auto& t : texts)
        if (line.find(t) != std::string::npos) seen.push_back(t);
    return seen;
  }
  // A caller that shows a line, calls CALLEE with mode m, then stores the
  // 55 it stacked before the call in cell 1 and shows another line.
  static std::string caller(int m) {
    return ".string BEFORE \"caller before\"\n.string AFTER \"caller after\"\n"
           ".string CALLEE \"" +
           yv::workDir() +
           "CALLEE\"\n.string ARGS \" from caller\"\nreserve 10\n"
           "push BEFORE\nfputs\nfwrite\nleag 1\npush 55\n"
           "push CALLEE\npush ARGS\npush " +
           std::to_string(m) +
           "\nop 478 0\n"
           "sti\n"
           "push AFTER\nfputs\nfwrite\nend\n";
  }
};

// The driver runs the caller, then the callee (with its argument text),
// then resumes the caller after 478 with its stack as the call left it.
TEST_F(Ops470Chain, TheCallingRunResumesAfterTheCallee) {
  program("CALLEE", ".string RAN \"callee ran\"\npush RAN\nfputs\nfwrite\nend\n");
  const struct {
    int mode;
    std::vector<std::string> order;
  } cases[] = {
      {0, {"caller before", "callee ran", "caller after"}},
      {3, {"caller before"}},  // the chain ends: nobody runs after
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    yv::clearTextWindowLines();
    const std::string name = "CALLER" + std::to_string(c.mode);  // a slot of its own
    program(name, caller(c.mode));
    Run_Kirn_Program(kirnButton(name + ".Y2X"));
    EXPECT_EQ(shownOf({"caller before", "callee ran", "caller after"}), c.order);
    EXPECT_TRUE(Kirn_Chain.programStack.empty());
    EXPECT_TRUE(Kirn_Chain.runStack.empty());
    if (c.mode == 0) { EXPECT_EQ(yv::kirn::getInt(1), 55) << "the caller's stack came back"; }
  }
}

}  // namespace
}  // namespace ops470test
