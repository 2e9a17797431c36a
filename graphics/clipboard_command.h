#pragma once
// The engine's clipboard command: copy a picked rectangle of the drawing to
// the clipboard as a bitmap, or paste the clipboard's bitmap into a picked
// rectangle or the middle of the viewport.
#include <string>

namespace yv::clipboard {
inline constexpr int kCopy = 1;
inline constexpr int kCopyMessage = 1387;
inline constexpr char kPastePrompt[] =
    "Define Drawing Area to paste Clipboard Bitmap - Terminate Button Centres.";
inline constexpr int kSnapshotNameLength = 256;
}  // namespace yv::clipboard

// Mode 1 copies, any other mode pastes.
void Clipboard_Command(int& mode);
// The names the menus and the toolkit call it by.
void Clipboard_Bitmap(int& code);
void Clipboard_Bitmap_Command(int mode);
// The paste half: two points give the rectangle, a pick ended without them
// centres the picture.
void Paste_Clipboard_Bitmap(int& mode);
// Picks a source and a target rectangle for a scaled copy (no copy is made:
// the scaling service behind it takes them and does nothing).
void Paste_Scaled_Area(int& mode);
// Asks for a snapshot file name: blank when cancelled, else the answer in
// the work directory.
void Ask_Snapshot_File_Name(std::string& name);
