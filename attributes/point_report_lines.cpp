// The lines the position enquiries share: a coordinate line, the distance
// block between two positions and the angle lines in degrees and in
// degrees, minutes and seconds.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "attributes/point_enquiries.h"
#include "attributes/report_lines.h"
#include "geometry/local_axes.h"
#include "geometry/plane_geometry.h"
#include "geometry/space_vectors.h"
#include "geometry/view_projection.h"

namespace {

namespace report = yv::report;

constexpr int kGlobalHeading = 2778, kLocalHeading = 2788;
constexpr int kFirstPoint = 2783, kSecondPoint = 2784, kDifferences = 1812;
constexpr int kDistance = 2785, kHorizontal = 2786;
constexpr int kDirection3D = 2816, kDegrees = 2817, kSexagesimal = 2818, kBearing = 2819;
constexpr int kAngle = 2820, kSweep3D = 2821;
constexpr int kWide = 50, kLocalWidth = 40, kUnitWidth = 15, kBearingWidth = 20;
constexpr double kRadiansPerDegree = 0.017453292519943;
// Half a tenth of a second: the seconds' tenths come out rounded, not cut.
constexpr double kHalfTenthSecond = 1.3986013986013986e-05;
constexpr double kSmallComponent = 1e-6;

constexpr const char* kPositionLayout = "(a,2x,3(a,f17.4))";
constexpr const char* kDifferenceLayout = "(1x,a,3(a,f17.4))";
constexpr const char* kLengthLayout = "(1x,a,' = ',f14.3)";
constexpr const char* kDegreesLayout = "(1x,a,' = ',f9.3,1x,a)";
constexpr const char* kSexagesimalLayout = "(a,1x,a,1x,i4,2(':',i2.2),'.',i1.1,';')";

// Built once and kept for the whole run, so callers may hold the reference.
const std::string& tab() {
  static const std::string t(1, report::kTab);
  return t;
}

struct Sexagesimal {
  int degrees = 0, minutes = 0, seconds = 0, tenths = 0;
};

// The unsigned degrees, minutes, seconds and tenths of v degrees.
Sexagesimal sexagesimal(double v) {
  // The half unit is added away from zero before the value is split, so a carry runs through all
  // the parts: 29.99999 becomes 30:00:00.0 and not 29:59:59.9. Taking the magnitude drops the
  // sign, so -0.5 and 0.5 give the same parts.
  const double rounded = std::abs(v + std::copysign(kHalfTenthSecond, v));
  Sexagesimal s;
  // Each cast cuts off the fraction, which the next step multiplies up. For 10.5125 this gives 10
  // degrees, 30 minutes, 45 seconds and 0 tenths.
  s.degrees = static_cast<int>(rounded);
  const double minutes = (rounded - s.degrees) * 60.0;
  s.minutes = static_cast<int>(minutes);
  double seconds = (minutes - s.minutes) * 60.0;
  if (seconds < 0.0) seconds = 0.0;
  s.seconds = static_cast<int>(seconds);
  // The fraction is below one, so this is a single digit from 0 to 9, as the i1.1 field needs.
  s.tenths = static_cast<int>((seconds - s.seconds) * 10.0);
  return s;
}

// The degrees-minutes-seconds line: its label, a second text, the angle.
void putSexagesimal(const std::string& second, double degrees) {
  const Sexagesimal s = sexagesimal(degrees);
  report::put(kSexagesimalLayout,
              {report::label(kSexagesimal), second, s.degrees, s.minutes, s.seconds, s.tenths});
}

void putDegrees(int label, int width, double degrees) {
  report::put(kDegreesLayout,
              {report::label(label, width), degrees, report::label(kDegrees, kUnitWidth)});
}

}  // namespace

void Coordinate_Line(std::string_view label, int labelLength, double x, double y, double z) {
  // The largest magnitude sets the decimals for all three values, so they stay alike across the
  // line: 12.5, 3 and 0 all get four. The limits belong to the finer layout, so exactly 1000 still
  // has four decimals and exactly 10 has six.
  const double largest = std::max({std::abs(x), std::abs(y), std::abs(z)});
  // Fewer decimals as the values grow, so that every digit still fits.
  const char* layout = largest > 1000.0 ? "(1x,a,3f20.3)"
                       : largest > 10.0 ? "(1x,a,3f20.4)"
                                        : "(1x,a,3f20.6)";
  // A negative length counts as 0 and one beyond the label is cut to the label's size, so substr
  // stays within the text.
  const std::size_t length = static_cast<std::size_t>(std::max(0, labelLength));
  report::write(layout, {label.substr(0, std::min(length, label.size())), x, y, z});
}

// Which of the angles is printed depends on the mode and on 3D. Angle a appears only for an angle
// pair in 3D, where it gets its own two lines ahead of b. In the other cases only b is used.
void Angle_Lines(double a, double b, int mode) {
  const double angleA = a / kRadiansPerDegree, angleB = b / kRadiansPerDegree;
  const bool bearing = mode == 1;
  double v = angleB;
  if (bearing) {
    // Measured clockwise from the y axis.
    v = 90.0 - angleB;
    // An angle of 30 degrees gives 60, and 135 gives -45, which becomes 315. One full turn is
    // enough for any b up to 450 degrees.
    if (v < 0.0) v += 360.0;
  }
  if (Is_3D_Active() != 0) {
    if (!bearing) {
      putDegrees(kAngle, kWide, angleA);
      putSexagesimal(" ", angleA);
    }
    putDegrees(bearing ? kDirection3D : kSweep3D, report::kLabelWidth, angleB);
    putSexagesimal(" ", v);
    return;
  }
  putDegrees(kAngle, kWide, angleB);
  putSexagesimal(bearing ? report::label(kBearing, kBearingWidth) : std::string(" "), v);
}

void Distance_Report(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) {
  const double d = Distance_3D(x1, y1, z1, x2, y2, z2);
  // Differences use the stored coordinates, not the values from report::shown that the position
  // lines print.
  const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  const bool local = Local_Axes_On() != 0;
  if (local) report::put("(a)", {report::label(kGlobalHeading)});
  const std::string& t = tab();
  report::put(kPositionLayout, {report::label(kFirstPoint), t, report::shown(x1, 0), t,
                                report::shown(y1, 1), t, report::shown(z1, 2)});
  report::put(kPositionLayout, {report::label(kSecondPoint), t, report::shown(x2, 0), t,
                                report::shown(y2, 1), t, report::shown(z2, 2)});
  report::put(kDifferenceLayout, {report::label(kDifferences), t, dx, t, dy, t, dz});
  report::put(kLengthLayout, {report::label(kDistance), d});
  // Only a slanted segment has a plan length apart from its length.
  if (std::abs(dz) > kSmallComponent && std::abs(dx) > kSmallComponent &&
      std::abs(dy) > kSmallComponent)
    report::put(kLengthLayout, {report::label(kHorizontal, kWide), std::hypot(dx, dy)});
  // World_To_Local changes its arguments, and x1 to z2 refer to the caller's own variables, so the
  // conversion works on copies. Without local axes the copies keep the stored values and serve the
  // bearing below.
  double px1 = x1, py1 = y1, pz1 = z1, px2 = x2, py2 = y2, pz2 = z2;
  if (local) {
    World_To_Local(px1, py1, pz1);
    World_To_Local(px2, py2, pz2);
    report::put("(a)", {report::label(kLocalHeading, kLocalWidth)});
    // Only x and y are passed, filling two of the layout's three groups; the local block is a plan
    // view without z.
    report::put(kPositionLayout, {report::label(kFirstPoint), t, px1, t, py1});
    report::put(kPositionLayout, {report::label(kSecondPoint), t, px2, t, py2});
    const double ldx = px2 - px1, ldy = py2 - py1;
    report::put(kDifferenceLayout, {report::label(kDifferences), t, ldx, t, ldy});
  }
  double length = 0.0, direction = 0.0;
  // The direction is measured in local axes when they are on, otherwise in the stored ones. The
  // plan length is printed only in the local case.
  Length_And_Angle_2D(px1, py1, px2, py2, length, direction);
  if (local) report::put(kLengthLayout, {report::label(kDistance), length});
  // Mode 1 reads only the second angle, so the first is just a filler.
  Angle_Lines(direction, direction, 1);
}
