/*
 * Answers small questions from the device records and passes other requests on to the platform,
 * settings, toolkit and shell layers. The getters copy the fields as they stand, so before inityv
 * has run they give the records' start values. The setters store a word in Device_State for other
 * code to read; here stretchFactor reads the multiplier.
 */
#include "graphics/device_services.h"

#include <cfenv>
#include <fstream>
#include <sstream>

#include "base/directories.h"
#include "base/settings.h"
#include "base/tracing.h"
#include <cstdlib>

#include "graphics/device_records.h"
#include "gui/command_path.h"
#include "gui/menu_presets.h"
#include "shell/program_frame.h"
#include "shell/menu_routing.h"
#include "gui/toolbar.h"
#include "gui/toolbox_hiding.h"
#include "platform/system.h"
#include "platform/window/window.h"

namespace {
constexpr int kMinStretch = 2, kMaxStretch = 16, kTooLargeStretch = 8;
constexpr int kDirectorySize = 512;
constexpr int kMinimumLayout = 4;
}  // namespace

void handle_message_no_wait() {
  // Takes at most one message, so a caller that wants the queue emptied has to call again while
  // input_pending reports one.
  pl::Message m;
  if (pl::peekMessage(m)) {
    pl::translateMessage(m);
    pl::dispatchMessage(m);
  }
}

int input_pending() {
  pl::Message m;
  // Peek::keep leaves the message in the queue for the call that handles it.
  return pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep) ? 1 : 0;
}

void mask_fp_exceptions() {
  // The saved environment is dropped on return, so the masking stays in force; feholdexcept also
  // clears the exception flags raised so far.
  std::fenv_t environment;
  std::feholdexcept(&environment);  // non-stop mode: every exception masked
}

void copy_env_value(const std::string& name, std::string& value) {
  // A variable that is unset and one that is set but empty look the same to the caller.
  value = pl::getEnv(name).value_or("");
}

void get_window_metrics(int& width, int& height, int& drawingWidth, int& drawingHeight,
                        int& charWidth, int& charHeight) {
  width = Device_State.clientWidth;
  height = Device_State.clientHeight;
  drawingWidth = Device_State.drawingWidth;
  drawingHeight = Device_State.clientHeight;
  charWidth = Device_State.charWidth;
  charHeight = Device_State.charHeight;
}

void get_drawing_area(int& width, int& top, int& zero, int& height) {
  width = Device_State.drawingWidth;
  top = Device_State.drawingTop;
  zero = 0;
  height = Device_State.resizeHeight;
}

void get_char_metrics(int& width, int& height, int& halfWidth, int& quarterHeight, int& zero) {
  width = Device_State.charWidth;
  height = Device_State.charHeight;
  halfWidth = width / 2;
  // Rounds a quarter of the height to the nearest pixel: 13 gives 15 / 4 = 3, 14 gives 16 / 4 = 4.
  quarterHeight = (height + 2) / 4;
  zero = 0;
}

void get_font_extents(int& a, int& b) {
  a = Screen_Setup.smallCellWidth;
  b = Screen_Setup.smallCapHeight;
}

void get_device_kind(int& kind) { kind = 1; }

const std::string& get_program_dir() {
  // Each call fills the one static string again, so the reference stays valid but its text follows
  // the latest call.
  static std::string directory;
  char buffer[kDirectorySize] = {};
  getInstallDir(buffer, kDirectorySize);
  directory = buffer;
  return directory;
}

std::string get_work_dir_text() {
  char buffer[kDirectorySize] = {};
  getWorkDirectory(buffer, kDirectorySize);
  return buffer;
}

void set_ini_location(const char* fileName) { setDirectoryIniFile(fileName); }

void set_toolkit_ini_path(const char* fileName) { setMainIniFile(fileName); }

void set_no_ini_writes() { Ini_Write_Blocked = 1; }

void ctrace_close() { ctraceClose(); }

void set_backing_store_off(int flag) { Device_State.backingStoreOff = flag; }

void set_stretch_multiplier(int n) { Device_State.stretchMultiplier = n; }

void Set_Device_Capture(int n) { Device_State.captureWord = n; }

namespace yv {
// The result does not rise steadily with the product: with multiplier 4, setting 4 gives 16 and
// stays, while setting 5 gives 20 and drops to 8. A zero or negative product gives 2.
int stretchFactor(int setting) {
  const int product = setting * Device_State.stretchMultiplier;
  if (product > kMaxStretch) return kTooLargeStretch;
  return product < kMinStretch ? kMinStretch : product;
}
}  // namespace yv

int is_command_queued() { return gxIsCommandQueued(); }

void quit_program() {
  tbCloseDown();
  mainCloseDown();
  std::exit(0);  // the close-down ends the process; this only makes it certain
}

void set_menu_option(int option, int variant) { yvSetMenuOption(option, variant); }

void hide_toolboxes(int level) {
  if (get_toolbar_mode() < kMinimumLayout) guiSetToolboxesShown(level);
}

void log_memory_status() {
  // The kernel's memory figures in kilobytes: load in percent, free physical
  // memory, the swap total and free, and the free address space.
  std::ifstream in("/proc/meminfo");
  long total = 0, available = 0, swapTotal = 0, swapFree = 0, value = 0;
  std::string key, unit;
  while (in >> key >> value) {
    // Takes the rest of the line, unit included, so that the next read starts at a key.
    std::getline(in, unit);
    if (key == "MemTotal:") total = value;
    if (key == "MemAvailable:") available = value;
    if (key == "SwapTotal:") swapTotal = value;
    if (key == "SwapFree:") swapFree = value;
  }
  // With 8000 kB in total and 2000 available the load is 100 - 25 = 75. A total of 0, as when the
  // file cannot be read, gives 0 instead of a division by zero.
  const long load = total > 0 ? 100 - available * 100 / total : 0;
  ctracePrintf("memstats.dwMemoryLoad==%ld\n", load);
  ctracePrintf("memstats.dwAvailPhys==%ld\n", available * 1024);
  // The page-file figures count physical memory and swap together, turned from kilobytes into
  // bytes.
  ctracePrintf("memstats.dwTotalPageFile==%ld\n", (total + swapTotal) * 1024);
  ctracePrintf("memstats.dwAvailPageFile==%ld\n", (available + swapFree) * 1024);
  ctracePrintf("memstats.dwAvailVirtual==%ld\n", available * 1024);
}
