// Deleting and exchanging the pictures of store entries, and the part
// lists that follow the exchanged entries.
#include <utility>

#include "base/fixed_text.h"
#include "base/units.h"
#include "database/file_name_forms.h"
#include "database/parts_files.h"
#include "database/store_open.h"
#include "database/thumbnail_index.h"
#include "database/thumbnails.h"
#include "shell/path_services.h"

namespace {
namespace th = yv::thumbnails;
constexpr int kOpenIndex = 3;
constexpr int kPartsLibraryKind = 41;
constexpr int kReadMode = 0, kForUpdate = 2;

bool isEntry(int e) { return e >= 1 && e <= th::kEntries; }

// Whether the library of the current store exists: the exchange updates a
// library, it never makes one.
bool partsLibraryExists() {
  std::string name = th::nameForStore(Store_Names.current);
  int length = 0;
  Full_File_Name(name, length, kPartsLibraryKind);
  int exists = 0;
  File_Exists(yv::usedText(name), exists);
  return exists != 0;
}

void swapPartLists(int a, int b) {
  if (!partsLibraryExists()) return;
  std::string store = Store_Names.current;
  int failed = 0;
  Open_Parts_Library(store, kReadMode, kForUpdate, failed);
  if (failed != 0) return;
  std::swap(Parts_Library_File.header[static_cast<std::size_t>(a - 1)],
            Parts_Library_File.header[static_cast<std::size_t>(b - 1)]);
  yv::parts::writeLibraryHeader(failed);
}
}  // namespace

void Delete_Thumbnail(int entry) {
  if (!th::storeTypeStandard() || !isEntry(entry)) return;
  int failed = 0;
  Open_Thumbnail_File(kOpenIndex, failed);
  if (failed != 0) return;
  int& w = th::word(entry + 1);
  if (w > 0) w = -w;
  th::writeIndex("Delete_Thumbnail", failed);
}

void Swap_Thumbnail(int a, int b) {
  Close_Unit(th::kUnit);
  if (!isEntry(a) || !isEntry(b)) return;
  if (th::storeTypeStandard()) {
    int failed = 0;
    Open_Thumbnail_File(kOpenIndex, failed);
    if (failed == 0) {
      std::swap(th::word(a + 1), th::word(b + 1));
      th::writeIndex("Swap_Thumbnail", failed);
    }
  }
  // The part lists follow the entries whether or not the store keeps
  // pictures (a store of another extension keeps none).
  swapPartLists(a, b);
}
