/*
 * Holds the shared seam pointer; the headless loop just reports a close.
 */
#include "viewer/glut_seam.h"

namespace vz {

CGlutSeam*& glutSeam() {
  static CGlutSeam* seam = nullptr;
  return seam;
}

void CHeadlessSeam::mainLoop() {
  if (!left_ && callbacks_.close != nullptr) callbacks_.close();
}

}  // namespace vz
