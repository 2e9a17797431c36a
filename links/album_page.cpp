// Album pages: the JPG pictures of a folder laid out on the drawing, in
// one undo step, and the view zoomed to the whole page.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "database/journal.h"
#include "display/view_commands.h"
#include "files/work_files.h"
#include "links/album_page.h"
#include "links/album_page_parts.h"
#include "links/album_page_title.h"
#include "links/bitmap_symbols.h"
#include "links/drawing_name_slots.h"
#include "links/picture_list.h"

using namespace yv::album;

namespace {

constexpr int kOptionsDialog = 3734, kOptionsFirstLabel = 3735;
constexpr int kNoPictures = 3732;
constexpr int kFolderChars = 224;
constexpr int kSubFolderChooser = 1;
constexpr int kKeepName = 1, kRestoreName = 2;
constexpr int kZoomAll = 5;
constexpr int kAskedMost = 24, kAskedMostAfterA4 = 25;
constexpr double kSingleX = 0.0, kSingleY = 30.0;
constexpr int kNameChars = yv::picture_list::kNameChars;

// Every change of the page is one undo step: the steps the placements
// would open are held while it is built.
class One_Undo_Step {
 public:
  One_Undo_Step() : held_(Journal.stepOpening) {
    Journal_Step(0);
    Journal.stepOpening = 1;
  }
  ~One_Undo_Step() { Journal.stepOpening = held_; }
  One_Undo_Step(const One_Undo_Step&) = delete;
  One_Undo_Step& operator=(const One_Undo_Step&) = delete;

 private:
  std::int32_t held_;
};

// The folder given, or the one the user chooses (the drawing's name kept
// meanwhile); false when none was chosen.
bool albumFolder(const std::string& given, std::string& folder) {
  folder = yv::usedText(given.substr(0, std::min<std::size_t>(given.size(), kFolderChars)));
  if (!folder.empty()) return true;
  Keep_Drawing_Name(kKeepName);
  std::string chosen(kFolderChars, ' ');
  int err = 0;
  Choose_Folder(kSubFolderChooser, chosen, err);
  Keep_Drawing_Name(kRestoreName);
  folder = yv::usedText(chosen);
  return err == 0 && !folder.empty();
}

// The folder's last component, the page's title; a leading "_" is left
// out.
std::string folderTitle(const std::string& folder) {
  const std::size_t cut = folder.find_last_of(":\\/*");
  std::string last = cut == std::string::npos ? folder : folder.substr(cut + 1);
  if (!last.empty() && last.front() == '_') last.erase(0, 1);
  return last;
}

// The folder's .JPG files, sorted, into the picture list (180 at most).
int listPictures(std::string folder) {
  Picture_List.count = 0;
  folder.push_back('\\');
  std::string directory = folder;
  Set_List_Directory(directory);
  std::string field(kNameChars, ' ');
  auto& entries = Picture_List.entries;
  int count = 0;
  while (count < yv::picture_list::kEntries) {
    int length = 0;
    field.assign(kNameChars, ' ');
    List_Directory_Files(field, kNameChars, length, ".JPG");
    const std::string name = yv::usedTextBeforeNul(field);
    if (length <= 0 || name.empty()) break;
    entries[static_cast<std::size_t>(count)].name = yv::fixedField(folder + name, kNameChars);
    ++count;
  }
  if (count > 1) {
    std::array<std::string, yv::picture_list::kEntries> names;
    for (int i = 0; i < count; ++i) names[static_cast<std::size_t>(i)] = entries[i].name;
    Sort_Strings(std::span<std::string>(names.data(), static_cast<std::size_t>(count)), count,
                 kNameChars, 1);
    for (int i = 0; i < count; ++i) entries[static_cast<std::size_t>(i)].name = names[i];
  }
  Picture_List.count = count;
  return count;
}

}  // namespace

void Photo_Album_Command(const std::string& folderArgument, int optionWord, int layoutWord) {
  Album_Run_State.albumMade = 1;
  Album_Page_Options.frames = 0;
  if (optionWord >= 0)
    takeFlagWord(optionWord, Album_Options.flags);
  else if (!askSixFlags(kOptionsDialog, kOptionsFirstLabel, Album_Options.answers,
                        Album_Options.flags))
    return;
  Album_Run_State.compacted = 0;
  std::string folder;
  if (!albumFolder(folderArgument, folder)) return;
  // A folder given with its closing separator is named by its last folder.
  while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  const std::string title = folderTitle(folder);
  const int count = listPictures(folder);

  double right = 0, top = 0;
  Set_Album_Layout(0);
  if (count == 0) {
    Show_Message_Lines(1, kNoPictures, 1);
    return;
  }
  One_Undo_Step step;
  if (count == 1) {
    Place_Album_Picture(0, yv::usedText(Picture_List.entries[0].name), kSingleX, kSingleY, right,
                        top, 1);
  } else {
    const int askedMost = a4Page() ? kAskedMostAfterA4 : kAskedMost;
    if (count <= askedMost) Ask_Album_Layout(count, layoutWord);
    Lay_Out_Album_Grid(count, right, top);
  }
  placeFrames();
  placeTitle(title, count, right, top);
  Set_Bitmap_Display_Mode(yv::bitmap_symbols::kPicturesDrawn);
  Zoom_With_Mode(kZoomAll);
  Zoom_With_Mode(kZoomAll);
}
