#pragma once
// Option dialogs, option lists, screen panels and list dialogs of names, with
// macro replay and recording of their answers, and the string sort of the
// file and name lists.
//
// Kinds returned by the picks: 1 an item was chosen, 2 chosen with the
// negative marker, 4 nothing chosen (cancel), 5 the user answers (a macro
// question record).
#include <span>
#include <string>
#include <string_view>

// The data-driven option dialog (gui/option_dialog.h): item i (from 1) at
// [i - 1] of each array, its range at ranges[2i - 2], ranges[2i - 1]; each
// text slot keeps its length. result 0 OK, the number of the item that
// ended it, or -1 when cancelled.
void Option_Dialog(int title, int count, const int* kinds, const int* flags, double* values,
                   std::string* texts, int option, const double* ranges, int& result);
// The option list of messages first .. first+count-1; kind above 2 cancelled.
void Choose_Option(int& choice, int firstItem, int count, int& kind, int title);
void Choose_Option_Keep_Wait(int& choice, int firstItem, int count, int& kind, int title);
// The list dialog over the prepared layer list (single or multiple choice).
void Choose_List_Entry(int& answer, int mode, int count, int& status, int title);
// Name list of count items of `words` 8-character words (item after item).
void Choose_Name_From_List(int& choice, std::span<const std::string> names, int count, int words,
                           int& kind, int title);
// List dialog of fixed-length names, repeated until the choice is in the list.
void Select_From_List(int& choice, int& result, std::span<std::string> names, int title,
                      int preview, int listKind, int count, int nameLength);
void Choose_From_List(int& choice, int& result, std::span<std::string> names, int title,
                      int preview, int count, int nameLength);
// Screen panels of short items: the items are the rows x columns items of
// yv::screenMenuItems(), each Option_Panel_State.itemWidth characters wide.
// kind 1 an item, 2 an item with the negative marker, 4 nothing, from a
// playing macro first; the pick is recorded while recording.
void Screen_Menu_Pick(int& choice, int& kind, int panelMode, int title);
// The screen list of count items of `words` 8-character words whose texts
// run on page by page (9 slots a message) from message |startMessage|: item
// after item for a negative start message, else each word on pages of its
// own. The mode is the list panel's (a sample kind of the attribute samples
// for the lists that show them); only the sign of message counts.
void Screen_List_Pick_Paged(int& choice, int message, int startMessage, int count, int words,
                            int mode, int& kind);
void List_Panel_Pick(int& choice, int message, std::span<const std::string> items, int n, int words,
                     int mode, int& kind);
// Sorts count strings by their first compareLength characters (bytes as
// unsigned values), ascending for a positive direction.
void Sort_Strings(std::span<std::string> strings, int count, int compareLength, int direction);
// The text of a message for a list title (72 characters).
void List_Title_Text(int message, std::string& text);
void Close_Option_Panel();
void Remove_Option_Panel(int mode);
void Squeeze_Blanks(std::string_view text, int length, std::string& result, int resultLength);
// Removes every blank from the first length characters of text, moving the
// others to the front; newLength out: how many are left (the rest of those
// length characters becomes blank).
void Squeeze_Blanks(std::string& text, int length, int& newLength);
void Split_Point(std::string_view text, int length, int& start, int& end);

// The option panel: position, rows, columns, item width; the last pick.
struct OptionPanelState {
  int x = 0;
  int y = 0;
  int rows = 0;
  int columns = 0;
  int itemWidth = 8;
  int lastPickX = -1;
  int lastPickY = -1;
  int listTitle = 0;    // list title message; 0 shows the current symbol file
  int typedOption = 0;  // the option number typed during a panel pick
  // The command keys' multiple flag ("*"): the next undo or redo asks for a
  // number of steps, the next typed digits are negative.
  int multipleKeys = 0;
  int valueWord = 0;  // value and flag words recorded with a screen-menu pick
  int flagWord = 0;
  // The pixel size of an item of the screen lists that show samples.
  int sampleItemWidth = 96;
  int sampleItemHeight = 36;
  // The smallest cell of the screen-menu panel in pixels (0: as its texts
  // need), as the symbol panel's layout sets it.
  int cellWidth = 0;
  int cellHeight = 0;
  // The option panel on the screen (-1 none), until it is removed.
  int panel = -1;
};
extern OptionPanelState Option_Panel_State;

namespace yv {
// The items of the screen-menu panel, filled by the callers of Screen_Menu_Pick.
std::string& screenMenuItems();
// The title of a list or panel: message |n|, or for 0 the current symbol file
// as "<<< name >>>" (a name above 24 characters as "..." and its last 21).
std::string listTitleText(int n);
// An option list of the given 8-character item texts (the option texts of a
// panel) with a title message: the form of Choose_Option for computed items.
void chooseFromTexts(int& choice, std::span<const std::string> texts, int& kind, int title);
// The shared integer work array permuted by Sort_Strings.
int* sortWorkArray();
// Rows and columns of a list panel of c items in a mode, for items of the
// given number of words.
void listPanelLayout(int c, int mode, int words, int& rows, int& columns);
}  // namespace yv

struct List_Dialog_State_Record {
  int waiting = 0;  // 1 while the list-pick dialog waits for the user
};
extern List_Dialog_State_Record List_Dialog_State;
