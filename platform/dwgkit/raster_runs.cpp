// The values of an IMAGE or a WIPEOUT from the record's groups in file
// order: the clip boundary holds the vertices the record has, whatever
// count group 91 declares.
#include "platform/dwgkit/raster_runs.h"

#include <cmath>

namespace pl {

namespace {

int intOf(const adGroup& g) { return static_cast<int>(g.integer); }

// A value that is not a finite number reads as 0.
double realOf(const adGroup& g) { return std::isfinite(g.real) ? g.real : 0.0; }

void takeRasterGroup(const adGroup& g, adRasterRun& run) {
  switch (g.code) {
    case 10: run.insertion.x = realOf(g); break;
    case 20: run.insertion.y = realOf(g); break;
    case 30: run.insertion.z = realOf(g); break;
    case 11: run.uvector.x = realOf(g); break;
    case 21: run.uvector.y = realOf(g); break;
    case 31: run.uvector.z = realOf(g); break;
    case 12: run.vvector.x = realOf(g); break;
    case 22: run.vvector.y = realOf(g); break;
    case 32: run.vvector.z = realOf(g); break;
    case 13: run.width = realOf(g); break;
    case 23: run.height = realOf(g); break;
    case 340: run.imagedef = adHandleFromHex(g.text); break;
    case 70: run.display = intOf(g); break;
    case 280: run.clipping = intOf(g); break;
    case 281: run.brightness = intOf(g); break;
    case 282: run.contrast = intOf(g); break;
    case 283: run.fade = intOf(g); break;
    case 71: run.cliptype = intOf(g); break;
    case 91: run.declaredvertices = static_cast<std::int32_t>(g.integer); break;
    // A group 14 starts a clip vertex; its 24 follows it.
    case 14: run.clip.push_back(adPoint{realOf(g), 0, 0}); break;
    case 24:
      if (!run.clip.empty()) run.clip.back().y = realOf(g);
      break;
    default: break;
  }
}

}  // namespace

bool adRasterGet(const adenhd& header, const adEntityRecord& record, adRasterRun* run) {
  if (!run) return false;
  *run = {};
  if (header.dxfname != "IMAGE" && header.dxfname != "WIPEOUT") return false;
  for (const adGroup& g : record.groups) takeRasterGroup(g, *run);
  return true;
}

}  // namespace pl
