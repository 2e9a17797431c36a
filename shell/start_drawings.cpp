// The splash picture and what follows on the drawing window's first timer-3
// tick: the start-up macros and the start drawings of STARTUP.INI.
#include "shell/start_drawings.h"

#include <cstdio>
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/macro_state.h"
#include "graphics/data_file_lookup.h"
#include "graphics/device_primitives.h"
#include "graphics/expose.h"
#include "gui/frame_services.h"
#include "links/pictures.h"
#include "shell/command_line_files.h"
#include "shell/engine_start.h"
#include "shell/home_page.h"
#include "shell/start_file_units.h"
#include "shell/start_files.h"
#include "shell/config_paths.h"
#include "shell/ini_access.h"

namespace {

constexpr int kStartMacros = 10;
int g_splashShown = 0;
int g_startMode = 0;

// [SubDrawings] of the file: LoadAtStart and StartInHotLinkMode acted on.
void actOn(const std::string& file, int& hotLink) {
  const std::string load = [&] {
    std::string t(256, ' ');
    Get_Ini_String("SubDrawings", "LoadAtStart", "0", t, 256, file);
    return std::string(yv::trimmedRight(t));
  }();
  if (load == "0" || load.empty()) return;
  std::string mode(256, ' ');
  Get_Ini_String("SubDrawings", "StartInHotLinkMode", "0", mode, 256, file);
  const std::string m(yv::trimmedRight(mode));
  hotLink = !m.empty() && m != "0" ? 1 : 0;
  g_startMode = 1;
  Go_To_Home_Page(hotLink, 1);
  g_startMode = 0;
}

// The start-up picture goes: nothing saved under it is put back, the whole
// drawing window is painted again.
void takeDownSplash() {
  if (g_splashShown == 0) return;
  g_splashShown = 0;
  set_screen_save(-6);
  invalidate_drawing();
}

void resetStartDrawings() {
  g_splashShown = 0;
  g_startMode = 0;
}
YV_ENGINE_RESET_HOOK(resetStartDrawings);

}  // namespace

void Show_Splash_Screen(int& shown) {
  shown = 0;
  flush_output();
  const std::string picture = yv::start::mainIniText("Miscellaneous", "SplashScreen", " ");
  if (picture.empty()) return;
  int width = 0, height = 0, status = 1;
  Load_Bitmap_File(picture, width, height, status);
  if (status >= 1) return;
  // In pixels, centred on the drawing area: the drawing's units do not
  // describe the screen yet at start-up.
  Show_Picture_Centred(picture, status);
  flush_output();
  g_splashShown = 1;
  shown = 1;
}

void Read_Startup_Ini(int& hotLink, int& notFound) {
  const std::string path = yv::start::findStartFile("STARTUP.INI");
  notFound = path.empty() ? 1 : 0;
  if (!path.empty()) actOn(path, hotLink);
}

void Load_Start_Drawings(int& hotLink) {
  hotLink = 0;
  takeDownSplash();
  if (Last_File_Type != 0 || Command_Line_Kind != kCommandLineNone) return;
  for (int n = 1; n <= kStartMacros; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "YVINIT%02d.MEX", n);
    int missing = 1;
    Check_Data_File(yv::fixedField(name, 256), missing);
    if (missing == 0) Run_Macro_File(n, yv::fixedField(name, 256), 0);
  }
  int notFound = 1;
  Read_Startup_Ini(hotLink, notFound);
  // Without a STARTUP.INI anywhere the main INI file's keys are used; a
  // STARTUP.INI found acts once, wherever it was found.
  if (notFound != 0) actOn(yv::configText(Config.Ini_File_Path), hotLink);
  flush_output();
  gxCursorToNormal();
}
