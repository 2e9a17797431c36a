/*
 * Asks the user for positions in the drawing and turns them into values and variables of the
 * running macro. takeLocation sets the origin that relativeToPlacement subtracts, so it has to
 * come before runGetLine in a pass. runGetLine finds the table row for the line's kind, lets that
 * row's function fill a Picked, and converts its points before storing them. Both work on the
 * shared Macro_Run_State, whose sine and cosine are only read here.
 */
#include "attributes/macro_picks.h"

#include <array>
#include <cmath>
#include <string>

#include "attributes/macro_line_kinds.h"
#include "attributes/macro_run_state.h"
#include "attributes/variable_table.h"
#include "commands/point_display.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/point_store.h"

namespace yv::macro {
namespace {

constexpr int kLocationMessage = 447, kPickMessage = 1136, kUnknownKindMessage = 1227;
constexpr int kLastAnswer = 2;  // a status above this is a cancel
// Offsets count from 0: in "%GETLINE" the kind begins at 4, right after "%GET".
constexpr std::size_t kKindFrom = 4, kKindChars = 4, kShownChars = 8;

// The positions a pick gives, as the drawing holds them.
struct Picked {
  std::array<std::array<double, 3>, 3> points{};
  int count = 0;
};

bool pickPoint(Picked& p) {
  int number = 0, status = 0;
  auto& a = p.points[0];
  Get_Point(number, a[0], a[1], a[2], status);
  p.count = 1;
  return status <= kLastAnswer;
}

// An accepted status without a line number also counts as cancelled.
bool pickLine(Picked& p) {
  int line = 0, status = 0;
  auto &a = p.points[0], &b = p.points[1];
  Pick_Line_Ends(line, a[0], a[1], a[2], b[0], b[1], b[2], status);
  p.count = 2;
  return status <= kLastAnswer && line > 0;
}

// The centre, the start and the end point of a circle or arc.
bool pickCircle(Picked& p) {
  int circle = 0, key = 0;
  Pick_Circle(circle, key, 0.0, 0.0, 0.0);
  if (key > kLastAnswer || circle <= 0) return false;
  int centre = 0, start = 0, end = 0, axisPoint = 0, spare = 0;
  double ratio = 0, radius = 0;
  auto &c = p.points[0], &s = p.points[1], &e = p.points[2];
  Get_Circle_Geometry(circle, centre, start, end, axisPoint, spare, ratio, c[0], c[1], c[2], s[0],
                      s[1], s[2], radius);
  if (centre <= 0) return false;
  // The end comes back only as a point number, so its coordinates are fetched here. With no end
  // point the start is used again, which keeps the count at three.
  Get_Point_Xyz(end > 0 ? end : start, e[0], e[1], e[2]);
  p.count = 3;
  return true;
}

struct Pick_Row {
  std::string_view kind;
  bool (*pick)(Picked&);
  std::string_view variables;  // the names, each followed by a digit
};
constexpr Pick_Row kPickRows[] = {
    {"POIN", pickPoint, "#0."},
    {"LINE", pickLine, "_0."},
    {"CIRC", pickCircle, "@0."},
};

// A drawing position as a point of the macro: the placement undone, so that
// placing the point again gives the position picked.
void relativeToPlacement(std::array<double, 3>& p) {
  // Subtracts the location, then turns back by the angle. With sine 1, cosine 0 and location (10,
  // 5), a pick at (10, 7) gives dx 0, dy 2 and so (2, 0).
  const Macro_Run_State_Record& r = Macro_Run_State;
  const double dx = p[0] - r.location[0], dy = p[1] - r.location[1];
  p[0] = dx * r.cosine + dy * r.sine;
  p[1] = dy * r.cosine - dx * r.sine;
  p[2] -= r.location[2];
}

// The size test keeps substr from throwing on a line shorter than the offset.
std::string columns(std::string_view line, std::size_t from, std::size_t count) {
  return from < line.size() ? std::string(line.substr(from, count)) : std::string();
}

}  // namespace

Pick_Outcome takeLocation() {
  Macro_Run_State_Record& r = Macro_Run_State;
  // Cleared first, so a cancelled question or a suppressed one leaves the origin.
  r.location = {0.0, 0.0, 0.0};
  if (r.noLocation == 0) {
    // The collected title lines are shown with the prompt.
    Open_Message_Window();
    Window_Message(kLocationMessage);
    Show_Message_Window();
    Show_Points_Mode(1);
    int number = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Get_Point(number, x, y, z, status);
    // Markers and window are put back before the status test, so a cancel restores them too.
    Show_Points_Mode(0);
    Close_Message_Window();
    if (status > kLastAnswer) return Pick_Outcome::cancelled;
    r.location = {x, y, z};
  }
  // The location relative to itself.
  for (int k = 1; k <= r.dimension; ++k) yv::defineVariable("#0." + std::to_string(k), 0.0);
  r.firstLine = 0;
  return Pick_Outcome::done;
}

Pick_Outcome runGetLine(std::string_view line) {
  // Only the comparison uses the keyword form; messages show the characters as the file has them.
  const std::string kind = columns(keywordForm(line), kKindFrom, kKindChars);
  const std::string shown = columns(line, kKindFrom, kShownChars);
  const Pick_Row* row = nullptr;
  for (const Pick_Row& candidate : kPickRows)
    if (candidate.kind == kind) row = &candidate;
  if (row == nullptr) {
    Show_Message_Text(kUnknownKindMessage, shown, static_cast<int>(shown.size()));
    return Pick_Outcome::refused;
  }
  Open_Message_Window();
  Show_Message_Text(kPickMessage, shown, static_cast<int>(shown.size()));
  Show_Message_Window();
  Picked picked;
  const bool answered = row->pick(picked);
  Close_Message_Window();
  if (!answered) return Pick_Outcome::cancelled;
  Macro_Run_State_Record& r = Macro_Run_State;
  // n runs on across the points: a circle gives 6 values in 2D and 9 in 3D.
  int n = 0;
  for (int i = 0; i < picked.count; ++i) {
    relativeToPlacement(picked.points[static_cast<std::size_t>(i)]);
    for (int k = 0; k < r.dimension; ++k)
      r.Value_List[static_cast<std::size_t>(n++)] =
          picked.points[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
  }
  r.valueCount = n;
  // Names count from 1, the list from 0: a 2D line defines "_0.1" to "_0.4", first end before
  // second.
  for (int k = 1; k <= n; ++k) {
    const std::string name = std::string(row->variables) + std::to_string(k);
    if (!yv::defineVariable(name, r.Value_List[static_cast<std::size_t>(k - 1)]))
      return Pick_Outcome::refused;  // the variable table is full
  }
  return Pick_Outcome::done;
}

}  // namespace yv::macro
