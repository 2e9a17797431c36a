// The save: the whole file made in memory, then written beside the target
// and renamed over it, so that a failure leaves the old file.
#include <new>

#include "platform/dwgkit/drawing.h"
#include "platform/dwgkit/dxf_writer.h"
#include "platform/dwgkit/errors.h"
#include "platform/replace_files.h"

namespace pl {

// Checks the arguments, builds the file's bytes with writeDxf and hands them to
// replaceFileContent, so nothing touches the disk until the content is complete. It returns 1 on
// success; each checked failure sets an error and returns 0.
int adDrawingSave(adDrawing* dwg, const char* path, int dxf, int release, int decimals) {
  dwgkit::clearError();
  if (!dwg || !path || !*path) {
    dwgkit::setError(AD_ERR_BAD_ARGUMENT, adErrorText(AD_ERR_BAD_ARGUMENT));
    return 0;
  }
  // Tested before the release, so a DWG request gets its own error whatever release it names.
  if (dxf == AD_SAVE_DWG) {
    dwgkit::setError(AD_ERR_DWG, std::string(path) + ": " + adErrorText(AD_ERR_DWG));
    return 0;
  }
  // The codes index kReleaseNames: 4 is AC1009 and 12 is AC1032.
  if (release < 4 || release > 12 || (dxf != AD_SAVE_DXF && dxf != AD_SAVE_DXF_BINARY)) {
    dwgkit::setError(AD_ERR_RELEASE, std::string(path) + ": release code " +
                                         std::to_string(release) + ": " +
                                         adErrorText(AD_ERR_RELEASE));
    return 0;
  }
  dwgkit::WriteForm form;
  form.release = release;
  form.binary = dxf == AD_SAVE_DXF_BINARY;
  // Out-of-range precision is clamped, not refused: -3 becomes 0 and 20 becomes 16.
  form.decimals = decimals < 0 ? 0 : decimals > 16 ? 16 : decimals;
  std::string bytes;
  try {
    bytes = dwgkit::writeDxf(*dwg, form);
  } catch (const std::bad_alloc&) {
    dwgkit::setError(AD_ERR_WRITE,
                     std::string(path) + ": " + adErrorText(AD_ERR_WRITE) + ": not enough memory");
    return 0;
  }
  if (const int error = replaceFileContent(path, bytes); error != 0) {
    dwgkit::setError(AD_ERR_WRITE, std::string(path) + ": " + adErrorText(AD_ERR_WRITE) + ": " +
                                       writeFailureText(error));
    return 0;
  }
  return 1;
}

}  // namespace pl
