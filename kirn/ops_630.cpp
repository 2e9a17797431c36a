// Opcodes 630-639: the program menu bar's state, the link flag, the
// picker's prompt, the area print to a PDF and its kept status, a point
// against a plane's outline, a line cut with a plane, and plane passes.
#include <cmath>
#include <string>

#include "console/point_prompts.h"
#include "display/plane_measurement.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/view_transforms.h"
#include "files/pdf_area_print.h"
#include "geometry/plane_outline.h"
#include "gui/run_time_menus.h"
#include "kirn/cells.h"
#include "kirn/kirn_selection_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "links/hot_link_state.h"
#include "solids/plane_outline_cleaning.h"
#include "solids/whole_drawing_planes.h"

using namespace yv::kirn;

namespace {

constexpr double kFlatNormal = 1e-6;
// The chord rule of the outline read: a single-precision 2.8, as the
// outline has always been read for this test.
constexpr double kOutlineChord = static_cast<double>(2.8f);

void enableBar() {
  int flag = popInt();
  kirnEnableMainMenu(flag);
}

void linkFlag() { putInt(getInt(Kirn_Machine.sp), Hot_Link_State.linkBeingFollowed); }

// 633: the PDF of the area; the status also kept for 634.
void areaToPdf() {
  double reals[6];
  for (int i = 5; i >= 0; --i) reals[i] = popReal();
  const int value = popInt();
  const std::string name = poolText(getInt(Kirn_Machine.sp));
  int status = 0;
  Print_Area_To_Pdf(name.c_str(), static_cast<int>(name.size()), status, value, reals);
  Pdf_Area_Print.lastStatus = status;
  putInt(Kirn_Machine.sp, status);
}

void keptPdfStatus() {
  moveSp(-2);
  putInt(Kirn_Machine.sp, Pdf_Area_Print.lastStatus);
}

// 635: (x, y) lifted onto plane n, taken into its frame and tested against
// its outline: 1 inside, 0 outside, -i on edge i.
void pointOnPlane() {
  int plane = popInt();
  const long long at = Kirn_Machine.sp - 2;
  double x = getReal(at), y = getReal(at + 1), z = 0.0;
  double fx = 0, fy = 0, fz = 0, cx = 0, cy = 0, cz = 0, a = 0, b = 0, c = 0, d = 0;
  int curveFlag = 0, status = 0;
  Get_Plane_Outline(plane, fx, fy, fz, cx, cy, cz, a, b, c, d, curveFlag, status);
  z = std::abs(c) >= kFlatNormal ? -(a * x + b * y + d) / c : 0.0;
  moveSp(-2);
  Set_Plane_Transform(plane, status);
  int rows = 0;
  Read_Plane_Points(plane, yv::plane_outline::kWhole, rows, kOutlineChord, status);
  Apply_Transform_3(x, y, z);
  int result = 0;
  Point_In_Polygon(&Plane_Points_Common.xyz[3], rows, x, y, result);
  putInt(Kirn_Machine.sp, result);
}

// 636: the crossings' count in x1's place and their point list into a.
void lineThroughPlane() {
  const int list = popInt();
  int plane = popInt();
  const long long at = Kirn_Machine.sp - 5;
  double c[6];
  for (int i = 0; i < 6; ++i) c[i] = getReal(at + i);
  moveSp(-5);
  int count = 0, points = 0;
  Kirn_Line_Plane_Cut(c[0], c[1], c[2], c[3], c[4], c[5], plane, count, points);
  putInt(list, points);
  putInt(Kirn_Machine.sp, count);
}

void planePassD() {
  int result = 0;
  Plane_Pass_D(result);
  putInt(getInt(Kirn_Machine.sp), result);
}

}  // namespace

void Kirn_Ops_630() {
  switch (Kirn_Machine.opcode) {
    case 630: enableBar(); break;
    case 631: linkFlag(); break;
    case 632: Set_Pick_Prompt(popInt()); break;
    case 633: areaToPdf(); break;
    case 634: keptPdfStatus(); break;
    case 635: pointOnPlane(); break;
    case 636: lineThroughPlane(); break;
    case 637: Plane_Pass_C(); break;
    case 638: planePassD(); break;
    case 639: Plane_Pass_E(); break;
    default: break;
  }
}
