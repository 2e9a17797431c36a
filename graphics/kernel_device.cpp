#include "graphics/kernel_device.h"

#include "base/engine_reset.h"
#include "graphics/symbol_strokes.h"
#include "output/plotter.h"

namespace {
constexpr yv::Kernel_Device_Calls kDeviceCalls{move_dev,
                                               draw_dev,
                                               draw_line_dev,
                                               set_device_draw_mode,
                                               set_device_pen_colour,
                                               set_device_pen_width,
                                               fill_polygon,
                                               Plot_Line_Nearest,
                                               Stroke_Out_Segment};
}

yv::Kernel_Device_Calls& yv::kernelDevice() {
  static Kernel_Device_Calls calls = kDeviceCalls;
  return calls;
}

void yv::resetKernelDevice() { kernelDevice() = kDeviceCalls; }
YV_ENGINE_RESET_HOOK(yv::resetKernelDevice);
