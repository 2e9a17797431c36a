/*
 * Keeps the strings, value lists, cells and codes of up to 100 program slots in paged stores.
 * Creating the tables makes a free slot current, and the other calls, except freeing, work on that
 * slot without naming it. A value list is a handle pointing into a chain of nodes shared by the
 * slot's lists. Reading one takes its head first and then steps from node to node, up to the limit
 * remembered in the slot.
 */
#include "database/program_tables.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/engine_reset.h"
#include "gui/display_modes.h"
#include "kirn/program_slots.h"

using namespace yv;

YV_ENGINE_RECORD(Program_Slot_Tables_Record, Program_Slot_Tables);

namespace {

Program_Slot& current() {
  const int s = Program_Slot_Tables.currentSlot;
  // A number outside 1 to 100 falls back to slot 0, which creating and freeing leave alone.
  return Program_Slot_Tables.slots[(s >= 1 && s <= program::kSlots) ? s : 0];
}

void getPair(Store_Handle& store, int i, int& a, int& b) {
  std::int32_t p[2];
  Get_Store_Pair(store, i, p);
  a = p[0];
  b = p[1];
}

void putPair(Store_Handle& store, int i, int a, int b) {
  const std::int32_t p[2] = {a, b};
  Put_Store_Pair(store, i, p);
}

}  // namespace

void Create_Program_Tables() {
  // Without a usable slot the call returns early and the previous slot stays current.
  const int slot = Kirn_Free_Slot();
  if (slot < 1 || slot > program::kSlots) return;
  Program_Slot_Tables.currentSlot = slot;
  Program_Slot& s = Program_Slot_Tables.slots[slot];
  s.nextHandle = s.freeCount = s.nodeCount = s.cellCount = s.lastLimit = 0;
  s.stringCount = 0;
  s.nextRecord = 1;
  s.entryAddress = 0;
  s.name.clear();
  int status = 0;
  Recreate_Store(s.freeHandles, program::kIntBytes, program::kIntsPerPage, status);
  Recreate_Store(s.stringIndex, program::kPairBytes, program::kPairsPerPage, status);
  Recreate_Store(s.stringCells, program::kCellChars, program::kCellsPerPage, status);
  Recreate_Store(s.handleTable, program::kPairBytes, program::kPairsPerPage, status);
  Recreate_Store(s.nodeTable, program::kPairBytes, program::kPairsPerPage, status);
  Recreate_Store(s.cells, program::kPairBytes, program::kPairsPerPage, status);
  Recreate_Store(s.codes, program::kPairBytes, program::kPairsPerPage, status);
}

void Free_Program_Tables(int slot) {
  if (slot < 1 || slot > program::kSlots) return;
  Program_Slot& s = Program_Slot_Tables.slots[slot];
  s.nextHandle = s.freeCount = s.nodeCount = s.cellCount = s.lastLimit = 0;
  s.stringCount = s.nextRecord = s.entryAddress = 0;
  s.name.clear();
  for (Store_Handle* h : {&s.freeHandles, &s.stringIndex, &s.stringCells, &s.handleTable,
                          &s.nodeTable, &s.cells, &s.codes}) {
    Free_Store(*h);
  }
}

void Store_Program_String(const std::string& characters, int number, int length) {
  Program_Slot& s = current();
  const int first = s.cellCount + 1;
  // Rounds up to whole cells, with at least one: length 16 takes 1 cell, 17 takes 2, 0 takes 1.
  const int cells = length > 0 ? (length - 1) / program::kCellChars + 1 : 1;
  s.cellCount += cells;
  putPair(s.stringIndex, number, length, first);
  for (int c = 0; c < cells; ++c) {
    char cell[program::kCellChars] = {};
    const std::size_t from = static_cast<std::size_t>(c * program::kCellChars);
    if (from < characters.size()) {
      std::memcpy(cell, characters.data() + from,
                  std::min<std::size_t>(
                      program::kCellChars,
                      std::min(characters.size() - from, static_cast<std::size_t>(length) - from)));
    }
    Put_Store_Record(s.stringCells, first + c, cell);
  }
}

int Program_String_Length(int number) {
  int length = 0, first = 0;
  getPair(current().stringIndex, number, length, first);
  return length;
}

void Read_Program_String(std::string& buffer, int number, int& length) {
  Program_Slot& s = current();
  int first = 0;
  length = 0;
  if (number >= 0) getPair(s.stringIndex, number, length, first);
  if (length <= 0) {
    buffer.assign(1, '\0');
    length = 1;
    return;
  }
  buffer.assign(static_cast<std::size_t>(length), ' ');
  for (int done = 0, cell = first; done < length; done += program::kCellChars, ++cell) {
    char chars[program::kCellChars];
    Get_Store_Record(s.stringCells, cell, chars);
    std::memcpy(buffer.data() + done, chars,
                static_cast<std::size_t>(std::min(program::kCellChars, length - done)));
  }
  // The added NUL is not counted in length, so buffer can be one character longer than length
  // says.
  if (buffer.back() != '\0') buffer.push_back('\0');
}

void New_Value_List(int& handle, int& status) {
  Program_Slot& s = current();
  status = 0;
  if (s.freeCount > 0) {
    handle = Get_Store_Int(s.freeHandles, s.freeCount);
    --s.freeCount;
    int head = 0, limit = 0;
    getPair(s.handleTable, handle, head, limit);
    // Head 0 marks the list empty, while the limit goes back to the first node of the released
    // chain, so that appending reuses those nodes.
    putPair(s.handleTable, handle, 0, head != 0 ? head : limit);
    return;
  }
  if (s.nextHandle >= yv::program::kListHandleLimit) {
    handle = 0;
    status = 1;
    return;
  }
  handle = ++s.nextHandle;
  putPair(s.handleTable, handle, 0, 0);
}

void Free_Value_List(int handle) {
  Program_Slot& s = current();
  if (handle <= 0) return;
  // A handle listed twice would be issued to two lists at once.
  for (int i = 1; i <= s.freeCount; ++i) {
    if (Get_Store_Int(s.freeHandles, i) == handle) return;
  }
  Put_Store_Int(s.freeHandles, ++s.freeCount, handle);
}

// The limit is a reserved node one past the last value. In an empty slot, appending 7 writes node
// 1 as {7, 2} and the handle as {1, 2}; appending 9 writes node 2 as {9, 3} and the handle as {1,
// 3}. A link left from a released list is followed before a new node is taken.
void Append_List_Value(int value, int handle) {
  Program_Slot& s = current();
  if (handle <= 0) return;
  int head = 0, limit = 0;
  getPair(s.handleTable, handle, head, limit);
  if (limit == 0) limit = ++s.nodeCount;
  if (head == 0) head = limit;
  int old = 0, next = 0;
  getPair(s.nodeTable, limit, old, next);
  if (next == 0) next = ++s.nodeCount;
  putPair(s.nodeTable, limit, value, next);
  putPair(s.handleTable, handle, head, next);
}

void Map_Window_Number(int handle, int& head) {
  Program_Slot& s = current();
  head = 0;
  if (handle < 1 || handle > s.nextHandle) return;
  // Sets the slot's shared limit too, so a lookup of another list changes where
  // Map_Window_Number_Range stops.
  getPair(s.handleTable, handle, head, s.lastLimit);
}

void Map_Window_Number_Range(int& node, int& value, int& found) {
  Program_Slot& s = current();
  found = 0;
  // Nodes are numbered upwards as they are linked, so a node at or past the limit is the end. An
  // empty list has head 0 and stops here too.
  if (node < 1 || node > s.nodeCount || node >= s.lastLimit) return;
  int next = 0;
  getPair(s.nodeTable, node, value, next);
  node = next;
  found = 1;
}

// Looks the limit up again at each step, so walks of several lists can alternate.
void Next_List_Value(int handle, int& node, int& value, int& found) {
  Program_Slot& s = current();
  if (handle > 0 && handle <= s.nextHandle) {
    int head = 0;
    getPair(s.handleTable, handle, head, s.lastLimit);
  }
  Map_Window_Number_Range(node, value, found);
}

void Set_Screen_Mode(int mode) { Set_Display_Mode(mode); }

int Get_Cell_Int(int i) {
  int a = 0, b = 0;
  getPair(current().cells, i, a, b);
  // An integer sits in the second half of the pair, whereas a real fills all 8 bytes; nothing in
  // the cell tells which kind it holds.
  return b;
}

void Put_Cell_Int(int i, int value) { putPair(current().cells, i, 0, value); }

void Get_Cell_Int_To(int i, int& value) { value = Get_Cell_Int(i); }

double Get_Cell_Real(int i) { return Get_Store_Double(current().cells, i); }

void Put_Cell_Real(int i, double x) { Put_Store_Pair(current().cells, i, x); }

double Pop_Cell_Real(int& i) {
  const double x = Get_Cell_Real(i);
  // Only the caller's index moves; the cell keeps its value.
  --i;
  return x;
}

void Fill_Cells_Int(int i, int value, int n) {
  for (int k = 0; k < n; ++k) Put_Cell_Int(i + k, value);
}

void Fill_Cells_Real(int i, double x, int n) {
  for (int k = 0; k < n; ++k) Put_Cell_Real(i + k, x);
}

int Get_Code(int i, int& operand) {
  int opcode = 0;
  getPair(current().codes, i, operand, opcode);
  return opcode;
}

// The operand goes first in the pair, the reverse of the parameter order.
void Put_Code(int i, int opcode, int operand) { putPair(current().codes, i, operand, opcode); }
