// The scene's models: their load routes (one file, an animation section, a
// model list), animation frames, scale and interactive placement.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "viewer/data_model.h"
#include "viewer/file_path.h"
#include "viewer/message_pool.h"
#include "viewer/model_loader.h"
#include "viewer/scene_math.h"
#include "viewer/scene_object.h"

namespace vz {
namespace {

// A model's own scale: none given is 1; a missing x is 1, a missing y or z
// follows x (or is 1 too for the model of a list).
Vector3 ownScale(const double s[3], bool followX) {
  if (s[0] == 0 && s[1] == 0 && s[2] == 0) return {1, 1, 1};
  const double x = std::fabs(s[0]) <= kScaleEpsilon ? 1.0 : s[0];
  const double missing = followX ? x : 1.0;
  const double y = std::fabs(s[1]) <= kScaleEpsilon ? missing : s[1];
  const double z = std::fabs(s[2]) <= kScaleEpsilon ? missing : s[2];
  return {x, y, z};
}

// Relative names in the viewer's configuration are taken beside the
// configuration it was given, not beside its working copy in the private
// temporary folder; a model list's names beside the list.
std::string configurationBase(const CProfile& profile) {
  const ConfigurationPaths& paths = configurationPaths();
  if (!paths.source.empty() && profile.iniFile() == paths.working) return paths.source;
  return profile.iniFile();
}

constexpr double kTurnLimit = 30.0;

}  // namespace

bool hasListEntry(CProfile& profile, const std::string& section, int i) {
  std::string entry;
  profile.getString(section, std::to_string(i), entry);
  if (entry.empty()) logError("[%s] entry %d missing, the list ends there!\n", section.c_str(), i);
  return !entry.empty();
}

Extent& lastAnimatedExtent() {
  static Extent extent;
  return extent;
}

ModelFrame::ModelFrame() {
  for (auto& table : lists)
    for (int& id : table) id = -1;
}

ModelFrame::~ModelFrame() = default;

CModel::~CModel() {
  // Lists exist only where they were compiled in a context.
  for (const auto& frame : frames_)
    for (const auto& table : frame->lists)
      for (int id : table)
        if (id != -1) {
          releaseGL();
          return;
        }
}

bool CModel::load(const std::string& fileName) {
  bool ok = true;
  modelFile_ = fileName;
  if (modelFile_.empty()) profile_.getString(name_, "animation", modelFile_);
  if (!fileName.empty()) {
    loadFrame(*frames_.emplace_back(std::make_unique<ModelFrame>()), modelFile_, true);
    writeTrace(modelFile_);
  } else if (!modelFile_.empty()) {
    loadAnimation(modelFile_);
  } else {
    profile_.getFilePath(name_, "model", modelFile_, configurationBase(profile_));
    if (toLower(pathExtension(modelFile_)) == "kym") {
      ok = loadModelList(modelFile_);
    } else {
      loadFrame(*frames_.emplace_back(std::make_unique<ModelFrame>()), modelFile_, true);
      writeTrace(modelFile_);
    }
  }
  currentFrame_ = 0;
  return ok;
}

void CModel::loadAnimation(const std::string& section) {
  int num = 0;
  profile_.getInt(section, "num", &num);
  const std::string base = configurationBase(profile_);
  for (int i = 0; i < num; ++i) {
    // A count beyond the entries written ends at the first missing one.
    if (!hasListEntry(profile_, section, i)) break;
    std::string path;
    profile_.getFilePath(section, std::to_string(i), path, base);
    auto frame = std::make_unique<ModelFrame>();
    loadFrame(*frame, path, i == 0);
    if (i == 0) lastAnimatedExtent().assign(extent_);
    frames_.push_back(std::move(frame));
  }
  int time = 0;
  profile_.getInt(section, "time", &time);
  ticksPerFrame_ = time <= 0 ? 10 : time;
  tickCount_ = 0;
}

bool CModel::loadModelList(const std::string& listFile) {
  // A list that names itself, directly or through another list, is read
  // once on the way down.
  static std::set<std::string> open;
  if (!open.insert(listFile).second) {
    logError("[%s] model list \"%s\" names itself!\n", name_.c_str(), listFile.c_str());
    return false;
  }
  const bool ok = readModelList(listFile);
  open.erase(listFile);
  return ok;
}

bool CModel::readModelList(const std::string& listFile) {
  CProfile list;
  list.setup("", listFile, "", "");
  int num = 0;
  list.getInt("MODELS", "num", &num);
  bool ok = true;
  for (int i = 0; i < num && hasListEntry(list, "MODELS", i); ++i) {
    std::string section;
    list.getString("MODELS", std::to_string(i), section);
    auto sub = std::make_unique<CModel>(section, owner_);
    sub->profile().assign(list);
    // After the first failure the rest are kept but not loaded.
    if (ok) ok = sub->load("");
    extent_.assign(lastAnimatedExtent());
    subModels_.push_back(std::move(sub));
  }
  double s[3] = {0, 0, 0};
  profile_.getDouble3(name_, "scale", s);
  scaleFactor_ = ownScale(s, false);
  readPlacement(true);
  return ok;
}

void CModel::loadFrame(ModelFrame& frame, std::string& path, bool first) {
  const bool loaded = loadModelFile(frame.data, path);
  if (loaded && !first) return;
  if (!loaded) {
    // A file that opened but did not read shows the built-in box too, as a
    // missing one does, never what part of it was read. Only the first
    // frame decides the model's extent and scale: a later frame missing
    // from an animation does not undo the scale the model was given.
    frame.data = ModelData();
    CM3DSLoader("defModel").loadDefaultModel(frame.data);
    path = "defModel";
    if (!first) return;
    extent_.computeExtent(frame.data);
    scaleFactor_ = {1, 1, 1};
    return;
  }
  extent_.computeExtent(frame.data);
  double s[3] = {0, 0, 0};
  profile_.getDouble3(name_, "scale", s);
  readPlacement(true);
  scaleFactor_ = ownScale(s, true);
}

void CModel::writeTrace(const std::string& path) {
  int traceInfo = 0;
  profile_.getInt(name_, "traceInfo", &traceInfo);
  if (traceInfo == 0 || frames_.empty()) return;
  const std::string name = pathName(path) + ".xml";
  std::FILE* file = std::fopen(name.c_str(), "w");
  if (file == nullptr) return;
  frames_.front()->data.writeXml(file);
  std::fclose(file);
}

const ModelData& CModel::data() const {
  static const ModelData empty;
  return frames_.empty() ? empty : frames_.front()->data;
}

CModel* CModel::mainSubModel() const {
  for (const auto& sub : subModels_)
    if (sub->name() == "MODEL0") return sub.get();
  return nullptr;
}

Vector3 CModel::scale() {
  if (subModels_.empty()) return CObject3D::scale();
  CModel* main = mainSubModel();
  return main != nullptr ? main->scale() : Vector3{0, 0, 0};
}

const Extent& CModel::extent() const {
  const CModel* main = subModels_.empty() ? nullptr : mainSubModel();
  return main != nullptr ? main->extent() : extent_;
}

void CModel::applyScale(const Vector3& f) {
  const Vector3& s = scaleFactor_;
  const bool own = s.x != 0 || s.y != 0 || s.z != 0;
  const Vector3 g = own ? scaled(s, f) : f;
  if (g.x > kScaleLimit || g.y > kScaleLimit || g.z > kScaleLimit) return;
  auto nearOne = [](double c) { return std::fabs(c - 1.0) <= kScaleEpsilon; };
  if (nearOne(g.x) && nearOne(g.y) && nearOne(g.z)) return;
  CRenderObject::applyScale(g);
  for (auto& frame : frames_)
    for (int i = 0; i < frame->data.numObjects; ++i)
      frame->data.objects[static_cast<std::size_t>(i)].scaleVertices(g.x, g.y, g.z);
  for (auto& sub : subModels_) sub->applyScale(g);
}

void CModel::setCentred(bool on) {
  if (on == offsetActive_) return;
  offsetActive_ = on;
  const Extent& e = extent();
  offset_ =
      on ? Vector3{-e.centre.x - position_.x, -e.centre.y - position_.y, -e.minimum.z - position_.z}
         : Vector3{0, 0, 0};
}

void CModel::setAlignment(bool alignX, bool alignY, int zMode) {
  const Extent& e = extent();
  offset_.x = alignX ? -e.centre.x - position_.x : 0;
  offset_.y = alignY ? -e.centre.y - position_.y : 0;
  offset_.z = zMode == 0 ? 0 : zMode == 1 ? -e.centre.z - position_.z : -e.minimum.z;
  offsetActive_ = alignX || alignY || zMode != 0;
}

void CModel::spin(double delta) {
  rotation_[0] =
      std::fmod(rotation_[0] + std::fmin(kTurnLimit, std::fmax(-kTurnLimit, delta)), 360.0);
}

void CModel::tilt(double delta) {
  rotation_[1] =
      std::fmod(rotation_[1] + std::fmin(kTurnLimit, std::fmax(-kTurnLimit, delta)), 360.0);
}

void CModel::applyTranslation() {
  const Vector3 p = currentPosition_;
  if (offsetActive_)
    glTranslated(p.x + offset_.x, p.y + offset_.y, p.z + offset_.z);
  else
    glTranslated(p.x, p.y, p.z);
}

void CModel::applyRotation(bool x, bool y, bool z) {
  const Extent& e = extent();
  const Vector3 c{position_.x + e.centre.x, position_.y + e.centre.y, position_.z + e.centre.z};
  if (x) glRotated(rotation_[1], 1, 0, 0);
  if (y) glRotated(rotation_[1], 0, 1, 0);
  if (z) glRotated(rotation_[0], 0, 0, 1);
  glTranslated(c.x, c.y, c.z);
  for (const auto& given : directionGiven_) {
    if (given[0] != 0 && x) glRotated(rotation_[0], 1, 0, 0);
    if (given[1] != 0 && y) glRotated(rotation_[1], 0, 1, 0);
    if (given[2] != 0 && z) glRotated(rotation_[2], 0, 0, 1);
  }
  glTranslated(-c.x, -c.y, -c.z);
}

void CModel::advanceFrame() {
  if (frames_.size() >= 2 && ticksPerFrame_ > 0) {
    tickCount_ = (tickCount_ + 1) % ticksPerFrame_;
    if (tickCount_ == 0) currentFrame_ = (currentFrame_ + 1) % static_cast<int>(frames_.size());
  }
  for (auto& sub : subModels_) sub->advanceFrame();
}

void CModel::changeSpeed(int delta) {
  if (delta == 0)
    ticksPerFrame_ = 0;
  else
    ticksPerFrame_ = std::min(100, std::max(1, ticksPerFrame_ - delta));
  for (auto& sub : subModels_) sub->changeSpeed(delta);
}

CRenderObject* CModel::clone(CDataModelBase* newOwner) const {
  auto* copy = new CModel(name_, newOwner);
  copy->assign(*this);
  return copy;
}

CModel* CModel::placementCopy(CDataModelBase* newOwner) const {
  auto* copy = new CModel(name_, newOwner);
  copy->placementOnly_ = true;
  copy->assign(*this);
  return copy;
}

void CModel::assign(const CObject3D& other) {
  CRenderObject::assign(other);
  const auto* model = dynamic_cast<const CModel*>(&other);
  if (model == nullptr || model == this) return;
  modelFile_ = model->modelFile_;
  currentFrame_ = model->currentFrame_;
  ticksPerFrame_ = model->ticksPerFrame_;
  tickCount_ = model->tickCount_;
  if (placementOnly_) return;
  releaseGL();  // the lists of the frames given up
  frames_.clear();
  for (const auto& frame : model->frames_) {
    auto copy = std::make_unique<ModelFrame>();
    copy->data.assign(frame->data);
    frames_.push_back(std::move(copy));
  }
  subModels_.clear();
  for (const auto& sub : model->subModels_) {
    auto* copy = static_cast<CModel*>(sub->clone(owner_));
    if (copy != nullptr) subModels_.emplace_back(copy);
  }
}

}  // namespace vz
