#pragma once
// The pick lists of files the file-name prompts offer, read from the list
// files at start-up: six kinds, each a list-file type and a content type.
#include <array>
#include <string>

namespace yv::file_lists {
inline constexpr int kKinds = 6;
inline constexpr int kMaxEntries = 240;
inline constexpr int kMaxGroups = 30;
inline constexpr int kEntryChars = 64;
struct Kind {
  int listType;     // the list files (".SYL" ...)
  int contentType;  // the files they name (".SYM" ...)
};
// Kind k at index k-1, types as positions in the file-type table.
inline constexpr std::array<Kind, kKinds> kKindTypes = {
    {{20, 2}, {23, 19}, {24, 7}, {26, 25}, {27, 1}, {38, 29}}};
}  // namespace yv::file_lists

struct File_List_Kind_Record {
  std::array<std::string, yv::file_lists::kMaxEntries> entries;
  std::array<std::string, yv::file_lists::kMaxGroups> groups;
  // Entry numbers (from 1) of each group's first and last entry.
  std::array<int, yv::file_lists::kMaxGroups> groupFirst{};
  std::array<int, yv::file_lists::kMaxGroups> groupLast{};
  int entryCount = 0;
  int groupCount = 0;
  File_List_Kind_Record() {
    entries.fill(std::string(yv::file_lists::kEntryChars, ' '));
    groups.fill(std::string(yv::file_lists::kEntryChars, ' '));
  }
};

struct File_List_Table_Record {
  std::array<File_List_Kind_Record, yv::file_lists::kKinds> kinds;
};
extern File_List_Table_Record File_List_Table;
