// The keyframe editor of the animation dialog: keyframe rows, trails and
// (through the motion choices) motion records of the symbols the user picks.
#include <cstdlib>
#include <string>

#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/curve_points.h"
#include "graphics/pen_attributes.h"
#include "shell/engine_start.h"
#include "solids/animation_command.h"
#include "solids/animation_keyframes.h"
#include "solids/animation_path.h"
#include "solids/motion_records.h"

namespace {

constexpr int kPickSymbolMessage = 2977, kAllSymbols = 7;
constexpr int kChoices = 3600, kPlainChoices = 2, kLinkageChoices = 13;
constexpr int kRowsMessage = 3594, kKeepRowsQuestion = 3595;
constexpr int kPathMessage = 774, kNotAPath = 1260;
constexpr int kPointsChoices = 3621, kUnitsPrompt = 2964, kUnitsNotZero = 2983;
constexpr int kRowWithoutPath = 2982, kRowCountMessage = 2980, kAddRowQuestion = 2970;
constexpr int kTrailsMessage = 3592, kKeepTrailsQuestion = 3593, kTrailsFull = 3573;
constexpr int kTrailTitle = 3510, kPenPrompt = 2318, kColourPrompt = 2319, kWeightPrompt = 2320;
constexpr int kAlongPath = 2, kTrails = 3;
constexpr int kAnglesOnly = 8, kAnglesAndTurn = 9;
// A row without a path keeps its units in the reference as a negative number, and 1000 is added to
// the magnitude when the units were entered as negative.
constexpr int kHiddenRow = 1000, kCancelled = 2;
// Path curves: polylines (kind 6) and splines (kind 7), by kind alone.
constexpr int kPathKinds[] = {6, 7};

bool isPathCurve(int curve) {
  const int kind = Curve_Kind(curve);
  for (int k : kPathKinds)
    if (kind == k) return true;
  return false;
}

// The picked symbol, 0 when the user ends the editor.
int pickSymbol() {
  Show_Message(kPickSymbolMessage);
  int found = 0, status = 0, confirmed = 0;
  double x = 0, y = 0, z = 0;
  Pick_Symbol(found, x, y, z, status, confirmed, kAllSymbols);
  // A status above 2 ends the editor. Otherwise the number found is returned as it is, and
  // Edit_Keyframes also stops when that is 0 or less.
  return status > kCancelled ? 0 : found;
}

// The path curve of the row, 0 when cancelled.
int pickPath(int row) {
  Show_Message_Int(kPathMessage, row);
  for (;;) {
    int found = 0, mode = 0;
    double x = 0, y = 0, z = 0;
    Pick_Curve(found, x, y, z, mode);
    // Only the number found decides a cancel here, as mode is not looked at. A curve of the wrong
    // kind gives a message and another pick.
    if (found <= 0) return 0;
    if (isPathCurve(found)) return found;
    Show_Message(kNotAPath);
  }
}

// A number of units other than 0 in the range; false when cancelled.
bool askUnits(int defaultValue, int low, int high, int& units) {
  // The callers' range may run through 0, as -100 to 100 does, so Ask_Int alone cannot keep 0 out
  // and the question is repeated. On a cancel the caller must not use units.
  for (;;) {
    int status = 0;
    Ask_Int(kUnitsPrompt, defaultValue, units, low, high, status);
    if (status > kCancelled) return false;
    if (units != 0) return true;
    Show_Message(kUnitsNotZero);
  }
}

void symbolAngles(int symbol, double* angles) {
  // This replaces the record held in Current.symbol. Each double takes two words of the record,
  // hence the step of 2 * i.
  Load_Symbol(symbol);
  for (int i = 0; i < 3; ++i) angles[i] = Current.symbol.rec.dbl(yv::symbol::kAngles + 2 * i);
}

// Step 3: rows already there are kept or cleared; false leaves the symbol.
bool keepOrClearRows(int symbol) {
  if (Keyframe_Table.rowCount == 0) return true;
  Show_Message_Int(kRowsMessage, Keyframe_Table.rowCount);
  const int answer = Ask_Yes_No(kKeepRowsQuestion, 1);
  // A negative answer is a cancel and must be told apart from 0, which clears the rows.
  if (answer < 0) return false;
  if (answer == 0) Clear_Keyframes(symbol);
  return true;
}

// Steps 4 to 7 for one new row; false when the user cancelled.
bool askRow(int symbol, int choice, int framesPerUnit, Keyframe_Row& row) {
  // Fills row but does not add it to the table, so a cancel at any question leaves the rows as
  // they were. The sign of the reference tells the two sorts of row apart: positive is a path
  // curve, negative holds the units of a row without a path.
  Animation_Keyframes& t = Keyframe_Table;
  row = Keyframe_Row{};
  if (choice == kAlongPath) {
    row.reference = pickPath(t.rowCount + 1);
    if (row.reference == 0) return false;
  }
  double a[3];
  // The dialog starts from the angles of the last row, so that a sequence of rows carries on from
  // where it stands. The first row starts from the symbol's own angles.
  if (t.rowCount > 0)
    for (int i = 0; i < 3; ++i) a[i] = t.rows[t.rowCount - 1].angles[i];
  else
    symbolAngles(symbol, a);
  double s[3] = {1.0, 1.0, 1.0};
  int flags = 0, mode = 0, status = 0;
  Ask_Rotation_Scale_Dialog(choice == kAlongPath ? kAnglesAndTurn : kAnglesOnly, a[0], a[1], a[2],
                            flags, s[0], s[1], s[2], mode, status);
  if (status != 0) return false;
  for (int i = 0; i < 3; ++i) {
    row.angles[i] = a[i];
    row.scales[i] = s[i];
  }
  row.mode = mode;
  if (choice == kAlongPath) {
    int pointsChoice = 0, kind = 0;
    Choose_Option(pointsChoice, kPointsChoices, 2, kind, 0);
    if (kind > kCancelled) return false;
    if (pointsChoice == 2) {
      // The default is the number of steps between path points divided by the frames per unit.
      // With 101 points and 25 frames per unit it is 100 / 25 = 4, while 11 points give 10 / 25 =
      // 0, which is raised to 1. The inner max keeps a framesPerUnit of 0 from dividing.
      const int points = static_cast<int>(yv::animation::pathPoints(row.reference, 0, 0).size());
      int units = 0;
      if (!askUnits(std::max(1, (points - 1) / std::max(1, framesPerUnit)), 1, 999, units))
        return false;
      row.units = units;
      row.pathKind = 1;
    }
    return true;
  }
  Show_Message(kRowWithoutPath);
  // Kept between calls, so the last accepted units are offered again for the next row, even for
  // another symbol. A cancelled question leaves them unchanged.
  static int lastUnits = 1;
  int units = 0;
  if (!askUnits(lastUnits, -100, 100, units)) return false;
  lastUnits = units;
  // 5 units are stored as -5, and -5 units as -1005. Since 0 is refused and the magnitude stops at
  // 100, the two forms cannot overlap.
  row.reference = -(units < 0 ? -units + kHiddenRow : units);
  return true;
}

// Choice 3: trails of the symbol; false leaves the symbol.
bool editTrails(int symbol, bool& asked) {
  // Only a cancel of the keep question returns false and ends the work on this symbol. A full
  // table, a cancelled point or a cancelled dialog returns true and leads back to the choices.
  Animation_Keyframes& t = Keyframe_Table;
  if (!asked && t.trailCount > 0) {
    asked = true;
    Show_Message_Int(kTrailsMessage, t.trailCount);
    const int answer = Ask_Yes_No(kKeepTrailsQuestion, 1);
    if (answer < 0) return false;
    if (answer == 0) Clear_Trails(symbol);
  }
  // Set even when there were no trails to ask about, so that trails added in this session do not
  // bring up the question later.
  asked = true;
  if (t.trailCount >= kMaxTrails) {
    Show_Message(kTrailsFull);
    return true;
  }
  int number = 0, status = 0;
  double x = 0, y = 0, z = 0;
  Get_Point(number, x, y, z, status);
  if (status > kCancelled) return true;
  int pen = 0, lineType = 0, weight = 0, weightType = 0;
  Get_Pen_And_Line_Type(pen, lineType);
  Get_Style_And_Line_Type(weight, weightType);
  const int kinds[3] = {2, 2, 2};
  const int prompts[3] = {kPenPrompt, kColourPrompt, kWeightPrompt};
  // Line type and weight are shown one higher than the values read, and the trail keeps the
  // numbers as the dialog returns them, with the one still added.
  double values[3] = {static_cast<double>(pen), static_cast<double>(lineType + 1),
                      static_cast<double>(Map_Code12_Forward(weight) + 1)};
  std::string texts[3] = {"  ", "  ", "  "};
  const double ranges[6] = {0, 255, 0, 255, 0, 255};
  int result = 0;
  Option_Dialog(kTrailTitle, 3, kinds, prompts, values, texts, 1, ranges, result);
  if (result < 0) return true;
  // The symbol has to be loaded before its position is read below, since Current may hold another
  // record by now. Offsets are relative to that position: a point at x = 12 for a symbol at x = 10
  // gives 2.
  Load_Symbol(symbol);
  Trail_Row& r = t.trails[t.trailCount++];
  r.pen = static_cast<int>(values[0]);
  r.colour = static_cast<int>(values[1]);
  r.weight = static_cast<int>(values[2]);
  const double at[3] = {x, y, z};
  for (int i = 0; i < 3; ++i)
    r.offset[i] = at[i] - Current.symbol.rec.dbl(yv::symbol::kPosition + 2 * i);
  // A trail is written at once, unlike the rows, which wait in Keyframe_Table until editSymbol
  // writes them together.
  Write_Trails(symbol);
  return true;
}

// One symbol's rows, trails and motion records.
void editSymbol(int symbol, int framesPerUnit) {
  Read_Keyframes(symbol);
  Read_Trails(symbol);
  // These flags last for one symbol, so each keep question comes at most once, before the first
  // change of its kind.
  bool rowsAsked = false, trailsAsked = false;
  const int choices = Misc_Options.LINKAGE != 0 ? kLinkageChoices : kPlainChoices;
  for (;;) {
    int choice = 0, kind = 0;
    Choose_Option(choice, kChoices, choices, kind, 0);
    if (kind > kCancelled || choice < 1) return;
    if (choice == kTrails) {
      if (!editTrails(symbol, trailsAsked)) return;
      continue;
    }
    if (choice > kTrails) {
      Edit_Motion_Choice(choice, symbol);
      continue;
    }
    if (!rowsAsked) {
      rowsAsked = true;
      if (!keepOrClearRows(symbol)) return;
    }
    Keyframe_Row row;
    if (!askRow(symbol, choice, framesPerUnit, row)) return;
    Animation_Keyframes& t = Keyframe_Table;
    t.rows[t.rowCount++] = row;
    if (t.rowCount < kMaxKeyframeRows) {
      Show_Message_Int(kRowCountMessage, t.rowCount);
      // Only a yes goes back to the choices. A no or a cancel goes on to write the rows collected
      // so far.
      if (Ask_Yes_No(kAddRowQuestion, 1) == 1) continue;
    }
    Write_Keyframes(symbol);
    return;
  }
}

}  // namespace

void Edit_Keyframes(int framesPerUnit) {
  for (;;) {
    const int symbol = pickSymbol();
    if (symbol <= 0) return;
    // The table is shared by the whole editor, so it is emptied before the next symbol is read
    // into it.
    Keyframe_Table = Animation_Keyframes{};
    editSymbol(symbol, framesPerUnit);
  }
}
