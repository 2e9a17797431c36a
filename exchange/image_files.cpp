// Finding the picture file of an IMAGE: where the drawing says or beside
// it, with the picture extensions tried for a name without one, among the
// files found earlier in the import, and at last where the user points to
// in the Locate dialog. Each file found answers later images of the same
// name, and each name is asked for once.
#include <strings.h>

#include <array>
#include <cstdio>
#include <string>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/file_names.h"
#include "base/file_type_names.h"
#include "base/text_case.h"
#include "exchange/image_entities.h"
#include "exchange/import_ref_files.h"
#include "gui/file_dialogs.h"
#include "gui/gui_cursors.h"

YV_ENGINE_RECORD(Rdwg_Located_Files_Record, Rdwg_Located_Files);

namespace {

constexpr int kNameRoom = 1024;
// Tried in this order for a stored name without an extension.
constexpr std::array<const char*, 6> kPictureExtensions = {".tif", ".bmp", ".jpg",
                                                           ".gif", ".cal", ".png"};
constexpr const char* kLocateTitle = "Locate %s";
constexpr const char* kLocateFilter = "%s Files (*%s)|*%s|";

std::string part(bool (*of)(const char*, char*, int), const std::string& name) {
  char out[kNameRoom] = {};
  return of(name.c_str(), out, kNameRoom) ? std::string(out) : std::string();
}
std::string fileOf(const std::string& name) { return part(pathNameExt, name); }
std::string extensionOf(const std::string& name) { return part(pathExtension, name); }

// Every %s of the pattern replaced by the text.
std::string formatted(const char* pattern, const std::string& text) {
  std::string out;
  for (const char* p = pattern; *p; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      out += text;
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

// The stored name with each picture extension, beside the drawing.
bool withExtensions(const std::string& name, std::string& found) {
  for (const char* extension : kPictureExtensions)
    if (rdwg_find_file_beside(name + extension, found) == 1) return true;
  return false;
}

// A file found before for the same name, or for a name whose file part is
// the name sought.
bool locatedBefore(const std::string& name, std::string& found) {
  const auto& pairs = Rdwg_Located_Files.pairs;
  for (const Rdwg_Located_File& p : pairs)
    if (yv::sameIgnoringCase(p.stored, name)) return found = p.found, true;
  for (const Rdwg_Located_File& p : pairs)
    if (yv::sameIgnoringCase(fileOf(p.stored), name)) return found = p.found, true;
  return false;
}

// The Locate dialog, once per name: the file the user chose, when it exists.
bool askUser(const std::string& name, std::string& found) {
  auto& asked = Rdwg_Located_Files.asked;
  for (const std::string& a : asked)
    if (yv::sameIgnoringCase(a, name)) return false;
  asked.push_back(name);
  const std::string extension = yv::upperCase(extensionOf(name));
  const std::string title = formatted(kLocateTitle, yv::upperCase(fileOf(name)));
  const std::string filter = formatted(kLocateFilter, extension);
  const std::string defaultExtension = extension.empty() ? "" : extension.substr(1);
  const int busy = guiSetBusyCursor(0);
  std::string chosen;
  const int answered =
      gxOpenFileDialog(chosen, filter.c_str(), defaultExtension.c_str(), title.c_str(), 0);
  guiSetBusyCursor(busy);
  if (answered != 1 || !fileExists(chosen.c_str())) return false;
  found = chosen;
  return true;
}

}  // namespace

void rdwg_located_free() { Rdwg_Located_Files = {}; }

int rdwg_locate_image_file(const std::string& name, std::string& found) {
  found.clear();
  if (name.empty()) return 0;
  bool located = rdwg_find_file_beside(name, found) == 1;
  if (!located && extensionOf(name).empty()) located = withExtensions(name, found);
  if (!located) located = locatedBefore(name, found);
  if (!located) located = askUser(name, found);
  if (!located) {
    found.clear();
    return 0;
  }
  Rdwg_Located_Files.pairs.push_back({name, found});
  return 1;
}

bool rdwg_picture_type_read(const std::string& name) {
  const int kept = Last_File_Type;
  const int type = fileTypeOfName(name);
  Last_File_Type = kept;
  constexpr std::string_view kLongTiff = ".TIFF";
  const bool longTiff =
      name.size() >= kLongTiff.size() &&
      ::strcasecmp(name.c_str() + name.size() - kLongTiff.size(), kLongTiff.data()) == 0;
  return type == kFileTypeBmp || type == kFileTypeTif || type == kFileTypeJpg || longTiff;
}
