#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "attributes/dde_server.h"
#include "base/directories.h"
#include "base/engine_reset.h"
#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "bridge/startup_services.h"
#include "commands/database_hooks.h"
#include "base/tracing.h"
#include "console/prompt_line.h"
#include "graphics/device_primitives.h"
#include "graphics/startup_hooks.h"
#include "graphics/startup_services.h"
#include "graphics/text_bridges.h"
#include "graphics/window_title.h"
#include "gui/display_choice.h"
#include "gui/frame_services.h"
#include "gui/menu_availability.h"
#include "gui/main_title.h"
#include "gui/program_resources.h"
#include "gui/shell_bridges.h"
#include "gui/status_line1.h"
#include "gui/main_window_proc.h"
#include "output/yvdll_binding.h"
#include "shell/command_line_files.h"
#include "shell/command_loop.h"
#include "shell/config_paths.h"
#include "shell/placement_hooks_install.h"
#include "shell/picture_painters.h"
#include "shell/printer_side_install.h"
#include "shell/program_frame.h"
#include "shell/engine_start.h"
#include "shell/menu_routing.h"
#include "shell/toolbox_services.h"
#include "symbols/editor_bridge.h"

YV_ENGINE_RECORD(Program_Frame_State, Program_Frame);

namespace {
constexpr const char* kProduct = "Yorvane 9.7";
constexpr const char* kBuildTag = "yorvane20141207";
constexpr const char* kLibraryName = "YVDLL.dll";
constexpr const char* kLibraryFailed = "YVDLL.dll could not be loaded. Exiting Yorvane.";
constexpr int kGraphicsFailed = 3, kDialogsFailed = 4, kGuiFailed = 5;
constexpr int kTimer3Delay = 300;
constexpr int kTimer3DelayAfterSplash = 3000;

std::vector<std::string> arguments;
void (*beforeCommandLoop)() = nullptr;

constexpr const char* kOrigin = "0";

// The bars show the drawing the engine started with: its layers in status
// line 1's list, its scale, pen and current layer in the fields, and the
// coordinate readout at the origin until the cursor gives it a point.
void showStartFields() {
  guiFillLayerList();
  Update_Status_Line();
  toolbar_three_texts(kOrigin, kOrigin, kOrigin);
}
}  // namespace

namespace yv {
void setBeforeCommandLoop(void (*hook)()) { beforeCommandLoop = hook; }
}  // namespace yv

void Copy_Argument_List(int count, const char* const* words, std::vector<std::string>& list) {
  list.clear();
  for (int i = 0; i < count && words != nullptr; ++i)
    list.emplace_back(words[i] != nullptr ? words[i] : "");
}

void Free_Argument_List(std::vector<std::string>& list, int& count) {
  list.clear();
  count = 0;
}

int yorvaneMain(int count, const char* const* words) {
  if (int code = 0; !gxChooseDisplay("yorvane", code)) return code;
  int n = std::clamp(count, 0, kMaxProgramArguments);
  if (count > kMaxProgramArguments) {
    std::fprintf(stderr, "yorvane: only the first %d words of the command line are used\n",
                 kMaxProgramArguments);
  }
  Copy_Argument_List(n, words, arguments);
  n = static_cast<int>(arguments.size());

  // The bottom layer's boxes, trace window and slots reach the real services
  // from here on.
  yv::installBridgeHooks();
  // The database reaches the commands through its hooks from here on.
  yv::installCommandHooks();
  // Placing a picture reaches the bitmap symbols through its hooks.
  yv::installPlacementHooks();
  // A blank page of the page set-up is printed by the print command.
  yv::installPrinterSideHooks();
  // The dialogs' picture areas draw their pictures from here on.
  yv::installPicturePainters();
  Find_Ini_File();
  startup_hook(kProduct, kBuildTag, nullptr);
  trcInit("_YVDEB");
  ctrace_hook();
  trcPrintf("main> start\n");
  Last_File_Type = Command_Line_File_Type(n, arguments);
  initInstallDir();
  Remove_Stale_Save_Copies();
  init_title_texts();
  Window_Caption = composeTitle(Title_Formats.standard, "");
  gxSetMainTitle(Window_Caption);
  Program_Frame.Release_Date_Text = "January 2023";
  Program_Frame.Help_Program_Name = "yv9_help.exe";
  ddeInit();
  gxRegisterProgramResources();
  if (!gxCreateMainWindow()) errPrint(1, kGraphicsFailed);
  if (!gxCreateFonts()) errPrint(1, kDialogsFailed);
  Program_Frame.GUI_Up = gxCreateBars() ? 1 : 0;
  if (Program_Frame.GUI_Up == 0) errPrint(1, kGuiFailed);
  yvRefreshMenus();

  std::string install = yv::configText(Config.Install_Dir);
  if (!install.empty()) install.pop_back();
  if (yvdllLoad(install + "\\" + kLibraryName) != 1) {
    yv::showBox(kLibraryFailed, "Error", yv::box::Ok);
    Program_Frame.Library_Failed = 1;
    yv::setCloseDownExitCode(yv::kExitNoLibrary);
  }

  Init_Engine();
  tbInit();
  showStartFields();
  flush_output();
  Program_Frame.Splash_Shown = 0;
  if (n == 1) {
    int shown = 0;
    Show_Splash_Screen(shown);
    Program_Frame.Splash_Shown = shown;
  }
  tbReadFile(0);
  Open_Command_Line_Files(n, arguments);
  ctracePrintf("main> calling tcLoop\n");
  Program_Frame.Timer_3_Interval =
      Program_Frame.Splash_Shown != 0 ? kTimer3DelayAfterSplash : kTimer3Delay;
  yv::setTimer3Interval(Program_Frame.Timer_3_Interval);
  Start_Timer_3();
  Editor_Start_Up();
  gxRegisterEditorMessages();
  Delete_Temp_Files();
  if (Program_Frame.Library_Failed == 0) {
    if (beforeCommandLoop != nullptr) beforeCommandLoop();
    tcLoop();
  }
  for (int i = 0; i < n; ++i)
    ctracePrintf("_main:argv[%d]==%s\n", i, arguments[static_cast<std::size_t>(i)].c_str());
  tbWriteFile();
  ctracePrintf("B tbCloseDown\n");
  tbCloseDown();
  ctracePrintf("B mainCloseDown\n");
  mainCloseDown();
  return 0;
}
