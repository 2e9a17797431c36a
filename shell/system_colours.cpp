// Options > System Colour: the eight interface colours specified in a
// dialog, stored to a colour file and retrieved from one.
#include "shell/system_colours.h"

#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/unit_files.h"
#include "display/entity_drawing.h"
#include "files/pen_colours.h"
#include "graphics/colour_list.h"
#include "graphics/screen_fonts.h"
#include "graphics/text_bridges.h"
#include "gui/settings_bridges.h"
#include "shell/environment_command.h"
#include "shell/ini_access.h"
#include "shell/system_colour_file.h"
#include "shell/system_colour_words.h"

namespace {

namespace C = yv::system_colours;

constexpr int kSpecify = 1, kStore = 2, kRetrieve = 3;
// Every item closes the dialog (a negative title).
constexpr int kTitle = -2149;
constexpr int kItems = 9, kDefaultsItem = 9;
constexpr int kLabels[kItems] = {1540, 1541, 1542, 1543, 1544, 1545, 1546, 1547, 1548};
constexpr int kKinds[kItems] = {-2, -2, -2, -2, -2, -2, -2, -2, -6};
constexpr double kRanges[2 * kItems] = {-1,     63, -1,     63, -1,     63, 0,      999999, 0,
                                        999999, 0,  999999, 0,  999999, 0,  999999, 0,      0};
constexpr int kMenuColourQuestion = 955, kSavedMessage = 1471, kNotReadMessage = 4044;
// The palette places of colours 4 to 8 (background, text, highlight,
// drawing area, foreground).
constexpr int kPalettePlace[C::kWords] = {0, 0, 0, -21, -22, -23, -30, -29};
// The name the file prompts propose (the prompts ask only with a name).
constexpr const char* kProposedFile = "SYSCOLR.SYC";

void showOnPalette(const int* words, int k) {
  if (k > C::kMenu3) set_pen_rgb(kPalettePlace[k], words[k]);
}

// The colours of the device, the pens and the picture from the settings.
void renew() {
  recreate_brushes();
  Apply_Colour_Table();
  Redraw_Picture();
}

// One item that closed the dialog: its value, then asked again (menu
// colours on the prompt line, colours in the chooser).
void changeItem(int* words, const double* values, int k) {
  words[k] = static_cast<int>(std::lround(values[k]));
  if (k <= C::kMenu3) {
    int answer = words[k], status = 0;
    Ask_Int(kMenuColourQuestion, words[k], answer, -1, 63, status);
    if (status == 0) words[k] = answer;
  } else {
    Choose_Colour_Code(words[k]);
  }
  showOnPalette(words, k);
  const int other = C::keepApart(words, k);
  if (other >= 0) showOnPalette(words, other);
}

void specify() {
  int words[C::kWords] = {};
  C::getWords(words);
  bool changed = false;
  for (;;) {
    double values[kItems] = {};
    for (int k = 0; k < C::kWords; ++k) values[k] = words[k];
    std::string texts[kItems];
    int result = 0;
    Option_Dialog(kTitle, kItems, kKinds, kLabels, values, texts, 1, kRanges, result);
    if (result <= 0) break;  // OK or Cancel
    int before[C::kWords] = {};
    C::getWords(before);
    if (result == kDefaultsItem) {
      for (int k = 0; k < C::kWords; ++k) words[k] = C::kDefaults[k];
      for (int k = C::kBackground; k < C::kWords; ++k) showOnPalette(words, k);
      C::setWords(words);
      renew();
    } else {
      changeItem(words, values, result - 1);
      C::setWords(words);
    }
    for (int k = 0; k < C::kWords; ++k) changed = changed || words[k] != before[k];
  }
  yvDlgCloseOptions();
  if (!changed) return;
  renew();
  Save_Environment();
  Prompt_Message(kSavedMessage);
}

void store() {
  if (Get_Ini_Write_Off() != 0) return;
  std::string name = yv::fixedField(kProposedFile, 256);
  int result = 0;
  Open_Unit_File(C::kWriteUnit, name, C::kFileType, result);
  if (result != 0) return;
  int words[C::kWords] = {};
  C::getWords(words);
  C::writeColourWords(C::kWriteUnit, words);
  Close_Unit_File(C::kWriteUnit, name, result);
}

void retrieve() {
  std::string name = yv::fixedField(kProposedFile, 256);
  int result = 0;
  Open_Named_File(C::kReadUnit, name, C::kFileType, result);
  if (result != 0) return;
  int words[C::kWords] = {};
  C::getWords(words);
  const bool read = C::readColourWords(C::kReadUnit, words);
  Close_Unit(C::kReadUnit);
  if (!read) {
    // A file that is not a colour file leaves the colours as they are.
    const std::string file(yv::trimmedRight(name));
    Show_Message_Text(kNotReadMessage, file, static_cast<int>(file.size()));
    return;
  }
  C::setWords(words);
  yvWriteSystemColours(words);
  renew();
}

}  // namespace

namespace yv::system_colours {
int keepApart(int* words, int changed) {
  if (changed != kDrawingArea && changed != kForeground) return -1;
  const int other = changed == kDrawingArea ? kForeground : kDrawingArea;
  if (words[other] != words[changed]) return -1;
  if (words[changed] == kBlack) {
    words[other] = kWhite;
  } else if (words[changed] == kWhite) {
    words[other] = kBlack;
  } else {
    return -1;
  }
  return other;
}
}  // namespace yv::system_colours

void System_Colour_Command(int& variant) {
  switch (variant) {
    case kSpecify: specify(); break;
    case kStore: store(); break;
    case kRetrieve: retrieve(); break;
    default: break;
  }
}
