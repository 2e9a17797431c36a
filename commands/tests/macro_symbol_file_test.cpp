// The macro symbol file writer: the file named, the selection drawn as a
// window, the options answered and the base point typed, as the user gives
// them; the lines of MACSYM.MSY as the macro symbol runner reads them.
#include "commands/macro_symbol_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "commands/options_menu_commands.h"
#include "commands/tests/line_input_fixture.h"
#include "console/option_lists.h"
#include "database/circle_record.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_commands.h"
#include "database/selection_state.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/tests/symbol_makers.h"
#include "display/connected_entity.h"
#include "gui/message_boxes.h"

namespace {

using constructiontest::LineInput;
namespace ms = yv::macro_symbol;

constexpr int kWindowMethod = 2;
constexpr int kLocationItem = 1;

std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::vector<std::string> startingWith(const std::vector<std::string>& lines,
                                      const std::string& head) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.rfind(head, 0) == 0) out.push_back(l);
  return out;
}

int point(double x, double y, double z = 0.0) { return yv::test::makePoint(x, y, z); }

void attribute(int cls, int n, int attr, const std::string& text) {
  Put_NGA(cls, n, attr, text, static_cast<int>(text.size()));
}

constexpr int kPenOne = 1;
// A line of pen 1 (of the given style word) between two points.
int joined(int a, int b, int style = kPenOne) {
  const int n = yv::test::makeLine(a, b);
  Set_Line_Attr(n, style);
  return n;
}
// A line between two new points, the first numbered first.
int lineBetween(std::array<double, 2> a, std::array<double, 2> b) {
  const int p = point(a[0], a[1]);
  return joined(p, point(b[0], b[1]));
}
// Points made one after the other, numbered in this order.
std::vector<int> points(std::initializer_list<std::array<double, 2>> xy) {
  std::vector<int> made;
  for (const auto& p : xy) made.push_back(point(p[0], p[1]));
  return made;
}

class MacroSymbolFile : public LineInput {
 protected:
  std::string file() const { return (dir_ / ms::kFileName).string(); }

  // The user's answers: the file's name and its making, the window drawn
  // from corner to corner and confirmed inside, the options (item clicks,
  // then OK) and the base point typed.
  void answer(double x1, double y1, double x2, double y2, const std::vector<int>& optionClicks,
              double bx, double by, double bz) const {
    type(file());
    yes();
    yv::test::answerDialogBox(kWindowMethod);
    yv::test::answerDialogBox(kDlgOkId);
    click(x1, y1);
    click(x2, y2);
    click(0.5 * (x1 + x2), 0.5 * (y1 + y2));
    for (int item : optionClicks) yv::test::clickInDialog(item);
    yv::test::clickInDialog(kDlgOkId);
    typePoint(bx, by, bz);
  }
  // The whole command over the window with every option yes and the base
  // point at the origin; the lines after "%XYZ=3".
  std::vector<std::string> writeWindow(double x1, double y1, double x2, double y2) const {
    answer(x1, y1, x2, y2, {}, 0, 0, 0);
    Write_Macro_Symbol_File();
    std::vector<std::string> lines = linesOf(file());
    const auto xyz = std::find(lines.begin(), lines.end(), "%XYZ=3");
    EXPECT_NE(xyz, lines.end()) << "no %XYZ=3";
    if (xyz == lines.end()) return {};
    return std::vector<std::string>(xyz + 1, lines.end());
  }
  // The selection as a list of entities alone (a group names entities
  // without their points), the file open and the body written.
  std::vector<std::string> writeListed(std::vector<int> words) const {
    std::sort(words.begin(), words.end());
    Set_Highlight_Suppressed(0);
    Selection_State.store = words;
    Selection_State.nonPoint = Selection_State.count = static_cast<int>(words.size());
    Selection_State.cacheClass = 0;
    Open_Unit(ms::kUnit, file());
    ms::startRun(0, 0, 0);
    ms::writeSelection();
    Close_Unit(ms::kUnit);
    return linesOf(file());
  }
};

TEST_F(MacroSymbolFile, SqueezeBlanksRemovesEveryBlankOfTheFirstCharacters) {
  std::string text = " # 12 = a ,b  c";
  int length = 0;
  Squeeze_Blanks(text, 11, length);
  EXPECT_EQ(length, 6);
  EXPECT_EQ(text, "#12=a,     b  c");
}

// Points 1 and 2 at x 10 and 12 from the base point, the same y and z: the
// second point's y and z fields are empty.
TEST_F(MacroSymbolFile, UnchangedTextsLeaveTheirFieldsEmpty) {
  lineBetween({10, 20}, {12, 20});
  const std::vector<std::string> lines = writeWindow(5, 10, 20, 30);
  const std::vector<std::string> points = startingWith(lines, "#");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], "#1=10,20,0.0");
  EXPECT_EQ(points[1], "#2=12,,");
}

TEST_F(MacroSymbolFile, TheDirectivesFollowTheOptionsAnswered) {
  lineBetween({10, 20}, {12, 20});
  answer(5, 10, 20, 30, {kLocationItem}, 0, 0, 0);
  Write_Macro_Symbol_File();
  const std::vector<std::string> lines = linesOf(file());
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "%NOPR_ANG");
  EXPECT_EQ(lines[1], "%NOPR_REP");
  EXPECT_EQ(lines[2], "%XYZ=3");
}

// The base point is taken off every coordinate.
TEST_F(MacroSymbolFile, CoordinatesAreRelativeToTheBasePoint) {
  lineBetween({10, 20}, {12.5, 20});
  answer(5, 10, 20, 30, {}, 10, 15, -2);
  Write_Macro_Symbol_File();
  const std::vector<std::string> points = startingWith(linesOf(file()), "#");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], "#1=0.0,5,2");
  EXPECT_EQ(points[1], "#2=2.5,,");
}

// Points whose x comes from the attribute W at the same x: the point just
// after the first takes the text itself (empty: it repeats the last), the
// next refers to the first; a point given wholly by earlier points gets no
// line, and lines refer to the points that give the coordinates.
TEST_F(MacroSymbolFile, EqualAttributesReferToTheFirstPointThatHasThem) {
  const int p1 = point(5, 10), p2 = point(5, 20), p3 = point(5.5, 30);
  for (int p : {p1, p2, p3}) attribute(yv::kPointClass, p, 2, "W");
  joined(p1, p2);
  joined(p2, p3);
  const std::vector<std::string> lines = writeWindow(0, 5, 10, 35);
  const std::vector<std::string> want = {"#1=W,10,0.0", "#2=,20,", "#3=#1.1,30,",
                                         "_=#1.1,#1.2,#1.3,#1.1,#2.2,#2.3", "_=,#3.2,#3.3"};
  std::vector<std::string> entities;
  for (const std::string& l : lines)
    if (l[0] != '%') entities.push_back(l);
  EXPECT_EQ(entities, want);
}

TEST_F(MacroSymbolFile, APointGivenWhollyByAnEarlierOneHasNoLine) {
  const int p1 = point(5, 10), p2 = point(5.2, 10.3), p3 = point(9, 10);
  for (int p : {p1, p2})
    for (int k = 2; k <= 4; ++k) attribute(yv::kPointClass, p, k, "V" + std::to_string(k));
  joined(p1, p3);
  joined(p3, p2);
  const std::vector<std::string> lines = writeWindow(0, 5, 12, 15);
  EXPECT_EQ(startingWith(lines, "#"), (std::vector<std::string>{"#1=V2,V3,V4", "#3=9,10,0.0"}));
  // The line to point 2 ends at the coordinates of point 1.
  EXPECT_EQ(startingWith(lines, "_"),
            (std::vector<std::string>{"_=#1.1,#1.2,#1.3,#3.1,#3.2,#3.3", "_=#1.1,#1.2,#1.3"}));
}

// A closed rectangle of four lines, one of them drawn the other way round:
// one segment line and three continuations.
TEST_F(MacroSymbolFile, ARectangleIsOneSegmentAndThreeContinuations) {
  const int a = point(10, 10), b = point(30, 10), c = point(30, 20), d = point(10, 20);
  joined(a, b);
  joined(b, c);
  joined(d, c);
  joined(d, a);
  const std::vector<std::string> lines = startingWith(writeWindow(5, 5, 35, 25), "_");
  const std::vector<std::string> want = {"_=#1.1,#1.2,#1.3,#2.1,#2.2,#2.3", "_=#3.1,#3.2,#3.3",
                                         "_=#4.1,#4.2,#4.3", "_=#1.1,#1.2,#1.3"};
  EXPECT_EQ(lines, want);
}

TEST_F(MacroSymbolFile, AFullCircleIsOneArcLineOfNineReferences) {
  const std::vector<int> p = points({{20, 20}, {25, 20}});
  yv::test::makeCircle(p[0], p[1]);
  const std::vector<std::string> arcs = startingWith(writeWindow(10, 10, 30, 30), "@");
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0], "@=#1.1,#1.2,#1.3,#2.1,#2.2,#2.3,#2.1,#2.2,#2.3");
}

TEST_F(MacroSymbolFile, AnEllipseLineEndsWithItsAxisRatio) {
  const int centre = point(20, 20), start = point(26, 20), axis = point(20, 23);
  const int n = yv::test::makeCircle(centre, start);
  Load_Circle(n);
  Current.circle.rec.w[yv::circle::kRatio] = 5000;
  Current.circle.rec.w[yv::circle::kAxisPoint] = axis;
  Put_Circle(n);
  const std::vector<std::string> arcs = startingWith(writeWindow(10, 10, 30, 30), "@");
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0], "@=#1.1,#1.2,#1.3,#2.1,#2.2,#2.3,#2.1,#2.2,#2.3,#3.1,#3.2,#3.3,.5000");
}

// Two lines of one pen, then a line of pen 3: the pen directives come once,
// then only the one that changed.
TEST_F(MacroSymbolFile, PenDirectivesOnlyWhenTheyChange) {
  lineBetween({10, 10}, {20, 10});
  lineBetween({10, 15}, {20, 15});
  const int third = lineBetween({10, 20}, {20, 20});
  Set_Line_Attr(third, 3);
  std::vector<std::string> pens;
  for (const std::string& l : writeWindow(5, 5, 25, 25))
    if (l[0] == '%' || l[0] == '_') pens.push_back(l[0] == '_' ? "_" : l);
  const std::vector<std::string> want = {
      "%PEN= 1", "%THICKNESS= 1", "%STYLE= 1", "%TERMINATORS= 0,  .00, 0,  .00", "_",
      "_",       "%PEN= 3",       "_"};
  EXPECT_EQ(pens, want);
}

// A text and a reference symbol: the text's group first with the settings
// that changed, the reference symbol's after it.
TEST_F(MacroSymbolFile, TextsAndReferenceSymbolsHaveTheirGroups) {
  const int text = yv::test::symbolAt(10, 10, 203);
  yv::test::giveSymbolText(text, "AB C");
  Load_Symbol(text);
  Current.symbol.rec.setDbl(yv::symbol::kHeight, 2.5);
  Current.symbol.rec.setDbl(yv::symbol::kWidthRatio, 1.0);
  Put_Symbol(text);
  const int reference = yv::test::symbolAt(20, 10, yv::test::kReferenceCode);
  yv::test::giveSymbolText(reference, "PART.DTA");
  Load_Symbol(reference);
  Current.symbol.rec.setDbl(yv::symbol::kWidthRatio, 2.0);
  Current.symbol.rec.setDbl(yv::symbol::kHeight, 2.0);
  Current.symbol.rec.setDbl(yv::symbol::kDouble20, 1.0);
  Current.symbol.rec.setDbl(yv::symbol::kAngles, 45.0);
  Put_Symbol(reference);
  // A bitmap has no directives of its own: it is left out.
  yv::test::giveSymbolText(yv::test::symbolAt(15, 12, yv::test::kBitmapCode), "PICTURE.BMP");
  std::vector<std::string> lines;
  for (const std::string& l : writeWindow(5, 5, 25, 15))
    if (l.rfind("%PEN", 0) != 0 && l.rfind("%THICK", 0) != 0 && l.rfind("%STYLE", 0) != 0 &&
        l.rfind("%TERM", 0) != 0)
      lines.push_back(l);
  const std::vector<std::string> want = {
      "#0=10,10,0.0",       "%SYMUNDER=3",      "%SYMBOXED=0",           "%SYMJUST=2",
      "%SYMSIZE=2.5",       "%SYMSINCOS=1,0.0", "%SYMWDSCA=1",           "%SYMPAD=0.0",
      "%SYMSLANT=0.0",      "%SYMNUMCH=4",      "%WRITESYM=AB C",        "#0=20,10,0.0",
      "%RSYMFILE=PART.DTA", "%RSYMSCALE=2,2,1", "%RSYMANGLE=45,0.0,0.0", "%RSYMFLAGS=0",
      "%WRITERSYM="};
  EXPECT_EQ(lines, want);
}

// A text that begins with "#!" has its measured width written before it.
TEST_F(MacroSymbolFile, ATextOfHashBangHasItsWidth) {
  const int text = yv::test::symbolAt(10, 10, 100);
  yv::test::giveSymbolText(text, "#!AB");
  Load_Symbol(text);
  Current.symbol.rec.setDbl(yv::symbol::kHeight, 2.0);
  Put_Symbol(text);
  const std::vector<std::string> lines = writeWindow(5, 5, 25, 15);
  const std::vector<std::string> width = startingWith(lines, "%SYMWIDTH=");
  ASSERT_EQ(width.size(), 1u);
  const auto at = std::find(lines.begin(), lines.end(), width[0]);
  ASSERT_NE(at + 1, lines.end());
  EXPECT_EQ(*(at + 1), "%SYMNUMCH=4");
  EXPECT_EQ(lines.back(), "%WRITESYM=#!AB");
}

// A line whose points the selection does not name (a group of entities):
// its ends are written as points before the lines, so the references name
// written points; a point outside the selection is never referred to.
TEST_F(MacroSymbolFile, TheEndsOfASelectedLineAreWrittenToo) {
  const int outside = point(5, 40);
  attribute(yv::kPointClass, outside, 2, "W");
  const int a = point(5, 10), b = point(15, 10);
  attribute(yv::kPointClass, a, 2, "W");
  const int line = joined(a, b);
  const std::vector<int> ends = points({{30, 30}, {35, 30}});
  const int arc = yv::test::makeCircle(ends[0], ends[1]);
  const std::vector<std::string> lines = writeListed({line, yv::kCircleWordBase + arc});
  const std::vector<std::string> want = {"#2=W,10,0.0",
                                         "#3=15,,",
                                         "#4=30,30,",
                                         "#5=35,,",
                                         "%PEN= 1",
                                         "%THICKNESS= 1",
                                         "%STYLE= 1",
                                         "%TERMINATORS= 0,  .00, 0,  .00",
                                         "_=#2.1,#2.2,#2.3,#3.1,#3.2,#3.3",
                                         "%PEN= 7",
                                         "@=#4.1,#4.2,#4.3,#5.1,#5.2,#5.3,#5.1,#5.2,#5.3"};
  EXPECT_EQ(lines, want);
}

// An attribute text too long for the file's 80 columns: the line is cut
// there, as the runner reads it, and the user is told.
TEST_F(MacroSymbolFile, ALineBeyondEightyColumnsIsCutAndTheUserTold) {
  const int a = point(10, 20), b = point(12, 20);
  attribute(yv::kPointClass, a, 2, std::string(90, 'L'));
  joined(a, b);
  const std::vector<std::string> points = startingWith(writeWindow(5, 10, 20, 30), "#");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], "#1=" + std::string(77, 'L'));
  EXPECT_EQ(timesShown(ms::kLinesCutMessage), 1);
}

// A drawing whose point numbers need five digits: messages 3501 and 3502,
// no question and no file.
TEST_F(MacroSymbolFile, TenThousandPointsWriteNothing) {
  for (int i = 0; i < ms::kPointLimit; ++i) point(i % 100, i / 100);
  ASSERT_EQ(Drawing_Counts.highest(yv::kPointClass), ms::kPointLimit);
  Write_Macro_Symbol_File();
  EXPECT_FALSE(std::filesystem::exists(file()));
  for (int message : {ms::kTooManyPoints, ms::kTooManyPoints + 1}) {
    const std::vector<std::string>& shown = yv::shownMessageLines();
    EXPECT_NE(std::find(shown.begin(), shown.end(), yv::messageUsed(message)), shown.end())
        << message;
  }
}

// A question cancelled (the selection, the options, the base point) ends
// the command and leaves the file written before as it was, with nothing
// left marked.
TEST_F(MacroSymbolFile, ACancelKeepsTheEarlierFile) {
  enum class Cancel { Selection, Options, BasePoint };
  const struct Case {
    const char* what;
    Cancel at;
  } cases[] = {{"selection", Cancel::Selection},
               {"options", Cancel::Options},
               {"base point", Cancel::BasePoint}};
  const int n = lineBetween({10, 20}, {12, 20});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(file()) << "EARLIER\n";
    type(file());
    yes();  // replace it
    if (c.at == Cancel::Selection) {
      yv::test::answerDialogBox(kDlgCancelId);
    } else {
      yv::test::answerDialogBox(kWindowMethod);
      yv::test::answerDialogBox(kDlgOkId);
      click(5, 10);
      click(20, 30);
      click(12, 20);
      yv::test::clickInDialog(c.at == Cancel::Options ? kDlgCancelId : kDlgOkId);
      if (c.at == Cancel::BasePoint) rightClick();
    }
    Write_Macro_Symbol_File();
    EXPECT_EQ(linesOf(file()), std::vector<std::string>{"EARLIER"});
    EXPECT_FALSE(yv::unitOpen(ms::kUnit));
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    EXPECT_GT(p1, 0) << "the line stays unmarked";
  }
}

// Points with coordinate attributes, a rectangle, a circle and a text: the
// whole file against its golden file (YV_UPDATE_REFERENCES=1 writes it).
TEST_F(MacroSymbolFile, TheWholeFileMatchesItsGoldenFile) {
  const int a = point(10, 10), b = point(40, 10), c = point(40, 30), d = point(10, 30);
  attribute(yv::kPointClass, a, 2, "XL");
  attribute(yv::kPointClass, d, 2, "XL");
  attribute(yv::kPointClass, b, 3, "YB");
  attribute(yv::kPointClass, a, 3, "YB");
  for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}}) joined(p, q);
  const std::vector<int> arcPoints = points({{25, 20}, {30, 20}});
  yv::test::makeCircle(arcPoints[0], arcPoints[1]);
  const int text = yv::test::symbolAt(12, 25, 100);
  yv::test::giveSymbolText(text, "MACRO");
  Load_Symbol(text);
  Current.symbol.rec.setDbl(yv::symbol::kHeight, 3.0);
  Put_Symbol(text);
  answer(5, 5, 45, 35, {}, 10, 10, 0);
  Write_Macro_Symbol_File();
  const std::string golden = std::string(YV_TEST_DATA) + "/macro_symbol_file.msy";
  std::ifstream in(file(), std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  if (std::getenv("YV_UPDATE_REFERENCES") != nullptr)
    std::ofstream(golden, std::ios::binary) << written.str();
  std::ifstream g(golden, std::ios::binary);
  std::stringstream expected;
  expected << g.rdbuf();
  EXPECT_EQ(written.str(), expected.str());
}

}  // namespace
