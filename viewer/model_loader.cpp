/*
 * Turns a file name into a filled model by splitting the path, picking a reader by the extension
 * and passing on that reader's result, beside a helper that reads a whole file into one string.
 */
#include "viewer/model_loader.h"

#include <cctype>
#include <cstdio>

#include "platform/files.h"
#include "platform/reading_files.h"
#include "viewer/file_path.h"
#include "viewer/message_pool.h"
#include "viewer/model_readers.h"

namespace vz {

bool readWholeFile(const std::string& fileName, std::string& bytes) {
  std::FILE* file = pl::openStreamForReading(fileName);
  if (file == nullptr) return false;
  bytes.clear();
  // Only a reservation: the loop below reads to the end whatever size is reported.
  if (const auto info = pl::fileInfo(fileName)) bytes.reserve(info->size);
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  // fread returns 0 at the end and on an error alike, so the stream is asked before it is closed.
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

std::unique_ptr<CModelLoader> CModelLoaderFactory::getLoader(const std::string& type,
                                                             const std::string& modelName) {
  if (type.empty()) logError("CModelLoaderFactory::getLoader() given type string is NULL!");
  const std::string lower = toLower(type);
  if (lower == "3ds") return std::make_unique<CM3DSLoader>(modelName);
  if (lower == "y3b") return std::make_unique<CMY3BLoader>(modelName);
  if (lower == "y3d") return std::make_unique<CMY3DLoader>(modelName);
  // An unknown or empty type also gets a loader, so loadModelFile can use the pointer unchecked.
  return std::make_unique<CM3DSLoader>("DefaultModel");
}

bool loadModelFile(ModelData& model, const std::string& fileName) {
  CFilePath& path = CFilePath::instance();
  path.setPath(fileName);
  // Both parts are copied into local strings before the shared path object is released.
  const std::string type = path.extension();
  const std::string name = path.name();
  CFilePath::release();
  CModelLoaderFactory factory;
  std::unique_ptr<CModelLoader> loader = factory.getLoader(type, name);
  return loader->load(model, fileName);
}

}  // namespace vz
