#pragma once
// The viewer's data model: the profile on the working configuration and the
// scene built from it. Until the scene and its window exist, building loads
// only the main model ("MODEL0") into one ModelData.
#include <string>

#include "viewer/model_data.h"
#include "viewer/profile.h"

namespace vz {

// The configuration the viewer was given and its private working copy,
// published by the start-up for the data model and the orderly exit.
struct ConfigurationPaths {
  std::string source;
  std::string working;
};
ConfigurationPaths& configurationPaths();

class CDataModel {
 public:
  CDataModel() = default;
  CDataModel(const CDataModel&) = delete;
  CDataModel& operator=(const CDataModel&) = delete;
  virtual ~CDataModel() = default;

  void setModelSection(const std::string& section, const std::string& modelFile);
  virtual bool build(const std::string& programDirectory, const std::string& configFile,
                     const std::string& resourcesPath, const std::string& optionsFile);
  virtual CProfile* getProfile() { return &profile_; }
  virtual void saveLayout();

  const ModelData& mainModel() const { return mainModel_; }
  // The file or section the main model came from ("defModel" when its file
  // could not be loaded).
  const std::string& mainModelFile() const { return loadedFile_; }

 private:
  // One frame of the main model from the file, then its trace.
  void loadMainModel(const std::string& file);
  // With "traceInfo" set, the model data as XML in "<name>.xml" here.
  void writeTrace(const std::string& path);

  CProfile profile_;
  std::string modelSection_;
  std::string modelFile_;
  std::string loadedFile_;
  ModelData mainModel_;
};

}  // namespace vz
