// The editor program: started from an argument vector on a fresh start file,
// brought back while it runs, reached over the user's message bus, and told
// to exit when the program closes.
#include <chrono>
#include <cstring>
#include <thread>

#include "base/box_styles.h"
#include "base/engine_reset.h"
#include "base/pending.h"
#include "base/system_hooks.h"
#include "base/watched_program.h"
#include "gui/main_window_proc.h"
#include "symbols/editor_bridge.h"
#include "symbols/editor_exchange.h"

namespace {

constexpr int kPollMillis = 10;

struct Editor {
  int running = 0;  // 1 from a start until close-down or a failed start
  int process = 0;  // the started editor's process id
};
Editor g;
// The process whose requests the main window takes (0: none).
int g_requestsFrom = 0;
YV_ENGINE_RESET_HOOK([] { g_requestsFrom = 0; });

// Lets the last editor go to run (or end) on its own.
void forgetEditor() {
  yv::releaseWatchedProgram(g.process);
  g = Editor{};
  yv::noteEditorStarted(0);
}
YV_ENGINE_RESET_HOOK(forgetEditor);

// Waits, boundedly, until the started editor's window is on the bus (or the
// editor has ended already).
void waitForEditorWindow(int process) {
  const auto end =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(yv::kEditorStartWaitMillis);
  while (!yv::programWindowOnBus(process, kEditorWindowClass) &&
         yv::watchedProgramRunning(process) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMillis));
}

void tellStartFailure(const std::string& program, int error) {
  const std::string text =
      "Could not start Yorvane Editor\n" + program + ": " + std::strerror(error);
  yv::above::showBox(text, "Error", yv::box::IconStop);
}

}  // namespace

void Editor_Open() {
  if (g.running == 1 && yv::watchedProgramRunning(g.process)) {
    Editor_To_Front();
    return;
  }
  forgetEditor();  // none started, or closed: a new editor on a fresh start file
  if (yv::editorPaths().program.empty()) Editor_Set_Paths();
  // The editor joins the bus of the program that started it.
  yv::openMessageBus();
  Editor_Start_Record record;
  Fill_Start_Record(&record, yv::editorPaths().exchangeFile, yv::editorPaths().backupFile);
  Write_Start_File(&record, yv::editorPaths().startFile.c_str());
  int error = 0;
  const int process = yv::startWatchedProgram(yv::editorCommand(), error);
  if (process == 0) {
    g = Editor{};
    tellStartFailure(yv::editorPaths().program, error);
    return;
  }
  g.running = 1;
  g.process = process;
  yv::noteEditorStarted(process);
  waitForEditorWindow(process);
}

int Find_Editor_Window() {
  if (g.running != 1 || !yv::programWindowOnBus(g.process, kEditorWindowClass)) return 0;
  return g.process;
}

int Editor_Post(int message, int wparam, int lparam) {
  if (g.running != 1) return 0;
  const int window = Find_Editor_Window();
  if (window == 0) return 0;
  const auto wp = static_cast<std::uintptr_t>(static_cast<std::uint32_t>(wparam));
  return yv::postToProgram(window, kEditorWindowClass, static_cast<std::uint32_t>(message), wp,
                           lparam)
             ? 1
             : 0;
}

void Editor_To_Front() {
  if (g.running == 1) yv::bringProgramToFront(g.process);
}

void Editor_Tell_Exit() {
  if (g.running != 1) return;
  Editor_Post(static_cast<int>(gxEditorMessage(kEditorExit)), 0, 0);
  // The process stays watched, so that its end can be asked for; a later
  // start lets it go.
  g.running = 0;
  yv::noteEditorStarted(0);
}

void Editor_Start_Up() {
  // Open on the bus before the editor's names are registered, so that they
  // get the numbers the editor gets for them.
  yv::openMessageBus();
  Editor_Set_Paths();
  Init_Editor_Bridge();
}

void Editor_Close_Down() {
  Editor_Tell_Exit();
  Close_Editor_Bridge();
}

int Editor_Process_Id() { return g_requestsFrom; }

namespace yv {
int editorRunning() { return g.running; }
int editorProcess() { return g.process; }
void noteEditorStarted(int processId) { g_requestsFrom = processId; }
}  // namespace yv
