#include "symbols/text_commands.h"

#include <cmath>
#include <string>

#include "console/command_not_available.h"
#include "console/drawing_settings.h"
#include "console/output_areas.h"
#include "console/pen_settings.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "database/journal.h"
#include "gui/command_path.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_extents.h"
#include "symbols/text_input.h"
#include "symbols/text_series.h"
#include "symbols/text_settings.h"

using namespace yv::text_command;

namespace {

constexpr int kFirstSymbol = 32;
constexpr int kCounters = 6;
constexpr int kCancelledVariant = 2;

// The last text composed, for a command that repeats it.
struct Last_Text {
  std::string text;
};
Last_Text g_last;

// Reloads the current symbol file; false when it cannot be read.
bool reloadSymbolFile() {
  const std::string name(yv::trimmedRight(Symbol_File_Names.current.view()));
  if (name.empty()) return true;
  int status = 0, number = 0;
  Load_Symbol_File(name, 0, status, number);
  if (status == 0 && number != 0) Text_Settings.fontNumber = number;
  return status == 0;
}

// Places one text of the command at a point the user gives, as an undo
// step of its own; false when the placement was cancelled.
bool placeText(const std::string& text, int mode) {
  const int length = static_cast<int>(text.size());
  double x = 0, y = 0, z = 0;
  int status = 0;
  Place_Text_Interactive(text, length, mode, nullptr, x, y, z, nullptr, status);
  if (status != 0) return false;
  Journal_Step(0);
  Text_Buffers.text.set(text);
  int n = 0;
  Add_Symbol_String(n, length, x, y, z);
  return n != 0;
}

// Composes and places texts until the composition comes back empty.
void composeAndPlace(int mode) {
  const bool keyboard = mode == kKeyboardAdd;
  for (;;) {
    if (!keyboard && !reloadSymbolFile()) return;
    if (Text_Settings.scaledHeight != 0) Show_Message(kScaledMessage);
    Prompt_Message(kComposeMessage);
    std::string buffer;
    int length = 0, lastIndex = 0;
    Compose_Symbol_String(buffer, length, 0, lastIndex, 0, 0, keyboard ? 1 : 0);
    if (length <= 0) return;
    g_last.text = buffer.substr(0, static_cast<std::size_t>(length));
    placeText(g_last.text, mode);
  }
}

// A counter or stamp: each placement takes the next text of the series (a
// cancelled placement leaves the series where it was) until the user
// cancels.
void placeSeries(int entry) {
  const std::string stamp = Stamp_Text(entry);
  if (stamp.empty()) {
    int status = 0;
    Ask_Series(entry, status);
    if (status != 0) return;
  }
  for (;;) {
    if (!reloadSymbolFile()) return;
    const Text_Series_State before = Text_Series;
    const std::string text = stamp.empty() ? Next_Series_Text() : stamp;
    if (text.empty() || !placeText(text, kFromMenu)) {
      Text_Series = before;
      return;
    }
  }
}

}  // namespace

bool Text_Command_Built(int mode, int option) {
  return mode == kPalette || mode == kKeyboardAdd ||
         (mode == kFromMenu && (option == kKeyboardAdd || option == kCounters));
}

void Text_Command(int mode) {
  Apply_Text_Style();
  Rubber_Band_Off();
  if (mode == kPalette || mode == kKeyboardAdd) {
    composeAndPlace(mode);
    return;
  }
  int option = 0, variant = 0;
  yvTakeMenuOption(option, variant);
  if (variant > kCancelledVariant) return;
  switch (option) {
    case kKeyboardAdd: return composeAndPlace(kKeyboardAdd);
    case kCounters: {
      int entry = 0, entryVariant = 0;
      yvTakeMenuOption2(entry, entryVariant);
      if (entryVariant > kCancelledVariant) return;
      return placeSeries(entry);
    }
    default: Show_Command_Not_Available("Text", option); return;
  }
}

void Place_Text_Interactive(const std::string& text, int length, int /*mode*/,
                            double* /*reference*/, double& x, double& y, double& z,
                            double* /*framePoints*/, int& status) {
  status = 0;
  // A single symbol of a file that gives its size is placed at that size.
  if (length == 1) {
    const int index = static_cast<unsigned char>(text[0]) - kFirstSymbol;
    if (index >= 0 && index < yv::symfile::kSymbols) {
      const float size = Symbol_File_Image.sizes[index];
      if (size != 0.0f) Set_Text_Height(std::fabs(static_cast<double>(size)));
    }
  }
  Set_Text_Size(yv::textHeight());
  double W = 0, H = 0;
  Text_Extent(text, length, W, H);
  int number = 0, flag = 0;
  Get_Point_Keyed(-kPositionMessage, x, y, z, number, flag);
  if (number == 0) status = 1;
}

void Place_Text_At(const std::string& text, int length, double& x, double& y, double& z,
                   int& status) {
  Place_Text_Interactive(text, length, 0, nullptr, x, y, z, nullptr, status);
}
