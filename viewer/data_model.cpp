#include "viewer/data_model.h"

#include <cstdio>

#include "viewer/file_path.h"
#include "viewer/model_loader.h"
#include "viewer/pending.h"

namespace vz {

ConfigurationPaths& configurationPaths() {
  static ConfigurationPaths paths;
  return paths;
}

void CDataModel::setModelSection(const std::string& section, const std::string& modelFile) {
  modelSection_ = section;
  modelFile_ = modelFile;
}

bool CDataModel::build(const std::string& programDirectory, const std::string& configFile,
                       const std::string& resourcesPath, const std::string& optionsFile) {
  profile_.setup(programDirectory, configFile, resourcesPath, optionsFile);
  // The scene (models of MODELS, cameras, lights, layout, view modes) comes
  // with the viewer window; until then only the main model is loaded.
  YV_PENDING();
  if (!modelFile_.empty()) {
    loadMainModel(modelFile_);
    return true;
  }
  std::string animation;
  profile_.getString(modelSection_, "animation", animation);
  if (!animation.empty()) return true;  // animations come with the scene
  // A relative model name is taken beside the configuration the viewer was
  // given, not beside its working copy in the private temporary folder.
  const std::string& source = configurationPaths().source;
  std::string file;
  profile_.getFilePath(modelSection_, "model", file, source.empty() ? profile_.iniFile() : source);
  if (toLower(pathExtension(file)) != "kym") loadMainModel(file);
  return true;  // model lists come with the scene
}

void CDataModel::loadMainModel(const std::string& file) {
  loadedFile_ = file;
  if (!loadModelFile(mainModel_, file)) loadedFile_ = "defModel";
  writeTrace(loadedFile_);
}

void CDataModel::writeTrace(const std::string& path) {
  int traceInfo = 0;
  profile_.getInt(modelSection_, "traceInfo", &traceInfo);
  if (traceInfo == 0) return;
  const std::string name = pathName(path) + ".xml";
  std::FILE* file = std::fopen(name.c_str(), "w");
  if (file == nullptr) return;
  mainModel_.writeXml(file);
  std::fclose(file);
}

void CDataModel::saveLayout() {
  // The photo view's SCENE2D keys and the shadow points come with the scene.
  YV_PENDING();
}

}  // namespace vz
