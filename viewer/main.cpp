// vuzo3d: the 3D viewer, started by the main program with its configuration
// ("-c=") and the model file to show.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/system.h"
#include "viewer/command_line.h"
#include "viewer/freeglut_seam.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  // With YV_HEADLESS=1 the viewer runs without a window (its window closes
  // at once); otherwise it needs the X display that DISPLAY names.
  vz::CFreeglutSeam freeglut;
  if (pl::getEnv("YV_HEADLESS").value_or("") != "1" && !arguments.empty()) {
    if (!vz::CFreeglutSeam::displayAvailable()) {
      std::fputs("vuzo3d: DISPLAY names no usable X display.\n", stderr);
      return 2;
    }
    vz::glutSeam() = &freeglut;
  }
  return vz::runViewer(pl::programPath(), arguments);
}
