// The drawing a link leads to: a store chosen and an entry of its
// sub-drawings, given as "store|entry", the last store name kept meanwhile
// (the definition keeps the current drawing's name in slot 1).
#include <cctype>
#include <string>

#include "attributes/link_symbol_definition.h"
#include "base/fixed_text.h"
#include "database/file_name_forms.h"
#include "database/store_directory.h"
#include "database/store_open.h"

namespace {

constexpr int kChooseForReading = 0, kReadSubDrawing = 2, kEntryChars = 32;
constexpr int kStoreKind = 2;  // the kind a store chosen for reading names

// The store's name without ".DTA", or ".DF" and one more character.
std::string withoutStoreExtension(std::string name) {
  const auto endsWith = [&](const char* tail, std::size_t extra) {
    const std::string t(tail);
    if (name.size() < t.size() + extra) return false;
    std::string end = name.substr(name.size() - t.size() - extra, t.size());
    for (char& c : end) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return end == t;
  };
  if (endsWith(".DTA", 0))
    name.resize(name.size() - 4);
  else if (endsWith(".DF", 1))
    name.resize(name.size() - 4);
  return name;
}

}  // namespace

void Choose_Link_Drawing(int mode, std::string& text, int& status) {
  std::string kept(256, ' ');
  Last_Store_Name(kStoreKind, kept);
  status = 1;
  int st = 0;
  Choose_Store_File(kChooseForReading, st);
  if (st == 0) {
    std::string store = yv::store::currentStorePath();
    std::string entry(kEntryChars, ' ');
    int first = 0;
    Store_Directory(first, kReadSubDrawing, entry, 1);
    Close_Store(0);
    if (first > 0) {
      if (mode == 0) {
        std::string shortName;
        Short_Symbol_File_Name(shortName, store);
        store = shortName;
      }
      store = withoutStoreExtension(std::string(yv::trimmedRight(store)));
      text = store + "|" + std::string(yv::trimmedRight(entry));
      status = 0;
    }
  }
  Set_Last_Store_Name(kStoreKind, kept);
}
