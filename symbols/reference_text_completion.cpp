#include "symbols/reference_text_completion.h"

#include "base/fixed_text.h"
#include "base/units.h"
#include "database/file_name_forms.h"
#include "database/store_open.h"

namespace {

constexpr char kLibraryMark[] = "??";
constexpr char kEntrySeparator = '|';

bool existsAs(const std::string& name) {
  int found = 0;
  File_Exists(name, found);
  return found == 1;
}

// The folder of the store being read ("" when none is open).
std::string storeFolder() {
  const std::string store = yv::store::storeOpen() ? yv::store::currentStorePath() : "";
  const std::size_t at = store.find_last_of("\\/");
  return at == std::string::npos ? "" : store.substr(0, at + 1);
}

// A name written relative to its store's folder is found there; any other
// as it is or in the installation folder.
bool exists(const std::string& name) {
  if (existsAs(name)) return true;
  const std::string folder = storeFolder();
  return (!folder.empty() && existsAs(folder + name)) ||
         existsAs(yv::names::installFolder() + name);
}

// The name without its folder part.
std::string bareName(const std::string& name) {
  const std::size_t at = name.find_last_of("\\/:");
  return at == std::string::npos ? name : name.substr(at + 1);
}

}  // namespace

std::string completedReferenceText(const std::string& text, bool replaceMissing) {
  if (text.compare(0, 2, kLibraryMark) == 0) return text;
  const std::size_t bar = text.find(kEntrySeparator);
  if (bar == std::string::npos || bar == 0) return text;
  const std::string entry = text.substr(bar + 1);
  const bool partFile = yv::trimmedRight(entry).empty();
  std::string file = yv::fixedField(text.substr(0, bar), yv::names::kNameChars);
  int length = 0;
  Full_File_Name(file, length,
                 partFile ? yv::reference_text::kPartFileKind : yv::names::kStoreKind);
  const std::string completed(yv::usedText(file));
  if (!replaceMissing || exists(completed)) return text;
  const std::string replaced = yv::names::workFolder() + bareName(completed);
  // The name may be longer: the text keeps its 256 characters.
  std::string out = replaced + kEntrySeparator + entry;
  if (out.size() > static_cast<std::size_t>(yv::names::kNameChars))
    out.resize(static_cast<std::size_t>(yv::names::kNameChars));
  return out;
}
