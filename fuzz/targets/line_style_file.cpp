// A line-style file (.LNS) read whole, then each of its styles stored into
// the line-type table and one loaded by name with its elements.
#include "fuzz/fuzz_support.h"
#include "graphics/line_type_table.h"
#include "gui/line_style_loading.h"
#include "gui/line_style_reader.h"
#include "gui/line_type_fonts.h"
#include "gui/message_boxes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("STYLES.LNS", data, size);
  int status = 0;
  Init_Line_Type_Table(status);
  yv::noticesShown().clear();
  lnsReadFile(file, "");
  const int count = static_cast<int>(Line_Style_Reader.records.size());
  for (int i = 0; i < count; ++i) yv::storeLineStyle(i, 0);
  Resolve_Component_Line_Types();
  std::string first;
  if (count > 0) first = yv::lineStyleName(Line_Style_Reader.records.front());
  int result = 0;
  lnsLoadStyleByName(file, first, result);
  lnsFreeRecords();
  yv::freeLineTypeFontNames();
  return 0;
}
