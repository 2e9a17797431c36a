// Inquire > Directory (1): the process's current folder, then the current
// drawing store's folder and the program, alternate and work folders, each
// shortened to 48 characters so that the message and the folder share a
// line.
#include <string>

#include "attributes/inquire_listings.h"
#include "base/directories.h"
#include "database/file_name_forms.h"
#include "database/text_shortening.h"
#include "links/current_drawing.h"
#include "console/prompt_line.h"

namespace {

constexpr int kCurrentFolder = 3907, kDrawingStore = 1635;
constexpr int kProgramFolder = 1388, kAlternateFolder = 1389, kWorkFolder = 1390;
constexpr int kCurrentFolderChars = 260;

void showShortened(int message, const std::string& folder) {
  std::string shortened;
  Shorten_Path_48(folder, shortened);
  Show_Message_Text(message, shortened, static_cast<int>(shortened.size()));
}

}  // namespace

void Directories_Report() {
  Open_Message_Window();
  char current[kCurrentFolderChars + 1] = {};
  const int length = getCurrentDirectory(current, sizeof current);
  Show_Message_Text(kCurrentFolder, current, length);
  Clear_Prompt_Line();
  std::string store;
  int storeLength = 0;
  Current_Drawing_Name(store, storeLength);
  showShortened(kDrawingStore, store);
  showShortened(kProgramFolder, yv::names::installFolder());
  showShortened(kAlternateFolder, yv::names::alternateFolder());
  showShortened(kWorkFolder, yv::names::workFolder());
  Clear_Prompt_Line();
  Show_Messages_And_Wait();
}
