#pragma once
// Files that a drawing names from inside itself (the stores of a composed
// drawing's placements, pictures, symbol files, linked drawings) are opened
// only where the drawing may send the program: its own folder, the work
// folder, the alternate folder and the installation. A name that is
// absolute or climbs out of those folders is opened only once the user has
// agreed for that drawing (a yes/no question naming the file, No by
// default; a playing macro and a run nobody answers take No), and then to
// be read only. A refused name is named in the message window.
#include <string>
#include <string_view>

namespace yv::confine {

// The Linux path of a name taken from inside a drawing: backslashes are
// separators (the drawings come from Windows), a drive letter or a leading
// separator makes the name absolute, a leading "*" names the work folder,
// and any other name lies in the drawing's folder (either form).
std::string resolvedPath(std::string_view name, std::string_view drawingFolder);
// True when the Linux path, its links followed, lies in the drawing's
// folder, the work folder, the alternate folder or the installation folder.
bool insideKnownFolders(const std::string& hostPath, std::string_view drawingFolder);
// Whether the file at the Linux path, named by the drawing, may be opened:
// inside the known folders at once; outside when the user agrees, asked at
// most once for the drawing (its store path names it). A refusal puts
// "Not opened, outside the drawing's folder:" and the file in the message
// window.
bool mayOpen(const std::string& hostPath, std::string_view drawingFolder, std::string_view drawing);
// mayOpen for a file the drawing in hand names (a picture, a symbol file):
// its folder is that of its store (yv::drawingOwnFolder), the store names it.
bool mayOpenFromDrawing(const std::string& hostPath);
// True when the file at the Linux path was refused for a drawing: whoever
// comes to open it later leaves it closed.
bool wasRefused(const std::string& hostPath);
// Forgets what the user answered for the drawing (it is opened afresh).
void forgetAnswers(std::string_view drawing);

}  // namespace yv::confine
