#pragma once
// Running an outside command or a terminal, and in link mode taking back what
// the program leaves in two files of fixed names: "LINK.YVA" (the name of a
// drawing to open) and "LINKTX2.TX2" (a drawing file to merge).
#include <string_view>

namespace yv::system_link {
inline constexpr const char* kLinkFile = "LINK.YVA";
inline constexpr const char* kMergeFile = "LINKTX2.TX2";
inline constexpr int kMergingMessage = 552, kUnreadableMessage = 4040;
inline constexpr int kAnswerWidth = 256, kLineWidth = 512;
}  // namespace yv::system_link

// A blank command runs the terminal of the installation folder ("yvterm"
// with the link flag, else "yvtermb"); with the link flag a command runs in
// the terminal program "yvterme", else as it is. With the link flag the
// program is waited for, then the drawing LINK.YVA names is opened and
// LINKTX2.TX2 merged and deleted; a link file that cannot be read is named
// in a message and nothing of it is taken. The first argument is not used.
void Run_System_Link(int word, int linkFlag, std::string_view command, int length, int& status);
