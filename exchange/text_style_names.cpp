/*
 * Strips a font file's path to its file name, and on request drops the last extension too.
 */
#include "exchange/text_style_names.h"

namespace yv::text_styles {

std::string withoutFolder(const std::string& file) {
  const std::size_t slash = file.find_last_of("/\\");
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

std::string fontBaseName(const std::string& file) {
  std::string name = withoutFolder(file);
  const std::size_t dot = name.rfind('.');
  // A leading dot starts a name, not an extension: ".shx" stays whole, "a.b.shx" becomes "a.b".
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace yv::text_styles
