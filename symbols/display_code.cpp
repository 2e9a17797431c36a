// The display code of a reference symbol (high half of its style word),
// read by subtraction: own colours, colour lock, text size factor, then
// the load mode of the rest.
#include "symbols/instance_sources.h"

namespace yv::instance {

Display_Code_Decode decodeDisplayCode(int code, double factorWords, double currentFactor) {
  Display_Code_Decode d;
  int r = code < 0 ? 0 : code;
  if (r >= 160) {
    r -= 160;
    d.ownColours = 1;
  }
  if (r >= 80) {
    r -= 80;
    d.colourLock = 1;
  }
  if (r >= 40) {
    r -= 40;
  } else if (r >= 20) {
    r -= 20;
    if (factorWords != 0.0) {
      d.textFactor = currentFactor * factorWords;
    } else {
      d.textFactor = 1.0;
      d.factorGiven = 1;
    }
    d.factorSet = 1;
  }
  if (r >= 10) {
    // 11 and 13: thin lines; every one of them a single pen.
    d.singlePen = 1;
    const bool thin = r % 2 == 1;
    d.mode = thin ? 15 : 14;
    d.thinLines = thin ? 1 : 0;
    return d;
  }
  if (r >= 4) {
    d.facetCacheOff = 1;
    r %= 4;
  }
  const bool thin = r == 1 || r == 3;
  d.mode = thin ? 13 : 12;
  d.thinLines = thin ? 1 : 0;
  return d;
}

}  // namespace yv::instance
