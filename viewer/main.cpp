// vuzo3d: the 3D viewer, started by the main program with its configuration
// ("-c=") and the model file to show.
#include <string>
#include <vector>

#include "platform/system.h"
#include "viewer/command_line.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return vz::runViewer(pl::programPath(), arguments);
}
