// The pictures of folders collected into Picture_List, and the text and
// sound files that go with a picture by name.
#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "base/text_case.h"
#include "base/units.h"
#include "bridge/bridge.h"
#include "links/link_targets.h"
#include "links/picture_list.h"
#include "links/slide_pictures.h"
#include "links/slideshow_state.h"
#include "shell/path_services.h"

namespace {

constexpr int kNameChars = yv::picture_list::kNameChars;
constexpr int kMostSubfolders = 30;     // listed in a folder
constexpr int kMostSubSubfolders = 10;  // listed in each of those

bool listFull() { return Picture_List.count >= yv::picture_list::kEntries; }

// An empty folder stays empty, so it does not turn into the root "\".
std::string withBackslash(std::string folder) {
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
  return folder;
}

// The names a listing of the folder gives for the extension (".DIR":
// folders), in the listing's order; no more than `most`.
std::vector<std::string> listed(const std::string& folder, std::string_view extension, int most) {
  std::string directory = yv::fixedField(folder, kNameChars);
  // The listing calls below carry no handle, only the folder set here. The names are therefore
  // gathered in full before a caller walks them and lists another folder.
  Set_List_Directory(directory);
  std::vector<std::string> names;
  std::string field(kNameChars, ' ');
  while (static_cast<int>(names.size()) < most) {
    int length = 0;
    field.assign(kNameChars, ' ');
    List_Directory_Files(field, kNameChars, length, extension);
    const std::string name = yv::usedText(yv::usedTextBeforeNul(field));
    // A zero length or a blank name marks the end of the listing.
    if (length <= 0 || name.empty()) break;
    names.push_back(name);
  }
  return names;
}

std::vector<std::string> subfolders(const std::string& folder, int most) {
  std::vector<std::string> names;
  // Two more are asked for because "." and ".." may take places: for 30 subfolders, 32 names.
  for (const std::string& name : listed(folder, ".DIR", most + 2)) {
    if (name == "." || name == "..") continue;
    if (static_cast<int>(names.size()) < most) names.push_back(yv::upperCase(name));
  }
  return names;
}

void addFolder(const std::string& folder) {
  Add_Folder_JPG_Files(folder, static_cast<int>(folder.size()));
}

}  // namespace

// Goes two levels down at most: with subfolders on, up to 1 + 30 + 30 x 10 = 331 folders are
// searched.
void Add_Folder_Pictures(const std::string& given) {
  const int before = Picture_List.count;
  std::string folder = yv::fixedField(yv::usedText(given), kNameChars);
  Add_Startup_Drive(0, folder);
  // The padding has to go first, or the backslash would land after the trailing blanks.
  folder = withBackslash(yv::usedText(folder));
  addFolder(folder);
  if (Slideshow_State.subfolders != 0) {
    for (const std::string& sub : subfolders(folder, kMostSubfolders)) {
      const std::string inner = folder + sub + "\\";
      addFolder(inner);
      for (const std::string& subSub : subfolders(inner, kMostSubSubfolders))
        addFolder(inner + subSub + "\\");
    }
  }
  // Only what this call added is put in order; earlier entries keep theirs.
  if (Picture_List.count - before > 1) {
    // With 12 entries before and 20 now, entries 12 to 19 are sorted. The names are upper-case and
    // include the folder, so the order is by whole path.
    auto first = Picture_List.entries.begin() + before;
    std::stable_sort(
        first, Picture_List.entries.begin() + Picture_List.count,
        [](const Picture_List_Entry& a, const Picture_List_Entry& b) { return a.name < b.name; });
  }
}

// Uses the first `length` characters of folder, clamped to its size. File names are appended
// directly, so that part must end in a backslash.
void Add_Folder_JPG_Files(const std::string& folder, int length) {
  if (listFull()) return;
  const std::string used =
      folder.substr(0, static_cast<std::size_t>(std::clamp(length, 0, int(folder.size()))));
  const int room = yv::picture_list::kEntries - Picture_List.count;
  for (const std::string& file : listed(used, ".JPG", room)) {
    if (listFull()) break;
    const std::string name = yv::upperCase(used + file);
    if (static_cast<int>(name.size()) > kNameChars) continue;  // would not fit its entry
    // When textAssociation is 0, Picture_Has_Text answers 0 for every picture, and none is added.
    if (Slideshow_State.onlyWithText != 0) {
      std::string text;
      int found = 0;
      Picture_Has_Text(name, text, Slideshow_State.textAssociation, found);
      if (found == 0) continue;
    }
    Picture_List_Entry& e = Picture_List.entries[static_cast<std::size_t>(Picture_List.count)];
    yv::assignPadded(e.name, name);
    // Each entry takes the delays in force when it is added.
    e.stepDelay = Slideshow_State.stepDelay;
    e.soundDelay = Slideshow_State.soundDelay;
    ++Picture_List.count;
  }
}

// "C:\A\P1.JPG" gives "C:\A\P1.TXT". textName is filled even when that file does not exist, so
// callers must go by found; it stays blank without a picture extension or with association 0.
void Picture_Has_Text(const std::string& picture, std::string& textName, int association,
                      int& found) {
  found = 0;
  textName.assign(kNameChars, ' ');
  const std::string name = yv::upperCase(yv::usedText(picture));
  std::size_t at = name.rfind(".JPG");
  if (at == std::string::npos) at = name.rfind(".JPEG");
  if (at == std::string::npos || association == 0) return;
  const std::string text = name.substr(0, at) + ".TXT";
  yv::assignPadded(textName, text);
  int exists = 0;
  File_Exists(text, exists);
  found = exists != 0 ? 1 : 0;
}

// Takes the first match in listing order among at most 1000 .WAV names in the picture's own
// folder; without one, soundName stays blank and found 0.
void Find_Picture_Sound(const std::string& picture, std::string& soundName, int& found) {
  found = 0;
  soundName.assign(kNameChars, ' ');
  if (Slideshow_State.soundAssociation == 0) return;
  // Fields of the widths the split fills.
  std::string drive(5, ' '), folder(kNameChars, ' '), base(kNameChars, ' '), extension(5, ' ');
  Split_Path(yv::usedText(picture), drive, folder, base, extension);
  const std::string stem = yv::upperCase(yv::usedText(base));
  // An empty stem would count as the start of every file name.
  if (stem.empty()) return;
  const std::string where = withBackslash(yv::usedText(drive) + yv::usedText(folder));
  for (const std::string& file : listed(where, ".WAV", 1000)) {
    const std::string upper = yv::upperCase(file);
    if (upper.rfind(stem, 0) != 0) continue;
    const std::string_view rest = std::string_view(upper).substr(stem.size());
    // For HOUSE.JPG this accepts HOUSE.WAV and HOUSE##2.WAV but not HOUSE2.WAV, which merely
    // begins alike.
    if (rest.starts_with('.') || rest.starts_with("##")) {
      yv::assignPadded(soundName, where + file);
      found = 1;
      return;
    }
  }
}
