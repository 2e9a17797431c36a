// Edit > Move and Edit > Copy: the transformation asked (translation,
// rotation, mirror, matrix, extrusion), the selection, and one pass of the
// engine per copy, each parameter set one undo step.
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/engine_reset.h"
#include "commands/move_copy.h"
#include "commands/move_copy_command.h"
#include "commands/move_copy_pass.h"
#include "commands/move_displacement.h"
#include "database/move_transform.h"
#include "console/option_lists.h"
#include "console/pen_settings.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/edit_permission.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/selection.h"
#include "database/selection_state.h"
#include "display/entity_drawing.h"
#include "geometry/transforms.h"
#include "geometry/view_projection.h"
#include "graphics/interrupt_polling.h"
#include "graphics/pen_moves.h"
#include "display/capture_buffer.h"
#include "gui/command_path.h"
#include "symbols/symbol_copy_offset.h"

// Moves or copies entities in turns: each turn settles the mode and options, selects the entities,
// asks for the geometry and runs the engine once per copy. Answers stay in Move_Copy_Settings and
// become the defaults of the next turn. What the engine needs is put into Move_Transform_State,
// Move_Copy_Pass and Symbol_Copy_Offset, so these must be filled before the first pass. Picking
// single entities runs through the same command with the entity's word in place of a selection.
YV_ENGINE_RECORD(Move_Copy_Settings_Record, Move_Copy_Settings);

using namespace yv::move_copy;

namespace {

constexpr int kMove = 1;
// Field kinds of the option dialog; kLeftOut drops a field but keeps its index, so the fields
// after it can still be read from fixed positions.
constexpr int kCheckBox = 1, kWhole = 2, kReal = 3, kLeftOut = 0;
// The limits lie just outside 0.0001 and 10000, so both of these values are within the range.
constexpr double kSmallestScale = 0.0000999, kLargestScale = 10000.001;
constexpr double kMostCopies = 500.0;
constexpr int kSelectionCommand = 830;
// Point questions that return this status or a higher one count as cancelled.
constexpr int kPointCancelled = 3;
// The status of a single entity's move or copy whose question was cancelled.
constexpr int kSingleCancelled = 3;
// In degrees: a turn about x or y above this takes the drawing out of its plane and marks it as
// 3D.
constexpr double kFlat = 0.00001;
constexpr double kPi = 3.14159265358979323846;

// Holds what belongs to one turn, apart from the remembered settings. requested decides the dialog
// and the preparations, mode decides which questions are asked and how the passes are counted.
struct Turn {
  int mode = 1;       // the mode carried out (6-8 as 5 with an axis)
  int requested = 1;  // the mode as asked
  double scale = 1.0;
  int copies = 1;  // 0: repeated single copies
  int columns = 1, rows = 1;
  bool extrusion = false;
  int selectionActive = 0;
};

// A result of 0 means that no message is shown, which happens for a plain move in mode 3;
// commandTurn tests for it.
int openingMessage(int operation, int source, int mode) {
  const int copy = operation != kMove;
  switch (source) {
    case 1: return copy ? kCopyEntitiesMessage : kMoveEntitiesMessage;
    case 2: return copy ? kCopyBoxMessage : kMoveBoxMessage;
    default: return copy ? kCopyMessage : (mode == 3 ? 0 : kMoveMessage);
  }
}

// Dialog values come back as reals, and plain truncation would turn 2.9999 into 2.
int roundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

// The option dialog of the turn; false when cancelled.
bool optionDialog(int operation, Turn& t) {
  Move_Copy_Settings_Record& s = Move_Copy_Settings;
  const bool copy = operation != kMove;
  const bool matrix = t.requested == kMatrix, extrude = t.requested == kExtrude;
  // Scale and merge are offered in every mode. Copies add a count in modes 1 to 3, or three
  // further fields for a matrix or an extrusion.
  int count = 2;
  if (copy && t.requested >= 1 && t.requested <= 3) count = 3;
  if (copy && (matrix || extrude)) count = 5;
  int kinds[5] = {kReal, kCheckBox, kWhole, kWhole, kWhole};
  int labels[5] = {kScaleLabel, kMergeLabel, kCountLabel, kColumnsLabel, kRowsLabel};
  double values[5] = {1.0, static_cast<double>(s.merge), static_cast<double>(s.copies),
                      static_cast<double>(s.columns), static_cast<double>(s.rows)};
  // Pairs of lowest and highest value, one pair per field. A count may be 0, which for copies
  // means single copies repeated until cancelled.
  double ranges[10] = {kSmallestScale, kLargestScale, 0, 0, 0, kMostCopies, 0, kMostCopies, 0,
                       kMostCopies};
  // The count has no meaning for a matrix, but its slot stays so that columns and rows keep
  // indices 3 and 4.
  if (matrix) kinds[2] = kLeftOut, labels[2] = 0;
  if (extrude) {
    // The last three slots are reused as check boxes. They are loaded from the settings even for a
    // move, which shows two fields, so reading them back below leaves those settings as they were.
    kinds[2] = kinds[3] = kinds[4] = kCheckBox;
    labels[2] = kSurfacesLabel, labels[3] = kEndPlaneLabel, labels[4] = kBackwardsLabel;
    values[2] = s.surfaces, values[3] = s.endAtPlane, values[4] = s.backwards;
  }
  std::string signs[5] = {"+-", "+-", "+-", "+-", "+-"};
  int result = 0;
  Option_Dialog(kDialogTitleBase + t.requested, count, kinds, labels, values, signs, 1, ranges,
                result);
  // Leaving here, before the first assignment, keeps the remembered settings untouched by a
  // cancelled dialog.
  if (result < 0) return false;
  // The scale goes into the turn alone and so starts at 1.0 in the next dialog, unlike the other
  // answers.
  t.scale = values[0];
  s.merge = roundHalfAway(values[1]) != 0 ? 1 : 0;
  if (copy && t.requested >= 1 && t.requested <= 3) s.copies = roundHalfAway(values[2]);
  if (matrix) s.columns = roundHalfAway(values[3]), s.rows = roundHalfAway(values[4]);
  if (extrude) {
    s.surfaces = roundHalfAway(values[2]) != 0;
    s.endAtPlane = roundHalfAway(values[3]) != 0;
    s.backwards = roundHalfAway(values[4]) != 0;
  }
  return true;
}

// The extrusion's planes; false when one was cancelled.
bool extrusionPlanes() {
  Move_Copy_Settings_Record& s = Move_Copy_Settings;
  Move_Transform_State_Record& m = Move_Transform_State;
  // Flags from an earlier extrusion are cleared first; each is set again once its plane or answer
  // is known.
  m.plane1On = m.plane2On = m.backExtrusionOn = 0;
  int status = 0;
  // The note is shown once at most: after the end plane, or after the back plane when there is no
  // end plane.
  const auto explain = [] {
    Window_Message(kPlaneNoteFirst);
    Window_Message(kPlaneNoteSecond);
    Show_Messages_And_Wait();
  };
  if (s.endAtPlane != 0) {
    Ask_Plane_Three_Points(kEndPlaneMessage, m.plane1, status);
    if (status != 0) return false;
    m.plane1On = 1;
    explain();
  }
  if (s.backwards != 0) {
    const int answer = Ask_Yes_No(kBackPlaneQuestion, s.backPlaneAnswer);
    if (answer < 0) return false;
    s.backPlaneAnswer = answer;
    // Set without plane2On, this tells parameterLoop to ask for a backward distance instead.
    m.backExtrusionOn = 1;
    if (answer == 1) {
      Ask_Plane_Three_Points(kBackPlaneMessage, m.plane2, status);
      if (status != 0) return false;
      m.plane2On = 1;
      if (s.endAtPlane == 0) explain();
    }
  }
  return true;
}

bool askPoint(int message, double* p) {
  Window_Message(message);
  int number = 0, status = 0;
  Get_Point(number, p[0], p[1], p[2], status);
  return status < kPointCancelled;
}

// The angles that turn the drawing over about the line from p1 to p2 (in
// the drawing plane, z kept): a half turn about x, then twice the line's
// direction about z, in whichever order the matrix builder composes them.
void mirrorAboutLine(const double* p1, const double* p2, double* angles) {
  // Two equal points give an angle of 0, so the mirror line is then taken as parallel to x.
  const double theta = std::atan2(p2[1] - p1[1], p2[0] - p1[0]) * 180.0 / kPi;
  // The right sign depends on the order of composition, so both are tried. For a line at 30
  // degrees, flipping first gives -30 and +60 brings it back to 30; turning first by -60 gives
  // -30, and the flip gives 30.
  for (const double sign : {1.0, -1.0}) {
    double m[16];
    Build_Transform_Matrix(1, 1, 1, 0, 0, 0, sign * 2.0 * theta, 180.0, 0.0, m);
    const double d[2] = {p2[0] - p1[0], p2[1] - p1[1]};
    const double x = m[0] * d[0] + m[1] * d[1], y = m[4] * d[0] + m[5] * d[1];
    // The correct angles leave the line's own direction unchanged. The tolerance grows with the
    // length of the line, so distant points are not rejected for rounding.
    if (std::hypot(x - d[0], y - d[1]) <= 1e-9 * (1.0 + std::hypot(d[0], d[1]))) {
      angles[0] = sign * 2.0 * theta;
      angles[1] = 180.0;
      angles[2] = 0.0;
      return;
    }
  }
  // Used when neither sign passes the test, so the caller still gets defined angles.
  angles[0] = 2.0 * theta, angles[1] = 180.0, angles[2] = 0.0;
}

// The passes of one parameter set; false when they were stopped.
bool runPasses(const Turn& t, const double* displacement, const double* angles, bool grows,
               const double* rowSpacing) {
  Move_Copy_Pass_Record& p = Move_Copy_Pass;
  const bool matrix = t.mode == kMatrix;
  const int rows = matrix ? std::max(t.rows, 1) : 1;
  // A move is one pass per row. The lower bound of 1 turns the count 0 of repeated copying into
  // one pass per parameter set.
  const int columns = p.operation == kMove ? 1 : std::max(matrix ? t.columns : t.copies, 1);
  // Mirroring in a point equals scaling by -1 about the centre, so it needs no angles.
  const double scale =
      Move_Transform_State.mirrorMode == yv::move_mirror::kPoint ? -t.scale : t.scale;
  double rowOffset[3] = {0, 0, 0};
  bool first = true;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      // The original already fills the first cell: 3 columns and 2 rows take 5 passes.
      if (matrix && r == 1 && c == 1) continue;
      // Matrix columns count from 0, since the first column has no column offset; other copies
      // count from 1, since each must leave the original.
      const int k = matrix ? c - 1 : c;
      double a[3], d[3];
      for (int i = 0; i < 3; ++i) {
        // Three copies at 30 degrees stand at 30, 60 and 90 when the angle grows, and all at 30
        // when it does not. The displacement grows in both cases.
        a[i] = grows ? k * angles[i] : angles[i];
        d[i] = k * displacement[i] + rowOffset[i];
      }
      // The last argument is 1 for the first pass that is actually carried out, which in a matrix
      // is not the first cell.
      Move_Copy_One_Pass(scale, d, a, first ? 1 : 0);
      first = false;
      // Running out of entity numbers or an interrupt stops the remaining passes; nothing here
      // takes back the copies already made.
      if (p.outOfNumbers != 0) return false;
      int interrupted = 0;
      Check_Interrupt(interrupted);
      if (interrupted != 0) return false;
    }
    // Row offsets add up after each full row. With columns 10 apart in x and rows 5 apart in y,
    // column 3 of row 2 is moved by (20, 5, 0).
    if (matrix)
      for (int i = 0; i < 3; ++i) rowOffset[i] += rowSpacing[i];
  }
  return true;
}

// The dialog gives the angles about x, y and z; the transformation turns
// first about z (in the plane), then about x, then about y.
void turnOrder(const double* aboutXYZ, double* turns) {
  // Angles of 10, 20 and 30 about x, y and z become 30, 10 and 20. Code that sets angles directly,
  // such as the mirror modes, must use this order.
  turns[0] = aboutXYZ[2];
  turns[1] = aboutXYZ[0];
  turns[2] = aboutXYZ[1];
}

// The parameter loop of one selection; false when a question was
// cancelled.
bool parameterLoop(int operation, Turn& t) {
  Move_Copy_Settings_Record& s = Move_Copy_Settings;
  Move_Transform_State_Record& m = Move_Transform_State;
  int firstDisplacement = 1;
  for (;;) {
    // Opened anew for each parameter set, so repeated copies can be undone one at a time.
    Journal_Step(0);
    double centre[3] = {0, 0, 0}, angles[3] = {0, 0, 0}, displacement[3] = {0, 0, 0};
    double rowSpacing[3] = {0, 0, 0};
    bool picked = false, grows = true;
    Move_Copy_Pass.reverse = 0;
    const int mode = t.mode;
    if (mode == kRotation || mode == kTranslationRotation) {
      int status = 0;
      // The dialog edits a copy, and the settings are changed after it has been confirmed.
      double a[3] = {s.angles[0], s.angles[1], s.angles[2]};
      Ask_XYZ_Dialog(kAnglesDialogMode, a[0], a[1], a[2], status);
      if (status != 0) return false;
      for (int i = 0; i < 3; ++i) s.angles[i] = a[i];
      turnOrder(a, angles);
      for (int i = 0; i < 3; ++i) Symbol_Copy_Offset.angles[i] = angles[i];
      if (std::fabs(angles[1]) > kFlat || std::fabs(angles[2]) > kFlat) Mark_Drawing_3D();
    }
    if (mode == kTranslation || mode == kTranslationRotation || mode == kTranslationOnly) {
      int typed = 0, status = 0;
      Ask_Move_Displacement(displacement, s.base, typed, status, firstDisplacement);
      if (status != 0) return false;
      // A displacement shown by points has a base point, which then serves as the centre; a typed
      // one has none, and a centre must be asked where scale or rotation needs it.
      picked = typed == 0;
      // Backward extrusion without a limiting plane needs a length. It is kept both as the next
      // default and in the state the engine works from.
      if (m.backExtrusionOn != 0 && m.plane2On == 0) {
        double distance = s.backDistance;
        Ask_Real(kBackDistancePrompt, s.backDistance, distance, -1e12, 1e12, status);
        if (status != 0) return false;
        s.backDistance = m.backExtrusion = distance;
      }
      if (picked) {
        for (int i = 0; i < 3; ++i) centre[i] = s.base[i];
      } else if (t.scale != 1.0 && !askPoint(kScaleCentreMessage, centre)) {
        return false;
      }
    }
    if (mode == kMatrix) {
      int pointMode = -1, status = 0;
      Window_Message(kColumnSpacingMessage);
      double x = 0, y = 0, z = 0;
      Parse_Typed_Point(x, y, z, pointMode, status);
      if (status != 0) return false;
      displacement[0] = x, displacement[1] = y, displacement[2] = z;
      Window_Message(kRowSpacingMessage);
      // The row spacing starts from the column spacing with x and y exchanged: columns at (10, 0)
      // suggest rows at (0, 10).
      double rx = y, ry = x, rz = 0;
      pointMode = -1;
      Parse_Typed_Point(rx, ry, rz, pointMode, status);
      if (status != 0) return false;
      rowSpacing[0] = rx, rowSpacing[1] = ry, rowSpacing[2] = rz;
    }
    if (mode == kMirrorTwoPoints) {
      double p1[3], p2[3];
      int status = 0;
      Ask_Two_Points(p1[0], p1[1], p1[2], p2[0], p2[1], p2[2], status, 1);
      if (status >= kPointCancelled) return false;
      mirrorAboutLine(p1, p2, angles);
      // A point on the mirror line must be the centre, otherwise the half turn would also shift
      // the picture sideways.
      for (int i = 0; i < 3; ++i) centre[i] = p1[i];
      Move_Copy_Pass.reverse = 1;
    }
    if (mode == kMirrorPoint) {
      if (!askPoint(kMirrorCentreMessage, centre)) return false;
      // commandTurn stores the mirror mode as the requested mode less 4, so 5 to 8 arrive here as
      // 0 to 3.
      const int axis = m.mirrorMode - 1;  // 0 point, 1 X, 2 Y, 3 Z
      if (axis == 1) angles[1] = 180.0, Move_Copy_Pass.reverse = 1;
      if (axis == 2) angles[2] = 180.0, Move_Copy_Pass.reverse = 1;
      // A half turn about z stays within the plane and does not turn the figure over, so reverse
      // stays 0, unlike for x and y.
      if (axis == 3) angles[0] = 180.0;
    }
    if ((mode == kRotation || mode == kTranslationRotation) && !picked &&
        !askPoint(kRotationCentreMessage, centre))
      return false;
    // The question matters from the second copy on: with a single one, growing and fixed angles
    // are the same.
    if (mode == kTranslationRotation && operation != kMove && s.copies >= 2) {
      const int answer = Ask_Yes_No(kGrowQuestion, s.incremental);
      if (answer < 0) return false;
      s.incremental = answer;
      grows = answer == 1;
    }
    // These two are set in every round, so an answer given for a mirror does not carry over to a
    // later rotation or translation.
    Move_Copy_Pass.orientation = yv::move_pass::kTurnSymbols;
    Move_Copy_Pass.keepMarkedSymbols = 0;
    if (mode == kMirrorTwoPoints || mode == kMirrorPoint) {
      const int answer = Ask_Yes_No(kOrientationQuestion, 1);
      // Cancelling this question does not stop the mirror; it goes on and leaves the symbol angles
      // alone.
      Move_Copy_Pass.orientation =
          answer < 0 ? yv::move_pass::kAnglesUntouched : yv::move_pass::kKeepMarkedSymbols;
      Move_Copy_Pass.keepMarkedSymbols = answer == 1 ? 1 : 0;
    }
    for (int i = 0; i < 3; ++i) m.centre[i] = centre[i];
    // Erasing is asked for when part of the drawing moves; copies and a move of the whole drawing
    // go without it.
    Move_Copy_Pass.erase = operation == kMove && Selection_State.wholeDrawing == 0 ? 1 : 0;
    const bool carriedOn = runPasses(t, displacement, angles, grows, rowSpacing);
    if (!carriedOn) return false;
    // With a count of 0 the same selection is copied again with new parameters until a question is
    // cancelled. Moves and matrices end after one round.
    if (operation != kMove && t.copies == 0 && mode != kMatrix) {
      Redraw_Picture();
      // Tells Ask_Move_Displacement that this is a repetition, not the first displacement of the
      // selection.
      firstDisplacement = -1;
      continue;
    }
    return true;
  }
}

// One turn of the command loop; false ends the command.
bool commandTurn(int operation, int mode, int& status, int source, int single) {
  Move_Copy_Settings_Record& s = Move_Copy_Settings;
  Journal_Step(0);
  if (const int message = openingMessage(operation, source, mode); message != 0)
    Show_Message(message);
  Turn t;
  // A mode below 1 or a single entity bypasses the menu. The magnitude is used and 0 counts as 1,
  // so requested is at least 1 on this path.
  if (mode < 1 || single != 0) {
    t.requested = std::max(std::abs(mode), 1);
  } else if (operation == kMove && mode == kTranslationRotation) {
    t.requested = kTranslation;
  } else {
    int sub = 0, variant = 0;
    yvTakeMenuOption(sub, variant);
    if (variant > 2) return false;
    t.requested = sub;
  }
  if (t.requested == kMirrorTwoPoints && Warn_If_3D_Active() != 0) return false;
  t.mode = t.requested;
  // Dialogs belong to the plain command. The other sources and single entities run at scale 1 with
  // one copy, but still follow the remembered merge setting.
  if (source != 0 || single != 0) {
    t.scale = 1.0;
    t.copies = 1;
  } else {
    if (!optionDialog(operation, t)) return false;
    t.copies = s.copies;
    t.columns = s.columns, t.rows = s.rows;
    // A cancelled plane returns to the start of the turn, whereas a cancelled option dialog ends
    // the command.
    if (t.requested == kExtrude && !extrusionPlanes()) return true;
  }
  // Planes of an earlier extrusion would otherwise still limit this turn's result.
  if (t.requested != kExtrude) {
    Move_Transform_State.plane1On = Move_Transform_State.plane2On = 0;
    Move_Transform_State.backExtrusionOn = 0;
  }
  Set_Merge_Flags(s.merge - 1);
  Move_Transform_State.mirrorMode = yv::move_mirror::kNone;
  if (t.requested >= kMirrorPoint && t.requested <= kMirrorZ) {
    Move_Transform_State.mirrorMode = t.requested - 4;
    t.mode = kMirrorPoint;
  }
  Move_Copy_Pass.extrusion = 0;
  Move_Copy_Pass.surfaces = 0;
  // An extrusion runs as a translation with two extra flags, so it needs no branch of its own in
  // the parameter questions.
  if (t.requested == kExtrude) {
    Mark_Drawing_3D();
    t.mode = kTranslation;
    Move_Copy_Pass.extrusion = 1;
    Move_Copy_Pass.surfaces = s.surfaces;
  }
  status = 1;
  if (single != 0) {
    Select_Single_Entity(single);
  } else {
    const int windowMode = source == 1   ? yv::selection::kOnlyExisting
                           : source == 2 ? yv::selection::kCrossingAtOnce
                                         : 0;
    status = 0;
    Begin_Selection(t.selectionActive, status, windowMode, -1, kSelectionCommand);
    // Without a selection the plain command goes on to another turn, while the entity and box
    // sources end. The highlight has to be closed before either.
    if (status != 1) {
      End_Highlight(t.selectionActive);
      return source == 0;
    }
  }
  Symbol_Copy_Offset.heightScale = t.requested <= kTranslationOnly ? t.scale : 1.0;
  Move_Copy_Pass.operation = operation;
  // A 1 left over from an earlier turn would make runPasses stop after its first pass.
  Move_Copy_Pass.outOfNumbers = 0;
  Move_Copy_Pass.scratchCurvesHandled = 0;
  // Called while no copy of this turn exists yet, ahead of the first pass.
  yv::noteMoveCopyLastNumbers();
  // A single entity's cancelled question ends the caller's repetition too.
  if (!parameterLoop(operation, t) && single != 0) status = kSingleCancelled;
  // The drag's capture ends with the selection's turn.
  if (Capture_Buffer.count >= 0) Set_Capture_Mode(0, s.base[0], s.base[1], s.base[2]);
  End_Highlight(t.selectionActive);
  Redraw_Picture();
  // A single entity ends the command after one turn; a selection leads to the next turn, until a
  // dialog or menu choice ends the loop.
  return single == 0;
}

// Called both before and after the command, so neither older values affect a copy nor this
// command's angles and height scale remain for others.
void resetSymbolOffset() {
  Symbol_Copy_Offset.active = 0;
  for (double& a : Symbol_Copy_Offset.angles) a = 0.0;
  Symbol_Copy_Offset.heightScale = 1.0;
}

}  // namespace

// mode is both input and result: on return it holds the selection status, so a caller that repeats
// the command must set it again.
void Move_Copy_Command(int& operation, int& mode, int& source, int& single) {
  resetSymbolOffset();
  Move_Copy_Running = 1;
  int status = 1;
  // All the work happens in the condition; commandTurn returns false when the command is to end.
  while (commandTurn(operation, mode, status, source, single)) {}
  Show_All_Class_Usage();
  mode = status;
  resetSymbolOffset();
  Move_Copy_Running = 0;
}

void Move_Copy_One_Entity(int& operation, int& cls) {
  constexpr int kPickLineMessage = 419;
  constexpr int kSymbolPickMode = -19, kPlanePickMode = 9;
  for (;;) {
    Journal_Step(0);
    int found = 0, status = 0;
    double x = 0, y = 0, z = 0;
    // For symbols and planes, status also carries a pick mode into the call and must be loaded
    // before it. Classes not listed here are picked as lines.
    switch (cls) {
      case yv::kCurveClass: Pick_Curve_Echo(found, status); break;
      case yv::kCircleClass: Pick_Circle(found, status, 0, 0, 0); break;
      case yv::kSymbolClass: {
        int confirmed = 0;
        status = kSymbolPickMode;
        Pick_Symbol(found, x, y, z, status, confirmed, 7);
        break;
      }
      case yv::kPlaneClass:
        status = kPlanePickMode;
        Pick_Plane(found, x, y, z, status);
        break;
      case yv::kDimensionClass: Pick_Dimension(found, x, y, z, status); break;
      default:
        Window_Message(kPickLineMessage);
        Pick_Line(found, status);
        break;
    }
    if (status > 2) return;
    // A pick that found nothing but was not cancelled leads to another pick.
    if (found <= 0) continue;
    // Set afresh in each round because the command writes its status into mode.
    int mode = 1, source = 1;
    int word = yv::entityWord(cls, found);
    Move_Copy_Command(operation, mode, source, word);
  }
}
