// A text file shown by its name: its lines read (cut at 80 characters, tabs
// expanded, widths measured), the listing dialog laid out and filled with
// labels or a list, and closed with its button as the user closes it; then,
// with the text-page mode on (frame, background, moved right and up), the
// same lines laid out as a page of text in the drawing, or refused.
#include "base/fixed_text.h"
#include "database/text_file_display.h"
#include "display/text_page_settings.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"
#include "gui/dialog_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool dialogsUp = yv::test::startDialogsWithoutLayout();
  (void)dialogsUp;
  constexpr int kUnit = 1, kListing = 0, kPageEveryWay = 105;
  const std::string file = yv::fuzz::writeScratchFile("FUZZ.TXT", data, size);
  for (int mode : {kListing, kPageEveryWay}) {
    yv::fuzz::startFromClearedDrawing();
    Text_Page_Settings = Text_Page_Settings_Record{};
    Text_Page_Settings.mode = mode;
    Text_Page_Settings.background = 5;
    Text_Page_Settings.page[2] = Text_Page_Settings.page[3] = 100.0;
    yv::test::clearDialogScript();
    yv::test::clickInDialog(yv::text_file::kOkButton);
    std::string name = yv::fixedField(file, 256);
    int result = 0;
    Show_Text_File(kUnit, name, yv::text_file::kShowUnasked, result);
    yv::test::clearDialogScript();
  }
  Text_Page_Settings = Text_Page_Settings_Record{};
  return 0;
}
