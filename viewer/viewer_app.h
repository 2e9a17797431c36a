#pragma once
// The viewer's application and display handler on the GLUT framework: the
// window as the current view mode configures it, the start mode's menu marks,
// and each frame drawn by the current view mode with the overlay on top.
#include <string>

#include "viewer/glut_app.h"

namespace vz {

class CDataModel;
class CViewMode;

class CViewerDisplay : public CGlutDisplay {
 public:
  explicit CViewerDisplay(CDataModelBase& dataModel);
  void initialise() override {}
  void start() override {}
  void update() override {}
  void clear() override;
  void background() override;
  void camera() override;
  void scene() override;

 private:
  CViewMode& mode() { return **currentMode_; }
  CViewMode** currentMode_;
};

class CViewerApp : public CGlutApp {
 public:
  using CGlutApp::CGlutApp;
  void dispatchEvent(int code, double x, double y, int key, int modifiers, const int* pos) override;
  void drawOverlay() override;
  int takeClickedButton() override;
  void reshape(int width, int height) override;
  void setStatusText(const std::string& text) override { statusText_ = text; }
  void hook() override {}
  void createWindow() override;
  void initialise() override;

  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }
  const std::string& statusText() const { return statusText_; }

 private:
  int windowWidth_ = 0;
  int windowHeight_ = 0;
  int clickedButton_ = 0;
  std::string statusText_;
};

}  // namespace vz
