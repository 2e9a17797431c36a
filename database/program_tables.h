#pragma once
// Tables of the KIRN program slots: per slot a pool of string constants,
// numbered value lists, and the cell and code stores of the interpreter.
#include <string>

#include "database/paged_store.h"

namespace yv::program {
inline constexpr int kSlots = 100;
inline constexpr int kCellChars = 16;
inline constexpr int kCellsPerPage = 256;
inline constexpr int kIntBytes = 4, kIntsPerPage = 1024;
inline constexpr int kPairBytes = 8, kPairsPerPage = 512;
// Value-list handles a slot may issue: beyond them a new list is refused.
inline constexpr int kListHandleLimit = 262144;
}  // namespace yv::program

struct Program_Slot {
  int nextHandle;            // highest value-list handle issued
  int freeCount;             // entries in the free-handle list
  int nodeCount;             // nodes allocated in the node table
  int cellCount;             // 16-character cells used by the string pool
  int lastLimit;             // limit of the handle looked up last
  Store_Handle freeHandles;  // ints: handles given back, in order
  Store_Handle stringIndex;  // pairs: {length, first cell} per string number
  Store_Handle stringCells;  // 16-byte cells
  Store_Handle handleTable;  // pairs: {head node, limit node} per handle
  Store_Handle nodeTable;    // pairs: {value, next node}
  Store_Handle cells;        // pairs: the interpreter's cells
  Store_Handle codes;        // pairs: {operand, opcode}
  int stringCount;           // strings in the pool: the next string number
  int nextRecord;            // the next instruction record while the file is read
  int entryAddress;          // the instruction where a run starts
  std::string name;          // the program's file name, upper case; empty when free
};

struct Program_Slot_Tables_Record {
  int currentSlot;
  Program_Slot slots[yv::program::kSlots + 1];
};
extern Program_Slot_Tables_Record Program_Slot_Tables;

void Create_Program_Tables();
void Free_Program_Tables(int slot);
// Stores string number's characters (length of them, its NUL counted when
// it has one) in the slot's 16-character cells.
void Store_Program_String(const std::string& characters, int number, int length);
int Program_String_Length(int number);
// Copies string number into buffer, NUL-terminated, and gives its length (an
// empty string, or a number naming none, gives length 1).
void Read_Program_String(std::string& buffer, int number, int& length);
// A new list's handle (a released one first); status 1 and handle 0 when
// the slot has issued all its handles.
void New_Value_List(int& handle, int& status);
void Free_Value_List(int handle);
void Append_List_Value(int value, int handle);
void Map_Window_Number(int handle, int& head);
void Map_Window_Number_Range(int& node, int& value, int& found);
void Next_List_Value(int handle, int& node, int& value, int& found);
void Set_Screen_Mode(int mode);

// Cells and codes of the current slot.
int Get_Cell_Int(int i);
void Put_Cell_Int(int i, int value);
void Get_Cell_Int_To(int i, int& value);
double Get_Cell_Real(int i);
void Put_Cell_Real(int i, double x);
double Pop_Cell_Real(int& i);
void Fill_Cells_Int(int i, int value, int n);
void Fill_Cells_Real(int i, double x, int n);
// Instruction n of the program is code record n + 1, {operand, opcode}:
// Get_Code gives the opcode and its operand.
int Get_Code(int i, int& operand);
void Put_Code(int i, int opcode, int operand);
