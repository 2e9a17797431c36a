#pragma once
// Control ids from 10000: every control the dialog layer creates inside a
// toolkit window and every menu item it appends at run time gets id
// 10000 + slot, and the slot keeps the caller's value for it (-1 when free).
#include <cstdint>
#include <string>
#include <vector>

#include "gui/window_table.h"

inline constexpr int kFirstControlId = 10000;
inline constexpr int kControlIdStep = 10;

struct Control_Id_Table {
  std::vector<int> slots;  // size() is the capacity; 0 before the first use
  int count = 0;           // slots handed out so far
};
extern Control_Id_Table _id_table;

int gxAllocControlId(int value);
int gxAllocMenuId(int value);
// -1 when id - 10000 is outside 0 .. count-1, else the slot's value.
int gxControlValue(int id);
// The slot's value without the range test (ids the caller made).
int gxControlSlotValue(int id);
void gxFreeControlId(int id);
// Frees the control's slot (a trace line when its id is not in the table)
// and destroys the control.
void gxCC(GxHandle control);
void gxReleaseControlIds();
void gxFreeIdTable();
// Creates a child control of the window-table entry with a fresh id for the
// value; 0 when the entry has no window or the class is unknown.
GxHandle gxCreateControl(const std::string& className, const std::string& text, std::uint32_t style,
                         int x, int y, int w, int h, int index, int value);
GxHandle gxCreateControlEx(const std::string& className, const std::string& text,
                           std::uint32_t style, std::uint32_t exStyle, int x, int y, int w, int h,
                           int index, int value);
// The table to the trace.
void gxDumpControlIds();
