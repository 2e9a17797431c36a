// A thumbnail file beside a store: its index read as deleting, exchanging
// and cleaning entries read it, each on a fresh copy of the input.
#include <string>

#include "base/fixed_text.h"
#include "database/store_open.h"
#include "database/thumbnails.h"
#include "fuzz/fuzz_support.h"
#include "gui/dialog_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A damaged file is reported in the message window, which waits for a
  // key: the dialogs answer it.
  static const bool dialogsUp = yv::test::startDialogsWithoutLayout();
  (void)dialogsUp;
  const std::string store = yv::fuzz::scratchPath("FUZZ.DTA");
  Store_Names.current = yv::fixedField(store, 256);
  yv::fuzz::writeScratchFile("FUZZ.TTA", data, size);
  Delete_Thumbnail(1);
  yv::fuzz::writeScratchFile("FUZZ.TTA", data, size);
  Swap_Thumbnail(1, 120);
  yv::fuzz::writeScratchFile("FUZZ.TTA", data, size);
  const int entries[] = {3, 1, 120, 0, 999};
  int result = 0;
  Clean_Thumbnails(store, yv::fuzz::scratchPath("CLEAN.DTA"), entries, 5, 1, result);
  return 0;
}
