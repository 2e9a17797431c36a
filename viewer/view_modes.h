#pragma once
// The five view modes. Their own drawing, input and options come with the
// scene; until then each clears the frame to the configured background and
// leaves the events to the application.
#include "viewer/pending.h"
#include "viewer/view_mode.h"

namespace vz {

template <class Self>
class CPendingViewMode : public CViewMode {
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
  void drawScene() override { YV_PENDING(); }
  void readViewOptions() override { YV_PENDING(); }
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

// The zoom and shadow-edit modes are entered from another mode and remember it.
template <class Self>
class CEnteredViewMode : public CPendingViewMode<Self> {
 public:
  using CPendingViewMode<Self>::CPendingViewMode;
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

 private:
  CViewMode* enteredFrom_ = nullptr;
};

class CWalkViewMode : public CPendingViewMode<CWalkViewMode> {
 public:
  using CPendingViewMode::CPendingViewMode;
};
class CPhotoViewMode : public CPendingViewMode<CPhotoViewMode> {
 public:
  using CPendingViewMode::CPendingViewMode;
};
class CZoomViewMode : public CEnteredViewMode<CZoomViewMode> {
 public:
  using CEnteredViewMode::CEnteredViewMode;
};
class CShadowEditViewMode : public CEnteredViewMode<CShadowEditViewMode> {
 public:
  using CEnteredViewMode::CEnteredViewMode;
};

}  // namespace vz

#include "viewer/model_view_mode.h"  // IWYU pragma: export
