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

void Kirn_New_Slot() {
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

void Kirn_Release_Slot(int slot) {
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

int Program_String_Length(int number) {
  int length = 0, first = 0;
  getPair(current().stringIndex, number, length, first);
  return length;
}

void New_Value_List(int& handle, int& status) {
  Program_Slot& s = current();
  status = 0;
  if (s.freeCount > 0) {
    handle = Get_Store_Int(s.freeHandles, s.freeCount);
    --s.freeCount;
    int head = 0, limit = 0;
    getPair(s.handleTable, handle, head, limit);
    putPair(s.handleTable, handle, 0, head != 0 ? head : limit);
    return;
  }
  handle = ++s.nextHandle;
  putPair(s.handleTable, handle, 0, 0);
}

void Free_Value_List(int handle) {
  Program_Slot& s = current();
  if (handle <= 0) return;
  for (int i = 1; i <= s.freeCount; ++i) {
    if (Get_Store_Int(s.freeHandles, i) == handle) return;
  }
  Put_Store_Int(s.freeHandles, ++s.freeCount, handle);
}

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
  getPair(s.handleTable, handle, head, s.lastLimit);
}

void Map_Window_Number_Range(int& node, int& value, int& found) {
  Program_Slot& s = current();
  found = 0;
  if (node < 1 || node > s.nodeCount || node >= s.lastLimit) return;
  int next = 0;
  getPair(s.nodeTable, node, value, next);
  node = next;
  found = 1;
}

void Next_List_Value(int handle, int& node, int& value, int& found) {
  Program_Slot& s = current();
  if (handle > 0 && handle <= s.nextHandle) {
    int head = 0;
    getPair(s.handleTable, handle, head, s.lastLimit);
  }
  Map_Window_Number_Range(node, value, found);
}

void Set_Screen_Mode(int mode) { Set_Display_Mode(mode); }

int Kirn_Get_Int(int i) {
  int a = 0, b = 0;
  getPair(current().cells, i, a, b);
  return b;
}

void Kirn_Put_Int(int i, int value) { putPair(current().cells, i, 0, value); }

void Kirn_Get_Int_To(int i, int& value) { value = Kirn_Get_Int(i); }

double Kirn_Get_Real(int i) { return Get_Store_Double(current().cells, i); }

void Kirn_Put_Real(int i, double x) { Put_Store_Pair(current().cells, i, x); }

double Kirn_Pop_Real(int& i) {
  const double x = Kirn_Get_Real(i);
  --i;
  return x;
}

void Kirn_Fill_Int(int i, int value, int n) {
  for (int k = 0; k < n; ++k) Kirn_Put_Int(i + k, value);
}

void Kirn_Fill_Real(int i, double x, int n) {
  for (int k = 0; k < n; ++k) Kirn_Put_Real(i + k, x);
}

void Kirn_Fetch_Instruction(int record, int& operand, int& opcode) {
  getPair(current().codes, record, operand, opcode);
}

void Kirn_Store_Instruction(int record, int operand, int opcode) {
  putPair(current().codes, record, operand, opcode);
}
