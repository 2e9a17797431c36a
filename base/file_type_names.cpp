/*
 * Classifies a file name by its ending alone, without opening the file. The result is both
 * returned and left in Last_File_Type, so each call replaces the previous answer.
 */
#include "base/file_type_names.h"

#include <strings.h>

#include <array>

#include "base/engine_reset.h"

YV_ENGINE_RECORD(int, Last_File_Type, kFileTypeNone);

namespace {
// The order fixes the codes: index plus 1 is the type, so "DXF" at index 1 gives 2.
constexpr std::array<const char*, 17> kExtensions = {"DTA", "DXF", "DWG", "DF3", "BMP", "TIF",
                                                     "JPG", "TGA", "PNG", "CMP", "GIF", "PCX",
                                                     "PSD", "EPS", "EMF", "WMF", "AVI"};

bool endsWithNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         ::strncasecmp(text.data() + (text.size() - end.size()), end.data(), end.size()) == 0;
}
}  // namespace

int fileTypeOfName(std::string_view name) {
  // Tested first because the last three characters would be "PEG", which no table entry matches.
  if (endsWithNoCase(name, "JPEG")) {
    Last_File_Type = kFileTypeJpg;
    return Last_File_Type;
  }
  Last_File_Type = kFileTypeUnknown;
  if (name.size() >= 3) {
    const std::string_view last = name.substr(name.size() - 3);
    for (std::size_t i = 0; i < kExtensions.size(); ++i) {
      if (::strncasecmp(last.data(), kExtensions[i], 3) == 0) {
        Last_File_Type = static_cast<int>(i) + 1;
        break;
      }
    }
  }
  return Last_File_Type;
}
