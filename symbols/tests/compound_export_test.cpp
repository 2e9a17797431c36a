// The compound-symbol export (YVUnpk mode 2): the selection, or the whole
// drawing in its fixed window, written to SUPERSYM.SUP, read back record by
// record from the file's bytes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/selection_state.h"
#include "database/symbol_text.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "database/tests/pick_messages.h"
#include "display/zoom_pan.h"
#include "geometry/view_projection.h"
#include "graphics/tests/headless_drawing.h"
#include "gui/dialog_script.h"
#include "symbols/definition_export_state.h"
#include "symbols/symbol_export.h"
#include "symbols/symbol_file_format.h"
#include "symbols/tests/work_folder.h"

using namespace yv;
using namespace yv::test;

namespace {

// The records of a word-record file as its bytes hold them: after the magic
// "YVSQ", 4-byte words most significant byte first, a real two words in
// the order of its memory.
class Compound_File {
 public:
  explicit Compound_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    opened_ = bytes.size() >= 4 && bytes.compare(0, 4, "YVSQ") == 0 && bytes.size() % 4 == 0;
    for (std::size_t at = 4; opened_ && at < bytes.size(); at += 4) {
      std::uint32_t w = 0;
      for (std::size_t b = 0; b < 4; ++b) w = (w << 8) | static_cast<unsigned char>(bytes[at + b]);
      words_.push_back(static_cast<int>(w));
    }
  }
  bool opened() const { return opened_; }
  bool atEnd() const { return next_ >= words_.size(); }
  int peek() const { return atEnd() ? 0 : words_[next_]; }
  // The next record of n words (shorter at the end of the file).
  std::vector<int> take(std::size_t n) {
    const std::size_t end = std::min(words_.size(), next_ + n);
    std::vector<int> r(words_.begin() + static_cast<long>(next_),
                       words_.begin() + static_cast<long>(end));
    next_ = end;
    return r;
  }
  static double real(const std::vector<int>& r, std::size_t at) {
    double v = 0.0;
    if (at + 1 < r.size()) std::memcpy(&v, &r[at], sizeof v);
    return v;
  }
  // n characters packed 4 a word, the first in the lowest byte.
  std::string text(std::size_t n) {
    const std::vector<int> r = take((n + 3) / 4);
    std::string t;
    for (int w : r)
      for (int b = 0; b < 4; ++b)
        t += static_cast<char>((static_cast<unsigned>(w) >> (8 * b)) & 0xFF);
    t.resize(n);
    return t;
  }
  // The drawn entities' records up to the next group, attribute or end
  // mark: {code, 0, dx, dy} points, attribute changes, circle parameters.
  std::vector<std::vector<int>> entityRecords() {
    std::vector<std::vector<int>> out;
    for (;;) {
      const int lead = peek();
      std::size_t n = 0;
      switch (lead) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: n = 6; break;
        case 6:
        case 7:
        case 8: n = 2; break;
        case 11: n = 4; break;
        default: return out;
      }
      out.push_back(take(n));
    }
  }

 private:
  std::vector<int> words_;
  std::size_t next_ = 0;
  bool opened_ = false;
};

struct Offset {
  int code;
  double dx, dy;
};
std::vector<Offset> offsetsOf(const std::vector<std::vector<int>>& records) {
  std::vector<Offset> out;
  for (const auto& r : records)
    if (r.size() == 6) out.push_back({r[0], Compound_File::real(r, 2), Compound_File::real(r, 4)});
  return out;
}

class CompoundExport : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    resetLayerTable();
    resetView3D();
    resetSelectionState();
    Selection_State.owner = 0;
    usePromptFile();
    ASSERT_TRUE(drawing_.open());
    folder_.open("yvcompound");
    Symbol_File_Table = Symbol_File_Table_Record{};
    Definition_Export = Definition_Export_Record{};
  }
  void TearDown() override {
    folder_.close();
    drawing_.close();
    clearDialogScript();
    resetSelectionState();
    resetMessageCatalogue();
    Symbol_File_Table = Symbol_File_Table_Record{};
  }
  static int exportCompound() {
    int mode = 2, status = -1;
    YVUnpk(mode, status);
    return status;
  }
  // The selection options: a window, then the options again, ended.
  static void selectWithWindow() {
    chooseInDialog(kWindowItem);
    chooseInDialog(0);
  }
  static void yes() { clickInDialog(prompt_form::kOk); }
  static void no() { clickInDialog(prompt_form::kNo); }
  static void fixWindow(double x1, double x2, double y1, double y2) {
    Zoom_Limits_Box.box[0] = x1, Zoom_Limits_Box.box[1] = x2;
    Zoom_Limits_Box.box[2] = y1, Zoom_Limits_Box.box[3] = y2;
    Zoom_Limits_Box.box[4] = -1.0, Zoom_Limits_Box.box[5] = 1.0;
    Zoom_Limits_Box.state = 1;
  }
  // A text of the font at (x, y).
  static int makeText(const std::string& text, int font, double height, double ratio, int p) {
    const int n = makeSymbol(p, 0, packHalves(0, font));
    Load_Symbol(n);
    Current.symbol.rec.w[symbol::kText] = storeSymbolText(text);
    Current.symbol.rec.setDbl(symbol::kHeight, height);
    Current.symbol.rec.setDbl(symbol::kWidthRatio, ratio);
    Put_Symbol_J(n, 0);
    return n;
  }
  // The text's extents: a unit box at (x, y).
  static void placeAt(int n, double x, double y) {
    Load_Symbol(n);
    const double e[6] = {x + 1, x, y + 1, y, 0, 0};
    for (int i = 0; i < 6; ++i) Current.symbol.rec.setDbl(symbol::kExtents + 2 * i, e[i]);
    Put_Symbol_J(n, 0);
  }
  static bool shown(const std::string& part) {
    for (const std::string& l : textWindowLines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::string file() const { return folder_.path("SUPERSYM.SUP"); }
  static constexpr int kWindowItem = 2;
  Headless_Drawing drawing_;
  Work_Folder folder_;
};

// A box around a line, an arc and a text, the origin at the line's first
// end: the header, the corners of the selection's extents, the line's two
// ends, the arc's parameters, centre and ends, the text, and the end mark.
TEST_F(CompoundExport, SelectedLineAndArcKeepTheirLayout) {
  const int o = makePoint(0, 0), a = makePoint(10, 0), b = makePoint(0, 10);
  makeLine(o, a);
  makeCircle(o, a, b);
  // A text inside the box and one outside it.
  makeText("IN", 1, 2.0, 1.0, makePoint(5, 5));
  placeAt(makeText("OUT", 1, 2.0, 1.0, makePoint(30, 30)), 30, 30);
  selectWithWindow();
  drawing_.clicks({clickStep(-1, -1), clickStep(11, 11), clickStep(5, 5), clickStep(0, 0)});
  no();  // no attributes
  ASSERT_EQ(exportCompound(), 0);
  Compound_File f(file());
  ASSERT_TRUE(f.opened());
  EXPECT_EQ(f.take(3), (std::vector<int>{99, Drawing_Counts.w[counts::kVersion], 0}));
  const double corners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (const auto& c : corners) {
    const std::vector<int> r = f.take(6);
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[1], 0);
    EXPECT_DOUBLE_EQ(Compound_File::real(r, 2), c[0]);
    EXPECT_DOUBLE_EQ(Compound_File::real(r, 4), c[1]);
  }
  const auto records = f.entityRecords();
  const auto points = offsetsOf(records);
  ASSERT_EQ(points.size(), 5u);
  const Offset expected[5] = {{5, 0, 0}, {4, 10, 0}, {1, 0, 0}, {2, 10, 0}, {3, 0, 10}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(points[static_cast<std::size_t>(i)].code, expected[i].code);
    EXPECT_DOUBLE_EQ(points[static_cast<std::size_t>(i)].dx, expected[i].dx);
    EXPECT_DOUBLE_EQ(points[static_cast<std::size_t>(i)].dy, expected[i].dy);
  }
  // The arc's parameters come before its centre: ratio 1.0, its segments.
  const auto circle = std::find_if(records.begin(), records.end(),
                                   [](const std::vector<int>& r) { return r[0] == 11; });
  ASSERT_NE(circle, records.end());
  EXPECT_DOUBLE_EQ(Compound_File::real(*circle, 1), 1.0);
  EXPECT_GT((*circle)[3], 0);
  // The text in the box alone, in its font's group.
  EXPECT_EQ(f.take(3), (std::vector<int>{13, 13, 13}));
  f.take(8 + 64);
  EXPECT_EQ(f.take(2), (std::vector<int>{2, packHalves(0, 1)}));
  f.take(4);
  EXPECT_EQ(f.text(2), "IN");
  EXPECT_EQ(f.take(3), (std::vector<int>{-999, -999, -999}));
  EXPECT_TRUE(f.atEnd());
}

// With a fixed window the user may take the whole drawing: the window's
// corners are the extents, every text goes in its font's group, and the
// picked entity's attribute follows.
TEST_F(CompoundExport, TheWholeDrawingInItsFixedWindowWithTextsAndAttributes) {
  fixWindow(-10, 50, -5, 40);
  const int o = makePoint(0, 0), a = makePoint(40, 0);
  const int line = makeLine(o, a);
  Put_NGA(kLineClass, line, 5, "STEEL", 5);
  makeText("AB", 2, 2.5, 0.8, makePoint(5, 20));
  makeText("XYZ", 3, 4.0, 1.0, makePoint(30, 30));
  makeText("C", 2, 1.0, 0.5, makePoint(10, 30));
  Symbol_File_Table.count = 3;
  Symbol_File_Table.names[2] = fixedField("ASCIISYM", names::kNameChars);
  Symbol_File_Table.names[3] = fixedField("ROMAN", names::kNameChars);
  yes();  // the whole drawing
  yes();  // attributes
  drawing_.clicks({clickStep(0, 0), clickStep(20, 0)});
  ASSERT_EQ(exportCompound(), 0);
  Compound_File f(file());
  ASSERT_TRUE(f.opened());
  EXPECT_EQ(f.take(3), (std::vector<int>{99, Drawing_Counts.w[counts::kVersion], 1}));
  const std::vector<int> first = f.take(6);
  EXPECT_DOUBLE_EQ(Compound_File::real(first, 2), -10.0);
  EXPECT_DOUBLE_EQ(Compound_File::real(first, 4), -5.0);
  f.take(12);
  const std::vector<int> last = f.take(6);
  EXPECT_DOUBLE_EQ(Compound_File::real(last, 2), -10.0);
  EXPECT_DOUBLE_EQ(Compound_File::real(last, 4), 40.0);
  const auto points = offsetsOf(f.entityRecords());
  ASSERT_EQ(points.size(), 2u);
  EXPECT_DOUBLE_EQ(points[1].dx, 40.0);

  struct Text {
    std::string text;
    double height, ratio;
  };
  const struct {
    int font;
    const char* file;
    std::vector<Text> texts;
  } groups[] = {{2, "ASCIISYM", {{"AB", 2.5, 0.8}, {"C", 1.0, 0.5}}},
                {3, "ROMAN", {{"XYZ", 4.0, 1.0}}}};
  for (const auto& g : groups) {
    SCOPED_TRACE(g.file);
    EXPECT_EQ(f.take(3), (std::vector<int>{13, 13, 13}));
    EXPECT_EQ(f.text(32), fixedField("64", 32));
    EXPECT_EQ(f.text(256), fixedField(g.file, 256));
    for (const Text& t : g.texts) {
      EXPECT_EQ(f.take(2),
                (std::vector<int>{static_cast<int>(t.text.size()), packHalves(0, g.font)}));
      const std::vector<int> sizes = f.take(4);
      EXPECT_DOUBLE_EQ(Compound_File::real(sizes, 0), t.height);
      EXPECT_DOUBLE_EQ(Compound_File::real(sizes, 2), t.ratio);
      EXPECT_EQ(f.text(t.text.size()), t.text);
    }
  }
  EXPECT_EQ(f.take(3), (std::vector<int>{20, 5, 5}));
  EXPECT_EQ(f.text(5), "STEEL");
  EXPECT_EQ(f.take(3), (std::vector<int>{-999, -999, -999}));
  EXPECT_TRUE(f.atEnd());
}

// Answered no, the fixed window asks for a selection as without one; the
// header says that not all entities were taken.
TEST_F(CompoundExport, AFixedWindowDeclinedAsksForASelection) {
  fixWindow(-10, 50, -5, 40);
  const int o = makePoint(0, 0), a = makePoint(10, 0);
  makeLine(o, a);
  makeLine(makePoint(30, 30), makePoint(40, 30));
  no();
  selectWithWindow();
  drawing_.clicks({clickStep(-1, -1), clickStep(11, 11), clickStep(5, 5), clickStep(0, 0)});
  no();
  ASSERT_EQ(exportCompound(), 0);
  Compound_File f(file());
  ASSERT_TRUE(f.opened());
  EXPECT_EQ(f.take(3)[2], 0);
  const std::vector<int> upperRight = (f.take(12), f.take(6));
  EXPECT_DOUBLE_EQ(Compound_File::real(upperRight, 2), 10.0);
  EXPECT_DOUBLE_EQ(Compound_File::real(upperRight, 4), 0.0);
  f.take(6);
  EXPECT_EQ(offsetsOf(f.entityRecords()).size(), 2u);  // the selected line alone
}

// A cancel, at the fixed-window question, the selection or the origin, ends with status 1 and
// leaves an older SUPERSYM.SUP as it was.
TEST_F(CompoundExport, ACancelLeavesAnOlderFileAsItWas) {
  const int o = makePoint(0, 0), a = makePoint(10, 0);
  makeLine(o, a);
  enum class Where { Question, Selection, Origin };
  const struct {
    const char* what;
    Where where;
  } cases[] = {{"fixed-window question", Where::Question},
               {"selection", Where::Selection},
               {"origin", Where::Origin}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(file()) << "older";
    Zoom_Limits_Box = Zoom_Limits_Box_Record{};
    switch (c.where) {
      case Where::Question:
        fixWindow(-10, 50, -5, 40);
        pressKeyInDialog(DialogKey::Escape);
        break;
      case Where::Selection: chooseInDialog(0); break;
      case Where::Origin:
        selectWithWindow();
        drawing_.clicks(
            {clickStep(-1, -1), clickStep(11, 11), clickStep(5, 5), clickStep(5, 5, 2)});
        break;
    }
    EXPECT_EQ(exportCompound(), 1);
    std::ifstream in(file());
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "older");
    clearDialogScript();
    resetSelectionState();
  }
}

// A folder that does not exist: nothing can be written, status 1.
TEST_F(CompoundExport, AFileThatCannotBeOpenedEndsWithStatusOne) {
  makeLine(makePoint(0, 0), makePoint(10, 0));
  File_Name_Folders.work += "missing\\";
  selectWithWindow();
  drawing_.clicks({clickStep(-1, -1), clickStep(11, 11), clickStep(5, 5), clickStep(0, 0)});
  EXPECT_EQ(exportCompound(), 1);
  EXPECT_FALSE(std::filesystem::exists(folder_.path("missing/SUPERSYM.SUP")));
  EXPECT_FALSE(Definition_Export.open);
}

}  // namespace

namespace {

// A write that fails on the way (the file may not grow beyond 1 KB) says
// so with "(In YVUnpk)", ends with status 1 and leaves the older file.
TEST_F(CompoundExport, AFailedWriteIsShownAndKeepsTheOlderFile) {
  fixWindow(-10, 500, -5, 40);
  for (int i = 0; i < 400; ++i) makeLine(makePoint(i, 0), makePoint(i, 10));
  std::ofstream(file()) << "older";
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    yes();  // the whole drawing
    yes();  // replace the older file
    drawing_.clicks({clickStep(0, 0)});
    const int status = exportCompound();
    ::_exit(status == 1 && shown("(In YVUnpk)") ? 0 : 10 + status);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(file());
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "older");
}

}  // namespace
