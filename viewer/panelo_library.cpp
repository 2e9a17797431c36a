#include "viewer/panelo_library.h"

#include "platform/files.h"
#include "platform/system.h"
#include "viewer/data_model.h"
#include "viewer/message_pool.h"

namespace vz {
namespace {

// The folder ends in a separator of either kind; the name is the library's
// file name on this system.
std::string joined(const std::string& folder, const std::string& file) {
  std::string path = pl::nativePath(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  return path + file;
}

}  // namespace

std::string CPaneloLibrary::libraryPath(const std::string& programDirectory) {
  return joined(programDirectory, pl::libraryFileName("Panelos"));
}

CPaneloLibrary::CPaneloLibrary(const std::string& programDirectory)
    : CDllHandle(libraryPath(programDirectory)) {
  if (handle == nullptr) logError("Load %s error!\n", libraryPath(programDirectory).c_str());
}

template <class Entry>
Entry CPaneloLibrary::lookUp(const char* name, Entry& cache) {
  cache = reinterpret_cast<Entry>(pl::librarySymbol(handle, name));
  return cache;
}

bool CPaneloLibrary::scaleBackground(CDataModelBase* dataModel) {
  if (handle == nullptr) return true;
  auto entry = lookUp("Panelo_ScaleBackground", scaleBackground_);
  return entry != nullptr && entry(dataModel);
}

bool CPaneloLibrary::output(CDataModelBase* dataModel) {
  if (handle == nullptr) return true;
  auto entry = lookUp("Panelo_Output", output_);
  return entry != nullptr && entry(dataModel);
}

bool CPaneloLibrary::setBackGroundColor(CDataModelBase* dataModel) {
  if (handle == nullptr) return true;
  auto entry = lookUp("Panelo_SetBackGroundColor", setBackGroundColor_);
  return entry != nullptr && entry(dataModel);
}

bool CPaneloLibrary::centCtrl(int ownerWindow, int* settings) {
  if (handle == nullptr) return true;
  auto entry = lookUp("Panelo_CentCtrl", centCtrl_);
  return entry != nullptr && entry(ownerWindow, settings);
}

void runPaneloCommand(CDataModelBase& dataModel, PaneloCommand command, CDataModelBase* argument) {
  CPaneloLibrary library(dataModel.getProfile()->appDirectory());
  CDataModelBase* target = argument != nullptr ? argument : &dataModel;
  switch (command) {
    case PaneloCommand::kScaleBackground: library.scaleBackground(target); break;
    case PaneloCommand::kOutput: library.output(target); break;
    case PaneloCommand::kBackgroundColour: library.setBackGroundColor(target); break;
  }
}

void runCentringDialog(CDataModelBase& dataModel, int* settings) {
  CPaneloLibrary library(dataModel.getProfile()->appDirectory());
  library.centCtrl(dataModel.window(), settings);
}

}  // namespace vz
