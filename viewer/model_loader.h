#pragma once
// Model loaders: the base class every reader derives from, the factory that
// picks a reader by the file's extension, and loadModelFile, which runs one
// load. When a file is missing every loader puts the built-in box instead.
#include <memory>
#include <string>

#include "viewer/model_data.h"

namespace vz {

class CModelLoader {
 public:
  explicit CModelLoader(std::string modelName) : modelName_(std::move(modelName)) {}
  virtual ~CModelLoader() = default;
  virtual bool load(ModelData& model, const std::string& fileName) = 0;
  // The built-in box of 10 x 20 x 30 with red, green and blue sides.
  virtual void loadDefaultModel(ModelData& model);
  const std::string& modelName() const { return modelName_; }

 private:
  std::string modelName_;
};

class CModelLoaderFactory {
 public:
  virtual ~CModelLoaderFactory() = default;
  // A new loader for the type (extension without the dot, any case).
  virtual std::unique_ptr<CModelLoader> getLoader(const std::string& type,
                                                  const std::string& modelName);
};

// The 3DS chunk reader (objects, triangle meshes, mapping coordinates,
// materials with their diffuse colours and texture file names). A file that
// is missing, or whose chunks or face indices do not hold together, gives the
// built-in box and false.
class CM3DSLoader : public CModelLoader {
 public:
  using CModelLoader::CModelLoader;
  bool load(ModelData& model, const std::string& fileName) override;

 private:
  ModelData data_;
};

// Loads the file into the model through the loader its extension selects.
bool loadModelFile(ModelData& model, const std::string& fileName);

}  // namespace vz
