#pragma once
// The colour chooser and the picture-file dialogs: saving the drawing
// window as a BMP picture (or exporting the drawing as DXF), the picture dump
// of the program interpreter, and choosing a picture (or a DXF file) to
// import.
#include <cstdint>
#include <string>

#include "gui/window_table.h"

namespace yv::picture_dialogs {
inline constexpr int kSaveTitleMessage = 2665;
inline constexpr int kImportTitleMessage = 2632;
inline constexpr const char* kSaveFilter = "BMP Files (*.BMP)|*.bmp|DXF Files (*.DXF)|*.dxf|";
inline constexpr const char* kSaveExtension = "bmp";
inline constexpr const char* kImportFilter =
    "BMP Files (*.BMP)|*.bmp|TIFF Files (*.tif)|*.tif|JPG Files (*.JPG)|*.jpg|All Graphics|"
    "*.bmp;*.tif;*.jpg;*.tga;*.png;*.cmp;*.gif;*.pcx;*.psd;*.eps;*.emf;*.wmf;*.avi|";
inline constexpr const char* kImportSection = "ImportDirs";
inline constexpr const char* kImportIndexKey = "ImportIndex";
inline constexpr int kPictureNameRoom = 256;
// The file type of a DXF drawing (the shell's type of a name).
inline constexpr int kDxfFileType = 2;
// The stretch mode a bitmap chosen for import is placed with.
inline constexpr int kImportStretchMode = 1;
// The colour chooser's caption.
inline constexpr const char* kColourCaption = "Color";
}  // namespace yv::picture_dialogs

// The colour chooser, opened on the colour editor alone, starting from the
// given colour (0 .. 255 each). OK: the three are updated and the result is
// the blue value; Cancel: 0 and the three unchanged.
int guiChooseColour(int& red, int& green, int& blue);
int yvChooseColour(int& red, int& green, int& blue);

// The File menu's Export: a picture of the drawing window saved as a BMP
// file, or the drawing exported as DXF, by the extension of the chosen name.
void guiSavePicture();
// The save dialog of guiSavePicture: true with the chosen name (full path).
bool guiSavePictureDialog(std::string& name);
// The interpreter's picture dump: the drawing window written as a BMP file
// of that name. While the image-dump error word is set, a failure counts in
// the word instead of being shown.
void yvDumpPicture(const std::string& name);

// The File menu's Import and the bitmap commands: a DXF file is imported as
// a drawing, any other picture placed as a bitmap.
void guiImportBitmap();
// The import-picture dialog: status 0 and the chosen name (full path), or
// status 1 and an empty name.
void guiImportPictureDialog(int& status, std::string& name);
void yvImportPictureDialog(int& status, std::string& name);

namespace yv {
// The folder the next picture save starts in (the work directory until a
// name has been chosen) and the save filter index (-1 until chosen).
const std::string& pictureSaveFolder();
void setPictureSaveFolder(const std::string& folder);
int pictureSaveFilterIndex();
// The current import folder (empty until the first import dialog).
const std::string& currentImportFolder();
// Forgets the save folder, the save filter index and the import folder.
void resetPictureDialogs();
// What the extension of a chosen picture name asks for.
enum class Picture_Save_Kind { bmp, dxf, nothing };
Picture_Save_Kind pictureSaveKind(const std::string& name);
}  // namespace yv

// The resize hook of the picture file dialogs: once the dialog is laid out
// it grows by the height of its file list (downwards, or upwards where the
// bottom would leave the screen), moves 50 pixels right and 40 down where it
// stays on the screen, doubles the file list and moves the controls below
// the list down. Answers 0 (the dialog goes on with every message).
std::intptr_t guiFileDialogHook(GxHandle dialog, std::uint32_t message, std::uintptr_t wparam,
                                std::intptr_t lparam);
