// The hatch of the planes a program makes next, the symbol hatch and the
// current point.
#include <cmath>

#include "base/engine_reset.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "display/hatch_state.h"
#include "kirn/kirn_setting_builtins.h"
#include "symbols/text_settings.h"

namespace {

// The angle of a hatch code is turned into degrees with this value of pi.
constexpr double kPi = 3.1415927;
constexpr int kSolidFillSymbol = 1;
constexpr int kSymbolHatchBase = 1000;
constexpr int kClassesPerGroup = 8;
constexpr double kReferenceTolerance = -0.01;

struct Class_Limit {
  double upTo;
  int value;
};
constexpr Class_Limit kCrossingClasses[] = {{37.5, 40}, {52.5, 80}, {75.0, 120}, {360.0, 160}};
constexpr Class_Limit kAngleClasses[] = {{30.0, 1},  {45.0, 2},  {60.0, 3},  {90.0, 4},
                                         {120.0, 5}, {135.0, 6}, {150.0, 7}, {180.0, 8}};

// The class of the first limit at or above the angle; none beyond the last.
int classOf(const Class_Limit* limits, int count, double degrees, int none) {
  for (int i = 0; i < count; ++i)
    if (degrees <= limits[i].upTo) return limits[i].value;
  return none;
}

// The angle class of the last call: an angle beyond 180 degrees keeps it.
int g_angleClass = 1;
YV_ENGINE_RESET_HOOK([] { g_angleClass = 1; });

// The settings new planes take, decoded as the hatch being drawn.
void setHatch(int code, int symbolCode, int referencePoint, int angleWord) {
  Hatch_State_Common_Record& h = Hatch_State_Common;
  h.currentHatchCode = code;
  h.currentReferencePoint = referencePoint;
  h.currentAngleWord = angleWord;
  Set_Fill_Kind_Setting(symbolCode);
  Decode_Hatch_Code(code, symbolCode, referencePoint, angleWord);
}

}  // namespace

namespace yv::kirn {
int crossingClass(double degrees) { return classOf(kCrossingClasses, 4, std::fabs(degrees), 0); }
}  // namespace yv::kirn

void Kirn_Set_Hatch(int& code, int& angleFlag, double& angle) {
  const double degrees = angle * 180.0 / kPi;
  const int crossing = angleFlag == 1 ? yv::kirn::crossingClass(degrees) : 0;
  // A code's own angle class draws it: an angle word of an earlier call
  // would turn it.
  if (code < 0)
    setHatch(0, 0, 0, 0);
  else if (code == 0)
    setHatch(0, kSolidFillSymbol, 0, 0);
  else
    setHatch(code + crossing, 0, 0, 0);
}

void Kirn_Set_Hatch_By_Angle(int& group, double& x, double& y, double& z, double& angle,
                             int& crossingFlag, double& crossingAngle) {
  const double degrees = std::fabs(angle);
  g_angleClass = classOf(kAngleClasses, 8, degrees, g_angleClass);
  int code = g_angleClass + kClassesPerGroup * (group - 1);
  if (crossingFlag == 1) code += yv::kirn::crossingClass(crossingAngle);
  const int angleWord = static_cast<int>(std::lround(degrees * 10.0));
  double px = x, py = y;
  int reference = 0;
  Store_Point(px, py, z, reference, kReferenceTolerance);
  setHatch(code, 0, reference, angleWord);
}

void Kirn_Symbol_As_Hatch(int& n, int& done) {
  Draw_Symbol_Entity(n, 0);
  done = 0;
  if (Text_Settings.horizontal != 1) return;
  Set_Fill_Kind_Setting(n + kSymbolHatchBase);
  done = 1;
}

void Kirn_Set_Current_Point(double& x, double& y) {
  Current.pointX = x;
  Current.pointY = y;
}
