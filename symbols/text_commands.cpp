#include "symbols/text_commands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/command_not_available.h"
#include "console/drawing_settings.h"
#include "console/output_areas.h"
#include "console/pen_settings.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "console/value_entry.h"
#include "database/journal.h"
#include "files/drawing_names.h"
#include "gui/command_path.h"
#include "symbols/add_reference_symbol.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_extents.h"
#include "symbols/text_input.h"
#include "symbols/text_repeat.h"
#include "symbols/text_series.h"
#include "symbols/text_settings.h"

using namespace yv::text_command;

namespace {

constexpr int kFirstSymbol = 32;
constexpr int kCounters = 6;
constexpr int kAddReference = 7;
constexpr int kCancelledVariant = 2;
constexpr int kPlacementFailed = 8;
void runOption(int option);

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

// How the texts of a relative option are placed: the reference mode (0 at
// a point the user gives) and the offsets along, across and up.
struct Relative_Placement {
  int mode = 0;
  double offset[3] = {0, 0, 0};
};
Relative_Placement g_placement;

// The values of the line and circle options, kept for the next use.
struct Placement_Defaults {
  double distance = 0.0;
};
Placement_Defaults g_placementDefaults;

// Places one text of the command where the user says, as an undo step of
// its own; false when the placement was cancelled.
bool placeText(const std::string& text) {
  const int length = static_cast<int>(text.size());
  double x = 0, y = 0, z = 0;
  int status = 0;
  Place_Text_Interactive(text, length, g_placement.mode, g_placement.offset, x, y, z, nullptr,
                         status);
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
    placeText(g_last.text);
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
    if (text.empty() || !placeText(text)) {
      Text_Series = before;
      return;
    }
  }
}

// The line and circle options' values (dialog 2134), then the texts placed
// relative to the picked line or circle.
void placeRelativeToEntity(int option) {
  const int kind = option == kRelativeToLine ? 1 : 2;
  int mode = kind, cancelled = 0;
  double distance = 0;
  Ask_Placement_Options(kind == 1 ? 3 : 2, mode, distance, 0, cancelled);
  if (cancelled != 0) return;
  g_placement = Relative_Placement{mode, {0.0, distance, 0.0}};
  composeAndPlace(kFromMenu);
}

// The offset typed first, then the texts placed at that offset from a
// picked symbol or point.
void placeAtOffset(int option) {
  Prompt_Message(kOffsetMessage);
  double dx = 0, dy = 0, dz = 0;
  int mode = 99, status = 0;
  Parse_Typed_Point(dx, dy, dz, mode, status);
  if (status != 0) return;
  g_placement = Relative_Placement{option == kRelativeToSymbol ? 3 : 4, {dx, dy, dz}};
  composeAndPlace(kFromMenu);
}

}  // namespace

void Ask_Placement_Options(int fieldCount, int& mode, double& value, int preset, int& cancelled,
                           int title) {
  constexpr int kFields = 3;
  const int count = std::clamp(fieldCount, 2, kFields);
  int kinds[kFields] = {1, 3, 1};
  const int labels[kFields] = {kNegateLabel, kNegateLabel + 1, kNegateLabel + 2};
  double values[kFields] = {preset == 1 ? 1.0 : 0.0, g_placementDefaults.distance, 0.0};
  std::string texts[kFields];
  const double ranges[2 * kFields] = {0, 0, -1e9, 1e9, 0, 0};
  int result = 0;
  cancelled = 0;
  Option_Dialog(title, count, kinds, labels, values, texts, 1, ranges, result);
  if (result < 0) {
    cancelled = 1;
    return;
  }
  g_placementDefaults.distance = values[1];
  value = values[1];
  if (mode == 1 && count == kFields && values[2] == 1.0) mode = 11;
  if (values[0] != 0.0) mode = -mode;
}

bool Text_Command_Built(int mode, int option) {
  return mode == kPalette || mode == kKeyboardAdd ||
         (mode == kFromMenu &&
          (option == kKeyboardAdd || option == kCounters || option == kRepeat ||
           option == kAddReference || option == kRelativeToLine || option == kRelativeToCircle ||
           option == kRelativeToSymbol || option == kOffsetFromPoint));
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
  g_placement = Relative_Placement{};
  // The relative placements turn the texts: the direction is given back
  // when the command ends.
  const double cosine = Text_Settings.cosine, sine = Text_Settings.sine;
  if (option == kAddReference) {
    // The drawing keeps its names across the reading of the references.
    const Current_Drawing_Names_Record names = Current_Drawing_Names;
    Add_Reference_Symbol(variant);
    Current_Drawing_Names = names;
  } else {
    runOption(option);
  }
  g_placement = Relative_Placement{};
  Set_Text_Scale(cosine, sine, 0);
}

namespace {
void runOption(int option) {
  switch (option) {
    case kKeyboardAdd: return composeAndPlace(kKeyboardAdd);
    case kCounters: {
      int entry = 0, entryVariant = 0;
      yvTakeMenuOption2(entry, entryVariant);
      if (entryVariant > kCancelledVariant) return;
      return placeSeries(entry);
    }
    case kRepeat: return Repeat_Texts();
    case kRelativeToLine:
    case kRelativeToCircle: return placeRelativeToEntity(option);
    case kRelativeToSymbol:
    case kOffsetFromPoint: return placeAtOffset(option);
    default: Show_Command_Not_Available("Text", option); return;
  }
}
}  // namespace

void Place_Text_Interactive(const std::string& text, int length, int mode, double* reference,
                            double& x, double& y, double& z, double* /*framePoints*/, int& status) {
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
  if (mode == 0) {
    int number = 0, flag = 0;
    Get_Point_Keyed(-kPositionMessage, x, y, z, number, flag);
    if (number == 0) status = 1;
    return;
  }
  // Relative to a line, circle, symbol or point: the reference gives the
  // position and the direction of the text.
  int m = mode, number = 0, st = 0;
  double cosine = Text_Settings.cosine, sine = Text_Settings.sine;
  const double along = reference != nullptr ? reference[0] : 0.0;
  const double across = reference != nullptr ? reference[1] : 0.0;
  const double up = reference != nullptr ? reference[2] : 0.0;
  Place_By_Reference(m, number, x, y, z, cosine, sine, along, across, up, st);
  if (st >= kPlacementFailed) {
    status = 1;
    return;
  }
  Set_Text_Scale(cosine, sine, 0);
  // Along a line the text is centred on its position: back by half its
  // width, or for the negated mode down by half its height.
  if (std::abs(mode) == 11) {
    if (mode > 0) {
      x -= 0.5 * W * cosine;
      y -= 0.5 * W * sine;
    } else {
      x += 0.5 * H * sine;
      y -= 0.5 * H * cosine;
    }
  }
}

void Place_Text_At(const std::string& text, int length, double& x, double& y, double& z,
                   int& status) {
  Place_Text_Interactive(text, length, 0, nullptr, x, y, z, nullptr, status);
}
