#pragma once
// The readers of the two model file types the main program writes for the
// viewer: y3b (records framed by 4-byte lengths) and y3d (one record a line).
// Both hand their records to the same assembly.
#include <string>

#include "viewer/model_assembly.h"
#include "viewer/model_loader.h"

namespace vz {

class CMY3BLoader : public CModelLoader {
 public:
  using CModelLoader::CModelLoader;
  bool load(ModelData& model, const std::string& fileName) override;

 private:
  ModelAssembly assembly_;
};

class CMY3DLoader : public CModelLoader {
 public:
  using CModelLoader::CModelLoader;
  bool load(ModelData& model, const std::string& fileName) override;

 private:
  ModelAssembly assembly_;
};

// The whole file in memory; false when it cannot be opened or read.
bool readWholeFile(const std::string& fileName, std::string& bytes);

}  // namespace vz
