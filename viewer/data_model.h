#pragma once
// The viewer's data model: the profile on the working configuration, the
// scene objects (models, cameras, lights, 2D layout), the five view modes
// with the current one, the common model scale and the window's handle.
// CDataModelBase is the interface the application and the control-panel
// library call it through.
#include <string>

#include "viewer/model_data.h"
#include "viewer/profile.h"
#include "viewer/scene_object.h"

namespace vz {

class CViewMode;

// The configuration the viewer was given and its private working copy,
// published by the start-up for the data model and the orderly exit.
struct ConfigurationPaths {
  std::string source;
  std::string working;
};
ConfigurationPaths& configurationPaths();
// Copies the working configuration over the source (when both are known).
void copyWorkingToSource();

// Menu switches of the process: read by the data model, used by the menus.
struct ViewerWindowState {
  int internalWindowFixup = 0;
  bool menuDisabled = false;
};
ViewerWindowState& viewerWindowState();

class CDataModelBase {
 public:
  virtual ~CDataModelBase() = default;
  virtual bool build(const std::string& programDirectory, const std::string& configFile,
                     const std::string& resourcesPath, const std::string& optionsFile) = 0;
  virtual void readViewOptions() = 0;
  virtual CProfile* getProfile() = 0;
  // The current-mode slot: it changes when the mode changes.
  virtual CViewMode** currentViewMode() = 0;
  virtual void setViewMode(const std::string& name) = 0;
  virtual void resetShadowPoints() = 0;
  virtual void loadShadowPoints() = 0;
  virtual void saveLayout() = 0;
  virtual bool loadResources() = 0;
  virtual void setModelsFlag(int flag) = 0;
  virtual void updateModels() = 0;
  virtual void reshape(int width, int height) = 0;
  virtual Vector3 modelScale() = 0;
  virtual ObjectList& models() = 0;
  virtual ObjectList& cameras() = 0;
  virtual ObjectList& lights() = 0;
  virtual ObjectList& layoutObjects() = 0;
  virtual void setRenderMode(int mode) = 0;
  virtual void setWindow(int window) = 0;
  virtual int window() = 0;
};

class CDataModel : public CDataModelBase {
 public:
  CDataModel() = default;
  CDataModel(const CDataModel&) = delete;
  // The deep copy: profile, names, scale, window, every scene object and
  // view mode cloned for this model, the same mode current.
  CDataModel& operator=(const CDataModel& other);
  ~CDataModel() override;

  void setModelSection(const std::string& section, const std::string& modelFile);
  bool build(const std::string& programDirectory, const std::string& configFile,
             const std::string& resourcesPath, const std::string& optionsFile) override;
  void readViewOptions() override;
  CProfile* getProfile() override { return &profile_; }
  CViewMode** currentViewMode() override { return &current_; }
  void setViewMode(const std::string& name) override;
  void resetShadowPoints() override;
  void loadShadowPoints() override;
  void saveLayout() override;
  bool loadResources() override;
  void setModelsFlag(int flag) override;
  void updateModels() override;
  void reshape(int width, int height) override;
  Vector3 modelScale() override { return modelScale_; }
  ObjectList& models() override { return models_; }
  ObjectList& cameras() override { return cameras_; }
  ObjectList& lights() override { return lights_; }
  ObjectList& layoutObjects() override { return layoutObjects_; }
  void setRenderMode(int mode) override;
  void setWindow(int window) override { window_ = window; }
  int window() override { return window_; }

  // The five modes by name ("MODEL_VIEW_MODE" ...); null for another name.
  CViewMode* viewMode(const std::string& name) const;
  // The main model (MODEL0), null when the scene has none.
  const CModel* mainModel() const;

 private:
  // Marks this run in SYSTEM and switches the menus off after a run that
  // died before its menus were confirmed.
  void runMenuGuard();
  void createViewModes();
  void selectInitialMode();
  // Creates and loads the main model (or the models of an animation list).
  bool loadMainModels(bool ok);
  bool loadList(const char* section, ObjectList& list, bool ok,
                CRenderObject* (CSceneObjectFactory::*create)(const std::string&, CDataModelBase*));
  void deleteViewModes();
  void deleteObjects();

  CProfile profile_;
  ObjectList models_;
  ObjectList cameras_;
  ObjectList lights_;
  ObjectList layoutObjects_;
  CViewMode* modelMode_ = nullptr;
  CViewMode* walkMode_ = nullptr;
  CViewMode* photoMode_ = nullptr;
  CViewMode* zoomMode_ = nullptr;
  CViewMode* shadowEditMode_ = nullptr;
  CViewMode* current_ = nullptr;
  Vector3 modelScale_;
  // The model whose scale became the common one.
  CRenderObject* scaleSource_ = nullptr;
  std::string modelSection_;
  std::string modelFile_;
  int window_ = 0;
};

// The note shown when the menus are switched off.
extern const char* const kMenuDisabledNote;

}  // namespace vz
