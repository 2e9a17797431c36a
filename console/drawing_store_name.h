#pragma once
// The current drawing store's name and folder, as the file prompts and the
// file commands keep them: the store name (full path) and its copy, the
// drawing folder (upper case, final backslash) with its length and the
// length of its parent folder, a copy of the folder, and the keep-name flag.
#include <string_view>

#include "base/fixed_text.h"

namespace yv::store_name {
inline constexpr int kNameChars = 256;
inline constexpr int kFolderChars = 224;
// Set_Data_File_Name's mode that takes the given name (negated inside a
// reference-symbol expansion); other modes take the last read store name.
inline constexpr int kGivenNameMode = 9;
// "The drawing folder is now ..." after a mode-0 naming.
inline constexpr int kFolderMessage = 2755;
}  // namespace yv::store_name

struct Drawing_Store_Name_Record {
  yv::FixedChars<yv::store_name::kNameChars> storeName;
  yv::FixedChars<yv::store_name::kNameChars> storeCopy;
  yv::FixedChars<yv::store_name::kFolderChars> folder;
  yv::FixedChars<yv::store_name::kFolderChars> folderCopy;
  int folderLength = 0;
  int parentLength = 0;  // position of the folder's last "\" before its end; 0 none
  int keepName = 0;      // while set, file operations leave the drawing name alone
};
extern Drawing_Store_Name_Record Drawing_Store_Name;

// The drawing folder := the text (224 characters, trailing blanks cut,
// upper case) with its length and its parent's; an empty text blanks it.
// The store name stays: a program names the folder its files go to.
void Set_Current_Drawing_Name(std::string_view text);

// Sets the keep-name flag: while it is 1 the next file operations do not
// change the current drawing name.
void Set_File_Prompt_Option(int flag);
