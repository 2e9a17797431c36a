// The vertex runs of LWPOLYLINE and MLINE, taken from the record's groups in
// file order: the run holds the vertices the entity has, whatever count
// the file declares beside them.
#include "platform/dwgkit/entity_runs.h"

namespace pl {

namespace {

int flagValue(const adGroup& g) { return static_cast<int>(g.integer); }

// A group 10 starts a vertex; the groups up to the next 10 belong to it.
void takeLwplineGroup(const adGroup& g, adLwplineRun& run, bool& bulges, bool& widths) {
  std::vector<adLwplineVertex>& v = run.vertices;
  switch (g.code) {
    case 10: v.push_back(adLwplineVertex{g.real, 0, 0, 0, 0}); return;
    case 38: run.elevation = g.real; return;
    case 43: run.constwidth = g.real; return;
    case 70:
      run.flags |= flagValue(g) & 1 ? AD_LWPLINE_CLOSED : 0;
      run.flags |= flagValue(g) & 128 ? AD_LWPLINE_PLINEGEN : 0;
      return;
    case 90: run.declaredcount = static_cast<std::int32_t>(g.integer); return;
    default: break;
  }
  // Vertex groups before the first group 10 have no vertex to go to.
  if (v.empty()) return;
  adLwplineVertex& last = v.back();
  switch (g.code) {
    case 20: last.y = g.real; break;
    case 40:
      last.startwidth = g.real;
      widths = true;
      break;
    case 41:
      last.endwidth = g.real;
      widths = true;
      break;
    case 42:
      last.bulge = g.real;
      bulges = true;
      break;
    default: break;
  }
}

}  // namespace

bool adLwplineGet(const adenhd& header, const adEntityRecord& record, adLwplineRun* run) {
  if (!run) return false;
  *run = {};
  if (header.dxfname != "LWPOLYLINE") return false;
  bool bulges = false, widths = false;
  for (const adGroup& g : record.groups) takeLwplineGroup(g, *run, bulges, widths);
  if (run->constwidth != 0) run->flags |= AD_LWPLINE_CONSTWIDTH;
  if (bulges) run->flags |= AD_LWPLINE_BULGES;
  if (widths) run->flags |= AD_LWPLINE_WIDTHS;
  return true;
}

namespace {

// Groups 11/21/31, 12/22/32 and 13/23/33 of the vertex in hand: a group 11
// starts a vertex. The element parameters (74, 41, 75, 42) are not kept.
void takeMlineGroup(const adGroup& g, adMlineRun& run) {
  std::vector<adMlineVertex>& v = run.vertices;
  switch (g.code) {
    case 11:
      v.push_back(adMlineVertex{});
      v.back().point.x = g.real;
      return;
    case 71: run.flags = flagValue(g); return;
    case 72: run.declaredcount = static_cast<std::int32_t>(g.integer); return;
    case 73: run.lines = flagValue(g); return;
    default: break;
  }
  if (v.empty()) return;
  adMlineVertex& last = v.back();
  switch (g.code) {
    case 21: last.point.y = g.real; break;
    case 31: last.point.z = g.real; break;
    case 12: last.direction.x = g.real; break;
    case 22: last.direction.y = g.real; break;
    case 32: last.direction.z = g.real; break;
    case 13: last.mitre.x = g.real; break;
    case 23: last.mitre.y = g.real; break;
    case 33: last.mitre.z = g.real; break;
    default: break;
  }
}

}  // namespace

bool adMlineGet(const adenhd& header, const adEntityRecord& record, adMlineRun* run) {
  if (!run) return false;
  *run = {};
  if (header.dxfname != "MLINE") return false;
  for (const adGroup& g : record.groups) takeMlineGroup(g, *run);
  return true;
}

}  // namespace pl
