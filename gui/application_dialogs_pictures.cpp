// The colour chooser, the picture save and dump, and the picture import.
#include "gui/application_dialogs_pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/safe_replace.h"
#include "base/settings.h"
#include "base/text_window.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_import.h"
#include "exchange/export_driver.h"
#include "gui/application_dialogs.h"
#include "gui/command_path.h"
#include "gui/dialog_hooks.h"
#include "gui/event_reader.h"
#include "gui/gui_fonts.h"
#include "gui/main_layout.h"
#include "gui/toolkit_handles.h"
#include "gui/window_bitmaps.h"
#include "output/bitmap_placement.h"
#include "platform/controls/controls.h"
#include "platform/dialogs/colour_dialog.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/files.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/objects.h"
#include "platform/window/metrics.h"
#include "platform/window/window.h"
#include "shell/command_line_files.h"
#include "shell/text_slots.h"
#include "base/text_case.h"

namespace {

namespace P = yv::picture_dialogs;
namespace cid = pl::colourDialogId;
namespace fid = pl::fileDialogId;

// The parts of the colour dialog hidden so that only its colour editor
// remains: the two grids, their captions, and the custom-colour buttons.
constexpr int kHiddenColourParts[] = {cid::basicGrid,   cid::customGrid,   cid::basicLabel,
                                      cid::customLabel, cid::defineCustom, cid::addCustom};
// The drawing is captured as a colour bitmap and turned into file bytes at this depth, both for
// the Export dialog and for the interpreter's dump.
constexpr int kPictureBits = 24;
constexpr int kPathRoom = 1024;

// How the resize hook moves the dialog and its controls (pixels).
constexpr int kMoveRight = 50, kMoveDown = 40;
// The hook adds these differences to whatever size and place a control already has.
constexpr int kShiftLeft = 20, kWiderBy = 15, kShorterBy = 15;
// The resize hook addresses these two by position, not in a loop: entry 0 is widened, entry 1 is
// made shorter, so their order matters.
constexpr int kShiftedLeft[] = {fid::placeCombo, fid::folderText};
constexpr int kMovedDown[] = {fid::typeLabel, fid::nameLabel, fid::nameEdit,
                              fid::typeCombo, fid::ok,        fid::cancel};

// What the two file dialogs remember between calls. It is one struct so that a reset can replace
// it whole; the picture name below stands outside it and survives that reset.
struct Picture_Dialog_State {
  std::string saveFolder;  // empty: the work directory
  // -1 until a save dialog ends with OK. Filter indices count from 1, so the dialog is given 1 in
  // that case.
  int saveFilterIndex = -1;
  std::string importFolder;
};
// The shared picture file name: the picture chosen for import, or a file
// dropped on the main window. Kept whole, however long.
std::string g_pictureName;
Picture_Dialog_State g_state;

std::string workDirectory() {
  // Zero-filled, so an untouched buffer gives an empty string.
  char buffer[kPathRoom] = {};
  getWorkDirectory(buffer, kPathRoom);
  return buffer;
}

// The folder of a chosen path, without the separator; empty for a name
// without one.
std::string folderOf(const std::string& path) {
  // Either separator counts, whichever comes last in the path.
  const auto slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return std::string();
  // A separator in first place is kept: "\a.bmp" gives "\", because an empty result would mean
  // that the name has no folder. "C:\pics\a.bmp" gives "C:\pics".
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

// The drawing window's picture, 24 bits a pixel, as a bitmap file's bytes;
// empty when there is no drawing window to take.
std::vector<std::uint8_t> drawingWindowPicture() {
  // The captured bitmap belongs to this function. It is released after the bytes are made, also
  // when no surface could be had from it, in which case the bytes stay empty.
  const GxBitmap picture = gxCaptureClient(Main_Layout.drawingWindow);
  if (!picture) return {};
  std::vector<std::uint8_t> bytes;
  if (pl::SurfacePtr pixels = pl::bitmapSurface(picture))
    bytes = pl::bmpFileBytes(*pixels, kPictureBits);
  gxDeleteBitmap(picture);
  return bytes;
}

// writeWholeFile answers 0 for success, hence the comparison. The view only borrows the bytes for
// the call.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return yv::writeWholeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                   bytes.size())) == 0;
}

// The drawing window written as a BMP file; false (nothing written) when
// there is no picture or the file cannot be written.
bool writeDrawingPicture(const std::string& path) {
  // The empty test comes first, so a missing picture never replaces an existing file with an empty
  // one.
  const std::vector<std::uint8_t> bytes = drawingWindowPicture();
  return !bytes.empty() && writeFile(path, bytes);
}

// Handles at most one waiting message and does not wait for one. Both file dialogs call it when
// they end without a name.
void pumpOneMessage() {
  pl::Message m;
  if (pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::remove)) {
    pl::translateMessage(m);
    pl::dispatchMessage(m);
  }
}

// A failure the user must hear of: in the text window and in a box.
void tell(const std::string& line) {
  Write_Text_Window_Line(line, static_cast<int>(line.size()));
  gxNoticeBox(line);
}

// Changes a control's place and size relative to what it has now, so a second call for the same
// control adds up. A control the dialog lacks is skipped.
void moveBy(pl::Window dialog, int id, int dx, int dy, int dw, int dh) {
  const pl::Window c = pl::dialogItem(dialog, id);
  if (c == pl::kNoWindow) return;
  const pl::Rect r = pl::windowRect(c);
  // windowRect gives screen coordinates, while a child window is placed in its parent's client
  // coordinates.
  const pl::Point at = pl::screenToClient(dialog, {r.left, r.top});
  pl::moveWindow(c, at.x + dx, at.y + dy, std::max(1, r.width() + dw),
                 std::max(1, r.height() + dh));
}

}  // namespace

// ---- the colour chooser

int guiChooseColour(int& red, int& green, int& blue) {
  pl::ChooseColour c;
  c.owner = yv::entryWindow(kMainWindowIndex);
  c.result = pl::rgb(red, green, blue);
  c.custom.fill(pl::rgb(0, 0, 0));
  // The starting colour is also put in the first custom colour; the others are black.
  c.custom[0] = c.result;
  // rgbInit makes the dialog start from c.result, and fullOpen shows the colour editor at once.
  // That is needed here, as the hook hides the button that would open it.
  c.flags = pl::cc::rgbInit | pl::cc::fullOpen;
  c.title = P::kColourCaption;
  // The controls exist by the time of the init message, so they can be hidden there. Answering 0
  // leaves the dialog's own handling in force.
  c.hook = [](pl::Window dialog, std::uint32_t message, pl::WParam, pl::LParam) -> pl::LResult {
    if (message == pl::ctl::initDialog)
      for (int id : kHiddenColourParts) pl::showWindow(pl::dialogItem(dialog, id), pl::sw::hide);
    return 0;
  };
  // tcIsQueued is asked first: when it holds, no dialog opens and the call ends like Cancel, with
  // the three colours untouched.
  if (tcIsQueued() || !pl::chooseColour(c)) return 0;
  red = pl::redOf(c.result);
  green = pl::greenOf(c.result);
  blue = pl::blueOf(c.result);
  return blue;
}

int yvChooseColour(int& red, int& green, int& blue) { return guiChooseColour(red, green, blue); }

// ---- the resize hook of the file dialogs

std::intptr_t guiFileDialogHook(GxHandle dialogHandle, std::uint32_t message, std::uintptr_t,
                                std::intptr_t lparam) {
  // The notification header is read through lparam, so a null one has to be turned away before the
  // next line.
  if (message != pl::ctl::notify || lparam == 0) return 0;
  // This notification comes once the dialog has arranged its controls. The steps below add to
  // current sizes, so running them for other notifications as well would make the dialog grow
  // again and again.
  if (reinterpret_cast<const pl::NotifyHeader*>(lparam)->code != pl::fdn::initDone) return 0;
  const pl::Window dialog = yv::toWindow(dialogHandle);
  const pl::Window list = pl::dialogItem(dialog, fid::fileList);
  if (list == pl::kNoWindow) return 0;
  // Measured before anything moves. The dialog, the list and the controls under it all use this
  // one amount, which keeps them lined up.
  const int grow = pl::windowRect(list).height();
  const int screenW = pl::systemMetric(pl::Metric::screenWidth);
  const int screenH = pl::systemMetric(pl::Metric::screenHeight);
  pl::Rect r = pl::windowRect(dialog);
  int top = r.top;
  const int height = r.height() + grow;
  // With a list 200 high and a dialog from 400 to 700 on a screen of 768, the new height is 500
  // and 400 + 500 is too low, so top becomes 700 - 500 = 200. The downward move then still fits
  // (740) and gives 240.
  if (top + height > screenH) top = std::max(0, r.bottom - height);  // grows upwards instead
  int left = r.left;
  // Each direction is tested by itself, so the dialog may move down without moving right, or the
  // reverse.
  if (left + r.width() + kMoveRight <= screenW) left += kMoveRight;
  if (top + height + kMoveDown <= screenH) top += kMoveDown;
  pl::moveWindow(dialog, left, top, r.width(), height);
  moveBy(dialog, fid::fileList, 0, 0, 0, grow);
  moveBy(dialog, kShiftedLeft[0], -kShiftLeft, 0, kWiderBy, 0);
  moveBy(dialog, kShiftedLeft[1], -kShiftLeft, 0, 0, -kShorterBy);
  for (int id : kMovedDown) moveBy(dialog, id, 0, grow, 0, 0);
  return 0;
}

namespace {
// Adapts the public hook, which takes a toolkit handle, to the window type that the file dialogs
// pass.
pl::DialogProc resizeHook() {
  return [](pl::Window dialog, std::uint32_t message, pl::WParam wp, pl::LParam lp) -> pl::LResult {
    return guiFileDialogHook(yv::toHandle(dialog), message, wp, lp);
  };
}
}  // namespace

// ---- saving and dumping pictures

yv::Picture_Save_Kind yv::pictureSaveKind(const std::string& name) {
  // The dot counts only after the last separator: in "C:\v1.2\plan" it belongs to the folder, so
  // there is no extension and the kind is bmp.
  const auto slash = name.find_last_of("/\\");
  const auto dot = name.find_last_of('.');
  std::string extension;
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
    extension = yv::upperCase(name.substr(dot + 1, 3));
  // Three upper-case letters are compared, so "plan.dxf" matches, and "plan.tiff" is cut to TIF
  // and falls under the next test.
  if (extension == "DXF") return Picture_Save_Kind::dxf;
  if (extension == "TIF" || extension == "JPG") return Picture_Save_Kind::nothing;
  return Picture_Save_Kind::bmp;
}

bool guiSavePictureDialog(std::string& name) {
  pl::OpenFileName o;
  o.owner = yv::entryWindow(kMainWindowIndex);
  std::string filter = P::kSaveFilter;
  // The file dialog wants its filter parts separated by zero characters. The string carries its
  // length, so the embedded zeros are kept.
  std::replace(filter.begin(), filter.end(), '|', '\0');
  o.filter = filter;
  o.filterIndex = g_state.saveFilterIndex < 0 ? 1 : g_state.saveFilterIndex;
  o.initialDir = g_state.saveFolder.empty() ? workDirectory() : g_state.saveFolder;
  o.title = gxDialogTitleText(P::kSaveTitleMessage);
  o.defaultExt = P::kSaveExtension;
  o.flags = pl::ofn::explorer | pl::ofn::hideReadOnly;
  o.hook = resizeHook();
  // Without OK, name and the remembered folder and filter stay as they were.
  if (tcIsQueued() || !pl::getSaveFileName(o)) {
    pumpOneMessage();
    return false;
  }
  g_state.saveFilterIndex = o.filterIndex;
  // A name without a folder keeps the folder remembered earlier.
  if (const std::string folder = folderOf(o.file); !folder.empty()) g_state.saveFolder = folder;
  name = o.file;
  return true;
}

void guiSavePicture() {
  // The picture is taken before the dialog covers the drawing.
  const std::vector<std::uint8_t> picture = drawingWindowPicture();
  // Nothing to save means that no dialog is shown at all.
  if (picture.empty()) return;
  std::string name;
  if (!guiSavePictureDialog(name)) return;
  switch (yv::pictureSaveKind(name)) {
    case yv::Picture_Save_Kind::dxf: {
      // Mode 1 writes the remembered name: the one just chosen.
      Export_Default_Names.dxf.set(name);
      int zero = 0, one = 1;
      // This branch exports the drawing itself; the picture taken above is not used.
      Write_Dxf_Dwg(zero, one);
      break;
    }
    case yv::Picture_Save_Kind::nothing:
      // TIFF and JPEG pictures are not written here; the user hears so
      // rather than finding no file.
      tell("Not saved (pictures are saved as BMP or DXF files): " + name);
      break;
    case yv::Picture_Save_Kind::bmp:
      // Writes the bytes taken before the dialog opened, not a new capture.
      if (!writeFile(name, picture)) tell("The picture could not be written: " + name);
      break;
  }
}

void yvDumpPicture(const std::string& name) {
  if (writeDrawingPicture(name)) return;
  // A reference, so the count reaches the shared word. Started at 1, the word is 3 after two
  // failed dumps; at 0 no count is running and the user is told.
  int& word = yv::dumpErrorWord();
  if (word != 0)
    ++word;
  else
    tell("The picture could not be written: " + name);
}

// ---- importing pictures

void guiImportPictureDialog(int& status, std::string& name) {
  const char* ini = yv::mainIniFile();
  // A missing index reads as 0 and is raised to 1, the first filter.
  const int index = std::max(1, iniReadInt(P::kImportSection, P::kImportIndexKey, 0, ini));
  char folder[P::kPictureNameRoom + 1] = {};
  // The section holds one folder for each filter, under the filter's number as key. A folder found
  // here takes precedence over the one remembered in this run, and the work directory is the last
  // resort.
  iniReadString(P::kImportSection, std::to_string(index).c_str(), "", folder, P::kPictureNameRoom,
                ini);
  if (folder[0] != '\0')
    g_state.importFolder = folder;
  else if (g_state.importFolder.empty())
    g_state.importFolder = workDirectory();

  pl::OpenFileName o;
  o.owner = yv::entryWindow(kMainWindowIndex);
  std::string filter = P::kImportFilter;
  std::replace(filter.begin(), filter.end(), '|', '\0');
  o.filter = filter;
  o.filterIndex = index;
  o.initialDir = g_state.importFolder;
  o.title = gxDialogTitleText(P::kImportTitleMessage);
  o.flags =
      pl::ofn::explorer | pl::ofn::fileMustExist | pl::ofn::pathMustExist | pl::ofn::hideReadOnly;
  o.hook = resizeHook();
  // Cleared before the dialog, so every return with status 1 leaves an empty name.
  name.clear();
  if (tcIsQueued() || !pl::getOpenFileName(o)) {
    status = 1;
    pumpOneMessage();
    return;
  }
  // The user may have switched filters in the dialog, so the index and the folder are stored under
  // the filter in use at OK, not the one it opened with.
  iniWriteString(P::kImportSection, P::kImportIndexKey, std::to_string(o.filterIndex).c_str(), ini);
  if (const std::string chosenFolder = folderOf(o.file); !chosenFolder.empty()) {
    iniWriteString(P::kImportSection, std::to_string(o.filterIndex).c_str(), chosenFolder.c_str(),
                   ini);
    g_state.importFolder = chosenFolder;
  }
  name = o.file;
  // Set only on OK; guiImportBitmap relies on it for a DXF file.
  g_pictureName = name;
  status = 0;
}

void yvImportPictureDialog(int& status, std::string& name) { guiImportPictureDialog(status, name); }

void guiImportBitmap() {
  int status = 1;
  std::string name;
  guiImportPictureDialog(status, name);
  if (status != 0) return;
  if (fileTypeOfName(name) == P::kDxfFileType) {
    // The import reads the shared picture name the dialog just chose.
    int format = 0, picker = 1, options = 0, imported = 0;
    YVRDXF(format, picker, options, imported);
    return;
  }
  // Checked before slot 1 is touched, so a refused name leaves the slot as it was.
  if (static_cast<int>(name.size()) > kTextSlotWidth) {
    tell("The picture's name is too long to place: " + name);
    return;
  }
  // The text slot and the stretch mode are both set before the placing command runs.
  Set_Text_Slot(1, name, static_cast<int>(name.size()));
  Bitmap_Placement.stretchMode = P::kImportStretchMode;
  int placed = 0;
  Place_Bitmap_Command(name, 0, placed);
}

// ---- state

void guiSetPictureName(const char* name) { g_pictureName = name ? name : ""; }
// Refers to the shared string itself, so a caller that needs the name beyond the next choice must
// copy it.
const std::string& yv::pictureName() { return g_pictureName; }

const std::string& yv::pictureSaveFolder() {
  // Static because a reference is returned and the work directory comes as a temporary. The next
  // call overwrites it.
  static std::string shown;
  shown = g_state.saveFolder.empty() ? workDirectory() : g_state.saveFolder;
  return shown;
}
// An empty folder brings back the work directory as the starting place.
void yv::setPictureSaveFolder(const std::string& folder) { g_state.saveFolder = folder; }
int yv::pictureSaveFilterIndex() { return g_state.saveFilterIndex; }
const std::string& yv::currentImportFolder() { return g_state.importFolder; }
void yv::resetPictureDialogs() { g_state = Picture_Dialog_State{}; }
YV_ENGINE_RESET_HOOK(yv::resetPictureDialogs);
