#pragma once
// The viewer's window framework: one GLUT window on one thread. The event
// handler turns GLUT's callbacks into the viewer's events, the display
// handler draws a frame through the current view mode, and the application
// starts the window, registers the callbacks and runs the loop.
#include <string>

namespace vz {

class CDataModelBase;

class CGlutEventHandler {
 public:
  virtual ~CGlutEventHandler() = default;
  virtual void initialise() = 0;
  virtual void start() = 0;
  virtual void onMenu(int item) = 0;
  virtual void onExtra(int value) = 0;
  virtual void onKeyboard(unsigned char key, int x, int y) = 0;
  virtual void onSpecial(int key, int x, int y) = 0;
  virtual void onMouse(int button, int state, int x, int y) = 0;
  virtual void onMotion(int x, int y) = 0;
  virtual void onPassiveMotion(int x, int y) = 0;
  virtual void onTimer(int value) = 0;
  virtual void onReshape(int width, int height) = 0;
  virtual void onMouseWheel(int wheel, int direction, int x, int y) = 0;
  // The window is closing (its close box or a request from outside).
  virtual void onClose() = 0;
};

class CGlutDisplay {
 public:
  virtual ~CGlutDisplay() = default;
  // One frame: clear, background, camera, scene, then the buffers swapped.
  virtual void display();
  virtual void initialise() = 0;
  virtual void start() = 0;
  virtual void update() = 0;
  virtual void clear() = 0;
  virtual void background() = 0;
  virtual void camera() = 0;
  virtual void scene() = 0;
};

class CGlutApp {
 public:
  CGlutApp(CDataModelBase* dataModel, CGlutDisplay* display, CGlutEventHandler* handler)
      : dataModel_(dataModel), display_(display), handler_(handler) {}
  CGlutApp(const CGlutApp&) = delete;
  CGlutApp& operator=(const CGlutApp&) = delete;
  virtual ~CGlutApp();

  // Opens the window and runs the loop; true when the loop came back.
  virtual bool run();
  virtual void dispatchEvent(int code, double x, double y, int key, int modifiers,
                             const int* pos) = 0;
  virtual void drawOverlay() = 0;
  // The icon button a left click took, or 0.
  virtual int takeClickedButton() = 0;
  virtual void reshape(int width, int height) = 0;
  virtual void redisplay();
  virtual void setStatusText(const std::string& text) = 0;
  virtual void hook() = 0;
  virtual void createWindow();
  virtual void initialise();
  virtual void startHandlers();
  virtual bool loadResources();
  virtual void updateScene();

  CDataModelBase* dataModel() const { return dataModel_; }
  CGlutEventHandler* handler() const { return handler_; }
  CGlutDisplay* display() const { return display_; }
  int windowId() const { return windowId_; }

 protected:
  CDataModelBase* dataModel_;
  CGlutDisplay* display_;
  CGlutEventHandler* handler_;
  int windowId_ = -1;
};

// The application the callbacks reach; set before run.
CGlutApp*& glutApplication();

}  // namespace vz
