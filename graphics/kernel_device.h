#pragma once
// The display-device primitives the graphics kernel draws through, reached
// by way of a table of calls so that the kernel's own tests can watch what
// reaches the device.
#include "graphics/colour_list.h"
#include "graphics/device_primitives.h"
#include "graphics/viewports.h"

namespace yv {
struct Kernel_Device_Calls {
  void (*move)(int, int);
  void (*draw)(int, int);
  void (*line)(int, int, int, int);
  void (*drawMode)(int);
  void (*penColour)(int);
  void (*penWidth)(int);
  void (*fill)(int, const int*, const int*, int);
  // The line diversions: the plotter and the symbol-stroke writer.
  void (*plotLine)(double, double, double, double);
  void (*strokeLine)(double, double, double, double);
};
// The calls in force: the device primitives unless a test replaced them.
Kernel_Device_Calls& kernelDevice();
// Puts the device primitives back.
void resetKernelDevice();
}  // namespace yv
