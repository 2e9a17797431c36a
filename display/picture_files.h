#pragma once
// The pictures of the drawing window kept in files, as the camera
// animations and the picture player use them: a name completed with the
// work folder, the drawing window saved, a picture shown stretched over it.
#include <string>

namespace yv::picture_files {
// The name with the work folder put in front (unless it has a folder).
std::string inWorkFolder(const std::string& name);
// The whole drawing area written as a TIFF picture; status 0 written.
int saveDrawingPicture(const std::string& name);
// The picture shown stretched over the drawing window; first for the first
// picture of a run. The status of the show: 0 shown.
int showPictureFit(const std::string& name, bool first);
}  // namespace yv::picture_files
