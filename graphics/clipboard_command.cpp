#include "graphics/clipboard_command.h"

#include <algorithm>
#include <cstdlib>

#include "bridge/bridge.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "display/window_select.h"
#include "graphics/clipboard_transfers.h"
#include "graphics/cursor_readout.h"
#include "graphics/world_coordinates.h"

namespace {

constexpr int kGiven = 0;
constexpr int kCentre = 0;  // any paste mode other than 1 centres

// A rectangle in device points of the viewport: its upper-left corner.
struct Box {
  int x, y, width, height;
};

// Two corners picked by the user, with the relative readout kept off
// meanwhile; false when the pick ended without them.
bool pickBox(Box& box, int prompt) {
  Cursor_Readout_State.relativeBlocked = 1;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int status = 0;
  Get_Two_Points(x1, y1, x2, y2, status, prompt);
  Cursor_Readout_State.relativeBlocked = 0;
  if (status != kGiven) return false;
  int ax = 0, ay = 0, bx = 0, by = 0;
  World_To_Device(x1, y1, ax, ay);
  World_To_Device(x2, y2, bx, by);
  box = {std::min(ax, bx), std::max(ay, by), std::abs(bx - ax), std::abs(by - ay)};
  return true;
}

void copyPicked() {
  Rubber_Band_Off();
  Window_Message(yv::clipboard::kCopyMessage);
  Box box{};
  if (!pickBox(box, 0)) return;
  int status = 0;
  copy_to_clipboard(box.x, box.y, box.width, box.height, status);
}

}  // namespace

void Clipboard_Command(int& mode) {
  if (mode == yv::clipboard::kCopy) {
    copyPicked();
    return;
  }
  Paste_Clipboard_Bitmap(mode);
}

void Clipboard_Bitmap(int& code) { Clipboard_Command(code); }

void Clipboard_Bitmap_Command(int mode) { Clipboard_Command(mode); }

void Paste_Clipboard_Bitmap(int&) {
  const std::string prompt = yv::clipboard::kPastePrompt;
  Put_Message_Line(prompt, static_cast<int>(prompt.size()));
  Box box{};
  // A pick ended without two points centres the picture: its end code is
  // no paste mode (1 of a cancel would paste into a rectangle never given).
  if (pickBox(box, 0))
    paste_from_clipboard(yv::clipboard::kPasteIntoRectangle, box.x, box.y, box.width, box.height);
  else
    paste_from_clipboard(kCentre, 0, 0, 0, 0);
}

void Paste_Scaled_Area(int& mode) {
  if (mode != 1) return;
  auto ask = [](const std::string& text, Box& box) {
    Put_Message_Line(text, static_cast<int>(text.size()));
    return pickBox(box, 0);
  };
  Box source{}, target{};
  const bool sourceGiven = ask("Define Drawing Area to Scale", source);
  const bool targetGiven = ask("Define Target Area", target);
  // The window-map scaling behind this takes the two rectangles and does
  // nothing with them.
  (void)sourceGiven, (void)targetGiven;
}

void Ask_Snapshot_File_Name(std::string& name) {
  std::string answer(yv::clipboard::kSnapshotNameLength, ' ');
  int status = 0;
  Prompt_Read_Answer("Enter Filename ", "SCREEN.BMP", ' ', answer,
                     yv::clipboard::kSnapshotNameLength, 0, status);
  Rubber_Band_On(1);
  if (status != 0) {
    name.assign(yv::clipboard::kSnapshotNameLength, ' ');
    return;
  }
  Prefix_Directory(answer, 0);
  name = answer;
}
