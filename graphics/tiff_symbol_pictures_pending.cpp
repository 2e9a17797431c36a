#include "base/pending.h"
#include "graphics/picture_decoding.h"

// Pending: bitmap symbols and the start-up picture do not show TIFF
// pictures yet (the picture player reads them through its own reader).
bool yv::tiffPictureSize(const std::string& /*name*/, int& /*width*/, int& /*height*/) {
  YV_PENDING();
  return false;
}
