#pragma once
// The display-device primitives the graphics kernel draws through, reached
// by way of a table of calls so that the kernel's own tests can watch what
// reaches the device.

// Device points are pixels of the current viewport from its lower-left corner.
void move_dev(int x, int y);
void draw_dev(int x, int y);
void draw_line_dev(int x1, int y1, int x2, int y2);
void set_device_draw_mode(int mode);
void set_device_pen_colour(int n);
void set_device_pen_width(int width);
void get_viewport_rect(int number, int& x, int& y, int& width, int& height);

namespace yv {
struct Kernel_Device_Calls {
  void (*move)(int, int);
  void (*draw)(int, int);
  void (*line)(int, int, int, int);
  void (*drawMode)(int);
  void (*penColour)(int);
  void (*penWidth)(int);
  // The line diversions: the plotter and the symbol-stroke writer.
  void (*plotLine)(double, double, double, double);
  void (*strokeLine)(double, double, double, double);
};
// The calls in force: the device primitives unless a test replaced them.
Kernel_Device_Calls& kernelDevice();
// Puts the device primitives back.
void resetKernelDevice();
}  // namespace yv
