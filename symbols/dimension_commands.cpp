// The Dimension menu: placing dimensions of every kind, deleting them and
// choosing the dimension pen.
#include "symbols/dimension_commands.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "commands/command_end.h"
#include "console/command_not_available.h"
#include "console/option_lists.h"
#include "console/pen_settings.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/typed_input.h"
#include "console/prompt_line.h"
#include "console/value_entry.h"
#include "database/circle_record.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/numbering.h"
#include "database/pick_deletion.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/dimension_drawing.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/world_coordinates.h"
#include "gui/command_path.h"
#include "links/command_start.h"
#include "symbols/dimension_defaults.h"
#include "symbols/dimension_dialogs.h"
#include "symbols/dimension_echo.h"
#include "symbols/dimension_generation.h"
#include "symbols/dimension_settings.h"
#include "symbols/symbol_services.h"

using namespace yv::dimension_group;
using namespace yv::dimension_code;
namespace dk = yv::dimension_kind;
namespace dim = yv::dimension;

namespace {

// Cancel limit for the status and key values tested through cancelled(); lower values still count
// as an answer.
constexpr int kCancelled = 3;
constexpr double kPi = 3.141592653589793;

bool cancelled(int status) { return status >= kCancelled; }

// A line's direction in hundredths of a degree, within 0..17999.
int lineAngleCode(int line, int extra) {
  int a = 0, b = 0;
  Get_Line_Points(line, a, b);
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  Get_Point_Xyz(a, x1, y1, z1);
  Get_Point_Xyz(b, x2, y2, z2);
  // atan2 gives -18000 to 18000 in hundredths, and the loops below fold that into the half turn,
  // so the order of the line's end points does not matter. A line from (0,0) to (-1,-1) gives
  // -13500, then 22500, then 4500, which is 45 degrees. Height is ignored.
  int angle = Nearest_Int(std::atan2(y2 - y1, x2 - x1) * 18000.0 / kPi) + extra;
  while (angle < 0) angle += 36000;
  while (angle >= kAngleSteps) angle -= kAngleSteps;
  // The base keeps measured angles apart from the named direction codes;
  // Choose_Dimension_Direction adds the same base to typed angles.
  return kAngleBase + angle;
}

}  // namespace

// Answer 3 ("aligned") stores the aligned code.
bool Choose_Dimension_Direction(int& code) {
  // Every false return leaves code untouched, so callers must test the result before using it.
  Prompt_Message(kDirectionPrompt);
  int answer = 1, status = 0;
  Choose_Option(answer, kDirectionFirst, kDirectionCount, status, kDirectionTitle);
  if (cancelled(status) || answer < 1) return false;
  switch (answer) {
    case 2: code = kVerticalAngle; return true;
    case 3:
    case 6: code = kAligned; return true;
    case 4:
    case 5: {
      Prompt_Message(kLinePrompt);
      int line = 0;
      Pick_Line(line, status);
      if (line < 1 || cancelled(status)) return false;
      // Answer 4 runs parallel to the picked line and answer 5 square to it: a line at 30 degrees
      // gives 3000 or 12000 above the base.
      code = lineAngleCode(line, answer == 5 ? 9000 : 0);
      return true;
    }
    case 8: {
      double sine = 0, cosine = 1, angle = 0;
      Ask_Angle_Direction(sine, cosine, angle);
      // The exact value -999 is the sign that no angle was given, so the comparison is exact on
      // purpose.
      if (angle == -999.0) return false;
      // Typed degrees go through the same folding as a picked line: -30 becomes -3000, then 33000,
      // then 15000, which is 150 degrees.
      int hundredths = Nearest_Int(angle * 100.0);
      while (hundredths < 0) hundredths += 36000;
      while (hundredths >= kAngleSteps) hundredths -= kAngleSteps;
      code = kAngleBase + hundredths;
      return true;
    }
    // Answers 1 and 7 both end here, with angle zero above the base.
    default: code = kAngleBase; return true;
  }
}

namespace {

// The picked points of a chain dimension (2 to 100); false when nothing is
// placed.
bool pickChain(std::vector<int>& points) {
  // Any status other than 1 ends the chain, and two or more points picked by then are kept.
  Prompt_Message(kPointsPrompt);
  for (;;) {
    int number = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Get_Point(number, x, y, z, status);
    if (status != 1) break;
    // A number below 1 means a bare position was given, so it is stored to obtain a point number;
    // the dimension refers to its points by number.
    if (number < 1) Store_Point(x, y, z, number, -0.01);
    // A repeated point is refused but the chain goes on, and the order of picking is kept.
    if (std::find(points.begin(), points.end(), number) != points.end()) {
      Prompt_Message(kRepeatedPoint);
      continue;
    }
    // The limit is tested before adding, so a chain of exactly the maximum is accepted, while one
    // further pick abandons the whole chain.
    if (static_cast<int>(points.size()) >= yv::dimension_draw::kMaxPoints) {
      Prompt_Message(kTooManyPoints);
      return false;
    }
    points.push_back(number);
    Prompt_Message_Int(kPointCount, static_cast<int>(points.size()));
  }
  // Ending with no point at all is silent; only a single point earns the message.
  if (points.size() == 1) Prompt_Message(kTooFewPoints);
  return points.size() >= 2;
}

bool pickPoints(int n, std::vector<int>& points) {
  std::vector<int> numbers(static_cast<std::size_t>(n));
  std::vector<double> xs(static_cast<std::size_t>(n)), ys(xs), zs(xs);
  int mode = -2;
  Get_N_Points(n, numbers.data(), xs.data(), ys.data(), zs.data(), mode);
  if (cancelled(mode)) return false;
  points = numbers;
  // An uncancelled pick still fails if one of its numbers is below 1; points has been overwritten
  // by then, so it is meaningful only after true.
  return std::all_of(points.begin(), points.end(), [](int p) { return p >= 1; });
}

// The kind-8 options: radius or diameter, value only, the mark and its side,
// in a dialog titled with the dimension kind rather than left untitled.
int radiusCode() {
  // Entry i of each array belongs to option i. Accepting the starting values gives kRadiusLines
  // plus kMarkInFront: a radius with lines and the mark in front.
  int kinds[4] = {4, 1, 1, 4};
  double values[4] = {1.0, 0.0, 1.0, 1.0};
  std::string texts[4] = {"RD", "", "", "PS"};
  const double ranges[8] = {0, 1, 0, 1, 0, 1, 0, 1};
  int result = 0;
  const int prompts[4] = {kRadiusOptionsFirst, kRadiusOptionsFirst + 1, kRadiusOptionsFirst + 2,
                          kRadiusOptionsFirst + 3};
  Option_Dialog(kRadiusOptionsTitle, 4, kinds, prompts, values, texts, 1, ranges, result);
  // A negative result can't be mistaken for a code, and placeDimensions drops the dimension on it.
  if (result < 0) return -1;
  int code = values[1] != 0.0 ? kRadiusValueOnly : kRadiusLines;
  if (values[0] == 0.0) code += kDiameter;
  // The side option counts only while the mark is on.
  if (values[2] != 0.0) code += values[3] == 1.0 ? kMarkInFront : kMarkBehind;
  return code;
}

void placeDimensions() {
  int kind = 0, variant = 0;
  yvTakeMenuOption(kind, variant);
  if (variant > 2 || kind < 1) return;
  Dimension_Settings_Record& s = Dimension_Settings;
  if (kind == dk::kArea) {
    int answer = 1, status = 0;
    Choose_Option(answer, kAreaFirst, 2, status, kAreaTitle);
    if (cancelled(status) || answer < 1) return;
    if (answer == 2) kind = dk::kPerimeter;
  }
  s.kind = s.kindCopy = kind;
  // Both ends of a new dimension start with the terminator and size of the current settings.
  s.startTerminator = s.endTerminator = s.terminatorKind;
  s.startSize = s.endSize = s.terminatorSize;
  // Worked out afresh from the default value for each command; the check in
  // Apply_Dimension_Defaults_Form counts on this.
  s.extensionCode = Extension_Code_Of(Dimension_Defaults.extensionValue);
  // Zero means not yet asked. It lives outside the loops so the bearing format is chosen once and
  // then serves each line picked in this command.
  int bearingFormat = 0;
  for (;;) {
    int direction = 0;
    // The outer loop asks for a direction and the inner one places dimensions with it. Ending the
    // picks of a linear kind leads back here, and cancelling here leaves the command.
    if (kind <= dk::kLastLinear && !Choose_Dimension_Direction(direction)) return;
    for (;;) {
      // The step opens before any picking, so points stored along the way belong to the same undo
      // step as their dimension.
      Journal_Step(0);
      std::vector<int> points;
      double angles[3] = {0.0, 0.0, 0.0};
      // These fields mean different things for different kinds, so each pass clears them to keep
      // the previous dimension's values out of the next one.
      s.positionPoint = s.secondPoint = 0;
      s.circlePlane = 0;
      s.word13 = 0;
      bool picked = false;
      if (kind <= dk::kLastLinear) {
        // Kinds from kMultiple to kRunning take a chain of any permitted length; the other linear
        // kinds take exactly two points.
        const bool chain = kind >= dk::kMultiple && kind <= dk::kRunning;
        picked = chain ? pickChain(points) : pickPoints(2, points);
        s.pointCount = static_cast<int>(points.size());
        s.direction = s.word13 = direction;
      } else if (kind == dk::kAngular) {
        Prompt_Message(kAngularPrompt);
        picked = pickPoints(3, points);
        s.pointCount = 3;
        s.direction = 0;
      } else if (kind == dk::kRadius) {
        int circle = 0, key = 0;
        Pick_Circle(circle, key, 0.0, 0.0, 0.0);
        picked = circle >= 1 && !cancelled(key);
        // The direction field holds the circle's number here, a plane or line number in the
        // branches below, and an angle code only for linear kinds.
        s.direction = circle;
        s.word13 = kAlongRadius;
        s.circlePlane = 1;
      } else if (kind % 10 == dk::kArea) {
        int plane = 0, mode = 0;
        double x = 0, y = 0, z = 0;
        Pick_Plane(plane, x, y, z, mode);
        picked = plane >= 1 && !cancelled(mode);
        s.direction = plane;
        s.pointCount = 0;
      } else if (kind == dk::kBearing) {
        // Cancelling the format list leaves the command, whereas cancelling the line pick below
        // only breaks the inner loop.
        if (bearingFormat == 0) {
          int answer = 1, status = 0;
          Choose_Option(answer, kBearingFirst, 3, status, kBearingTitle);
          if (cancelled(status) || answer < 1) return;
          bearingFormat = kBearingBase + answer;
        }
        Prompt_Message(kBearingPrompt);
        int line = 0, status = 0;
        Pick_Line(line, status);
        picked = line >= 1 && !cancelled(status);
        s.direction = s.word13 = line;
        // For a bearing this field carries the format code rather than a point number.
        s.secondPoint = bearingFormat;
        s.pointCount = 0;
      }
      if (!picked) break;
      if (kind == dk::kRadius) {
        if (variant == 2) {
          // For a radius, pointCount holds the form of the dimension, not a count; variant 2 skips
          // the options and measures the arc length.
          s.pointCount = kArcLength;
        } else {
          const int code = radiusCode();
          if (code < 0) break;
          s.pointCount = code;
        }
      }
      if (kind == dk::kAngular) {
        // A negative reply is a cancel; 1 replaces the zero direction with the value-only code
        // that the text test below looks for.
        const int yes = Ask_Yes_No(kValueOnlyQuestion, 0);
        if (yes < 0) break;
        if (yes == 1) s.direction = kAngleValueOnly;
      }
      if (kind != dk::kBearing) {
        // Affects only the wording of the prompt: without dimension lines, the position asked for
        // is that of the text alone.
        const bool textOnly =
            kind == dk::kValueOnly || kind % 10 == dk::kArea || s.direction == kAngleValueOnly ||
            (kind == dk::kRadius && s.pointCount >= kRadiusValueOnly && s.pointCount < kArcLength);
        // Multiple dimensions need one more point ahead of the position; an existing point picked
        // here is used under its own number.
        if (kind == dk::kMultiple) {
          int number = 0, status = 0;
          double x = 0, y = 0, z = 0;
          Get_Point(number, x, y, z, status);
          if (status != 1) break;
          if (number < 1) Store_Point(x, y, z, number, -0.01);
          s.secondPoint = number;
          Prompt_Message(kSecondPointStored);
        }
        Prompt_Message(textOnly ? kTextPositionPrompt : kPositionPrompt);
        int number = 0, status = 0;
        double x = 0, y = 0, z = 0;
        // The echo starts from the last measured point; kinds without measured points start from
        // the origin.
        if (!points.empty()) Get_Point_Xyz(points.back(), x, y, z);
        Begin_Dimension_Echo(points.data(), static_cast<int>(points.size()), x, y, z);
        Get_Point(number, x, y, z, status);
        // Ended before the status is tested, so a cancelled position also closes the echo.
        End_Dimension_Echo();
        if (status != 1) break;
        // Runs even when an existing point was picked, unlike the picks above, which store only
        // bare positions.
        Store_Point(x, y, z, number, -0.01);
        s.positionPoint = number;
      }
      if (Store_New_Dimension(points, angles) == 0)
        Prompt_Message(yv::dimension_draw::kDegenerateMessage);
    }
    // Kinds without a direction have nothing to ask again, so the first failed or cancelled pick
    // ends the command.
    if (kind > dk::kLastLinear) return;
  }
}

void chooseDimensionPen() {
  // Choose_Pen works on the shared chosen pen, so the dimension pen is lent to it and the drawing
  // pen put back afterwards. The result must be read by Set_Dimension_Pen before that restore, or
  // the choice is lost.
  const int current = Pen_State.chosenPen;
  Pen_State.chosenPen = Dimension_Pen();
  Choose_Pen();
  Set_Dimension_Style_Word();
  Set_Dimension_Pen(Pen_State.chosenPen);
  Pen_State.chosenPen = current;
  Restore_Attributes();
  Update_Status_Line();
}

}  // namespace

bool Dimension_Command_Built(int item) {
  // The same items as the cases of Dimension_Command; a new command has to be added in both
  // places.
  return item == kPlace || item == kDelete || item == kPen || item == kChange || item == kAdjust ||
         item == kDefaults || item == kEditPoints || item == kEditPointsToo;
}

void Dimension_Command(int& item, int& mode) {
  int code = 0;
  Begin_Command(code);
  Reset_Transforms();
  switch (item) {
    case kPlace: {
      int refused = 0;
      // Only placing is checked here.
      Check_Layer_Edit_Allowed(0, refused);
      if (refused != 0) return;
      placeDimensions();
      break;
    }
    case kDelete: Delete_Dimensions_By_Picking(mode); break;
    case kPen: chooseDimensionPen(); break;
    case kChange: Change_Dimensions(mode); break;
    case kDefaults: Dimension_Defaults_Dialog(); break;
    case kAdjust: Adjust_Dimension_Control_Points(); break;
    case kEditPoints:
    case kEditPointsToo: Edit_Dimension_Points(); break;
    default: Show_Command_Not_Available("Dimension", item); return;
  }
  End_Entity_Command();
}

int Store_New_Dimension(const std::vector<int>& points, const double* angles) {
  int failed = 0, n = 0;
  New_Dimension_Numbers(1, failed, n);
  if (failed != 0) return 0;
  Load_Dimension(n);
  Dimension_Record& r = Current.dimension.rec;
  // Words left in the shared current record would otherwise end up in the new dimension, so it is
  // cleared before anything is filled in.
  r.zero(0, dim::kWords);
  Fill_Dimension_Record(n, points.data(), static_cast<int>(points.size()));
  // A double takes two words, hence the step of 2 * i here and for the extents.
  for (int i = 0; i < 3; ++i) Current.dimension.rec.setDbl(dim::kAngles + 2 * i, angles[i]);
  // Three low and high pairs begin as wide as can be, -1e14 to 1e14.
  for (int i = 0; i < 6; ++i)
    Current.dimension.rec.setDbl(dim::kExtents + 2 * i, i % 2 == 0 ? -1e14 : 1e14);
  int style = 0, layer = 0;
  Current_Attribute_Word(style, layer);
  Current.dimension.rec.w[dim::kLayer] = layer;
  // Generation is given only the number, so the record has to be stored first.
  Put_Dimension(n);
  int status = 0;
  const bool bearing = Dimension_Settings.kind == dk::kBearing;
  if (bearing) Regenerate_Dimension_Stored(n);
  Generate_Dimension(n, 0, status);
  // The record is already stored by now, so a dimension that cannot be drawn must be deleted again
  // before 0 is returned.
  if (status == yv::dimension_draw::kDegenerate) {
    Dimension_Operation(n, yv::entity_mode::kDeleteLast);
    return 0;
  }
  // Loaded again so that the journalled put writes the stored record as generation left it.
  Load_Dimension(n);
  Put_Dimension_J(n, 0);
  Redraw_Dimension(n, 0);
  return n;
}
