// The keyframe editor's motion choices on a symbol: a drawing shown along a
// line (choice 4), a marked point kept on a curve (5), attached to another
// symbol (7) and the linkage members (8 to 12). Each choice picks what its
// kind needs and writes the symbol's motion record; a cancel at any pick
// leaves without writing.
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/nearest_symbol.h"
#include "gui/option_dialog.h"
#include "solids/motion_records.h"

namespace {

constexpr int kEnded = 2;  // key statuses above it cancel
constexpr int kPickLine = 419, kPickSymbol = 3616, kCurveNumber = 3632, kGivePoint = 3614,
              kPickCurve = 3615, kPickFollowed = 3647, kSecondPoint = 3648, kLinkPoint = 3649,
              kFollowOptions = 3650, kPivotPoint = 3654;
constexpr int kKeepAngles = 4083, kKeepPosition = 4084;

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

Vec3 insertionOf(int symbol) {
  Vec3 v;
  Get_Symbol_Position(symbol, v.x, v.y, v.z);
  return v;
}

// Succeeds only with a key status up to kEnded and a symbol number above 0; ending the pick
// without a symbol counts as a cancel.
bool pickSymbol(int message, int& symbol) {
  Prompt_Message(message);
  int status = 0, confirmed = 0;
  double x = 0, y = 0, z = 0;
  symbol = 0;
  Pick_Symbol(symbol, x, y, z, status, confirmed, yv::nearest_symbol::kAll);
  return status <= kEnded && symbol > 0;
}

bool givePoint(int message, Vec3& p) {
  Prompt_Message(message);
  int number = 0, status = 0;
  Get_Point(number, p.x, p.y, p.z, status);
  return status <= kEnded;
}

// Judged by the line number alone: it starts at 0, so a pick that leaves it untouched counts as a
// cancel.
bool pickLine(int& line) {
  Prompt_Message(kPickLine);
  int status = 0;
  line = 0;
  Pick_Line(line, status);
  return line > 0;
}

bool pickCurve(int& curve) {
  Prompt_Message(kPickCurve);
  double x = 0, y = 0, z = 0;
  int mode = 0;
  curve = 0;
  Pick_Curve(curve, x, y, z, mode);
  return mode <= kEnded && curve > 0;
}

// The two follow switches; code -(1 for the first + 10 for the second).
bool followSwitches(int& code) {
  constexpr int kCheck = 1;
  const int kinds[2] = {kCheck, kCheck};
  const int labels[2] = {kKeepAngles, kKeepPosition};
  double values[2] = {0.0, 0.0};
  std::string texts[2];
  const double ranges[4] = {};
  int result = 0;
  Option_Dialog(kFollowOptions, 2, kinds, labels, values, texts, 1, ranges, result);
  if (result == yv::option_dialog::kCancelled) return false;
  // Both switches on give -11, the first alone -1, the second alone -10 and neither 0.
  code = -((values[0] != 0.0 ? 1 : 0) + (values[1] != 0.0 ? 10 : 0));
  return true;
}

// Stores p relative to from: p (5, 2, 0) and from (3, 2, 0) give (2, 0, 0).
void offset(const Vec3& p, const Vec3& from, double* t) {
  t[0] = p.x - from.x;
  t[1] = p.y - from.y;
  t[2] = p.z - from.z;
}
void point(const Vec3& p, double* t) {
  t[0] = p.x;
  t[1] = p.y;
  t[2] = p.z;
}

// Nothing is written until the line, the shown symbol and the curve number have all been given;
// the number starts at 1 and is asked for within 1 to 99999.
void drawingAlongLine(int symbol) {
  int line = 0, shown = 0, curve = 1, status = 0;
  if (!pickLine(line) || !pickSymbol(kPickSymbol, shown)) return;
  Ask_Int(kCurveNumber, 1, curve, 1, 99999, status);
  if (status > kEnded) return;
  Write_Motion_Record(1, symbol, line, shown, curve, nullptr, nullptr);
}

void pointOnCurve(int symbol) {
  Vec3 p;
  int curve = 0;
  if (!givePoint(kGivePoint, p)) return;
  double t1[3] = {};
  // The marked point is kept relative to the symbol's insertion point, not as a drawing
  // coordinate.
  offset(p, insertionOf(symbol), t1);
  if (!pickCurve(curve)) return;
  const double t2[3] = {};
  Write_Motion_Record(2, symbol, 0, 0, curve, t1, t2);
}

// Choices 7 to 12: kinds 6 to 11 after the followed symbol F.
void followedKind(int choice, int symbol) {
  // This call comes before the picks, so it has run even when one of them is cancelled; choices 4
  // and 5 make no such call.
  Clear_Motion_Record(symbol);
  int follow = 0;
  if (!pickSymbol(kPickFollowed, follow)) return;
  const Vec3 s = insertionOf(symbol);
  double t1[3] = {}, t2[3] = {};
  // Shared by two choices: choice 7 puts its switches here as zero or a negative value, choice 9 a
  // line number above zero. The others leave it 0.
  int code = 0;
  Vec3 p, q;
  switch (choice) {
    case 7:
      if (!followSwitches(code)) return;
      break;
    // The link point's offset goes into t2 for choices 8 and 9, and t1 stays zero.
    case 8:
      if (!givePoint(kLinkPoint, p)) return;
      offset(p, s, t2);
      break;
    case 9:
      if (!givePoint(kLinkPoint, p)) return;
      offset(p, s, t2);
      if (!pickLine(code)) return;
      break;
    // The two points are stored differently: the first relative to the symbol, the second in
    // drawing coordinates.
    case 10:
      if (!givePoint(kLinkPoint, p) || !givePoint(kSecondPoint, q)) return;
      offset(p, s, t1);
      point(q, t2);
      break;
    // One pivot is stored both ways. With the symbol at (10, 0, 0) and the pivot at (12, 3, 0), t1
    // is (2, 3, 0) and t2 is (12, 3, 0).
    case 11:
      if (!givePoint(kPivotPoint, p)) return;
      offset(p, s, t1);
      point(p, t2);
      break;
    // Like choice 11, but the offset is measured from the followed symbol's insertion point
    // instead of the moving symbol's.
    default:  // 12
      if (!givePoint(kPivotPoint, p)) return;
      offset(p, insertionOf(follow), t1);
      point(p, t2);
      break;
  }
  Write_Motion_Record(choice - 1, symbol, code, follow, 0, t1, t2);
}

}  // namespace

// A symbol number of 0 or below and choices outside 4, 5 and 7 to 12 do nothing. followedKind
// relies on this range, since its default branch takes whatever is not 7 to 11.
void Edit_Motion_Choice(int choice, int symbol) {
  if (symbol <= 0) return;
  if (choice == 4)
    drawingAlongLine(symbol);
  else if (choice == 5)
    pointOnCurve(symbol);
  else if (choice >= 7 && choice <= 12)
    followedKind(choice, symbol);
}
