/*
 * Starts the window and routes its events: plain functions registered with the seam reach the
 * running CGlutApp through glutApplication() and pass input to its handler and drawing to its
 * display. run() fixes the order: window, options and initialisation, callbacks and timer,
 * resources, handlers, one scene update, then the loop. glutSeam() and glutApplication() must both
 * be set before run(), since neither is checked for null.
 */
#include "viewer/glut_app.h"

#include "viewer/data_model.h"
#include "viewer/glut_seam.h"
#include "viewer/message_pool.h"
#include "viewer/view_mode.h"

namespace vz {
namespace {

constexpr int kTimerMillis = 10;

CGlutEventHandler& handler() { return *glutApplication()->handler(); }

void onDisplay() { glutApplication()->display()->display(); }
void onReshape(int width, int height) { handler().onReshape(width, height); }
void onIdle() { glutApplication()->redisplay(); }
void onKeyboard(unsigned char key, int x, int y) { handler().onKeyboard(key, x, y); }
void onSpecial(int key, int x, int y) { handler().onSpecial(key, x, y); }
void onMouse(int button, int state, int x, int y) { handler().onMouse(button, state, x, y); }
void onMotion(int x, int y) { handler().onMotion(x, y); }
void onPassiveMotion(int x, int y) { handler().onPassiveMotion(x, y); }
void onWheel(int wheel, int direction, int x, int y) {
  handler().onMouseWheel(wheel, direction, x, y);
}
void onClose() { handler().onClose(); }

// Every tick asks for a frame and comes again in 10 ms.
void onTimer(int value) {
  glutSeam()->postRedisplay();
  // GLUT timers fire once, so without arming it again here the handler would get a single tick.
  glutSeam()->addTimer(kTimerMillis, onTimer, 0);
  handler().onTimer(value);
}

// Dereferences twice without a check, so the model must already have a current mode when run()
// makes the window.
CViewMode& currentMode(CDataModelBase& model) { return **model.currentViewMode(); }

}  // namespace

// Gives a reference to the pointer itself, so the program sets the application by assigning to
// this call; it is null until then.
CGlutApp*& glutApplication() {
  static CGlutApp* application = nullptr;
  return application;
}

void CGlutDisplay::display() {
  clear();
  background();
  camera();
  scene();
  // The window is double-buffered, so nothing drawn above shows until this swap.
  glutSeam()->swapBuffers();
}

CGlutApp::~CGlutApp() { CMessagePool::instance().clear(); }

void CGlutApp::redisplay() { glutSeam()->postRedisplay(); }

void CGlutApp::createWindow() {
  CViewMode& mode = currentMode(*dataModel_);
  const IntPair position = mode.configuredWindowPosition();
  const IntPair size = mode.configuredWindowSize();
  windowId_ = glutSeam()->createWindow(mode.windowTitle(), position.x, position.y, size.x, size.y,
                                       glut::kDisplayMode);
  // Asked for only after createWindow(), because the handle is 0 before the window exists.
  dataModel_->setWindow(glutSeam()->windowHandle());
}

void CGlutApp::initialise() {
  dataModel_->readViewOptions();
  handler_->initialise();
  display_->initialise();
}

void CGlutApp::startHandlers() {
  handler_->start();
  display_->start();
}

bool CGlutApp::loadResources() { return dataModel_->loadResources(); }

void CGlutApp::updateScene() {
  dataModel_->updateModels();
  display_->update();
}

bool CGlutApp::run() {
  CGlutSeam& seam = *glutSeam();
  createWindow();
  initialise();
  GlutCallbacks callbacks;
  callbacks.display = onDisplay;
  callbacks.reshape = onReshape;
  callbacks.idle = onIdle;
  callbacks.keyboard = onKeyboard;
  callbacks.special = onSpecial;
  callbacks.mouse = onMouse;
  callbacks.motion = onMotion;
  callbacks.passiveMotion = onPassiveMotion;
  callbacks.wheel = onWheel;
  callbacks.close = onClose;
  seam.registerCallbacks(callbacks);
  seam.addTimer(1, onTimer, 0);
  // By now initialise() has read the view options, whereas createWindow() asks the mode before
  // that.
  if (currentMode(*dataModel_).fullScreen()) seam.fullScreen();
  // A failure is only logged: the handlers still start and the loop still runs.
  if (!loadResources()) logError("Load resources fail before glutMainLoop()!");
  startHandlers();
  updateScene();
  seam.mainLoop();
  return true;
}

}  // namespace vz
