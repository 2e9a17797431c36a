// Items 3 and 4 of the schematic command: a number above each wire of a
// selection, and "(k)" beside each selected terminal. The numbers an
// earlier run wrote in the selection are deleted first. The whole run is
// one undo step, the deletion included, so that one undo gives the old
// numbers back.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "attributes/schematic.h"
#include "attributes/wire_numbering.h"
#include "attributes/wire_segment_joins.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/style_words.h"
#include "display/entity_drawing.h"

namespace {

namespace sc = yv::schematic;

constexpr int kSelectPrompt = 200;
constexpr int kWireTitle = 3704, kWireItem = 3710;
constexpr int kTerminalTitle = 3705, kTerminalItem = 3729;
constexpr int kTooManyPiecesMessage = 4441, kTooManyTerminalsMessage = 4442;
constexpr int kRealItem = 3;
constexpr int kNumberJustification = 2;
constexpr double kTerminalRight = 5, kTerminalUp = 4;
constexpr int kRoleLength = 8;  // "WIRE_NUM" and "TERM_NUM" are told apart by 8 characters
constexpr const char* kWireRole = "WIRE_NUM";
constexpr const char* kTerminalRole = "TERM_NUM";

int rounded(double v) { return static_cast<int>(std::lround(v)); }
bool selected(int cls, int n) { return Entity_Passes_Filter(cls, n) == 0; }

bool takeSelection() {
  int active = 0, status = 0;
  Begin_Selection(active, status, 0, 0, kSelectPrompt);
  End_Highlight(active);
  return status == 1;
}

std::vector<int> selectedSymbols() {
  std::vector<int> symbols;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n)
    if (selected(yv::kSymbolClass, n)) symbols.push_back(n);
  return symbols;
}

bool kindBegins(int symbol, const char* kind) {
  return Schematic_Attribute(symbol, sc::kKindAttribute).rfind(kind, 0) == 0;
}

// The numbers an earlier run wrote: a role of more than 7 characters that
// begins with the numbers' role.
void deleteOldNumbers(const std::vector<int>& symbols, const std::string& role) {
  for (const int n : symbols) {
    const std::string r = Schematic_Attribute(n, sc::kRoleAttribute);
    if (r.size() <= kRoleLength - 1 || r.compare(0, kRoleLength, role) != 0) continue;
    Symbol_Operation(n, yv::entity_mode::kMark);
    Symbol_Operation(n, yv::entity_mode::kDeleteJournalled);
  }
}

// The first number from the dialog, offering the one entered last; false
// when the dialog was cancelled.
bool askFirstNumber(int title, int item, double& remembered, int& first) {
  const int kinds[1] = {kRealItem};
  const int labels[1] = {item};
  double values[1] = {remembered};
  std::string texts[1] = {std::string()};
  const double ranges[2] = {-1.0e9, 1.0e9};
  int result = 0;
  Option_Dialog(title, 1, kinds, labels, values, texts, 1, ranges, result);
  if (result < 0) return false;
  remembered = values[0];
  first = rounded(values[0]);
  return true;
}

std::vector<sc::Wire_Line> selectedWires() {
  std::vector<sc::Wire_Line> lines;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (p1 <= 0 || !selected(yv::kLineClass, n)) continue;
    int style = 0, colour = 0;
    Get_Line_Attr_Pair(n, style, colour);
    // Coloured lines are drawing, not wires.
    if (colour != 0) continue;
    sc::Wire_Line l;
    double z1 = 0, z2 = 0;
    Get_Line_Ends(n, p1, p2, l.x1, l.y1, z1, l.x2, l.y2, z2);
    l.line = n;
    lines.push_back(l);
  }
  return lines;
}

std::vector<sc::Wire_Stop> wireStops(const std::vector<int>& symbols) {
  std::vector<sc::Wire_Stop> stops;
  for (const int n : symbols) {
    const bool terminal = kindBegins(n, "TERM"), junction = kindBegins(n, "JUNC");
    if (!terminal && !junction) continue;
    double x = 0, y = 0, z = 0;
    Get_Symbol_Position(n, x, y, z);
    stops.push_back({rounded(x), rounded(y), junction});
  }
  return stops;
}

}  // namespace

void Wire_Numbers_Command() {
  if (!takeSelection()) return;
  const std::vector<int> symbols = selectedSymbols();
  // Everything is measured before anything changes: a selection beyond the
  // table is refused whole.
  if (!sc::Build_Wire_Segments(selectedWires(), wireStops(symbols))) {
    Show_Message_Lines(1, kTooManyPiecesMessage, 0);
    return;
  }
  Journal_Step(0);
  deleteOldNumbers(symbols, kWireRole);
  int first = 0;
  if (!askFirstNumber(kWireTitle, kWireItem, Schematic_Numbering.firstWire, first)) return;
  Enter_Schematic_Text_Settings(false);
  for (const sc::Wire_Number_Place& p : sc::Wire_Number_Places(first))
    Write_Schematic_Text(std::to_string(p.number), p.x, p.y, kNumberJustification, kWireRole, "");
  Redraw_Picture();
  Leave_Schematic_Text_Settings();
}

void Terminal_Numbers_Command() {
  if (!takeSelection()) return;
  const std::vector<int> symbols = selectedSymbols();
  // Top to bottom, then left to right: rows of minus y, x, symbol.
  std::vector<std::tuple<int, int, int>> terminals;
  for (const int n : symbols) {
    if (!kindBegins(n, "TERM")) continue;
    double x = 0, y = 0, z = 0;
    Get_Symbol_Position(n, x, y, z);
    terminals.emplace_back(-rounded(y), rounded(x), n);
  }
  if (static_cast<int>(terminals.size()) > sc::kTerminalCapacity) {
    Show_Message_Lines(1, kTooManyTerminalsMessage, 0);
    return;
  }
  Journal_Step(0);
  deleteOldNumbers(symbols, kTerminalRole);
  int k = 0;
  if (!askFirstNumber(kTerminalTitle, kTerminalItem, Schematic_Numbering.firstTerminal, k)) return;
  Enter_Schematic_Text_Settings(false);
  std::sort(terminals.begin(), terminals.end());
  for (const auto& [minusY, x, symbol] : terminals) {
    (void)symbol;
    Write_Schematic_Text("(" + std::to_string(k++) + ")", x + kTerminalRight, -minusY + kTerminalUp,
                         kNumberJustification, kTerminalRole, "");
  }
  Redraw_Picture();
  Leave_Schematic_Text_Settings();
}
