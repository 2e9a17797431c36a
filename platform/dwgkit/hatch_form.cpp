/*
 * Builds a hatch's group list in one pass over the record's stored groups, with elevation and
 * extrusion put in front and those groups dropped that are supplied elsewhere.
 */
#include "platform/dwgkit/hatch_form.h"

#include "platform/dwgkit/entity_form.h"

namespace pl::dwgkit {
namespace {

constexpr int kPatternName = 2;
constexpr int kSourceCount = 97, kSourceHandle = 330;

adGroup realGroup(int code, double v) { return adGroup{code, "", v, 0}; }

// Groups the header, the writer or the fields above give.
bool givenElsewhere(int code) {
  switch (code) {
    case 0:
    case 5:
    case 39:
    case 100:
    case 102:
    case 105:
    case 210:
    case 220:
    case 230:
    case kSourceHandle: return true;
    default: return entityHeaderCode(code);
  }
}

}  // namespace

void hatchGroups(const adenhd& h, const adEntityRecord& r, std::vector<adGroup>& out) {
  const adPoint& elevation = r.pt[0];
  out.push_back(realGroup(10, elevation.x));
  out.push_back(realGroup(20, elevation.y));
  out.push_back(realGroup(30, elevation.z));
  // Without a valid extrusion in the header the hatch gets the Z axis, so the three groups are
  // present in either case.
  const adPoint up = h.extrusioninfovalid ? h.extrusion : adPoint{0, 0, 1};
  out.push_back(realGroup(210, up.x));
  out.push_back(realGroup(220, up.y));
  out.push_back(realGroup(230, up.z));
  bool head = true;
  for (const adGroup& g : r.groups) {
    // From the pattern name on, codes 10 and 20 are coordinates of boundaries and seed points,
    // which must stay in place.
    if (g.code == kPatternName) head = false;
    if (head && (g.code == 10 || g.code == 20 || g.code == 30)) continue;
    if (givenElsewhere(g.code)) continue;
    if (g.code == kSourceCount) {
      out.push_back(adGroup{kSourceCount, "", 0, 0});
      continue;
    }
    out.push_back(g);
  }
}

}  // namespace pl::dwgkit
