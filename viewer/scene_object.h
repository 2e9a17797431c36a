#pragma once
// The objects of the viewer's scene: every one is made from a section of the
// configuration and reads its keys through its own copy of the profile. The
// data model creates, loads, scales, copies and enables them; the view modes
// draw them. The placement, drawing and camera behaviour of each class comes
// with the scene; what is here is what the data model needs of them.
#include <string>
#include <vector>

#include "viewer/model_data.h"
#include "viewer/pending.h"
#include "viewer/profile.h"

namespace vz {

class CDataModelBase;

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
  virtual void draw() {}
  virtual bool loadResources() { return true; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  virtual bool isEnabled() const { return enabled_; }
  virtual void buildDisplayLists(bool) {}
  virtual void applyScale(const Vector3& scale) { scaleFactor_ = scale; }
  virtual Vector3 scale() const { return scaleFactor_; }
  // Angle 0, 1 or 2 in degrees, folded by 360 keeping its sign.
  virtual void setAngle(int axis, double degrees);
  virtual double angle(int axis) const;
  virtual const Vector3& position() const { return position_; }
  virtual const Extent& extent() const { return extent_; }
  virtual const std::string& name() const { return name_; }
  // With read set: "position" and the angles of "direction", "direction2"
  // and "direction3" from the object's section, a later key's non-zero
  // components overriding an earlier one's.
  virtual void readPlacement(bool read);

  CProfile& profile() { return profile_; }
  CDataModelBase* owner() const { return owner_; }
  void setOwner(CDataModelBase* owner) { owner_ = owner; }

 protected:
  std::string name_;
  CDataModelBase* owner_ = nullptr;
  CProfile profile_;
  Extent extent_;
  bool enabled_ = true;
  Vector3 position_;
  Vector3 angles_;
  Vector3 scaleFactor_;
};

class CRenderObject : public CObject3D {
 public:
  using CObject3D::CObject3D;
  CRenderObject* clone(CDataModelBase* newOwner) const override = 0;
};

// The lists the data model keeps; the control-panel library walks them too.
using ObjectList = std::vector<CRenderObject*>;

// A model of the scene: MODEL0 and every model section of MODELS.
class CModel : public CRenderObject {
 public:
  using CRenderObject::CRenderObject;
  bool load(const std::string& fileName) override;
  CRenderObject* clone(CDataModelBase* newOwner) const override;
  // The common scale times the model's own; nothing beyond 10000 or at 1.
  void applyScale(const Vector3& scale) override;

  const ModelData& data() const { return data_; }
  // The file the model came from ("defModel" for the built-in box).
  const std::string& loadedFile() const { return loadedFile_; }

 private:
  void loadFile(const std::string& file);
  // With "traceInfo" set, the model data as XML in "<name>.xml" here.
  void writeTrace(const std::string& path);

  ModelData data_;
  std::string loadedFile_;
};

// A camera of CAMERAS: eye, target and the perspective.
class CCamera : public CRenderObject {
 public:
  using CRenderObject::CRenderObject;
  // Its placement from its section.
  bool load(const std::string& fileName) override;
  CRenderObject* clone(CDataModelBase* newOwner) const override;
  // The common scale moves the eye (nothing at 0, at 1 or beyond 10000).
  void applyScale(const Vector3& scale) override;
  // Adds the delta to the field of view within 10..110 degrees; 999 resets it
  // to 45.
  void zoom(double delta);
  // A camera still at the origin is placed, along its heading, where the
  // model's bounding sphere fills the view; then the target follows.
  void fitToModel(const CRenderObject* model, double a, double b, double maxHeight);
  // The target: five units ahead along the heading (angle 0) and pitch (1).
  void updateTarget();
  // Forward along the heading, and up.
  void moveX(double distance);
  void moveZ(double distance);
  // Keeps the present pose as the one resetPlacement returns to.
  void keepPlacement();
  // Back to the kept pose with the default perspective (45 degrees, planes
  // at 1 and 90000).
  void resetPlacement();

  Vector3 target;
  double fieldOfView = 45.0;
  double nearPlane = 1.0;
  double farPlane = 90000.0;
  double rangeFactor = 1.0;  // scales walking

 private:
  Vector3 initialPosition_;
  Vector3 initialAngles_;
};

// The other section kinds (environment, photo backdrop, lights, 2D layout)
// until the scene has them: made, listed, copied and loaded as nothing.
template <class Self>
class CPendingSceneObject : public CRenderObject {
 public:
  using CRenderObject::CRenderObject;
  bool load(const std::string&) override {
    YV_PENDING();
    return true;
  }
  CRenderObject* clone(CDataModelBase* newOwner) const override {
    auto* copy = new Self(static_cast<const Self&>(*this));
    copy->setOwner(newOwner);
    return copy;
  }
};

class CEnvironment : public CPendingSceneObject<CEnvironment> {
 public:
  using CPendingSceneObject::CPendingSceneObject;
};
class CPhotoBackdrop : public CPendingSceneObject<CPhotoBackdrop> {
 public:
  using CPendingSceneObject::CPendingSceneObject;
};
class CEnvLight : public CPendingSceneObject<CEnvLight> {
 public:
  using CPendingSceneObject::CPendingSceneObject;
};
class CTorch : public CPendingSceneObject<CTorch> {
 public:
  using CPendingSceneObject::CPendingSceneObject;
};
class CLayout2D : public CPendingSceneObject<CLayout2D> {
 public:
  using CPendingSceneObject::CPendingSceneObject;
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
