// A model's textures: the picture file each material names, found beside
// the model (or in its "texture_path"), loaded once however many materials
// and frames name it, and released with the model's GL objects.
#include <map>

#include "viewer/file_path.h"
#include "viewer/image.h"
#include "viewer/message_pool.h"
#include "viewer/scene_object.h"

namespace vz {
namespace {

// The name as given when it has a drive or starts at the root, else in the
// texture folder.
std::string texturePath(const std::string& name, const std::string& folder) {
  CFilePath& path = CFilePath::instance();
  path.setPath(name);
  const bool absolute = !path.drive().empty() || name.front() == '\\' || name.front() == '/';
  CFilePath::release();
  return absolute ? name : folder + name;
}

}  // namespace

void CModel::loadTextures(bool makeTextures) {
  std::string folder;
  profile_.getDirectory(name_, "texture_path", folder, modelFile_);
  // The texture of each file loaded in this call.
  std::map<std::string, int> loaded;
  for (auto& frame : frames_) {
    ModelData& data = frame->data;
    for (int32_t m = 0; m < data.numMaterials && m < data.materialCapacity(); ++m) {
      ModelMaterial& material = data.materials[static_cast<std::size_t>(m)];
      if (material.fileName.empty()) continue;
      const std::string path = texturePath(material.fileName, folder);
      if (!pathFileExists(path)) {
        material.setTexId(-1);
        logError("[%s] load model texture \"%s\" fail! this file is not exist!\n", name_.c_str(),
                 path.c_str());
        continue;
      }
      if (const auto known = loaded.find(path); known != loaded.end()) {
        material.setTexId(known->second);
        continue;
      }
      std::unique_ptr<CImage> image(createImageForFile(path));
      if (image == nullptr) continue;  // a kind of picture no reader takes
      const bool ok = makeTextures ? image->loadTexture(path, true) : image->loadPixels(path);
      if (ok) {
        material.setTexId(image->textureId());
      } else {
        material.setTexId(-1);
        logWarning("[%s] load model texture \"%s\" fail!\n", name_.c_str(), path.c_str());
      }
      loaded[path] = image->textureId();
      textures_.push_back(std::move(image));
    }
  }
  for (auto& sub : subModels_) sub->loadTextures(makeTextures);
}

void CModel::releaseTextures() {
  textures_.clear();
  for (auto& sub : subModels_) sub->releaseTextures();
}

}  // namespace vz
