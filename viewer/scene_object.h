#pragma once
// The objects of the viewer's scene: every one is made from a section of the
// configuration and reads its keys through its own copy of the profile. The
// data model creates, loads, scales, copies and enables them; the view modes
// draw them. The placement, drawing and camera behaviour of each class comes
// with the scene; what is here is what the data model needs of them.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "viewer/image.h"
#include "viewer/model_data.h"
#include "viewer/pending.h"
#include "viewer/profile.h"
#include "viewer/shadow_volume.h"
#include "viewer/view_mode.h"

namespace vz {

class CDataModelBase;
class FaceGroups;

class CObject3D {
 public:
  CObject3D(std::string name, CDataModelBase* owner);
  CObject3D(const CObject3D&) = default;
  CObject3D& operator=(const CObject3D&) = default;
  virtual ~CObject3D() = default;

  // Loads the object; an empty name means everything from its own section.
  virtual bool load(const std::string& fileName) = 0;
  // A copy of this object belonging to another data model.
  virtual CObject3D* clone(CDataModelBase* newOwner) const = 0;
  // Draws the display groups whose state matches (-1: shown or mesh) in
  // one render mode; pass 1 the opaque faces, 2 the translucent, -1 both.
  virtual void draw(int, int, int) {}
  // Draws the stencil shadow volumes of the display groups whose state
  // matches, for the direction towards the light, extruded that far (-1:
  // the object's default); pass as for draw.
  virtual void drawShadowVolumes(const Vector3&, int, int, double) {}
  virtual bool loadResources() { return true; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  virtual bool isEnabled() const { return enabled_; }
  virtual void releaseGL() {}
  virtual void buildDisplayLists(bool) {}
  // Keeps the factor and scales the extent and the position by it.
  virtual void applyScale(const Vector3& factor);
  // The scale asked for by "scale", read afresh: none given fits the
  // bounding sphere to radius 50; a missing y or z follows x.
  virtual Vector3 scale();
  // Angle 0, 1 or 2 in degrees, folded by 360 keeping its sign.
  virtual void setAngle(int axis, double degrees);
  virtual double angle(int axis, bool radians = false) const;
  virtual const Vector3& position() const { return position_; }
  virtual const Extent& extent() const { return extent_; }
  virtual const std::string& name() const { return name_; }
  // With read set: "position" and the angles of "direction", "direction2"
  // and "direction3" from the object's section, a later key's non-zero
  // components overriding an earlier one's.
  virtual void readPlacement(bool read);
  // Takes over another object's state; the owner stays.
  virtual void assign(const CObject3D& other);
  // A new display list of one display group's faces of the model data for
  // one transparency class and render mode, drawn at this object's position
  // against the current view's background.
  virtual unsigned compileFaces(const ModelData& data, int group, bool skipBelowGround,
                                int transparency, int renderMode);
  // The shadow volume of one display group's faces (not its edges) of the
  // model data for one transparency class (0 opaque, 1 translucent).
  virtual void collectShadowPolygons(ShadowVolume& volume, const ModelData& data, int group,
                                     int transparency);
  // Each compilation keeps the vertices its tessellator combined in its own
  // compiler and frees them with its list, so none outlive it: nothing is
  // left to free here.
  virtual void freeCombinedVertices() {}

  CProfile& profile() { return profile_; }
  // A position restored from a saved adjustment.
  void setPosition(const Vector3& position) { position_ = position; }
  CDataModelBase* owner() const { return owner_; }
  void setOwner(CDataModelBase* owner) { owner_ = owner; }
  // The scale last applied (0 until then).
  const Vector3& scaleFactor() const { return scaleFactor_; }
  // 1 where direction key k (direction, direction2, direction3) gave a
  // non-zero angle for the axis.
  int directionGiven(int key, int axis) const { return directionGiven_[key][axis]; }

 protected:
  // compileFaces and collectShadowPolygons over faces sorted by group once
  // for all the lists of a frame.
  unsigned compileGroupFaces(const ModelData& data, const FaceGroups& groups, int group,
                             bool skipBelowGround, int transparency, int renderMode);
  void collectGroupShadow(ShadowVolume& volume, const ModelData& data, const FaceGroups& groups,
                          int group, int transparency);

  std::string name_;
  CDataModelBase* owner_ = nullptr;
  CProfile profile_;
  Extent extent_;
  bool enabled_ = true;
  Vector3 position_;
  Vector3 angles_;
  int directionGiven_[3][3] = {};
  Vector3 scaleFactor_;
};

// A drawable scene object: besides the placement read from its section it
// keeps the interactive one (moves, turns, the centring offset) that the
// view modes change and resetPlacement returns from.
class CRenderObject : public CObject3D {
 public:
  using CObject3D::CObject3D;
  CRenderObject* clone(CDataModelBase* newOwner) const override = 0;
  void applyScale(const Vector3& factor) override;
  void setAngle(int axis, double degrees) override;
  void readPlacement(bool read) override;
  void assign(const CObject3D& other) override;

  virtual void resetPlacement();
  virtual void setAlignment(bool, bool, int) {}
  virtual void setCentred(bool) {}
  virtual void spin(double) {}
  virtual void tilt(double) {}
  virtual void moveX(double) {}
  virtual void moveY(double) {}
  virtual void moveZ(double) {}
  virtual void applyTranslation() {}
  virtual void applyRotation(bool, bool, bool) {}
  // 1 for each axis whose centring offset is not 0.
  std::array<int, 3> offsetFlags() const;
  // Keeps the present pose (position and angles) as the one resetPlacement
  // returns to.
  void keepPlacement();

  double range() const { return range_; }
  const Vector3& offset() const { return offset_; }
  bool offsetActive() const { return offsetActive_; }
  const Vector3& currentPosition() const { return currentPosition_; }
  double rotation(int k) const { return rotation_[k]; }
  // A turn restored from a saved adjustment (degrees, as rotation gives it).
  void setRotation(int k, double degrees) { rotation_[k] = degrees; }
  const Vector3& initialAngles() const { return initialAngles_; }

 protected:
  double range_ = 0;
  double initialRange_ = 0;
  double rangeFactor_ = 1.0;
  Vector3 initialPosition_;
  Vector3 offset_;
  bool offsetActive_ = false;
  Vector3 currentPosition_;
  double rotation_[3] = {0, 0, 0};
  Vector3 initialAngles_;
};

// The lists the data model keeps; the control-panel library walks them too.
using ObjectList = std::vector<CRenderObject*>;

// The extent an animated model took from its first frame; a model list takes
// it as its own. One for the program.
Extent& lastAnimatedExtent();

// Whether key i of the list section is there; a missing one is logged as
// the end of the list (a count beyond the entries written ends there).
bool hasListEntry(CProfile& profile, const std::string& section, int i);

// The shadow volumes of a frame: display groups g with transparency class
// 0 and 1, then groups -g with class 0 and 1.
struct ShadowTables {
  ShadowVolume volumes[4][kDisplayGroups];
};

// One loaded model file of a model with the display lists compiled from it:
// 24 tables of 20 lists (display groups g, then -g), -1 where none, and its
// shadow volumes, collected when a shadow first needs them.
struct ModelFrame {
  ModelFrame();
  ~ModelFrame();
  ModelData data;
  int lists[24][20];
  std::unique_ptr<ShadowTables> shadows;
};

// A model of the scene: MODEL0, every model section of MODELS and every
// entry of a model list. Several frames make an animation that moves on with
// the timer; a model list holds sub-models instead.
class CModel : public CRenderObject {
 public:
  CModel(std::string name, CDataModelBase* owner) : CRenderObject(std::move(name), owner) {}
  CModel(const CModel&) = delete;
  CModel& operator=(const CModel&) = delete;
  ~CModel() override;

  bool load(const std::string& fileName) override;
  CRenderObject* clone(CDataModelBase* newOwner) const override;
  // Compiles every frame's lists for every display group and render mode.
  void buildDisplayLists(bool makeTextures) override;
  void releaseGL() override;
  void draw(int renderMode, int groupState, int pass) override;
  // Extrusion -1 is 100.
  void drawShadowVolumes(const Vector3& light, int groupState, int pass, double extrusion) override;
  // A copy of the placement alone, without frames and sub-models.
  CModel* placementCopy(CDataModelBase* newOwner) const;
  void assign(const CObject3D& other) override;
  // The common scale times the model's own; nothing beyond 10000 or at 1.
  void applyScale(const Vector3& scale) override;
  Vector3 scale() override;
  const Extent& extent() const override;

  void setCentred(bool on) override;
  void setAlignment(bool alignX, bool alignY, int zMode) override;
  void spin(double delta) override;
  void tilt(double delta) override;
  void moveX(double d) override { currentPosition_.x += d; }
  void moveY(double d) override { currentPosition_.y += d; }
  void moveZ(double d) override { currentPosition_.z += d; }
  void applyTranslation() override;
  void applyRotation(bool x, bool y, bool z) override;

  // One timer tick: the next frame after ticksPerFrame ticks.
  void advanceFrame();
  // Fewer ticks a frame for a positive delta, within 1..100; 0 stops.
  void changeSpeed(int delta);

  // The model data of the first frame (empty before load).
  const ModelData& data() const;
  // The file the model came from ("defModel" for the built-in box).
  const std::string& loadedFile() const { return modelFile_; }
  // The texture images the model loaded.
  std::size_t textureCount() const { return textures_.size(); }
  int frameCount() const { return static_cast<int>(frames_.size()); }
  const ModelFrame& frame(int i) const { return *frames_[static_cast<std::size_t>(i)]; }
  int currentFrame() const { return currentFrame_; }
  int ticksPerFrame() const { return ticksPerFrame_; }
  int tickCount() const { return tickCount_; }
  const std::vector<std::unique_ptr<CModel>>& subModels() const { return subModels_; }
  // The frame's shadow volumes, collected on first use.
  ShadowTables& shadowTables(int frame);

 private:
  bool loadModelList(const std::string& listFile);
  bool readModelList(const std::string& listFile);
  // The first sub-model named "MODEL0", if any.
  CModel* mainSubModel() const;
  void loadAnimation(const std::string& section);
  // Loads one file into the frame; the first frame also gives the extent,
  // the own scale and the placement.
  void loadFrame(ModelFrame& frame, std::string& path, bool first);
  // With "traceInfo" set, the model data as XML in "<name>.xml" here.
  void writeTrace(const std::string& path);
  // The pictures the materials name as textures (or as pixels alone),
  // each file once; the materials take their texture ids.
  void loadTextures(bool makeTextures);
  // Deletes the texture images, here and in the sub-models.
  void releaseTextures();

  bool placementOnly_ = false;
  std::vector<std::unique_ptr<ModelFrame>> frames_;
  int currentFrame_ = -1;
  int ticksPerFrame_ = 0;
  int tickCount_ = 0;
  std::vector<std::unique_ptr<CModel>> subModels_;
  std::string modelFile_;
  std::vector<std::unique_ptr<CImage>> textures_;
};

// A camera of CAMERAS: the eye of a view mode, looking along its heading
// (angle 0) and pitch (angle 1) at a target five units ahead.
class CCamera : public CRenderObject {
 public:
  using CRenderObject::CRenderObject;
  // Its placement from its section.
  bool load(const std::string& fileName) override;
  CRenderObject* clone(CDataModelBase* newOwner) const override;
  // The common scale moves the eye (nothing at 0, at 1 or beyond 10000).
  void applyScale(const Vector3& scale) override;
  void setAngle(int axis, double degrees) override;
  // Back to the kept pose with the default perspective (45 degrees, planes
  // at 1 and 90000).
  void resetPlacement() override;
  // Turns the heading (spin) or the pitch (tilt) by at most 10 degrees.
  void spin(double delta) override;
  void tilt(double delta) override;
  // Forward along the heading, sideways, and up.
  void moveX(double distance) override;
  void moveY(double distance) override;
  void moveZ(double distance) override;
  // Raises the eye by the range.
  void applyEyeHeight();
  // The target: five units ahead along the heading and pitch.
  void updateTarget();
  // Adds the delta to the field of view within 10..110 degrees; 999 resets it
  // to 45.
  void zoom(double delta);
  // A camera still at the origin is placed, along its heading, where the
  // model's bounding sphere fills the view; then the target follows.
  void fitToModel(CRenderObject* model, double a, double b, double maxHeight);
  // Scales turning and walking.
  void setRangeFactor(double factor) { rangeFactor_ = factor; }
  void setRange(double range) { range_ = initialRange_ = range; }

  Vector3 target;
  double fieldOfView = 45.0;
  double nearPlane = 1.0;
  double farPlane = 90000.0;

 private:
  void walk(double heading, double distance);
};

// The environment light: a fixed directional light and a dim fill light.
class CEnvLight : public CRenderObject {
 public:
  CEnvLight(std::string name, CDataModelBase* owner);
  bool load(const std::string&) override { return true; }
  CRenderObject* clone(CDataModelBase* newOwner) const override;
  virtual void applyLight();
};

// The torch: a spot light at the current camera, lit only when switched on.
class CTorch : public CRenderObject {
 public:
  // Keeps the owner's current-mode slot: the torch shines from the camera of
  // whichever mode is current.
  CTorch(std::string name, CDataModelBase* owner);
  bool load(const std::string&) override { return true; }
  CRenderObject* clone(CDataModelBase* newOwner) const override;
  virtual void applyLight();
  // Switching off puts the light out at once.
  void setOn(bool on);
  bool isOn() const { return on_; }
  void resetTorch();

 private:
  bool on_ = false;
  CViewMode** viewModeRef_ = nullptr;
};

// The keys of the environment's scenery, each within its range or at its
// default.
struct EnvironmentKeys {
  double groundRepeats = 2;    // "ground_mat_num", 1..100
  double skyWallRadius = 300;  // "sky_wall_radius", 150..1000
  double skyWallHeight = 200;  // "sky_wall_height", 50..500
  double skyWallRepeats = 2;   // "sky_wall_image_num", 1..50
  double skyCoverRepeats = 1;  // "sky_cover_num", 1..100
  int skyA[3] = {0, 0, 0};     // the gradient sky's top colour
  int skyB[3] = {0, 0, 0};     // its horizon colour
  int floor[3] = {0, 0, 0};    // the floor under it
};

// The surroundings of the models (section SCENE3D): axes, ground mesh, the
// textured ground, sky wall and sky cover, the gradient sky, the invisible
// ground that takes stencil shadows and the matrix that flattens models onto
// the ground. Its enabled flag is the textured scenery.
class CEnvironment : public CRenderObject {
 public:
  CEnvironment(std::string name, CDataModelBase* owner) : CRenderObject(std::move(name), owner) {}
  CEnvironment(const CEnvironment&) = delete;
  CEnvironment& operator=(const CEnvironment&) = delete;
  ~CEnvironment() override;

  bool load(const std::string& fileName) override;
  CRenderObject* clone(CDataModelBase* newOwner) const override;
  // The three scenery pictures as textures when the scenery is on.
  bool loadResources() override;
  // Switches the textured scenery on (pictures and lists made again) or off
  // (pictures and lists released).
  void setEnabled(bool on) override;
  void releaseGL() override;
  void buildDisplayLists(bool makeTextures) override;
  void spin(double delta) override;
  void tilt(double delta) override;
  void applyRotation(bool x, bool y, bool z) override;
  // Axes, mesh and the textured scenery, as the current mode's options say.
  virtual void drawScenery();
  // The gradient sky, when it is asked for and the textured scenery is not
  // showing.
  virtual void drawSkyGradient();
  // Up to three rotations: k applied when mk is not 0, by mk times its angle
  // (1: none, 2: rotation 1, else rotation 0) about its axis (1: x, 2: y,
  // else z).
  virtual void applyRotationSteps(int m1, int m2, int m3, int angle1, int angle2, int angle3,
                                  int axis1, int axis2, int axis3);
  // The ground quad that receives stencil shadows, drawn fully transparent.
  void drawShadowReceiver();
  // Multiplies the current matrix by the projection of everything onto the
  // ground along the direction towards the light.
  void applyGroundShadowMatrix(const Vector3& light);

  const EnvironmentKeys& keys() const { return keys_; }
  const Colour4& backgroundColour() const { return backgroundColour_; }
  void setBackgroundColour(const Colour4& colour) { backgroundColour_ = colour; }
  const float* groundPlane() const { return groundPlane_; }
  // The list ids: axes, mesh, half axes, ground, sky cover, sky wall, sky
  // gradient (-1 where none).
  std::array<int, 7> listIds() const;
  // The scenery pictures: ground, sky wall, sky cover (none where missing).
  const CImage* image(int k) const { return images_[static_cast<std::size_t>(k)].get(); }

 private:
  void readKeys();
  void compileScenery();
  void releaseScenery();
  // The current mode's drawing options, or none.
  CViewOptions* options() const;

  EnvironmentKeys keys_;
  Colour4 backgroundColour_;
  int axesList_ = -1, meshList_ = -1, halfAxesList_ = -1;
  int groundList_ = -1, skyCoverList_ = -1, skyWallList_ = -1, skyGradientList_ = -1;
  std::array<std::unique_ptr<CImage>, 3> images_;
  float groundPlane_[4] = {0, 0, 400, 0};
};

// The photograph behind the scene of the photo view (section SCENE2D),
// filling the view at the camera's field of view.
class CPhotoBackdrop : public CRenderObject {
 public:
  CPhotoBackdrop(std::string name, CDataModelBase* owner) : CRenderObject(std::move(name), owner) {}
  CPhotoBackdrop(const CPhotoBackdrop&) = delete;
  CPhotoBackdrop& operator=(const CPhotoBackdrop&) = delete;
  ~CPhotoBackdrop() override = default;

  bool load(const std::string&) override { return true; }
  CRenderObject* clone(CDataModelBase* newOwner) const override;
  // The picture of the key "photo" as a texture.
  bool loadResources() override;
  void releaseGL() override { photo_.reset(); }
  virtual void drawBackdrop();
  const CImage* photo() const { return photo_.get(); }
  // The half sides of the photo's quad on the plane one unit ahead.
  static DoublePair photoHalfSize(double fieldOfView, int windowWidth, int windowHeight,
                                  int photoWidth, int photoHeight);

 private:
  std::unique_ptr<CImage> photo_;
};

// The 2D layout: a polygon in window fractions drawn as a translucent black
// area over the view (the shadow area drawn over a photo).
class CLayout2D : public CRenderObject {
 public:
  // Keeps the owner's current-mode slot, whose camera and window size the
  // polygon is compiled for.
  CLayout2D(std::string name, CDataModelBase* owner);
  CLayout2D(const CLayout2D& other) = default;
  ~CLayout2D() override;
  bool load(const std::string&) override { return true; }
  CRenderObject* clone(CDataModelBase* newOwner) const override;
  void releaseGL() override;
  // Compiles the polygon for the current view's camera and window.
  void buildDisplayLists(bool makeTextures) override;
  virtual void drawLayout();
  // Window points (pixels); an empty list changes nothing.
  void setPoints(const std::vector<Vector3>& windowPoints);
  // Point i in pixels of the current window.
  Vector3 point(int i);
  int pointCount() const { return static_cast<int>(points_.size()); }
  int listId() const { return listId_; }

 private:
  IntPair windowSize();
  CViewMode* currentMode() const { return viewModeRef_ != nullptr ? *viewModeRef_ : nullptr; }
  int listId_ = -1;
  CViewMode** viewModeRef_ = nullptr;
  std::vector<Vector3> points_;
};

// Turns a section name into a new scene object.
class CSceneObjectFactory {
 public:
  virtual ~CSceneObjectFactory() = default;
  virtual CRenderObject* createObject(const std::string& name, CDataModelBase* owner);
  virtual CRenderObject* createCamera(const std::string& name, CDataModelBase* owner);
  // Null for a name that is neither "ENVLIGHT" nor "TORCH".
  virtual CRenderObject* createLight(const std::string& name, CDataModelBase* owner);
  // Null for any name but "LAYOUT2D".
  virtual CRenderObject* createLayout(const std::string& name, CDataModelBase* owner);
};

}  // namespace vz
