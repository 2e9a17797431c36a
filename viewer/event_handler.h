#pragma once
// The viewer's input: GLUT's keyboard, mouse, wheel, timer and menu callbacks
// become the viewer's numbered events, which go to the application first and
// then to the current view mode. A few inputs are commands of their own:
// view-mode switching, printing, help, exit, environment choices, render
// modes and the display groups.
#include <string>

#include "viewer/glut_app.h"
#include "viewer/panelo_library.h"

namespace vz {

class CDataModel;
class CViewMode;

class CViewerEventHandler : public CGlutEventHandler {
 public:
  CViewerEventHandler(CDataModel& dataModel, std::string workingConfigPath,
                      std::string sourceConfigPath);

  void initialise() override {}
  void start() override;
  void onMenu(int item) override;
  void onExtra(int) override {}
  void onKeyboard(unsigned char key, int x, int y) override;
  void onSpecial(int key, int x, int y) override;
  void onMouse(int button, int state, int x, int y) override;
  void onMotion(int x, int y) override;
  void onPassiveMotion(int x, int y) override;
  void onTimer(int value) override;
  void onReshape(int width, int height) override;
  void onMouseWheel(int wheel, int direction, int x, int y) override;
  // Closing the window ends the run in order, as Exit does.
  void onClose() override;

  void onButton(int id);
  void printModel();
  void scaleBackground();
  void chooseBackgroundColour();
  void showHelp();
  // The orderly end: layout saved, window back at its configured place and
  // size, working configuration copied over the source, the loop left with
  // the exit code.
  void exitViewer(int exitCode);
  void toggleDisplayGroup(int n);

  // The exit code of the run once it has ended, else -1.
  int exitCode() const { return exitCode_; }

 private:
  CViewMode& mode() { return **currentMode_; }
  // To the application, then to the current view mode.
  void forward(int code, double x, double y, int key, const int* pos = nullptr);
  void toMode(int code, double x, double y, int key);
  // Both motion kinds: the delta since the last position (0 after a jump).
  void motionDelta(int x, int y, int& dx, int& dy);
  void chooseBackground(int choice, int item);
  void reloadEnvironment();
  void switchMode(const char* name, int item);
  // One control-panel command on the library loaded for it.
  void runPanelo(PaneloCommand command, CDataModelBase* argument = nullptr);
  void endRun(int exitCode, bool moveWindow);

  CDataModel& dataModel_;
  CViewMode** currentMode_;
  std::string workingConfigPath_;
  std::string sourceConfigPath_;
  int lastX_ = 0;
  int lastY_ = 0;
  bool leftDown_ = false;
  bool middleDown_ = false;
  int exitCode_ = -1;
};

// Opens the help file with the desktop's viewer; replaceable in tests. False
// when no viewer could be started.
using HelpOpener = bool (*)(const std::string& path);
HelpOpener& helpOpener();

}  // namespace vz
