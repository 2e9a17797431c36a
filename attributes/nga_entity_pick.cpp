// The pick of one entity of a kind for the attach command, through the
// kind's own pick.
#include "attributes/attribute_display.h"
#include "console/prompt_line.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"

namespace {

constexpr int kPointPrompt = 436, kLinePrompt = 419;
constexpr int kEverySymbol = 7;  // the symbol filter of every kind of symbol and text
constexpr int kSearchMode = 1;   // the symbol search asks among several candidates
constexpr int kPicked = 1, kCancelled = 4;

int pickPoint(int& number) {
  Prompt_Message(kPointPrompt);
  double x = 0, y = 0, z = 0;
  int status = 0;
  Pick_Point(number, x, y, z, status);
  // The middle button picks a point as the left one does.
  return status == yv::pick_loop::kMiddleButton ? kPicked : status;
}

int pickLine(int& number) {
  Prompt_Message(kLinePrompt);
  int status = 0;
  Pick_Line(number, status);
  return status;
}

int pickCurve(int& number) {
  int status = 0;
  Pick_Curve_Echo(number, status);
  return status;
}

int pickCircle(int& number) {
  number = 0;  // no circle left out
  int key = 0;
  Pick_Circle(number, key, 0, 0, 0);
  return key;
}

int pickSymbol(int& number) {
  double x = 0, y = 0, z = 0;
  int status = kSearchMode, confirmed = 0;
  Pick_Symbol(number, x, y, z, status, confirmed, kEverySymbol);
  return status;
}

int pickPlane(int& number) {
  number = 0;
  double x = 0, y = 0, z = 0;
  int mode = 0;
  Pick_Plane(number, x, y, z, mode);
  return mode;
}

int pickDimension(int& number) {
  number = 0;
  double x = 0, y = 0, z = 0;
  int mode = 0;
  Pick_Dimension(number, x, y, z, mode);
  return mode;
}

using Kind_Pick = int (*)(int& number);
// By entity class, from 1.
constexpr Kind_Pick kPicks[] = {pickPoint,  pickLine,  pickCurve,    pickCircle,
                                pickSymbol, pickPlane, pickDimension};

}  // namespace

void Pick_NGA_Entity(int kind, int& number, int& status) {
  number = 0;
  if (kind < yv::kPointClass || kind > yv::kDimensionClass) {
    status = kCancelled;
    return;
  }
  status = kPicks[kind - 1](number);
  // A pick that found nothing ends the picks as a cancel does.
  if (status <= kPicked && number <= 0) status = kCancelled;
  if (status > kPicked) number = 0;
}
