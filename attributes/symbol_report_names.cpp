/*
 * Trims names and shortens them for a report line, turns a symbol's text into a file name, and
 * loads a bitmap file to print its width and height.
 */
#include "attributes/symbol_report_names.h"

#include "attributes/report_lines.h"
#include "base/fixed_text.h"
#include "database/symbol_text.h"
#include "database/text_shortening.h"
#include "links/pictures.h"

std::string yv::symbol_report::shortened(const std::string& name) {
  std::string result;
  Shorten_Text(kShortNameChars, yv::trimmedRight(name), result);
  return std::string(yv::trimmedRight(result.substr(0, kShortNameChars)));
}

std::string yv::symbol_report::referenceFileName(int n) {
  std::string name(yv::trimmedRight(yv::symbolText(n)));
  // The bar counts at the end alone: "PUMP|" gives "PUMP.DFn", while "A|B" stays as it is.
  if (name.ends_with('|')) name.replace(name.size() - 1, 1, ".DFn");
  return name;
}

void yv::symbol_report::imageSizeLine(const std::string& fileName) {
  int width = 0, height = 0, status = 0;
  Load_Bitmap_File(fileName, width, height, status);
  yv::report::put("(1x,a,2i9)", {"IMAGE SIZE = ", width, height});
}
