#include "viewer/freeglut_seam.h"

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
  glutKeyboardFunc(c.keyboard);
  glutSpecialFunc(c.special);
  glutMouseFunc(c.mouse);
  glutMotionFunc(c.motion);
  glutPassiveMotionFunc(c.passiveMotion);
  glutMouseWheelFunc(c.wheel);
  glutCloseFunc(c.close);
}

void CFreeglutSeam::addTimer(int millis, void (*callback)(int), int value) {
  glutTimerFunc(static_cast<unsigned>(millis), callback, value);
}

void CFreeglutSeam::postRedisplay() { glutPostRedisplay(); }
void CFreeglutSeam::swapBuffers() { glutSwapBuffers(); }
void CFreeglutSeam::fullScreen() { glutFullScreen(); }
void CFreeglutSeam::positionWindow(int x, int y) { glutPositionWindow(x, y); }
void CFreeglutSeam::reshapeWindow(int width, int height) { glutReshapeWindow(width, height); }
void CFreeglutSeam::setWindowTitle(const std::string& title) { glutSetWindowTitle(title.c_str()); }
void CFreeglutSeam::setCursor(int cursor) { glutSetCursor(cursor); }
int CFreeglutSeam::modifiers() { return glutGetModifiers(); }

void CFreeglutSeam::openPopupMenu(int, int) {
  // The pop-up menus come with the menu builder; there is none to open yet.
}

void CFreeglutSeam::mainLoop() { glutMainLoop(); }
void CFreeglutSeam::leaveMainLoop() { glutLeaveMainLoop(); }

}  // namespace vz
