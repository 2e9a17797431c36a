/*
 * Wraps the engine's picture routines for callers that use std::string: a name goes through a
 * 256-character field while the folder is prefixed and comes back as its used text, and saving or
 * showing returns the routine's status.
 */
#include "display/picture_files.h"

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "output/raster_images.h"

namespace yv::picture_files {

namespace {
constexpr int kNameChars = 256;
constexpr int kWholeArea = 3;
}  // namespace

std::string inWorkFolder(const std::string& name) {
  std::string field = fixedField(usedText(name), kNameChars);
  Prefix_Directory(field, 0);
  return usedText(field);
}

int saveDrawingPicture(const std::string& name) {
  int status = 0;
  imgSaveWindowImage(0, 0, name.c_str(), status, kWholeArea);
  return status;
}

int showPictureFit(const std::string& name, bool first) {
  int picture = first ? 1 : 0, status = 0;
  Show_Image_File_Fit(picture, 0, 0, 0, name, status);
  return status;
}

}  // namespace yv::picture_files
