// A symbol drawn stroke by stroke on the editor grid: lines and moves by
// the buttons, arcs, fills and line widths by the choice that Escape
// offers, and the words stored when the user ends.
#include <vector>

#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "display/stroke_definition.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_grid.h"
#include "symbols/symbol_editor_steps.h"
#include "symbols/symbol_file_format.h"

namespace yv::symbol_editor {

namespace {

constexpr int kDraw = 1, kCancelled = 4, kYes = 1, kNo = 0;
constexpr int kArcChoice = 1, kPenChoice = 2, kCancelKinds = 2;
constexpr int kFillEnd = 0, kFewestWidth = 1, kMostWidth = 12;
constexpr int kNoPreviousWord = -9999, kSolidStrokes = 0;

struct Pen {
  int x = 0, y = 0;  // grid steps times 10
  bool placed = false;
  bool drawn = false;  // a word was given
};

void word(int x, int y) { Add_Definition_Word(x, y, Symbol_Definition_Buffer.previousWord); }
void moveWord(int x, int y) { word(x * 10 + kMoveOffset, y * 10); }
void controlWord(int code) { word(kMoveOffset, code); }

// The words gathered so far drawn over the grid, as the stroke drawer
// will show them once stored.
void showBuffer() {
  const std::vector<int>& words = Symbol_Definition_Buffer.words;
  std::vector<int> held(symfile::kSymbols, 0);
  held[0] = symfile::kSymbols + 1;
  held.insert(held.end(), words.begin(), words.end());
  held.push_back(0);
  const Grid_Place g = gridPlace();
  Select_Output_Area(area::kDrawingArea);
  Draw_Stroke_Definition(held.data(), static_cast<int>(held.size()), 1, g.left, g.bottom, g.cell,
                         kSolidStrokes);
}

// A point of the arc, asked again while it lies off the grid.
bool arcPoint(int message, int& x, int& y) {
  for (;;) {
    Prompt_Message(message);
    int button = 0, failed = 0;
    Pick_Grid_Point(Symbol_Editor_State.rows, x, y, button, failed);
    if (button == kCancelled) return false;
    if (failed == 0) return true;
    Prompt_Message(kOutsideArcMessage);
  }
}

// An arc about the pen's point from a start to an end point.
void arc(Pen& pen) {
  if (!pen.placed) return;
  int x[3] = {pen.x, 0, 0}, y[3] = {pen.y, 0, 0};
  if (!arcPoint(kArcStartMessage, x[1], y[1])) return;
  if (!arcPoint(kArcEndMessage, x[2], y[2])) return;
  int endX = 0, endY = 0, failed = 0;
  Order_Arc_Points(x, y, endX, endY, Symbol_Editor_State.rows, failed);
  if (failed != 0) return;
  word(-x[0] * 10, -y[0] * 10);
  word(x[1] * 10, y[1] * 10);
  word(x[2] * 10, y[2] * 10);
  if (endX != pen.x || endY != pen.y) moveWord(pen.x, pen.y);
  pen.drawn = true;
}

// The fill toggle and the line width.
void penChange(Pen& pen) {
  Symbol_Editor_State_Record& s = Symbol_Editor_State;
  const int question = s.filling ? kFillEndQuestion : kFillStartQuestion;
  if (Ask_Yes_No(question, kNo) == kYes) {
    s.filling = !s.filling;
    controlWord(s.filling ? kFillStart : kFillEnd);
    pen.drawn = true;
  }
  int width = 0, status = 0;
  Ask_Int(kWidthPrompt, kFewestWidth, width, kFewestWidth, kMostWidth, status);
  if (status != 0) return;
  const int code = widthCode(width);
  if (code == s.widthCode) return;
  s.widthCode = code;
  controlWord(code);
  pen.drawn = true;
}

// The choice Escape offers: false when the user ends the drawing.
bool choice(Pen& pen) {
  int item = kArcChoice, kind = 0;
  Choose_Option(item, kArcItem, kChoiceItems, kind, kChoiceTitle);
  if (kind > kCancelKinds) return false;
  if (item == kArcChoice) arc(pen);
  if (item == kPenChoice) penChange(pen);
  return true;
}

}  // namespace

bool drawOnGrid(int symbol) {
  Symbol_Definition_Buffer.words.clear();
  Symbol_Definition_Buffer.previousWord = kNoPreviousWord;
  Symbol_Editor_State.filling = false;
  Symbol_Editor_State.widthCode = 0;
  showSymbolCell(symbol);
  Pen pen;
  for (;;) {
    Prompt_Message(kNextPointMessage);
    int x = 0, y = 0, button = 0, failed = 0;
    Pick_Grid_Point(Symbol_Editor_State.rows, x, y, button, failed);
    if (button == kCancelled) {
      if (!choice(pen)) break;
    } else if (failed != 0) {
      break;
    } else if (button == kDraw && pen.placed) {
      word(x * 10, y * 10);
      pen.drawn = true;
    } else {
      // The first point, and every point of the second button, moves.
      moveWord(x, y);
      pen.drawn = true;
    }
    if (button != kCancelled) pen = {x, y, true, pen.drawn};
    showBuffer();
  }
  // Ending before anything was given keeps the old definition.
  if (!pen.drawn) return false;
  int storeFailed = 0;
  Store_Symbol_Definition(symbol, storeFailed);
  if (storeFailed != 0) return false;
  giveSymbolMetrics(symbol, kNotGiven, kNotGiven, kNotGiven, kNotGiven, kNotGiven);
  return true;
}

}  // namespace yv::symbol_editor
