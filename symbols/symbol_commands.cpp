/*
 * Runs the Symbol menu's commands from an item number and a mode. Symbol_Command first asks
 * Symbol_Command_Built, then begins the command, checks the layer for the items that need it and
 * lets runItem branch to the work itself. The menu's option travels apart from item and mode: it
 * is only looked at while testing what is built, and taken when item 1 runs. Loading or choosing a
 * symbol file can lead on to a follow-up choice that starts further work of the group.
 */
#include "symbols/symbol_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "commands/command_end.h"
#include "console/command_not_available.h"
#include "console/drawing_settings.h"
#include "console/option_lists.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/pick_deletion.h"
#include "database/text_shortening.h"
#include "display/entity_drawing.h"
#include "graphics/line_type_choice.h"
#include "gui/command_path.h"
#include "links/bitmap_symbols.h"
#include "links/command_start.h"
#include "links/drawing_name_slots.h"
#include "symbols/standard_fonts.h"
#include "symbols/symbol_associate.h"
#include "symbols/symbol_change.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_move.h"
#include "symbols/symbol_options.h"
#include "symbols/symbol_selection.h"
#include "symbols/symbol_view.h"
#include "symbols/reference_commands.h"
#include "symbols/text_commands.h"
#include "symbols/text_defaults.h"
#include "symbols/text_editing.h"

using namespace yv::symbol_group;

namespace {

// Both lists in this code treat an answer kind above this as a cancel and leave without acting.
constexpr int kCancelKinds = 2;
// The values count from 1 in the order of the follow-up list's four items, so the two must change
// together.
enum Follow_Up { kAddStringChoice = 1, kViewChoice, kCreateChoice, kDefaultsChoice };

// The option the menu entry set, left in place for the command.
int presetOption() {
  int option = 0, variant = 0;
  yvTakeMenuOption(option, variant);
  // Put back at once because Symbol_Command_Built looks before the command runs, and runItem must
  // still find the option to take.
  yvPutMenuOption(option, variant);
  return option;
}

// The Edit String entries and Change Reference Symbol File Name: the option
// the menu sets, the kind of symbols edited and the mode.
struct Edit_Entry {
  int option, kind, mode;
};
constexpr Edit_Entry kEditEntries[] = {
    {kReferenceFileNames, yv::text_editing::kReferenceNames, yv::text_editing::kAskMode},
    {kSearchAndReplace, yv::text_editing::kTexts, yv::text_editing::kReplaceMode},
    {kEditString, yv::text_editing::kTexts, yv::text_editing::kPickMode},
};
constexpr int kKeepName = 21, kRestoreName = 22;

// Null means that the option edits no texts; runOption then hands it to Run_Symbol_Option.
const Edit_Entry* editEntry(int option) {
  for (const Edit_Entry& e : kEditEntries)
    if (e.option == option) return &e;
  return nullptr;
}

// The association options: the option minus 3 is the mode.
bool associateOption(int option) {
  return option >= yv::symbol_associate::kFirstOption &&
         option <= yv::symbol_associate::kLastOption;
}

void runOption(int option) {
  // The order decides: the association range is tested first, then the edit table, and whatever is
  // left goes to Run_Symbol_Option.
  if (associateOption(option))
    return Associate_Symbols_Command(option - yv::symbol_associate::kFirstOption);
  const Edit_Entry* e = editEntry(option);
  if (e == nullptr) return Run_Symbol_Option(option);
  // Editing the drawing names of reference symbols keeps the current one.
  const bool keepName = e->kind == yv::text_editing::kReferenceNames;
  // The two calls must stay paired around the edit; edits of ordinary texts skip both.
  if (keepName) Keep_Drawing_Name(kKeepName);
  Edit_Texts(e->kind, e->mode);
  if (keepName) Keep_Drawing_Name(kRestoreName);
}

// Items 2, 6 and 8 are refused as a whole when the layer check declines; the other items run
// without this check.
bool checksLayer(int item) {
  return item == kAddString || item == kChange || item == kAlternateFile;
}

// The symbols of the current file viewed; the picture comes back after.
void viewSymbols() {
  Show_Symbol_Command();
  Redraw_Picture();
}

// The text defaults dialog; the current font keeps what it set, so that
// a saved drawing holds it.
void setTextDefaults() {
  // The button is not looked at, so the file selection below follows however the dialog ended.
  int button = 0;
  Text_Defaults_Command(button);
  Select_Symbol_File(0);
}

// The symbol editor works over the drawing area; the picture comes back
// after.
void createSymbols() {
  int status = 0;
  Edit_Symbol_File_Command(status);
  Redraw_Picture();
}

// After a file is loaded or chosen: add a symbol string, view or create
// symbols, or set the defaults.
void followUpChoice() {
  Update_Status_Line();
  Select_Symbol_File(0);
  // Choice starts at 1, the add string entry.
  int choice = 1, kind = 0;
  Choose_Option(choice, kFollowUpFirst, kFollowUpItems, kind, kFollowUpTitle);
  if (kind > kCancelKinds) return;
  switch (choice) {
    case kAddStringChoice:
      Text_Command(yv::text_command::kPalette);
      Select_Symbol_File(0);
      break;
    case kViewChoice: viewSymbols(); break;
    case kCreateChoice: createSymbols(); break;
    case kDefaultsChoice: setTextDefaults(); break;
    default: break;
  }
}

// Chooses among the registered symbol files; nothing while there is one.
void alternateFile() {
  // The count is capped at the table's limit, so the loop below stays within the names, which are
  // numbered from 1.
  const int count = std::min(Symbol_File_Table.count, yv::names::kMaxSymbolFiles);
  if (count <= 1) return;
  std::vector<std::string> names;
  for (int k = 1; k <= count; ++k) {
    std::string shown;
    Shorten_Text(kListedChars, Symbol_File_Table.names[k], shown);
    // The list takes each name as words of 8 characters.
    const std::string name = yv::fixedField(std::string(yv::trimmedRight(shown)), kListedChars);
    // The padding to 64 characters gives every name exactly 8 pieces, so the pieces of name k
    // start at element 8 * (k - 1): name 2 takes elements 8 to 15. A shorter name would shift all
    // those after it.
    for (int w = 0; w < kListedChars / 8; ++w) names.push_back(name.substr(8 * w, 8));
  }
  int choice = 0, kind = 0;
  Choose_Name_From_List(choice, names, count, kListedChars / 8, kind, kAlternateTitle);
  // Choice began at 0, so a list left without a choice stops here too. Names were added in file
  // order, so a valid choice is itself the file number.
  if (kind > kCancelKinds || choice < 1 || choice > count) return;
  Select_Symbol_File(choice);
  followUpChoice();
}

void loadFile(int mode) {
  std::string name(yv::names::kNameChars, ' ');
  int status = 0;
  // A standard font goes straight to adding text from the keyboard, and only if it loaded; it gets
  // no follow-up choice.
  if (mode == kStandardFont) {
    Load_Standard_Font(status);
    if (status == 0) Text_Command(yv::text_command::kKeyboardAdd);
    return;
  }
  // The other two modes share one loader and differ in its first argument, 1 or 2; the dimension
  // font ends here without a follow-up choice.
  Load_Or_Create_Symbol_File(mode == kLoadAndChoose ? 1 : 2, 0, name, status);
  if (status == 0 && mode == kLoadAndChoose) followUpChoice();
}

void runItem(int item, int& mode) {
  switch (item) {
    case kOptions: {
      int option = 0, variant = 0;
      // Here the option is taken for good, unlike in presetOption.
      yvTakeMenuOption(option, variant);
      runOption(option);
      break;
    }
    case kAddString:
      Text_Command(mode == kPaletteString ? yv::text_command::kPalette
                                          : yv::text_command::kFromMenu);
      Select_Symbol_File(0);
      break;
    // Modes 1 and 2 pass through unchanged, while bitmap mode 9 becomes picking mode 1 with the
    // bitmap kind.
    case kDelete:
      if (mode == kDeleteByPicking || mode == kDeleteInReverse)
        Delete_Symbols_By_Picking(mode, kSymbolsAndTexts);
      else if (mode == kDeleteBitmap)
        Delete_Symbols_By_Picking(kDeleteByPicking, kBitmaps);
      else if (mode == kRemoveAllBitmaps)
        Reload_Bitmap_Symbols(0, 0);
      break;
    case kMove:
      if (mode == kResizeBitmap)
        Resize_Bitmap_Command();
      else
        Move_Symbols_Command(mode, yv::symbol_move::kOrdinaryKind);
      break;
    case kChange: Change_Symbol_Attributes(mode); break;
    case kReferenceSymbols: Change_Reference_Symbol(mode); break;
    case kLineType: Choose_Line_Type(mode); break;
    case kPen: Choose_Pen(); break;
    case kAlternateFile: alternateFile(); break;
    case kTextDefaults: setTextDefaults(); break;
    case kLoadFile: loadFile(mode); break;
    case kViewSymbols: viewSymbols(); break;
    case kCreateSymbols: createSymbols(); break;
    default: break;
  }
}

}  // namespace

// Must agree with runItem: an item added there stays unreachable until it is accepted here, since
// Symbol_Command asks this first.
bool Symbol_Command_Built(int item, int mode) {
  switch (item) {
    case kOptions: {
      const int option = presetOption();
      return Symbol_Option_Built(option) || editEntry(option) != nullptr || associateOption(option);
    }
    case kAddString:
      // The preset option matters only in mode 2; the palette mode is accepted without reading it.
      return mode == kPaletteString ||
             (mode == kFromMenuOption &&
              Text_Command_Built(yv::text_command::kFromMenu, presetOption()));
    case kDelete:
      return mode == kDeleteByPicking || mode == kDeleteInReverse || mode == kDeleteBitmap ||
             mode == kRemoveAllBitmaps;
    case kMove:
      // Mode 1 passes option 0 and leaves the menu's preset unread.
      return mode == kResizeBitmap || Move_Symbols_Built(mode, yv::symbol_move::kOrdinaryKind,
                                                         mode == 1 ? 0 : presetOption());
    case kReferenceSymbols: return mode == kChangeReference || mode == kUnpackReference;
    case kChange: return Change_Symbol_Attributes_Built(mode);
    case kLineType:
    case kPen:
    case kAlternateFile:
    case kTextDefaults:
    case kCreateSymbols:
    case kViewSymbols: return true;
    case kLoadFile:
      return mode == kLoadAndChoose || mode == kDimensionFont || mode == kStandardFont;
    default: return false;
  }
}

void Symbol_Command(int& item, int& mode) {
  // Refused before Begin_Command, so this return needs no End_Entity_Command.
  if (!Symbol_Command_Built(item, mode)) {
    Show_Command_Not_Available("Symbol", item);
    return;
  }
  int code = 0;
  Begin_Command(code);
  Apply_Text_Style();
  if (checksLayer(item)) {
    int declined = 0;
    Check_Layer_Edit_Allowed(yv::kSymbolClass, declined);
    // The command has already begun, so a declined layer must still end it before returning.
    if (declined == 1) {
      End_Entity_Command();
      return;
    }
  }
  runItem(item, mode);
  End_Entity_Command();
}
