// Opcodes 690-698: rounding, attributes as numbers, the PDF merge of a
// list, joins, the trace window and the output mode, each with the stack
// it leaves.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "database/tests/entity_makers.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/kirn_files.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_entity_run.h"
#include "output/print_job_state.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }
std::string textConstant(const char* name, const std::string& text) {
  return std::string(".string ") + name + " \"" + text + "\"\n";
}

// 690: halves go away from zero; the result stays in x's cell.
TEST_F(KirnRun, RoundingTakesHalvesAwayFromZero) {
  const struct {
    const char* x;
    double rounded;
  } cases[] = {{"2.5", 3.0}, {"-2.5", -3.0}, {"-2.4", -2.0},
               {"2.4", 2.0}, {"0.0", 0.0},   {"-0.5", -1.0}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    ASSERT_EQ(run(withGlobals(std::string("pushr ") + c.x + "\nop 690 0\n"),
                  "ROUND" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_DOUBLE_EQ(cellReal(Kirn_Machine.sp), c.rounded);
  }
}

class AttributeNumbers : public KirnEntityRun {
 protected:
  int lineRef() {
    const int line = makeLine(makePoint(0, 0), makePoint(10, 0));
    return yv::kirn::encodeEntityRef(yv::kirn::kLineBit, line);
  }
  static std::string attribute(int ref, int code) {
    std::string text;
    int length = 0;
    Kirn_Get_Attribute(ref, code, text, length);
    return text.substr(0, static_cast<std::size_t>(length));
  }
  static void setAttribute(int ref, int code, const std::string& value) {
    std::string text = value;
    int status = -1;
    Kirn_Put_Attribute(ref, code, text, status);
    ASSERT_EQ(status, 0);
  }
};

// 691 and 693 write the number as text and leave it on the stack.
TEST_F(AttributeNumbers, NumbersBecomeAttributeTextsAndStay) {
  const int ref = lineRef();
  ASSERT_EQ(run(withGlobals("push 42\npush 3\npush " + std::to_string(ref) +
                            "\nop 691 0\npushr 2.5\npush 4\npush " + std::to_string(ref) +
                            "\nop 693 0\n")),
            1)
      << allShown();
  EXPECT_EQ(attribute(ref, 3), "42");
  EXPECT_EQ(attribute(ref, 4), "2.5");
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 2);
  EXPECT_EQ(cellInt(kEmpty + 1), 42);
  EXPECT_DOUBLE_EQ(cellReal(kEmpty + 2), 2.5);
}

// 692 and 694 read an attribute as a number: what is no number reads as 0
// without a word to the user, and a code below 1 is attribute 1.
TEST_F(AttributeNumbers, AttributesAreReadAsNumbers) {
  const struct {
    const char* text;
    int code, asked;  // the code written, the code the program asks for
    int integer;
    double real;
  } cases[] = {// only the first 20 characters are read
               {"17", 2, 2, 17, 17.0},
               {"-3.75", 5, 5, 0, -3.75},
               {"PUMP", 6, 6, 0, 0.0},
               {"8", 1, 0, 8, 8.0},
               {"123456789012345678901234", 7, 7, 0, 12345678901234567890.0}};
  const int ref = lineRef();
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    setAttribute(ref, c.code, c.text);
    const std::string asked = std::to_string(c.asked), entity = std::to_string(ref);
    ASSERT_EQ(run(withGlobals("push " + entity + "\npush " + asked + "\nleag 0\nop 692 0\npush " +
                              entity + "\npush " + asked + "\nleag 1\nop 694 0\n"),
                  "ATTR" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(cellInt(0), c.integer);
    EXPECT_DOUBLE_EQ(cellReal(1), c.real);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
  EXPECT_FALSE(shown("131")) << allShown();
}

// 696: a then b; a join longer than 510 characters is cut there (rather
// than piling the rest into the last position), so it ends with the
// characters of b that fit.
TEST_F(KirnRun, JoinOfTextsIsCutAtTheLongestText) {
  const std::string a(505, 'a');
  const struct {
    std::string first, second, joined;
  } cases[] = {{"AB", "CD", "ABCD"}, {"", "CD", "CD"}, {a, "0123456789", a + "01234"}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first.size());
    ASSERT_EQ(run(withGlobals(textConstant("A", c.first) + textConstant("B", c.second) +
                              "push A\npush B\npush 77\nop 696 0\n"),
                  "JOINS" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    const std::string joined = yv::kirn::poolText(cellInt(Kirn_Machine.sp));
    EXPECT_EQ(joined, c.joined);
    EXPECT_LE(joined.size(), 510u);
  }
}

// 698: the mode stays on the stack and outlives the run.
TEST_F(KirnRun, OutputModeIsKeptAfterTheRun) {
  for (const int mode : {1, 2, 0}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(run(withGlobals("push " + std::to_string(mode) + "\nop 698 0\n"),
                  "MODE" + std::to_string(mode)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), mode);
    EXPECT_EQ(Kirn_Files.outputMode, mode);
  }
}

// 697: the trace viewer beside the program's folder is started.
TEST_F(KirnRun, TraceWindowStartsTheViewerBesideTheProgram) {
  const std::filesystem::path viewer = folder / "yvtrace" / "yvtrace";
  const std::filesystem::path noted = folder / "viewer-started";
  std::filesystem::create_directories(viewer.parent_path());
  std::ofstream(viewer) << "#!/bin/sh\necho started > '" << noted.string() << "'\n";
  ::chmod(viewer.c_str(), 0755);
  std::filesystem::create_directories(folder / "PROGS");
  const std::string listing = withGlobals("op 697 0\n");
  const yv::kirnasm::Assembly a = yv::kirnasm::assemble(listing);
  ASSERT_TRUE(a.ok) << a.error;
  write("PROGS/TRACE.Y2X", a.y2x);
  write("PROGS/TRACE.MAP", a.map);
  ASSERT_EQ(Load_Run_Kirn((folder / "PROGS" / "TRACE").string()), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  for (int i = 0; i < 200 && !std::filesystem::exists(noted); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::filesystem::exists(noted));
}

// 695: the merge list is emptied first, then holds the program's names in
// order; the status replaces the output's string.
class PdfMergeList : public KirnRun {
 protected:
  // A one-page PDF with the page's text, made by the converter.
  std::string pdf(const std::string& name, const std::string& text) {
    const std::string ps = write(name + ".ps",
                                 "%!PS\n/Helvetica findfont 20 scalefont setfont\n"
                                 "72 720 moveto (" +
                                     text + ") show showpage\n");
    const std::string out = (folder / (name + ".pdf")).string();
    const std::string command =
        "gs -q -dBATCH -dNOPAUSE -sDEVICE=pdfwrite -sOutputFile='" + out + "' '" + ps + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return out;
  }
  static int pages(const std::string& file) {
    const std::string command = "gs -q -dNODISPLAY -dNOSAFER -c \"(" + file +
                                ") (r) file runpdfbegin pdfpagecount = quit\" 2>/dev/null";
    FILE* p = ::popen(command.c_str(), "r");
    if (p == nullptr) return -1;
    int n = -1;
    if (std::fscanf(p, "%d", &n) != 1) n = -1;
    ::pclose(p);
    return n;
  }
  // The program: the names into globals 0.., the merge into OUT.
  std::string merge(const std::string& out, const std::vector<std::string>& names) {
    std::string listing = textConstant("OUT", out);
    for (std::size_t i = 0; i < names.size(); ++i)
      listing += textConstant(("N" + std::to_string(i)).c_str(), names[i]);
    std::string body;
    for (std::size_t i = 0; i < names.size(); ++i)
      body += "leag " + std::to_string(i) + "\npush N" + std::to_string(i) + "\nsti\n";
    return listing + withGlobals(body + "push OUT\nleag 0\npush " + std::to_string(names.size()) +
                                 "\nop 695 0\n");
  }
};

TEST_F(PdfMergeList, TheListIsClearedThenMergedInOrder) {
  const std::string a = pdf("A", "first"), b = pdf("B", "second");
  const std::string out = (folder / "OUT.pdf").string();
  const struct {
    const char* what;
    std::vector<std::string> names;
    int status, pages;
  } cases[] = {{"two files", {a, b}, 0, 2},
               {"the same file twice and another", {a, a, b}, 0, 3},
               {"a listed file missing", {a, (folder / "GONE.pdf").string()}, 6, -1}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(out);
    // A name left from before the run would make the merge fail.
    Print_Job_State.joinList = {(folder / "STALE.pdf").string()};
    ASSERT_EQ(run(merge(out, c.names), "MERGE" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.status);
    EXPECT_EQ(Print_Job_State.joinList, c.names);
    if (c.pages > 0) { EXPECT_EQ(pages(out), c.pages); }
  }
}

}  // namespace
}  // namespace yv::test
