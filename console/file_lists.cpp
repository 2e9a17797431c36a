// The names of the files of a type in the work (or alternate) folder and in
// the installation folder, for the lists the file prompts offer.
#include "console/file_lists.h"

#include <algorithm>
#include <string>

#include "base/file_listing.h"
#include "base/fixed_text.h"
#include "database/file_name_forms.h"

namespace {

constexpr int kNameWidth = 64;

// The names without their extension of one folder's files of the extension,
// "*" in front when marked, into the list (no repeats, none beginning "YV").
void listFolder(const std::string& folder, const std::string& extension, bool marked,
                std::vector<std::string>& names, int max) {
  yv::setListDirectory(folder.c_str(), static_cast<int>(folder.size()));
  for (;;) {
    std::string field(kNameWidth, ' ');
    int length = 0;
    yv::listNextFile(field, length, extension);
    if (length <= 0) return;
    std::string name = field.substr(0, static_cast<std::size_t>(length));
    if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string::npos)
      name = name.substr(slash + 1);
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
    if (name.empty() || name.rfind("YV", 0) == 0 || name.rfind("yv", 0) == 0) continue;
    const std::string entry = yv::fixedField(marked ? "*" + name : name, kNameWidth);
    // A name the work folder has already is not given again from the
    // installation folder.
    const std::string plain = yv::fixedField(name, kNameWidth);
    if (std::find(names.begin(), names.end(), entry) != names.end() ||
        std::find(names.begin(), names.end(), plain) != names.end())
      continue;
    if (static_cast<int>(names.size()) >= max) return;
    names.push_back(entry);
  }
}

}  // namespace

void List_Files_By_Type(std::vector<std::string>& names, int& count, int type, int max) {
  names.clear();
  const int kind = std::abs(type);
  const std::string extension =
      kind == 1 ? std::string(".DTA") : yv::fixedField(Prompt_File_Type_Extension(kind), 4);
  const std::string first = type < 1 ? yv::names::alternateFolder() : yv::names::workFolder();
  listFolder(first.empty() ? std::string(".") : first, extension, false, names, max);
  if (type >= 0) listFolder(yv::names::installFolder(), extension, true, names, max);
  count = static_cast<int>(names.size());
  names.resize(static_cast<std::size_t>(std::max(max, 0)), std::string(kNameWidth, ' '));
}
