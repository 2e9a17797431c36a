#include "graphics/kernel_device.h"

namespace {
constexpr yv::Kernel_Device_Calls kDeviceCalls{move_dev, draw_dev, draw_line_dev, set_device_draw_mode,
                                               set_device_pen_colour, set_device_pen_width};
}

yv::Kernel_Device_Calls& yv::kernelDevice() {
  static Kernel_Device_Calls calls = kDeviceCalls;
  return calls;
}

void yv::resetKernelDevice() { kernelDevice() = kDeviceCalls; }
