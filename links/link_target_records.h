#pragma once
// The tables behind link targets: the programs that open documents by
// extension (ASSOCIAT.YVA) and the sound list a link loaded.
#include <array>
#include <string>

#include "links/link_targets.h"

struct Association_Entry {
  std::string extension = std::string(yv::link_targets::kExtensionChars, ' ');
  std::string program = std::string(yv::link_targets::kProgramChars, ' ');
};

struct Association_Table_Record {
  int count = 0;
  std::array<Association_Entry, yv::link_targets::kAssociations> entries{};
};
extern Association_Table_Record Association_Table;

namespace yv::link_targets {
inline constexpr int kSoundListEntries = 40;
}  // namespace yv::link_targets

struct Sound_List_Entry {
  int mode = 0;
  int period = 0;  // tenths of a second
  std::string name = std::string(yv::link_targets::kProgramChars, ' ');
};

struct Sound_List_Record {
  int count = 0;
  std::array<Sound_List_Entry, yv::link_targets::kSoundListEntries> entries{};
};
extern Sound_List_Record Sound_List;
