/*
 * Builds the scene from the profile on the working configuration and owns the resulting objects
 * and view modes as raw pointers. build() sets up the profile first, because the menu guard, the
 * mode choice and the loaders read it; modes, models, cameras, lights and the 2D layout follow in
 * that order. After that, most calls are handed on to the modes or to the models. current_ is only
 * an alias of one of the five modes. Assignment clones objects and modes for the receiving model
 * and then finds the matching current mode.
 */
#include "viewer/data_model.h"

#include "platform/files.h"
#include "platform/window/message_box.h"
#include "viewer/display_groups.h"
#include "viewer/file_path.h"
#include "viewer/glut_seam.h"
#include "viewer/scene_math.h"
#include "viewer/message_pool.h"
#include "viewer/view_modes.h"

namespace vz {
namespace {

constexpr const char* kMainModel = "MODEL0";
using modeName::kModel;
using modeName::kPhoto;
using modeName::kShadowEdit;
using modeName::kWalk;
using modeName::kZoom;

template <class T>
void deleteAll(T& list) {
  // The list owns its items; clearing it after the deletes leaves no dangling pointers, so a
  // second call has nothing to delete.
  for (auto* item : list) delete item;
  list.clear();
}

}  // namespace

const char* const kMenuDisabledNote =
    "This computer does not support multiple rendering contexts which are required for Vuzo3D "
    "menus. Therefore Vuzo3D will continue with menus disabled. Vuzo3D menus will not be "
    "activated but otherwise everything should function normally.";

ConfigurationPaths& configurationPaths() {
  static ConfigurationPaths paths;
  return paths;
}

void copyWorkingToSource() {
  const ConfigurationPaths& paths = configurationPaths();
  // Both paths start out empty, so a call made before they are published copies nothing.
  if (!paths.source.empty() && !paths.working.empty())
    pl::copyFile(paths.working, paths.source, true);
}

ViewerWindowState& viewerWindowState() {
  static ViewerWindowState state;
  return state;
}

CDataModel::~CDataModel() {
  deleteViewModes();
  deleteObjects();
}

// Walks the addresses of the five slots so that each becomes null as its mode is deleted. current_
// aliases one of them and is therefore cleared, not deleted.
void CDataModel::deleteViewModes() {
  for (CViewMode** mode : {&walkMode_, &modelMode_, &photoMode_, &zoomMode_, &shadowEditMode_}) {
    delete *mode;
    *mode = nullptr;
  }
  current_ = nullptr;
}

void CDataModel::deleteObjects() {
  for (ObjectList* list : {&models_, &cameras_, &lights_, &layoutObjects_}) deleteAll(*list);
}

void CDataModel::setModelSection(const std::string& section, const std::string& modelFile) {
  modelSection_ = section;
  modelFile_ = modelFile;
}

// Skips empty slots, so it can also be called before build() and gives null then.
CViewMode* CDataModel::viewMode(const std::string& name) const {
  for (CViewMode* mode : {walkMode_, modelMode_, photoMode_, zoomMode_, shadowEditMode_})
    if (mode != nullptr && mode->name() == name) return mode;
  return nullptr;
}

// Takes the first object named MODEL0. The result is also null when that object is not a CModel,
// because the cast fails.
const CModel* CDataModel::mainModel() const {
  for (CRenderObject* object : models_)
    if (object->name() == kMainModel) return dynamic_cast<const CModel*>(object);
  return nullptr;
}

// The outcome is carried from run to run in the profile. Run 1 finds TempProgramRunCount 0 and
// writes 1. If TempMenuWorks is still not 1 when run 2 starts, run 2 writes TempMenuDisable 1,
// shows the note and ends with menuDisabled true. TempMenuWorks is only read here, and nothing
// here sets TempMenuDisable back to 0.
void CDataModel::runMenuGuard() {
  ViewerWindowState& state = viewerWindowState();
  profile_.getInt("SYSTEM", "TempInternalWindowFixup", &state.internalWindowFixup);
  int runCount = 0;
  profile_.getInt("SYSTEM", "TempProgramRunCount", &runCount);
  if (runCount == 0) {
    const int one = 1;
    profile_.setInt("SYSTEM", "TempProgramRunCount", &one);
  } else {
    int menuWorks = 0;
    profile_.getInt("SYSTEM", "TempMenuWorks", &menuWorks);
    if (menuWorks != 1) {
      const int one = 1;
      profile_.setInt("SYSTEM", "TempMenuDisable", &one);
      pl::messageBox(pl::kNoWindow, kMenuDisabledNote, "Note", pl::mb::ok);
    }
  }
  // The guard keys reach the source at once, so they survive a crash while
  // the menus are built.
  copyWorkingToSource();
  int menuDisable = 0;
  // Read back from the profile and not taken from the branch above, so a switch-off stored by an
  // earlier run counts too.
  profile_.getInt("SYSTEM", "TempMenuDisable", &menuDisable);
  state.menuDisabled = menuDisable != 0;
}

void CDataModel::createViewModes() {
  walkMode_ = new CWalkViewMode(kWalk, this);
  modelMode_ = new CModelViewMode(kModel, this);
  photoMode_ = new CPhotoViewMode(kPhoto, this);
  zoomMode_ = new CZoomViewMode(kZoom, this);
  shadowEditMode_ = new CShadowEditViewMode(kShadowEdit, this);
}

// Only the pointer is set; no GL state or projection is touched. A name that matches none of the
// four candidates, the zoom mode's included, leaves the model mode current.
void CDataModel::selectInitialMode() {
  std::string initial;
  profile_.getString("SYSTEM", "initial_view_mode", initial);
  current_ = modelMode_;
  for (CViewMode* mode : {modelMode_, walkMode_, photoMode_, shadowEditMode_})
    if (mode->name() == initial) current_ = mode;
}

// ok carries the result of the earlier loads: once it is false, models are still created and
// listed but load() is not called on them. The extension picks the route, ignoring case:
// "scene.KYM" is read as an animation list, while an empty name or another extension gives a
// single MODEL0.
bool CDataModel::loadMainModels(bool ok) {
  CSceneObjectFactory factory;
  if (modelFile_.empty() || toLower(pathExtension(modelFile_)) != "kym") {
    CRenderObject* main = factory.createObject(kMainModel, this);
    if (ok) ok = main->load(modelFile_);
    models_.push_back(main);
    modelScale_ = main->scale();
    // Remembered so that build() can treat the model that gave the scale apart from the others.
    scaleSource_ = main;
    return ok;
  }
  // An animation list: its MODELS name the models, each read from the list.
  CProfile list;
  list.setup(profile_.iniFile(), modelFile_, profile_.resourceDirectory(), "");
  CProfile own;
  // Set up once on the list file and copied into each object before its load(""), which is given
  // no file name.
  own.setup("", modelFile_, "", "");
  int num = 0;
  list.getInt("MODELS", "num", &num);
  // A count beyond the entries written ends at the first missing one.
  for (int j = 0; j < num && hasListEntry(list, "MODELS", j); ++j) {
    std::string section;
    list.getString("MODELS", std::to_string(j), section);
    CRenderObject* object = factory.createObject(section, this);
    object->profile().assign(own);
    if (ok) ok = object->load("");
    // The first model sets the common scale. With num 0 the loop does not run, and modelScale_ and
    // scaleSource_ stay as they were.
    if (j == 0) {
      modelScale_ = object->scale();
      scaleSource_ = object;
    }
    models_.push_back(object);
  }
  return ok;
}

bool CDataModel::loadList(const char* section, ObjectList& list, bool ok,
                          CRenderObject* (CSceneObjectFactory::*create)(const std::string&,
                                                                        CDataModelBase*)) {
  // The factory method comes in as a member pointer, which lets cameras and lights share this
  // loop. An entry that yields null is skipped without turning ok false.
  CSceneObjectFactory factory;
  int num = 0;
  profile_.getInt(section, "num", &num);
  for (int i = 0; i < num; ++i) {
    std::string name;
    profile_.getString(section, std::to_string(i), name);
    CRenderObject* object = (factory.*create)(name, this);
    if (object == nullptr) continue;
    if (ok) ok = object->load("");
    list.push_back(object);
  }
  return ok;
}

bool CDataModel::build(const std::string& programDirectory, const std::string& configFile,
                       const std::string& resourcesPath, const std::string& optionsFile) {
  profile_.setup(programDirectory, configFile, resourcesPath, optionsFile);
  bool ok = true;
  // Needs the profile set up above, and has to fill viewerWindowState() before the menus use it.
  runMenuGuard();
  DisplayGroupTable& groups = displayGroupTable();
  // toggle() reduces both counters modulo 2, so a stored 3 acts like 1.
  profile_.getInt("SYSTEM", "activate_display_group_mesh", &groups.meshCounter);
  profile_.getInt("SYSTEM", "activate_display_group_mesh_negative", &groups.negativeCounter);

  createViewModes();
  selectInitialMode();

  // MODELS without MODEL0, which is always the main model.
  CSceneObjectFactory factory;
  // These models load ahead of the main one, when the common scale is not known yet; it is applied
  // to all models in one pass after loadMainModels().
  int num = 0;
  profile_.getInt("MODELS", "num", &num);
  for (int i = 0; i < num; ++i) {
    std::string name;
    profile_.getString("MODELS", std::to_string(i), name);
    if (name == kMainModel) continue;
    CRenderObject* object = factory.createObject(name, this);
    if (ok) ok = object->load("");
    models_.push_back(object);
  }
  ok = loadMainModels(ok);
  // The common scale is the one the main model asks for; that model already
  // holds its own part of it, so it gets only the rest (its own scale times
  // the common one would square a given scale).
  for (CRenderObject* object : models_)
    object->applyScale(object == scaleSource_ ? remainingScale(modelScale_, object->scaleFactor())
                                              : modelScale_);

  ok = loadList("CAMERAS", cameras_, ok, &CSceneObjectFactory::createCamera);
  // No camera is the scale source, so each gets the whole common scale.
  for (CRenderObject* camera : cameras_) camera->applyScale(modelScale_);
  ok = loadList("LIGHTS", lights_, ok, &CSceneObjectFactory::createLight);

  // A null layout is left out and does not count as a failure.
  if (CRenderObject* layout = factory.createLayout("LAYOUT2D", this)) {
    if (ok) ok = layout->load("");
    layoutObjects_.push_back(layout);
  }
  // Comes last, when the object lists are filled, and runs even if a load has failed.
  for (CViewMode* mode : {walkMode_, modelMode_, photoMode_, zoomMode_, shadowEditMode_})
    mode->init();
  return ok;
}

void CDataModel::readViewOptions() {
  for (CViewMode* mode : {walkMode_, modelMode_, photoMode_, zoomMode_, shadowEditMode_})
    if (mode != nullptr) mode->readViewOptions();
}

// Walk, model and photo become current directly and set their GL state and projections here. Zoom
// and shadow edit are entered on top of the present mode. A name that is none of the other four
// ends in zoom.
void CDataModel::setViewMode(const std::string& name) {
  if (name == kWalk || name == kModel || name == kPhoto) {
    current_ = viewMode(name);
    current_->initGLState();
    current_->setProjection();
    current_->setSceneProjection();
    return;
  }
  auto* entered = static_cast<CZoomViewMode*>(zoomMode_);
  if (name == kShadowEdit) {
    // enter() is given the mode being left, so it has to run before current_ is overwritten; the
    // same holds for zoom below.
    static_cast<CShadowEditViewMode*>(shadowEditMode_)->enter(current_, 1);
    current_ = shadowEditMode_;
    return;
  }
  entered->enter(current_, 1);
  current_ = zoomMode_;
}

void CDataModel::resetShadowPoints() {
  // The cast gives null for an empty slot too, so nothing happens before the modes exist.
  if (auto* edit = dynamic_cast<CShadowEditViewMode*>(shadowEditMode_)) edit->resetShadowPoints();
}

void CDataModel::loadShadowPoints() {
  if (auto* edit = dynamic_cast<CShadowEditViewMode*>(shadowEditMode_)) edit->loadShadowPoints();
}

void CDataModel::saveLayout() {
  // The photo view's fit, then the shadow polygon, into SCENE2D.
  if (auto* photo = dynamic_cast<CPhotoViewMode*>(photoMode_)) photo->saveScene2D();
  if (auto* edit = dynamic_cast<CShadowEditViewMode*>(shadowEditMode_)) edit->saveShadowPoints();
}

bool CDataModel::loadResources() {
  for (CRenderObject* object : models_) {
    // Stops at the first failure; loadResources() is not called on the models after it.
    if (!object->loadResources()) {
      logError("'%s' Object load resource fail!", object->name().c_str());
      return false;
    }
  }
  return true;
}

void CDataModel::setModelsFlag(int flag) {
  for (CRenderObject* object : models_) object->setEnabled(flag != 0);
}

void CDataModel::updateModels() {
  // With no seam installed textures are made; an installed seam decides.
  const bool textures = glutSeam() == nullptr || glutSeam()->makesGlTextures();
  for (CRenderObject* object : models_) object->buildDisplayLists(textures);
}

// Each mode gets the size, so one that becomes current later already has it, but only the current
// one recomputes its projections now. The slots are not checked for null: the modes must exist.
void CDataModel::reshape(int width, int height) {
  for (CViewMode* mode : {walkMode_, modelMode_, photoMode_, zoomMode_, shadowEditMode_})
    mode->setWindowSize(width, height);
  current_->setProjection();
  current_->setSceneProjection();
}

void CDataModel::setRenderMode(int mode) {
  modelMode_->setRenderMode(mode);
  walkMode_->setRenderMode(mode);
}

CDataModel& CDataModel::operator=(const CDataModel& other) {
  // Without this return, self-assignment would delete the very objects and modes it is about to
  // clone.
  if (&other == this) return *this;
  deleteViewModes();
  profile_.assign(other.profile_);
  modelSection_ = other.modelSection_;
  modelFile_ = other.modelFile_;
  modelScale_ = other.modelScale_;
  scaleSource_ = nullptr;  // used only while building
  window_ = other.window_;
  const std::pair<ObjectList*, const ObjectList*> lists[] = {
      {&models_, &other.models_},
      {&cameras_, &other.cameras_},
      {&lights_, &other.lights_},
      {&layoutObjects_, &other.layoutObjects_}};
  for (const auto& [mine, theirs] : lists) {
    deleteAll(*mine);
    // A clone that comes back null is dropped, so the copy's list can be shorter than the
    // source's.
    for (const CRenderObject* object : *theirs)
      if (CRenderObject* copy = object->clone(this)) mine->push_back(copy);
  }
  auto cloneOf = [this](const CViewMode* mode) { return mode ? mode->clone(this) : nullptr; };
  walkMode_ = cloneOf(other.walkMode_);
  modelMode_ = cloneOf(other.modelMode_);
  zoomMode_ = cloneOf(other.zoomMode_);
  photoMode_ = cloneOf(other.photoMode_);
  shadowEditMode_ = cloneOf(other.shadowEditMode_);
  // deleteViewModes() has already made current_ null, which matches the source.
  if (other.current_ == nullptr) return *this;
  // These two modes remember the mode they were entered from. That pointer belongs to the other
  // model, so its counterpart is chosen by name among the new clones: zoom entered from walk makes
  // back the new walkMode_. A null or any other origin becomes the photo mode.
  if (other.current_ == other.zoomMode_ || other.current_ == other.shadowEditMode_) {
    const CViewMode* from =
        other.current_ == other.zoomMode_
            ? static_cast<const CZoomViewMode*>(other.zoomMode_)->enteredFrom()
            : static_cast<const CShadowEditViewMode*>(other.shadowEditMode_)->enteredFrom();
    const std::string fromName = from != nullptr ? from->name() : std::string();
    CViewMode* back = fromName == kWalk ? walkMode_ : fromName == kModel ? modelMode_ : photoMode_;
    if (other.current_ == other.zoomMode_) {
      static_cast<CZoomViewMode*>(zoomMode_)->enter(back, 0);
      current_ = zoomMode_;
    } else {
      static_cast<CShadowEditViewMode*>(shadowEditMode_)->enter(back, 0);
      current_ = shadowEditMode_;
    }
    return *this;
  }
  current_ = viewMode(other.current_->name());
  return *this;
}

}  // namespace vz
