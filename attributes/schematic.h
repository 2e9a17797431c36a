#pragma once
// Wiring schematics: a circuit drawn with plain lines (the wires) and
// attributed symbols (relays, contacts, terminals, junctions). Line-number
// blocks on the sheet number its horizontal circuit lines; the schematic
// tools write cross-references, wire numbers and terminal numbers as
// attributed texts that a later run finds, deletes and writes again.
#include <array>
#include <string>

namespace yv::schematic {
// Attribute numbers of the schematic symbols and of the texts the tools write.
inline constexpr int kKindAttribute = 6;     // "RELAY", "OPEN", "CLOS", "TERM", "JUNC"
inline constexpr int kRoleAttribute = 31;    // "MAST_REF", "DESCRIPTION", "REFERENCE", ...
inline constexpr int kDeviceAttribute = 32;  // the relay's name, 12 characters
inline constexpr int kLineBlockCapacity = 40;
}  // namespace yv::schematic

// The settings of the texts the tools write, kept for the program run.
struct Schematic_Settings_Record {
  int pen = -1;             // below 1: the current pen
  int layer = 0;            // layer of the cross-reference texts
  int font = 1;             // symbol (font) file number
  int lineNumbersFlag = 0;  // 1 once a scan found line-number blocks
};
extern Schematic_Settings_Record Schematic_Settings;

// One line-number block: its insertion point rounded and its last line.
struct Line_Number_Row {
  int x = 0, y = 0, number = 0;
};
// The line-number blocks of the last scan, sorted by x, y, number.
struct Line_Number_Table_Record {
  int count = 0;
  std::array<Line_Number_Row, yv::schematic::kLineBlockCapacity> rows{};
};
extern Line_Number_Table_Record Line_Number_Table;

// The schematic command: its option list of settings, wire numbers,
// terminal numbers, relay contacts and the cross-reference update.
void Schematic_Command_Group();
// 1: text frames on and the schematic grid; 2: text frames on only;
// -1: text frames back; other values: the grid mode back.
void Schematic_Mode(int m);
// Item 1: the symbol file and text settings of the schematic texts.
void Schematic_Settings_Item();
// 0 when at least one line-number block was found, else 1 (message 3712).
void Scan_Line_Numbers(int& status);
// The circuit line symbol n lies on; 0 left of every block.
void Symbol_Line_Number(int n, int& lineNumber);
// Moves the auxiliary style codes of wire group a - 1 to group b - 1.
void Renumber_Schematic_Wires(int a, int b);
// Lets the user pick a program symbol of file n (YVKIRN01-04.SYM, or the
// given name for n of 20 or more); item 0 when cancelled.
void Choose_Kirn_Symbol(int n, int& item, std::string& name);

// The texts the tools write use the schematic settings (font, pen, line
// style 0; the schematic layer when onSchematicLayer); Leave puts back
// what the matching Enter found. They nest.
void Enter_Schematic_Text_Settings(bool onSchematicLayer);
void Leave_Schematic_Text_Settings();
// Writes text at (x, y) with justification, in the current text settings,
// and gives it attribute 31 := role and, when device is not empty,
// attribute 32 := device. Returns the new symbol's number (0 on failure).
int Write_Schematic_Text(const std::string& text, double x, double y, int justification,
                         const std::string& role, const std::string& device);
// The text of a symbol's attribute without trailing blanks; "" without one.
std::string Schematic_Attribute(int symbol, int attribute);
