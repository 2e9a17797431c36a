#pragma once
// The viewer's application and display handler on the GLUT framework: the
// window as the current view mode configures it, the start mode's menu marks,
// and each frame drawn by the current view mode with the overlay on top.
#include <array>
#include <memory>
#include <string>

#include "viewer/glut_app.h"
#include "viewer/glut_menu.h"
#include "viewer/icon_button.h"
#include "viewer/overlay_image.h"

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
  // Cut to 79 characters; an empty text clears the line. Asks for a frame.
  void setStatusText(const std::string& text) override;
  void hook() override {}
  void createWindow() override;
  void initialise() override;

  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }
  const std::string& statusText() const { return statusText_; }

  // The menus, in this order; null until built and while they are off.
  enum MenuIndex {
    kMain,
    kViewMode,
    kOptions,
    kEnvironment,
    kRendering,
    kModelControls,
    kWalkControls,
    kZoomControls,
    kPhotoControls,
    kMenuCount
  };
  CGlutMenu* menu(MenuIndex index) const { return menus_[index].get(); }
  static constexpr int kIconButtons = 5;
  const CIconButton& iconButton(int index) const { return buttons_[std::size_t(index)]; }
  int selectedButton() const { return selectedButton_; }
  const COverlayImage& logo() const { return logo_; }

 private:
  void buildMenus();
  void buildOptionsMenu();
  // The marks of one controls menu from the configuration.
  void applyControlMarks(MenuIndex index);
  void resetControlMarks(MenuIndex index);
  void menuBookkeeping(int item);
  void leadControlsTo(MenuIndex index);
  void toggleMark(MenuIndex index, int item);
  // Toggles the item; clears the other of the pair when it is marked.
  void togglePair(MenuIndex index, int item, int other);
  void loadIconButtons();
  void placeIconButtons();
  void loadLogo();
  void placeLogo();
  void selectButton(int index);
  void buttonHit(double x, double y);

  int windowWidth_ = 0;
  int windowHeight_ = 0;
  std::array<std::unique_ptr<CGlutMenu>, kMenuCount> menus_;
  std::array<CIconButton, kIconButtons> buttons_;
  COverlayImage logo_;
  int selectedButton_ = 0;
  bool clicked_ = false;
  std::string statusText_;
};

}  // namespace vz
