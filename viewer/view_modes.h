#pragma once
// What the five view modes share: a mode clears the frame to the configured
// background until its scene gives it another, and the modes entered from
// another one draw through it.
#include "viewer/view_mode.h"

namespace vz {

template <class Self>
class CCommonViewMode : public CViewMode {
 public:
  using CViewMode::CViewMode;

  CViewMode* clone(CDataModel* newOwner) const override {
    auto* copy = new Self(name_, newOwner);
    copy->assign(*this);
    copy->background_ = background_;
    return copy;
  }
  bool init() override {
    CViewMode::init();
    readBackground();
    return true;
  }
  void clearFrame() override;
  int handleEvent(int, double, double, int, int, const int*) override { return 0; }
  Colour4 backgroundColour() override { return background_; }
  void reloadResources() override {}
  void setBackgroundColour(double red, double green, double blue, double alpha) override {
    background_ = {red, green, blue, alpha};
  }

 protected:
  // SYSTEM "background_color" (black when missing).
  void readBackground();
  Colour4 background_;
};

// The zoom and shadow-edit modes are entered from another mode (their
// parent), remember it and draw through it: the frame's clearing, background,
// camera, GL state and colours are the parent's.
template <class Self>
class CEnteredViewMode : public CCommonViewMode<Self> {
 public:
  using CCommonViewMode<Self>::CCommonViewMode;
  // Takes over the camera (and with copySettings the settings) of the mode
  // it is entered from.
  void enter(CViewMode* previous, int copySettings) {
    enteredFrom_ = previous;
    if (previous == nullptr) return;
    this->camera_ = previous->camera();
    if (copySettings != 0) {
      const std::string own = this->name_;
      this->assign(*previous);
      this->name_ = own;
    }
  }
  CViewMode* enteredFrom() const { return enteredFrom_; }

  void clearFrame() override {
    if (enteredFrom_ != nullptr)
      enteredFrom_->clearFrame();
    else
      CCommonViewMode<Self>::clearFrame();
  }
  void preDraw() override {
    if (enteredFrom_ != nullptr) enteredFrom_->preDraw();
  }
  void setCamera() override {
    if (enteredFrom_ != nullptr)
      enteredFrom_->setCamera();
    else
      CViewMode::setCamera();
  }
  void drawScene() override {
    if (enteredFrom_ != nullptr) enteredFrom_->drawScene();
  }
  void readViewOptions() override {}
  void initGLState() override {
    if (enteredFrom_ != nullptr)
      enteredFrom_->initGLState();
    else
      CViewMode::initGLState();
  }
  void setWindowSize(int width, int height) override {
    CViewMode::setWindowSize(width, height);
    if (enteredFrom_ != nullptr) enteredFrom_->setWindowSize(width, height);
  }
  Colour4 backgroundColour() override {
    return enteredFrom_ != nullptr ? enteredFrom_->backgroundColour()
                                   : CCommonViewMode<Self>::backgroundColour();
  }
  void setBackgroundColour(double red, double green, double blue, double alpha) override {
    if (enteredFrom_ != nullptr)
      enteredFrom_->setBackgroundColour(red, green, blue, alpha);
    else
      CCommonViewMode<Self>::setBackgroundColour(red, green, blue, alpha);
  }
  void setRenderMode(int mode) override {
    if (enteredFrom_ != nullptr) enteredFrom_->setRenderMode(mode);
  }
  void reloadResources() override {
    if (enteredFrom_ != nullptr) enteredFrom_->reloadResources();
  }

 protected:
  // The mode it was entered from; null until enter.
  CViewMode* parent() const { return enteredFrom_; }

 private:
  CViewMode* enteredFrom_ = nullptr;
};

}  // namespace vz

// The modes themselves (the model view's header brings the walk and photo
// views, which build on it).
#include "viewer/model_view_mode.h"        // IWYU pragma: export
#include "viewer/shadow_edit_view_mode.h"  // IWYU pragma: export
#include "viewer/zoom_view_mode.h"         // IWYU pragma: export
