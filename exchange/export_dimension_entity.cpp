// DIMENSION entities from the definition points of the current dimension:
// linear chains (one entity per measured piece, each naming the next block
// of the ring), three-point angles, radii and diameters.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/tracing.h"
#include "exchange/export_dimension_writers.h"
#include "exchange/export_setup.h"
#include "exchange/export_writer_support.h"

namespace {

using yv::writers::toOcs;
using Vec = std::array<double, 3>;

// Turns the stored definition points into DIMENSION entities. wdwg_dimension derives the OCS,
// counts the usable points, finds the direction of the dimension line and hands over to linear,
// angular or radial; these build their own groups and pass them to writeDimension, which adds the
// common ones and takes a block name from the ring. Layer, colour, kind and style name come from
// Dimension_Writer_State, so wdwg_dim_style and the blocks must come first. Points and ring
// counters are cleared on leaving, whether or not an entity was written.
constexpr double kPi = std::numbers::pi;
constexpr double kSmall = 1e-10;
constexpr int kLinearCode = 231, kAngularCode = 232, kRadialCode = 233;
constexpr int kOwnBlock = 32;  // the block belongs to this dimension alone
constexpr int kHorizontal = 3010000, kVerticalAngle = 3019000, kVertical = 3000000;
constexpr int kAligned = 3001200, kLastParallel = 1500000, kLastPerpendicular = 3009999;
constexpr int kDiameterType = 3, kRadiusType = 4, kAngularType = 5;
constexpr int kBaseline = 3, kRunning = 5, kExternal = 6, kAngular = 7, kRadius = 8;

Vec at(std::size_t i) {
  const auto& p = Dimension_Points.point[i].xyz;
  return {p[0], p[1], p[2]};
}

// A direction from -pi/2 to 3pi/2.
double direction(double dx, double dy) {
  // atan2 gives -pi to pi, and only results below -pi/2 move up a turn: (-1, -1) gives -135
  // degrees and becomes 225, while (1, -1) stays at -45.
  double a = std::atan2(dy, dx);
  if (a < -kPi / 2) a += 2 * kPi;
  return a;
}

double along(const Vec& p, const Vec& origin, double b) {
  return (p[0] - origin[0]) * std::cos(b) + (p[1] - origin[1]) * std::sin(b);
}

void addPoint(std::vector<adGroup>& g, int code, Vec p) {
  g.push_back(adGroup{code, "", p[0], 0});
  g.push_back(adGroup{code + 10, "", p[1], 0});
  g.push_back(adGroup{code + 20, "", p[2], 0});
}
void addReal(std::vector<adGroup>& g, int code, double v) { g.push_back(adGroup{code, "", v, 0}); }
void addInt(std::vector<adGroup>& g, int code, int v) {
  g.push_back(adGroup{code, "", static_cast<double>(v), v});
}

// The next block of the ring; empty when every block begun is named.
std::string nextBlock() {
  Dimension_Writer_State_Record& d = Dimension_Writer_State;
  if (d.ringUsed >= d.ringBegun) return {};
  return d.ringName[d.ringUsed++ % kDimensionBlockRing];
}

// One DIMENSION with the common groups.
void writeDimension(int type, std::vector<adGroup> own, const Writer_Ocs& ocs, int slot, int code) {
  const Dimension_Writer_State_Record& d = Dimension_Writer_State;
  const std::string block = nextBlock();
  // A DIMENSION without a picture block cannot be read: every piece of a
  // dimension drawn into one block is named by that block's entity alone.
  if (block.empty()) {
    ctracePrintf("dimension piece without a block of its own: not written\n");
    return;
  }
  std::vector<adGroup> g = {adGroup{2, block, 0, 0}};
  addInt(g, 70, type | kOwnBlock);
  g.insert(g.end(), own.begin(), own.end());
  if (d.textCorrection != 0) addReal(g, 53, d.textCorrection * 180.0 / kPi);
  g.push_back(adGroup{3, d.styleName.empty() ? "Standard" : d.styleName, 0, 0});
  wdwg_entity_header(AD_ENT_DIMENSION, d.layer, d.colour, 0, slot);
  Dwg_Work_Buffers.record.groups = g;
  yv::writers::putExtrusion(ocs);
  yv::writers::append(slot, code);
}

// The text point is the one group of a DIMENSION given in its OCS.
Vec textPoint(Vec p, const Writer_Ocs& ocs) {
  double q[3] = {p[0], p[1], p[2]};
  toOcs(ocs, q);
  return {q[0], q[1], q[2]};
}

void linear(int type, std::size_t count, bool aligned, double b, const Writer_Ocs& ocs, int slot) {
  const Dimension_Writer_State_Record& d = Dimension_Writer_State;
  auto& pts = Dimension_Points.point;
  const Vec origin = at(0);
  if (d.kind == kBaseline || d.kind == kRunning || d.kind == kExternal) {
    // Bubble sort of points 2 on by their place along the direction.
    for (std::size_t n = count; n > 3; --n)
      for (std::size_t i = 2; i + 1 < n; ++i)
        if (along(at(i), origin, b) > along(at(i + 1), origin, b)) std::swap(pts[i], pts[i + 1]);
    // After the sort the end nearer to point 0 must come first, as pieces are counted from point
    // 2: places -30, -20, -5 are turned round to -5, -20, -30.
    if (std::fabs(along(at(count - 1), origin, b)) < std::fabs(along(at(2), origin, b)))
      std::reverse(pts.begin() + 2, pts.begin() + static_cast<std::ptrdiff_t>(count));
  }
  const double nx = -std::sin(b), ny = std::cos(b);
  const Vec second = at(1);
  // Baseline lines are spread evenly from point 0 to the level of point 1. Six points make three
  // pieces and two gaps, hence count - 4: with point 1 at 20 across the direction, the shifts are
  // 0, 10 and 20. Four points make one piece, which needs no step and would divide by zero.
  const double step =
      count > 4 ? ((second[0] - origin[0]) * nx + (second[1] - origin[1]) * ny) / (count - 4) : 0;
  // A baseline or running dimension is written as rotated, type 0, even when aligned, so its
  // direction has to go into group 50 and its measure is the projection.
  const bool chainType = aligned && (d.kind == kBaseline || d.kind == kRunning);
  const double rotation = ocs.rotation + (aligned && !chainType ? 0 : b);
  for (std::size_t i = 3, piece = 0; i < count; ++i, ++piece) {
    const Vec from = d.kind == kBaseline ? at(2) : at(i - 1), to = at(i);
    const double shift = d.kind == kBaseline ? step * static_cast<double>(piece) : 0;
    const Vec line = {origin[0] + shift * nx, origin[1] + shift * ny, origin[2]};
    const double t0 = along(from, line, b), t1 = along(to, line, b);
    const double mid = (t0 + t1) / 2;
    const Vec text = {line[0] + mid * std::cos(b), line[1] + mid * std::sin(b), line[2]};
    // An aligned piece measures the true distance, the others their share along b: from (0, 0) to
    // (3, 4) gives 5 aligned and 3 at b = 0, before linearFactor.
    const double measured = (aligned && !chainType ? std::hypot(to[0] - from[0], to[1] - from[1])
                                                   : std::fabs(t1 - t0)) *
                            d.linearFactor;
    std::vector<adGroup> g;
    addPoint(g, 10, line);
    addPoint(g, 11, textPoint(text, ocs));
    addReal(g, 42, measured);
    addPoint(g, 13, from);
    addPoint(g, 14, to);
    addReal(g, 50, rotation * 180.0 / kPi);
    writeDimension(chainType ? 0 : type, g, ocs, slot, kLinearCode);
  }
}

void angular(const Writer_Ocs& ocs, int slot) {
  const auto& pts = Dimension_Points.point;
  const Vec vertex = at(3), arm1 = at(2), arm2 = at(4);
  Vec text = pts[1].code > 0 ? at(1) : at(0);
  text[2] = 0;
  // The sweep runs counterclockwise from arm1 to arm2: arms at 170 and -170 degrees differ by
  // -340, and the turn added below makes that 20.
  double a = std::atan2(arm2[1] - vertex[1], arm2[0] - vertex[0]) -
             std::atan2(arm1[1] - vertex[1], arm1[0] - vertex[0]);
  while (a < 0) a += 2 * kPi;
  std::vector<adGroup> g;
  addPoint(g, 10, at(0));
  addPoint(g, 11, textPoint(text, ocs));
  addReal(g, 42, a);
  addPoint(g, 13, arm1);
  addPoint(g, 14, arm2);
  addPoint(g, 15, vertex);
  writeDimension(kAngularType, g, ocs, slot, kAngularCode);
}

void radial(int type, const Writer_Ocs& ocs, int slot) {
  const Vec centre = at(2), start = at(3), position = at(0);
  const double r = std::hypot(start[0] - centre[0], start[1] - centre[1]);
  const double c = std::atan2(position[1] - centre[1], position[0] - centre[0]);
  const Vec on = {centre[0] + r * std::cos(c), centre[1] + r * std::sin(c), centre[2]};
  const Vec opposite = {centre[0] - r * std::cos(c), centre[1] - r * std::sin(c), centre[2]};
  Vec text = position;
  text[2] = 0;
  std::vector<adGroup> g;
  addPoint(g, 10, type == kDiameterType ? opposite : centre);
  addPoint(g, 11, textPoint(text, ocs));
  addReal(g, 42, (type == kDiameterType ? 2 * r : r) * Dimension_Writer_State.linearFactor);
  addPoint(g, 15, on);
  // Positive only with the position outside the circle: radius 10 and a position 14 from the
  // centre give a leader of 4; inside, no group 40 is written.
  const double leader = std::hypot(position[0] - centre[0], position[1] - centre[1]) - r;
  if (leader > kSmall) addReal(g, 40, leader);
  writeDimension(type == kDiameterType ? kDiameterType : kRadiusType, g, ocs, slot, kRadialCode);
}

// The direction of the dimension line from its kind code.
double dimensionDirection(int& kindCode, int& type, std::size_t count, const double (&p)[3],
                          const double (&q)[3]) {
  // The named codes must be tested before the range at the end: 3000000 and 3001200 both lie
  // between kLastParallel and kLastPerpendicular and would get a quarter turn there.
  if (kindCode == kHorizontal || kindCode == 0) return 0;
  if (kindCode == kVerticalAngle || kindCode == kVertical) return kPi / 2;
  if (kindCode == kAligned) {
    const Vec a = at(2), b = at(3);
    const double dir = direction(b[0] - a[0], b[1] - a[1]);
    if (count > 4) {
      // The angle is coded in hundredths of a degree above kHorizontal, the form decoded further
      // down: 30 degrees becomes 3013000. kindCode and type are references to the caller's
      // variables, so the new type reaches the entities of the chain.
      kindCode = kHorizontal + static_cast<int>(std::lround(dir * 180.0 / kPi * 100));
      type = 0;
    }
    return dir;
  }
  if (kindCode > kHorizontal) return (kindCode - kHorizontal) / 100.0 * kPi / 180.0;
  const double dir = direction(q[0] - p[0], q[1] - p[1]);
  if (kindCode > kLastParallel && kindCode <= kLastPerpendicular) return dir + kPi / 2;
  return dir;
}

void clearDimension() {
  Dimension_Writer_State_Record& d = Dimension_Writer_State;
  Dimension_Points.point.clear();
  d.ringBegun = d.ringUsed = 0;
  d.ocs = Writer_Ocs{};
}

}  // namespace

void wdwg_dimension(int type, const double (&p)[3], const double (&q)[3], const double (&angles)[3],
                    int slot, int /*paper*/) {
  Dimension_Writer_State_Record& d = Dimension_Writer_State;
  d.ocs = yv::writers::ocsOf(angles);
  // Group 53 takes back the rotation of the OCS: a rotation of 30 degrees is written as 330.
  if (std::fabs(d.ocs.rotation) >= kSmall) d.textCorrection = 2 * kPi - d.ocs.rotation;
  auto& pts = Dimension_Points.point;
  std::size_t count = pts.size();
  // A negative code from point 2 on ends the list early, and the points behind it are ignored.
  for (std::size_t i = 2; i < pts.size(); ++i) {
    if (pts[i].code < 0) {
      count = i;
      break;
    }
  }
  if (count < 3) {
    ctracePrintf("ERROR:lPntCount==%ld\n", static_cast<long>(count));
    clearDimension();
    return;
  }
  int kindCode = d.kindCode;
  const double b = dimensionDirection(kindCode, type, count, p, q);
  // A chain along an aligned direction was turned into a rotated one above.
  const bool aligned = kindCode == kAligned;
  const Writer_Ocs ocs = d.ocs;
  // An angle reads points 2 to 4 and is written for exactly five points. A kind whose count does
  // not fit writes nothing, yet the state is still cleared.
  if (d.kind >= 1 && d.kind <= kExternal && count >= 4)
    linear(type, count, aligned, b, ocs, slot);
  else if (d.kind == kAngular && count == 5)
    angular(ocs, slot);
  else if (d.kind == kRadius && count >= 4)
    radial(type, ocs, slot);
  clearDimension();
}
