#pragma once
// A view mode decides how the viewer's window shows the scene and what the
// mouse and keys do to it. The data model owns five of them; the current one
// draws every frame and takes every input event. CViewMode holds what every
// mode shares: the window settings, the camera, the projection and GL state.
#include <string>

namespace vz {

class CDataModel;
class CCamera;
class CRenderObject;

struct IntPair {
  int x = 0, y = 0;
  bool operator==(const IntPair&) const = default;
};

struct DoublePair {
  double x = 0, y = 0;
};

// Left, top, right and bottom of a frustum on the plane one unit ahead.
struct FrustumRect {
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct Colour4 {
  double red = 0, green = 0, blue = 0, alpha = 1;
};

// The drawing options of a mode: axis, ground mesh, back scene, sky and the
// background scale.
struct CViewOptions {
  virtual ~CViewOptions() = default;
  bool axisShown = true;
  bool groundMeshShown = true;
  bool backSceneShown = true;
  bool skyBackground = true;
  double scale[3] = {1.0, 1.0, 1.0};
};

// The names of the five modes, which are also their sections.
namespace modeName {
inline constexpr const char* kModel = "MODEL_VIEW_MODE";
inline constexpr const char* kWalk = "WALK_VIEW_MODE";
inline constexpr const char* kZoom = "ZOOM_VIEW_MODE";
inline constexpr const char* kPhoto = "PHOTO_VIEW_MODE";
inline constexpr const char* kShadowEdit = "SHADOW_EDIT_VIEW_MODE";
}  // namespace modeName

// Input event codes handed to handleEvent.
namespace event {
inline constexpr int kLeftButton = 1001;
inline constexpr int kMiddleButton = 1002;
inline constexpr int kWheelForward = 1003;
inline constexpr int kWheelBackward = 1004;
inline constexpr int kLeftDrag = 1006;
inline constexpr int kMiddleDrag = 1007;
inline constexpr int kPassiveMotion = 1008;
inline constexpr int kUp = 2000;
inline constexpr int kDown = 2001;
inline constexpr int kLeft = 2002;
inline constexpr int kRight = 2003;
inline constexpr int kPageUp = 2004;
inline constexpr int kPageDown = 2005;
inline constexpr int kHome = 2006;
inline constexpr int kEnd = 2007;
inline constexpr int kInsert = 2008;
inline constexpr int kDelete = 2009;
inline constexpr int kCharacter = 3000;
inline constexpr int kTimer = 4000;
inline constexpr int kMenu = 5000;
}  // namespace event

class CViewModeBase {
 public:
  virtual ~CViewModeBase() = default;
  virtual bool init() = 0;
  virtual CViewModeBase* clone(CDataModel* newOwner) const = 0;
  virtual void clearFrame() = 0;
  virtual void preDraw() = 0;
  virtual void setCamera() = 0;
  virtual void drawScene() = 0;
  virtual void readViewOptions() = 0;
  virtual void initGLState() = 0;
  virtual void setProjection() = 0;
  virtual void setSceneProjection() = 0;
  virtual void setWindowSize(int width, int height) = 0;
  virtual void changeProjectionAngle(double delta) = 0;
  virtual int handleEvent(int code, double x, double y, int key, int modifiers,
                          const int* mouse) = 0;
  virtual const std::string& name() const = 0;
  virtual const std::string& windowTitle() const = 0;
  virtual IntPair& windowPosition() = 0;
  virtual IntPair& windowSize() = 0;
  virtual IntPair& configuredWindowPosition() = 0;
  virtual IntPair& configuredWindowSize() = 0;
  virtual Colour4 backgroundColour() = 0;
  virtual bool fullScreen() const = 0;
  virtual CCamera* camera() = 0;
  virtual void setRenderMode(int mode) = 0;
  virtual void reset() = 0;
  virtual void reloadResources() = 0;
};

class CViewMode : public CViewModeBase {
 public:
  CViewMode(std::string name, CDataModel* owner) : name_(std::move(name)), owner_(owner) {}
  CViewMode(const CViewMode&) = delete;
  CViewMode& operator=(const CViewMode&) = delete;

  bool init() override;
  CViewMode* clone(CDataModel* newOwner) const override = 0;
  void preDraw() override {}
  void setCamera() override;
  void initGLState() override;
  void setProjection() override;
  void setSceneProjection() override { setProjection(); }
  void setWindowSize(int width, int height) override { windowSize_ = {width, height}; }
  void changeProjectionAngle(double delta) override;
  const std::string& name() const override { return name_; }
  const std::string& windowTitle() const override { return windowTitle_; }
  IntPair& windowPosition() override { return windowPosition_; }
  IntPair& windowSize() override { return windowSize_; }
  IntPair& configuredWindowPosition() override { return configuredPosition_; }
  IntPair& configuredWindowSize() override { return configuredSize_; }
  bool fullScreen() const override { return fullScreen_; }
  CCamera* camera() override { return camera_; }
  void setRenderMode(int) override {}
  void reset() override;

  virtual CViewOptions& backgroundScale() { return options_; }
  virtual DoublePair& frustumCentre() { return frustumCentre_; }
  virtual DoublePair& frustumHalfSize() { return frustumHalfSize_; }
  virtual void setWindowTitle(const std::string& title) { windowTitle_ = title; }
  virtual void setBackgroundColour(double red, double green, double blue, double alpha) = 0;
  virtual void setFullScreen(bool on) { fullScreen_ = on; }
  // Copies the shared settings (not the owner, camera or light).
  virtual CViewMode& assign(const CViewMode& other);

  CDataModel* owner() const { return owner_; }
  const std::string& cameraName() const { return cameraName_; }

 protected:
  // The camera the mode draws through: its own, else a default one so that a
  // mode without a camera still draws.
  const CCamera& viewCamera() const;

  std::string name_;
  CDataModel* owner_ = nullptr;
  CCamera* camera_ = nullptr;
  std::string cameraName_;
  CRenderObject* light_ = nullptr;
  DoublePair frustumCentre_;
  DoublePair frustumHalfSize_;
  std::string windowTitle_;
  CViewOptions options_;
  IntPair windowPosition_{100, 100};
  IntPair windowSize_{640, 480};
  IntPair configuredPosition_{100, 100};
  IntPair configuredSize_{640, 480};
  bool fullScreen_ = false;
};

}  // namespace vz
