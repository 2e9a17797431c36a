// A text file opened in the rich-text editor: read into a new document and
// laid out in the text box.
#include "editor/document.h"
#include "editor/text_window.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("TEXT.TXT", data, size);
  yve::reset_document();
  yve::read_text_file(file);
  return 0;
}
