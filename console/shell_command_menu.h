#pragma once
// The shell menu's list: "OS shell", "DXF in", "DXF out", a blank entry,
// then the programs of MODE.SYS in the work folder. A MODE.SYS line holds
// the 8-character menu name, a separator and the command line (characters
// 10 to 256).
#include <string>
#include <vector>

namespace yv::shell_menu {
inline constexpr int kFixedEntries = 4, kMostEntries = 32, kEntriesPerPage = 8;
inline constexpr int kNameChars = 8, kCommandFrom = 9, kLineChars = 256;
inline constexpr const char* kModeFile = "MODE.SYS";
inline constexpr const char* kTerminal = "x-terminal-emulator";
inline constexpr int kTitle = 4140;
// The lines of the file at the host path, each cut to 256 characters, at
// most `most` of them; none when it cannot be opened.
std::vector<std::string> readModeLines(const std::string& path, std::size_t most);
// The entries offered: the fixed four, the names of MODE.SYS up to 32 in
// all, blank entries up to a multiple of 8.
std::vector<std::string> menuEntries();
// The command of MODE.SYS line n (from 1): characters 10 to 256; empty when
// there is no such line.
std::string modeCommand(int n);
}  // namespace yv::shell_menu
