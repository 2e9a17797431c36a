#include "viewer/freeglut_seam.h"

#include <algorithm>

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace vz {

static_assert(glut::kKeyF1 == GLUT_KEY_F1 && glut::kKeyInsert == GLUT_KEY_INSERT);
static_assert(glut::kKeyLeft == GLUT_KEY_LEFT && glut::kKeyPageUp == GLUT_KEY_PAGE_UP);
static_assert(glut::kShift == GLUT_ACTIVE_SHIFT && glut::kCtrl == GLUT_ACTIVE_CTRL &&
              glut::kAlt == GLUT_ACTIVE_ALT);
static_assert(glut::kDisplayMode ==
              (GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL | GLUT_MULTISAMPLE));
static_assert(glut::kCursorWait == GLUT_CURSOR_WAIT &&
              glut::kCursorArrow == GLUT_CURSOR_LEFT_ARROW);

namespace {

// The application's callbacks behind the trampolines below.
GlutCallbacks& registered() {
  static GlutCallbacks callbacks;
  return callbacks;
}

// GLUT knows the modifiers only inside its keyboard, special, mouse and
// wheel callbacks; a drag keeps those of the button press that started it,
// and every other event has none.
struct ModifierState {
  int current = 0;
  int pressed = 0;
};
ModifierState& modifierState() {
  static ModifierState state;
  return state;
}

// Once the window is closing GLUT takes no more requests for it (they would
// end the process).
bool& windowGone() {
  static bool gone = false;
  return gone;
}

class InputScope {
 public:
  explicit InputScope(int modifiers) { modifierState().current = modifiers; }
  ~InputScope() { modifierState().current = 0; }
  InputScope(const InputScope&) = delete;
  InputScope& operator=(const InputScope&) = delete;
};

void keyboard(unsigned char key, int x, int y) {
  InputScope scope(glutGetModifiers());
  registered().keyboard(key, x, y);
}
void special(int key, int x, int y) {
  InputScope scope(glutGetModifiers());
  registered().special(key, x, y);
}
void mouse(int button, int state, int x, int y) {
  modifierState().pressed = glutGetModifiers();
  InputScope scope(modifierState().pressed);
  registered().mouse(button, state, x, y);
}
void wheel(int wheelNumber, int direction, int x, int y) {
  InputScope scope(glutGetModifiers());
  registered().wheel(wheelNumber, direction, x, y);
}
void motion(int x, int y) {
  InputScope scope(modifierState().pressed);
  registered().motion(x, y);
}
void close() {
  windowGone() = true;
  registered().close();
}

}  // namespace

bool CFreeglutSeam::displayAvailable() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XCloseDisplay(display);
  return true;
}

int CFreeglutSeam::createWindow(const std::string& title, int x, int y, int width, int height,
                                unsigned displayMode) {
  if (!initialised_) {
    int argc = 0;
    glutInit(&argc, nullptr);
    // Closing the window comes back from the loop, so the run ends in order.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    initialised_ = true;
  }
  glutInitDisplayMode(displayMode);
  if (!glutGet(GLUT_DISPLAY_MODE_POSSIBLE)) glutInitDisplayMode(displayMode & ~glut::kMultisample);
  glutInitWindowSize(width, height);
  glutInitWindowPosition(x, y);
  return glutCreateWindow(title.c_str());
}

int CFreeglutSeam::windowHandle() { return static_cast<int>(glXGetCurrentDrawable()); }

void CFreeglutSeam::registerCallbacks(const GlutCallbacks& c) {
  glutDisplayFunc(c.display);
  glutReshapeFunc(c.reshape);
  glutIdleFunc(c.idle);
  registered() = c;
  glutKeyboardFunc(c.keyboard != nullptr ? keyboard : nullptr);
  glutSpecialFunc(c.special != nullptr ? special : nullptr);
  glutMouseFunc(c.mouse != nullptr ? mouse : nullptr);
  glutMotionFunc(c.motion != nullptr ? motion : nullptr);
  glutPassiveMotionFunc(c.passiveMotion);
  glutMouseWheelFunc(c.wheel != nullptr ? wheel : nullptr);
  glutCloseFunc(c.close != nullptr ? close : nullptr);
}

void CFreeglutSeam::addTimer(int millis, void (*callback)(int), int value) {
  if (!windowGone()) glutTimerFunc(static_cast<unsigned>(millis), callback, value);
}

void CFreeglutSeam::displayNow() {
  if (!windowGone() && registered().display != nullptr) registered().display();
}

void CFreeglutSeam::postRedisplay() {
  if (!windowGone()) glutPostRedisplay();
}
void CFreeglutSeam::swapBuffers() {
  if (!windowGone()) glutSwapBuffers();
}
void CFreeglutSeam::fullScreen() {
  if (!windowGone()) glutFullScreen();
}
void CFreeglutSeam::positionWindow(int x, int y) {
  if (!windowGone()) glutPositionWindow(x, y);
}
void CFreeglutSeam::reshapeWindow(int width, int height) {
  if (!windowGone()) glutReshapeWindow(width, height);
}
void CFreeglutSeam::setWindowTitle(const std::string& title) {
  if (!windowGone()) glutSetWindowTitle(title.c_str());
}
void CFreeglutSeam::setCursor(int cursor) {
  if (!windowGone()) glutSetCursor(cursor);
}
int CFreeglutSeam::modifiers() { return modifierState().current; }

// freeglut has no call that opens a menu: the window is sent a right-button
// press at (x, y), which opens the menu attached to that button.
void CFreeglutSeam::openPopupMenu(int x, int y) {
  if (windowGone()) return;
  Display* display = glXGetCurrentDisplay();
  const Window window = glXGetCurrentDrawable();
  if (display == nullptr || window == 0) return;
  // freeglut opens a button's menu only for a press strictly inside the
  // window: one on its first row or column counts as outside. The corner's
  // press lands one pixel in.
  x = std::max(x, 1);
  y = std::max(y, 1);
  XEvent event{};
  event.xbutton.type = ButtonPress;
  event.xbutton.display = display;
  event.xbutton.window = window;
  event.xbutton.root = DefaultRootWindow(display);
  event.xbutton.time = CurrentTime;
  event.xbutton.x = x;
  event.xbutton.y = y;
  Window child = 0;
  XTranslateCoordinates(display, window, event.xbutton.root, x, y, &event.xbutton.x_root,
                        &event.xbutton.y_root, &child);
  event.xbutton.button = Button3;
  event.xbutton.same_screen = True;
  XSendEvent(display, window, True, ButtonPressMask, &event);
  XFlush(display);
}

int CFreeglutSeam::createMenu(void (*callback)(int)) {
  return windowGone() ? 0 : glutCreateMenu(callback);
}
void CFreeglutSeam::destroyMenu(int menu) {
  if (!windowGone() && menu > 0) glutDestroyMenu(menu);
}
void CFreeglutSeam::setMenu(int menu) {
  if (!windowGone() && menu > 0) glutSetMenu(menu);
}
void CFreeglutSeam::addMenuEntry(const std::string& text, int id) {
  if (!windowGone()) glutAddMenuEntry(text.c_str(), id);
}
void CFreeglutSeam::addSubMenu(const std::string& text, int submenu) {
  if (!windowGone()) glutAddSubMenu(text.c_str(), submenu);
}
void CFreeglutSeam::changeToMenuEntry(int position, const std::string& text, int id) {
  if (!windowGone()) glutChangeToMenuEntry(position, text.c_str(), id);
}
void CFreeglutSeam::changeToSubMenu(int position, const std::string& text, int submenu) {
  if (!windowGone()) glutChangeToSubMenu(position, text.c_str(), submenu);
}
void CFreeglutSeam::attachMenu(int button) {
  if (!windowGone()) glutAttachMenu(button);
}
void CFreeglutSeam::detachMenu(int button) {
  if (!windowGone()) glutDetachMenu(button);
}
void CFreeglutSeam::drawBitmapText(const std::string& text) {
  for (const char c : text) glutBitmapCharacter(GLUT_BITMAP_9_BY_15, c);
}

void CFreeglutSeam::mainLoop() { glutMainLoop(); }
void CFreeglutSeam::leaveMainLoop() {
  glutLeaveMainLoop();
  // The loop is left with its window; nothing may ask for it afterwards.
  windowGone() = true;
}

namespace {
// Errors of the close request's own connection: a window that is gone
// answers BadWindow, which would otherwise end the program.
bool g_requestFailed = false;
int noteRequestError(Display*, XErrorEvent*) {
  g_requestFailed = true;
  return 0;
}
}  // namespace

bool CFreeglutSeam::requestClose(int window) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  g_requestFailed = false;
  XErrorHandler previous = XSetErrorHandler(noteRequestError);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(window);
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, static_cast<Window>(window), False, NoEventMask, &event);
  XSync(display, False);
  XSetErrorHandler(previous);
  XCloseDisplay(display);
  return !g_requestFailed;
}

}  // namespace vz
