// The picture of the drawing being saved, into the thumbnail file.
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/file_prompts.h"
#include "database/store_directory.h"
#include "database/thumbnail_index.h"
#include "database/thumbnails.h"
#include "graphics/device_output.h"
#include "output/raster_images.h"
#include "shell/engine_start.h"

namespace {
namespace th = yv::thumbnails;
constexpr int kBackupSaves = 100;
constexpr int kPreviewOff = 1;
// A picture reduced by the stretch factor, into the container slot in b.
constexpr int kReducedGrab = -1, kContainerMode = -7;

// The image writer gives a new file an all-zero index; a file of no
// index yet gets one here, so the entries written later have their block.
void createWhenMissing(const std::string& file) {
  int exists = 0;
  File_Exists(file, exists);
  if (exists != 0) return;
  int error = 0;
  Open_Unit_Direct(th::kUnit, file, th::kBlockBytes, "UNFORMATTED", "UNKNOWN", "READWRITE", " ",
                   error);
  if (error != 0) return;
  const int zeros[th::kIndexWords] = {};
  int status = 0;
  Unit_Write_Direct(th::kUnit, 1, zeros, sizeof zeros, status);
  Close_Unit(th::kUnit);
}
}  // namespace

void Save_Thumbnail(int saveMode) {
  DrawingChooserSwitches& s = Drawing_Chooser_Switches;
  if (!th::storeTypeStandard() || saveMode >= kBackupSaves || Misc_Options.Preview <= kPreviewOff)
    return;
  if (s.thumbnail == 0 && s.extraPicture == 0) return;
  int failed = 0;
  Open_Thumbnail_File(2, failed);
  const std::string file = yv::usedText(Thumbnail_File.name);
  const int entry = Store_Directory_State.currentEntryKept;
  createWhenMissing(file);
  flushg();
  int status = 0;
  if (s.thumbnail != 0 && entry > 0)
    imgSaveWindowImage(kReducedGrab, entry, file.c_str(), status, kContainerMode);
  if (s.extraPicture != 0) {
    // Slot 0 is named through the grab's own form: the bridge's form takes
    // a slot of 0 for a file of its own.
    imgSaveWindowImage(kReducedGrab, nullptr, file.c_str(), kContainerMode, 0, 0, 0, 0);
    s.extraPicture = 0;
  }
  flushg();
}
