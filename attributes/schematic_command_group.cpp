// The schematic command: its option list and the settings of the texts its
// tools write.
#include <string>

#include "attributes/cross_references.h"
#include "attributes/schematic.h"
#include "attributes/wire_numbering.h"
#include "console/option_lists.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "database/layers.h"
#include "graphics/pen_state.h"
#include "symbols/symbol_file_name_choice.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_selection.h"
#include "symbols/text_defaults.h"
#include "symbols/text_settings.h"

namespace {

constexpr int kTitle = 3700, kFirstItem = 3702, kItems = 6;
constexpr int kCancelled = 2;
constexpr int kOnlyPrompt = 1;
constexpr int kSaveSettings = 0;

void doNothing() {}

using Item = void (*)();
// Item 2 (the scan of the line numbers) is done when the command starts.
constexpr Item kItemActions[kItems] = {Schematic_Settings_Item, doNothing,
                                       Wire_Numbers_Command,    Terminal_Numbers_Command,
                                       Relay_Contacts_Command,  Update_Cross_References};

}  // namespace

void Schematic_Command_Group() {
  Schematic_Settings.layer = Current_Layer();
  // Text frames stay on after the command: the texts written need them.
  Schematic_Mode(2);
  int status = 1;
  Scan_Line_Numbers(status);
  if (status == 0) Schematic_Settings.lineNumbersFlag = 1;
  for (;;) {
    int choice = 0, kind = 0;
    Choose_Option(choice, kFirstItem, kItems, kind, kTitle);
    if (kind > kCancelled) return;
    if (choice >= 1 && choice <= kItems) kItemActions[choice - 1]();
  }
}

void Schematic_Settings_Item() {
  std::string name(yv::names::kNameChars, ' ');
  int length = 0, status = 0;
  Choose_Symbol_File_Name(kOnlyPrompt, name, length, status);
  if (status != 0) return;
  int number = 0;
  Load_Symbol_File(name, 0, status, number);
  if (status != 0) return;
  if (number > 0) Text_Settings.wanted.font = number;
  Update_Status_Line();
  Select_Symbol_File(kSaveSettings);
  int button = 0;
  Text_Defaults_Command(button);
  Schematic_Settings.pen = Pen_State.chosenPen;
  Schematic_Settings.layer = Current_Layer();
  Schematic_Settings.font = Text_Settings.fontNumber;
  Select_Symbol_File(kSaveSettings);
}
