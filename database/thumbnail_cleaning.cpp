// The thumbnail file of a cleaned store: a copy of the old file, its index
// renumbered when the store's entries were.
#include <array>

#include "base/fixed_text.h"
#include "console/file_prompts.h"
#include "database/file_name_forms.h"
#include "database/thumbnail_index.h"
#include "database/thumbnails.h"
#include "shell/path_services.h"
#include "base/units.h"

namespace {
namespace th = yv::thumbnails;
constexpr int kLastEntryWord = th::kEntries + 1;  // word 121

std::string thumbnailName(const std::string& store) {
  std::string name = yv::fixedField(yv::usedText(store), yv::names::kNameChars);
  int length = 0;
  Full_File_Name(name, length, th::kFileKind);
  int code = 0;
  Resolve_File_Path(name, code);
  return yv::usedText(name);
}

// New word i+1 is old word list[i]+1; then the deleted pictures of the old
// entries in entry order, so their blocks stay known; the rest 0. Word 1
// and words 122 to 128 stay.
std::array<int, th::kIndexWords + 1> renumbered(const std::array<int, th::kIndexWords + 1>& old,
                                                const int* list, int count) {
  std::array<int, th::kIndexWords + 1> out = old;
  int w = 2;
  for (int i = 0; i < count && w <= kLastEntryWord; ++i, ++w) {
    const int e = list[i];
    out[static_cast<std::size_t>(w)] =
        (e >= 1 && e <= th::kEntries) ? old[static_cast<std::size_t>(e + 1)] : 0;
  }
  for (int e = 1; e <= th::kEntries && w <= kLastEntryWord; ++e)
    if (old[static_cast<std::size_t>(e + 1)] < 0)
      out[static_cast<std::size_t>(w++)] = old[static_cast<std::size_t>(e + 1)];
  for (; w <= kLastEntryWord; ++w) out[static_cast<std::size_t>(w)] = 0;
  return out;
}
}  // namespace

void Clean_Thumbnails(const std::string& oldStore, const std::string& newStore,
                      const int* oldEntries, int count, int renumber, int& result) {
  Clear_Current_Drawing_Name();
  result = 0;
  const std::string from = thumbnailName(oldStore);
  const std::string to = thumbnailName(newStore);
  int exists = 0;
  File_Exists(from, exists);
  if (exists == 0) {
    Delete_File_If_Exists(to);
    return;
  }
  int status = 0;
  Copy_File(from, to, status);
  if (status != 0) return;
  if (renumber != 0) {
    Thumbnail_File.name = yv::fixedField(to, yv::names::kNameChars);
    int failed = 0;
    th::openIndex(to, "Clean_Thumbnails", failed);
    if (failed != 0) {
      // Pictures under the old numbers would show the wrong drawings; the
      // old file stays as it was.
      Delete_File_If_Exists(to);
      return;
    }
    Thumbnail_File.index = renumbered(Thumbnail_File.index, oldEntries, count < 0 ? 0 : count);
    th::writeIndex("Clean_Thumbnails", failed);
    if (failed != 0) return;
  }
  result = 1;
}
