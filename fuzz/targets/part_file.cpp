// A part file read as the File menu opens one into a cleared drawing: its
// name answered in the file-name question, the chain from record 1 read in
// the compact layout. Each input is read as a .DF2 and as a .DF3 file.
#include "files/file_group.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"
#include "gui/dialog_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool dialogsUp = yv::test::startDialogsWithoutLayout();
  (void)dialogsUp;
  namespace fg = yv::file_group;
  struct Kind {
    int kind;
    const char* name;
  };
  for (const Kind& k : {Kind{fg::kDf2Kind, "FUZZ.DF2"}, Kind{fg::kDf3Kind, "FUZZ.DF3"}}) {
    const std::string file = yv::fuzz::writeScratchFile(k.name, data, size);
    yv::fuzz::startFromClearedDrawing();
    yv::test::clearDialogScript();
    yv::test::answerInDialog(file);
    fg::partFileNames().name = file;
    fg::Load_Parameters load;
    int status = 0;
    fg::openPartFile(k.kind, load, status);
    yv::test::clearDialogScript();
  }
  return 0;
}
