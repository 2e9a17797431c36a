/*
 * Turns window, mouse, keyboard, timer and menu callbacks into events for the panel application
 * and for the current view mode. Usually the application gets an event first and the mode second,
 * through forward(); handlers that have already dispatched to the application use toMode() so that
 * it does not get the event twice. Commands such as help, output, background choice and exit are
 * handled here. Mouse handlers share the last position and the button flags, and endRun() is the
 * single way out for both Esc and a closed window.
 */
#include "viewer/event_handler.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "platform/system.h"
#include "platform/window/window.h"
#include "viewer/built_in_bitmaps.h"
#include "viewer/command_line.h"
#include "viewer/data_model.h"
#include "viewer/display_groups.h"
#include "viewer/glut_seam.h"
#include "viewer/message_pool.h"
#include "viewer/panelo_library.h"
#include "viewer/single_viewer.h"
#include "viewer/view_mode.h"

namespace vz {
namespace {

using modeName::kPhoto;

// Special keys that become events of their own.
struct SpecialEvent {
  // The key code as the seam's special-key callback gives it.
  int key;
  // The event code sent on to the application and the mode.
  int code;
};
constexpr SpecialEvent kSpecialEvents[] = {
    {glut::kKeyUp, event::kUp},         {glut::kKeyDown, event::kDown},
    {glut::kKeyLeft, event::kLeft},     {glut::kKeyRight, event::kRight},
    {glut::kKeyPageUp, event::kPageUp}, {glut::kKeyPageDown, event::kPageDown},
    {glut::kKeyHome, event::kHome},     {glut::kKeyEnd, event::kEnd},
    {glut::kKeyInsert, event::kInsert}};

// The shifted digits 0 to 9 of a US keyboard toggle groups 10 to 19.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

// The view modes of the menu items 2001..2004 and of the icon buttons 101..103.
constexpr const char* kMenuModes[] = {modeName::kModel, modeName::kWalk, modeName::kZoom,
                                      modeName::kPhoto};

// Keys of an environment choice copied into SCENE3D.
constexpr const char* kBackgroundInts[] = {"sky_wall_radius", "sky_wall_height",
                                           "sky_wall_image_num", "sky_cover_num", "ground_mat_num"};
constexpr const char* kBackgroundTexts[] = {"img_sky_wall", "img_sky_cover", "img_ground"};

// Render modes of the menu items 2120..2125.
constexpr int kRenderModes[] = {0, 1, 4, 5, 6, 7};

// A step of this many pixels or more on either axis counts as a jump and not as a movement.
constexpr int kMotionJump = 100;
constexpr int kPassiveLimit = 10;

int clampMagnitude(int value, int limit) {
  return value > limit ? limit : value < -limit ? -limit : value;
}

bool openWithDesktop(const std::string& path) { return pl::openDocument(path); }

}  // namespace

// Gives a reference, so assigning to the result replaces the opener that showHelp() uses.
HelpOpener& helpOpener() {
  static HelpOpener opener = openWithDesktop;
  return opener;
}

// currentMode_ takes the address of the model's slot and not the mode in it, so it stays valid
// when the mode changes. The data model is held by reference and must outlive the handler.
CViewerEventHandler::CViewerEventHandler(CDataModel& dataModel, std::string workingConfigPath,
                                         std::string sourceConfigPath)
    : dataModel_(dataModel),
      currentMode_(dataModel.currentViewMode()),
      workingConfigPath_(std::move(workingConfigPath)),
      sourceConfigPath_(std::move(sourceConfigPath)) {}

// The data model picks the initial mode by pointer only; its GL state is set up here.
void CViewerEventHandler::start() { mode().initGLState(); }

void CViewerEventHandler::forward(int code, double x, double y, int key, const int* pos) {
  const int modifiers = glutSeam()->modifiers();
  glutApplication()->dispatchEvent(code, x, y, key, modifiers, pos);
  mode().handleEvent(code, x, y, key, modifiers, pos);
}

void CViewerEventHandler::toMode(int code, double x, double y, int key) {
  mode().handleEvent(code, x, y, key, glutSeam()->modifiers(), nullptr);
}

void CViewerEventHandler::onMouse(int button, int state, int x, int y) {
  if (button == glut::kLeftButton) {
    const int modifiers = glutSeam()->modifiers();
    glutApplication()->dispatchEvent(event::kLeftButton, x, y, state, modifiers, nullptr);
    // A nonzero id means the click hit one of the application's buttons, and the view mode does
    // not see it. The application must have had the event first for this to be known.
    if (const int id = glutApplication()->takeClickedButton())
      onButton(id);
    else
      mode().handleEvent(event::kLeftButton, x, y, state, modifiers, nullptr);
    leftDown_ = state == glut::kDown;
  } else if (button == glut::kMiddleButton) {
    forward(event::kMiddleButton, x, y, state);
    middleDown_ = state == glut::kDown;
  }
}

// A direction other than 1 or -1 is ignored.
void CViewerEventHandler::onMouseWheel(int, int direction, int x, int y) {
  if (direction == 1) forward(event::kWheelForward, x, y, 0);
  if (direction == -1) forward(event::kWheelBackward, x, y, 0);
}

void CViewerEventHandler::motionDelta(int x, int y, int& dx, int& dy) {
  const IntPair size = mode().windowSize();
  dx = dy = 0;
  // A last position of (0, 0) stands for none yet. In that case, after a jump, or when the last
  // position is outside the window, the new position is only stored and the movement is zero, so
  // the view does not leap.
  if ((lastX_ == 0 && lastY_ == 0) || lastX_ >= size.x || lastY_ >= size.y ||
      std::abs(x - lastX_) >= kMotionJump || std::abs(y - lastY_) >= kMotionJump) {
    lastX_ = x;
    lastY_ = y;
    return;
  }
  // A coordinate of 0 gives no movement and keeps the old value: going from x = 12 to 0 gives dx
  // 0, and then to 5 gives -7.
  if (x != 0) {
    dx = x - lastX_;
    lastX_ = x;
  }
  if (y != 0) {
    dy = lastY_ - y;  // positive when the mouse moves up
    lastY_ = y;
  }
}

void CViewerEventHandler::onMotion(int x, int y) {
  int dx = 0, dy = 0;
  // Called even with no button flag set, so the last position stays current for the next drag.
  // With both flags set, both drag events carry the same movement.
  motionDelta(x, y, dx, dy);
  const int pos[2] = {x, y};
  if (leftDown_) forward(event::kLeftDrag, dx, dy, 0, pos);
  if (middleDown_) forward(event::kMiddleDrag, dx, dy, 0, pos);
}

void CViewerEventHandler::onPassiveMotion(int x, int y) {
  int dx = 0, dy = 0;
  motionDelta(x, y, dx, dy);
  const int pos[2] = {x, y};
  // The last position has already moved by the full amount, so what the limit cuts off is dropped:
  // a step of 40 is sent as 10 and the other 30 do not follow later.
  forward(event::kPassiveMotion, clampMagnitude(dx, kPassiveLimit),
          clampMagnitude(dy, kPassiveLimit), 0, pos);
}

void CViewerEventHandler::onSpecial(int key, int x, int y) {
  if (key == glut::kKeyF1) {
    showHelp();
  } else if (key == glut::kKeyF2) {
    glutSeam()->openPopupMenu(0, 0);
  } else {
    // A key that is not in the table sends no event; the redisplay below still happens.
    for (const SpecialEvent& special : kSpecialEvents)
      if (special.key == key) forward(special.code, x, y, 0);
  }
  glutApplication()->redisplay();
}

void CViewerEventHandler::onKeyboard(unsigned char key, int x, int y) {
  const int modifiers = glutSeam()->modifiers();
  // The application sees each key as a character event before the branches below decide on it,
  // which is why most of them act directly or use toMode().
  glutApplication()->dispatchEvent(event::kCharacter, x, y, key, modifiers, nullptr);
  const bool alt = (modifiers & glut::kAlt) != 0;
  CProfile& profile = *dataModel_.getProfile();
  if (key == 8 || key == 127) {
    forward(event::kDelete, x, y, 0);
  } else if ((key == 'P' || key == 'p' || key == 16) && modifiers == glut::kCtrl) {
    // Reached only when Ctrl is the sole modifier; 16 is the control character that Ctrl+P
    // produces.
    printModel();
  } else if (key == 27) {
    exitViewer(0);
  } else if (key == '0' || (key >= '3' && key <= '9')) {
    toggleDisplayGroup(key - '0');
  } else if ((key == '1' || key == '2') && !alt) {
    toggleDisplayGroup(key - '0');
    // Unlike the other digits, 1 and 2 without Alt go to the view mode as well as toggling their
    // group.
    toMode(event::kCharacter, x, y, key);
  } else if (key == '1') {
    // Alt+1 goes full screen and Alt+2 returns to the configured window; window_mode records the
    // choice as 0 or 1.
    glutSeam()->fullScreen();
    const int windowMode = 0;
    profile.setInt("SYSTEM", "window_mode", &windowMode);
  } else if (key == '2') {
    const IntPair position = mode().configuredWindowPosition();
    const IntPair size = mode().configuredWindowSize();
    glutSeam()->positionWindow(position.x, position.y);
    glutSeam()->reshapeWindow(size.x, size.y);
    const int windowMode = 1;
    profile.setInt("SYSTEM", "window_mode", &windowMode);
  } else if (const char* shifted = key != 0 ? std::strchr(kShiftedDigits, key) : nullptr) {
    // The position in the string is the digit: '%' is at 5 and toggles group 15. Key 0 is kept out
    // of the search because strchr would find the string's terminator, at position 10.
    toggleDisplayGroup(10 + static_cast<int>(shifted - kShiftedDigits));
  } else if (key == '+' || key == '=') {
    displayGroupTable().showAll(kGroupShown);
  } else if (key == '-' || key == '_') {
    displayGroupTable().showAll(kGroupHidden);
  } else if (key == '\'') {
    mode().changeProjectionAngle(999.0);
  } else if (key == '[' || key == ']') {
    mode().changeProjectionAngle(key == '[' ? -1.0 : 1.0);
  } else if (key == 'x' || key == 'X') {
    if (mode().name() != kPhoto) switchMode(kPhoto, 2004);
  } else {
    toMode(event::kCharacter, x, y, key);
  }
}

// Reports the switch to the application as if the matching menu item had been chosen. onMenu() has
// already sent that event, so it calls setViewMode() directly.
void CViewerEventHandler::switchMode(const char* name, int item) {
  glutApplication()->dispatchEvent(event::kMenu, 0, 0, item, glutSeam()->modifiers(), nullptr);
  dataModel_.setViewMode(name);
}

void CViewerEventHandler::onTimer(int value) { forward(event::kTimer, 0, 0, value); }

void CViewerEventHandler::onReshape(int width, int height) {
  // The data model gets the new size before the application does.
  dataModel_.reshape(width, height);
  glutApplication()->reshape(width, height);
}

void CViewerEventHandler::reloadEnvironment() {
  dataModel_.setModelsFlag(0);
  dataModel_.setModelsFlag(1);
}

void CViewerEventHandler::onMenu(int item) {
  glutApplication()->dispatchEvent(event::kMenu, 0, 0, item, glutSeam()->modifiers(), nullptr);
  switch (item) {
    case 1003: printModel(); return;
    case 1004: showHelp(); return;
    case 1005: exitViewer(0); return;
    case 2001:
    case 2002:
    case 2003:
    case 2004: {
      // Item 2003 gives index 2, the zoom mode. Choosing the mode that is already current does
      // nothing.
      const char* name = kMenuModes[item - 2001];
      if (mode().name() != name) dataModel_.setViewMode(name);
      return;
    }
    case 2011:
      glutSeam()->setCursor(glut::kCursorWait);
      reloadEnvironment();
      toMode(event::kMenu, 0, 0, item);
      glutSeam()->setCursor(glut::kCursorArrow);
      return;
    case 2012: dataModel_.setModelsFlag(0); return;
    case 2013: scaleBackground(); return;
    case 2014: displayGroupTable().meshCounter += 1; return;
    case 2015: displayGroupTable().negativeCounter += 1; return;
    case 2016: chooseBackgroundColour(); return;
    case 2017:
      dataModel_.setModelsFlag(0);
      toMode(event::kMenu, 0, 0, item);
      return;
    default: break;
  }
  if (item >= 2120 && item <= 2125) {
    // Item 2122 gives index 2 and so render mode 4; the modes are not consecutive.
    dataModel_.setRenderMode(kRenderModes[item - 2120]);
  } else if (std::abs(item - 2018) <= 99) {
    // The choice is the distance from 2018, so item 2020 is entry 2. The switch above has already
    // taken its own items, and the upper end, 2117, stays below the render modes at 2120.
    chooseBackground(std::abs(item - 2018), item);
  } else {
    toMode(event::kMenu, 0, 0, item);
  }
}

void CViewerEventHandler::chooseBackground(int choice, int item) {
  CProfile& profile = *dataModel_.getProfile();
  std::string section;
  profile.getString("BACKGROUND_MENU", std::to_string(choice), section);
  // The chosen section's keys go into SCENE3D before reloadEnvironment(), so the new values are in
  // place when the models are switched on again.
  for (const char* key : kBackgroundInts) {
    int value = 0;
    profile.getInt(section, key, &value);
    profile.setInt("SCENE3D", key, &value);
  }
  for (const char* key : kBackgroundTexts) {
    std::string value;
    profile.getString(section, key, value);
    profile.setString("SCENE3D", key, value);
  }
  glutSeam()->setCursor(glut::kCursorWait);
  glutSeam()->setWindowTitle("loading texture files ...");
  reloadEnvironment();
  glutSeam()->setWindowTitle(mode().windowTitle());
  glutSeam()->setCursor(glut::kCursorArrow);
  // The mode hears of the choice only after the reload; onMenu() has already told the application.
  toMode(event::kMenu, 0, 0, item);
}

void CViewerEventHandler::onButton(int id) {
  if (id >= 101 && id <= 103) {
    const char* name = kMenuModes[id - 101];
    // Buttons follow the order of the first three menu modes: id 102 is the walk mode and is
    // reported as item 2002.
    if (mode().name() != name) switchMode(name, 2001 + (id - 101));
  } else if (id == 104) {
    showHelp();
  } else if (id == 105) {
    exitViewer(0);
  }
  glutApplication()->setStatusText("");
}

void CViewerEventHandler::toggleDisplayGroup(int n) { displayGroupTable().toggle(n); }

void CViewerEventHandler::showHelp() {
  std::string helpFile;
  dataModel_.getProfile()->getString("SYSTEM", "local_help_file", helpFile);
  if (helpFile.empty()) {
    logWarning("No help file is configured (SYSTEM local_help_file).\n");
    return;
  }
  // The help file lies relative to the program's folder; the desktop's
  // viewer is started on it from an argument vector, never a joined line.
  const std::string path = pl::nativePath(dataModel_.getProfile()->appDirectory() + helpFile);
  // Checked before the opener is called, so a wrong path is reported as missing and not as a
  // failed start.
  if (!pl::isFile(path)) {
    logWarning("Help file '%s' does not exist.\n", path.c_str());
    return;
  }
  if (!helpOpener()(path)) {
    std::fputs("CreateProcess failed.\n", stdout);
    logError("Could not start a viewer for the help file '%s'.\n", path.c_str());
  }
}

void CViewerEventHandler::runPanelo(PaneloCommand command, CDataModelBase* argument) {
  // The library's dialog runs its own loop: the idle hook keeps the window
  // drawn meanwhile (the scale applies as the sliders move), and the viewer
  // takes no input of its own until the dialog closes.
  pl::setIdleHook([] {
    if (glutSeam() != nullptr) glutSeam()->displayNow();
  });
  // Returns when the dialog closes, so the hook is in place exactly as long as the dialog runs.
  runPaneloCommand(dataModel_, command, argument);
  pl::setIdleHook(nullptr);
  if (glutSeam() != nullptr) glutSeam()->postRedisplay();
}

void CViewerEventHandler::printModel() {
  // The output panel gets a deep copy of the scene, deleted when it closes,
  // and the logo it draws into its pictures.
  registerLogoResource();
  // Assigned in a second step because the copy constructor is deleted. The copy is a local that
  // lives until runPanelo() returns, so the panel can use it for its whole run.
  CDataModel copy;
  copy = dataModel_;
  runPanelo(PaneloCommand::kOutput, &copy);
}

void CViewerEventHandler::scaleBackground() { runPanelo(PaneloCommand::kScaleBackground); }

void CViewerEventHandler::chooseBackgroundColour() { runPanelo(PaneloCommand::kBackgroundColour); }

void CViewerEventHandler::endRun(int exitCode, bool moveWindow) {
  // -1 means the run has not ended. The code is stored before anything else is done, so a second
  // call, for example when the window closes during the exit, returns here and the layout is not
  // saved twice.
  if (exitCode_ != -1) return;  // ended already
  exitCode_ = exitCode;
  if (moveWindow) {
    const IntPair position = mode().configuredWindowPosition();
    const IntPair size = mode().configuredWindowSize();
    glutSeam()->positionWindow(position.x, position.y);
    glutSeam()->reshapeWindow(size.x, size.y);
  }
  // The layout saved and the working configuration copied back.
  vz::exitViewer(dataModel_, workingConfigPath_, sourceConfigPath_, exitCode);
  forgetRunningViewer();
  glutSeam()->leaveMainLoop();
}

void CViewerEventHandler::exitViewer(int exitCode) { endRun(exitCode, true); }

// The window is already closing, so it is not moved back to its configured place first.
void CViewerEventHandler::onClose() { endRun(0, false); }

}  // namespace vz
