// Opening the thumbnail file and handing its name to the picture code.
#include "base/fixed_text.h"
#include "base/system_hooks.h"
#include "base/units.h"
#include "database/store_open.h"
#include "database/thumbnail_index.h"
#include "database/thumbnails.h"
#include "files/drawing_names.h"

void Open_Thumbnail_File(int mode, int& failed) {
  namespace th = yv::thumbnails;
  constexpr int kOpenIndex = 3;
  failed = 0;
  // The open store, else the store of the drawing just saved into it.
  const std::string open = yv::usedText(Store_Names.current);
  Thumbnail_File.name =
      th::nameForStore(open.empty() ? std::string(Current_Drawing_Names.storePath.view()) : open);
  int exists = 0;
  File_Exists(yv::usedText(Thumbnail_File.name), exists);
  if (exists == 0) {
    if (mode == kOpenIndex) {
      failed = 1;
    } else {
      th::resetIndex();
    }
    return;
  }
  // Mode 2 leaves the file to the image writer, which reads its index itself.
  if (mode == kOpenIndex) th::openIndex(Thumbnail_File.name, "Open_Thumbnail_File", failed);
}

void Thumbnail_File_Name() {
  int failed = 0;
  Open_Thumbnail_File(2, failed);
  const std::string slot = Thumbnail_File.name.substr(0, kTextSlotWidth);
  yv::above::setTextSlot(1, slot, static_cast<int>(slot.size()));
}
