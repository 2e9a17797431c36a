// The runs of a SPLINE, read from the record's groups in file order: each
// group 10 (11, 12, 13) opens a point that the following 20 and 30 (21 and
// 31, ...) complete, so the runs hold what the entity holds whatever its
// declared counts (72 to 74) say.
#include <vector>

#include "platform/dwgkit/entity_runs.h"

namespace pl {

namespace {

// The point a y or z group belongs to: the last one opened, none when its x
// group has not come yet.
adPoint* lastOf(std::vector<adPoint>& run) { return run.empty() ? nullptr : &run.back(); }

void setAxis(adPoint* p, int axis, double value) {
  if (!p) return;
  (axis == 1 ? p->y : p->z) = value;
}

// Groups 10..33: the run (control 0, fit 1, tangents 2 and 3) and the axis.
void takePointGroup(adSplineRun& run, int code, double value) {
  const int which = code % 10, axis = code / 10 - 1;
  if (which == 0 || which == 1) {
    std::vector<adPoint>& points = which == 0 ? run.control : run.fit;
    if (axis == 0)
      points.push_back(adPoint{value, 0, 0});
    else
      setAxis(lastOf(points), axis, value);
    return;
  }
  adPoint& tangent = which == 2 ? run.starttangent : run.endtangent;
  bool& given = which == 2 ? run.hasstarttangent : run.hasendtangent;
  if (axis == 0) {
    tangent = adPoint{value, 0, 0};
    given = true;
  } else if (given) {
    setAxis(&tangent, axis, value);
  }
}

}  // namespace

bool adSplineGet(const adenhd& header, const adEntityRecord& record, adSplineRun* run) {
  if (!run) return false;
  *run = {};
  if (header.enttype != AD_ENT_SPLINE) return false;
  for (const adGroup& g : record.groups) {
    const int code = g.code;
    if (code >= 10 && code <= 33 && code % 10 <= 3) {
      takePointGroup(*run, code, g.real);
      continue;
    }
    switch (code) {
      case 40: run->knots.push_back(g.real); break;
      case 41: run->weights.push_back(g.real); break;
      case 70: run->flags = static_cast<int>(g.integer); break;
      case 71: run->degree = static_cast<int>(g.integer); break;
      case 72: run->declaredknots = static_cast<std::int32_t>(g.integer); break;
      case 73: run->declaredcontrol = static_cast<std::int32_t>(g.integer); break;
      case 74: run->declaredfit = static_cast<std::int32_t>(g.integer); break;
      default: break;
    }
  }
  return true;
}

}  // namespace pl
