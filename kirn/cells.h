#pragma once
// The cells and stack of the current slot as the machine and its opcode
// handlers use them: every cell number is checked against a fixed bound per
// slot, so a program with an absurd address or a runaway stack faults
// instead of growing the store without end.
#include <bit>
#include <cstdint>
#include <cstring>

#include "database/program_tables.h"
#include "kirn/machine.h"

namespace yv::kirn {
// Cells 0 .. kCellLimit - 1 of a slot (32 MB of cells at most).
inline constexpr long long kCellLimit = 4194304;
// Instructions a program file may hold.
inline constexpr int kCodeLimit = 4194304;

// The fault of a cell number out of range / of the stack passing its bound.
void cellOutOfRange();
void stackOutOfRange();
// The fault of the current instruction: message with the fetch index, the
// fault report, the end of the run. Only the first fault of a run reports.
void runFault(int message, const char* text);

inline Store_Handle& cellStore() {
  return Program_Slot_Tables.slots[Program_Slot_Tables.currentSlot].cells;
}
inline bool cellOk(long long i) {
  if (i >= 0 && i < kCellLimit) return true;
  cellOutOfRange();
  return false;
}
// The cell's bytes when its page exists (a cell never written reads zero).
inline unsigned char* cellSlot(long long i) {
  return yv::paged::existingSlot<yv::kPairShift, yv::kPairMask, 8>(cellStore(),
                                                                   static_cast<int>(i));
}
// An integer cell: 0 in its first four bytes, the integer in the last four.
// Built and read in a register: a cell written as two halves and read back
// whole would stall the processor on every push.
static_assert(std::endian::native == std::endian::little);
inline int getInt(long long i) {
  if (!cellOk(i)) return 0;
  const unsigned char* slot = cellSlot(i);
  if (slot == nullptr) return 0;
  std::int32_t value;
  std::memcpy(&value, slot + 4, 4);
  return value;
}
inline void putInt(long long i, int value) {
  if (!cellOk(i)) return;
  const std::uint64_t bits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)) << 32;
  if (unsigned char* slot = cellSlot(i)) {
    std::memcpy(slot, &bits, 8);
    return;
  }
  yv::paged::putPairSlow(cellStore(), static_cast<int>(i), &bits);
}
inline double getReal(long long i) {
  return cellOk(i) ? Get_Store_Double(cellStore(), static_cast<int>(i)) : 0.0;
}
inline void putReal(long long i, double x) {
  if (cellOk(i)) Put_Store_Pair(cellStore(), static_cast<int>(i), x);
}

// The stack: push increments sp, then writes; pop reads, then decrements.
inline bool pushOk() {
  if (Kirn_Machine.sp >= -1 && Kirn_Machine.sp < kCellLimit - 1) return true;
  stackOutOfRange();
  return false;
}
inline void pushInt(int value) {
  if (pushOk()) putInt(++Kirn_Machine.sp, value);
}
inline void pushReal(double x) {
  if (pushOk()) putReal(++Kirn_Machine.sp, x);
}
inline bool popOk() {
  if (Kirn_Machine.sp >= 0) return true;
  stackOutOfRange();
  return false;
}
inline int popInt() { return popOk() ? getInt(Kirn_Machine.sp--) : 0; }
inline double popReal() { return popOk() ? getReal(Kirn_Machine.sp--) : 0.0; }
// sp moved by n cells; a stack below empty or past the bound faults.
inline void moveSp(long long n) {
  const long long sp = static_cast<long long>(Kirn_Machine.sp) + n;
  if (sp < -1 || sp >= kCellLimit) {
    stackOutOfRange();
    return;
  }
  Kirn_Machine.sp = static_cast<int>(sp);
}
// The address of a local: frame base + offset, as a cell number to check.
inline long long local(int offset) { return static_cast<long long>(Kirn_Machine.fp) + offset; }
// A program counter from any value: negative ends the run, beyond the code
// is past its end.
inline int pcFrom(long long pc) {
  if (pc < 0) return -2;
  return pc > kCodeLimit ? kCodeLimit : static_cast<int>(pc);
}
// Two integers or reals: r from the top, sp down, l below; f(l, r) replaces l.
template <typename F>
void intPair(F f) {
  const int r = getInt(Kirn_Machine.sp);
  moveSp(-1);
  putInt(Kirn_Machine.sp, f(getInt(Kirn_Machine.sp), r));
}
template <typename F>
void realPair(F f) {
  const double r = getReal(Kirn_Machine.sp);
  moveSp(-1);
  putReal(Kirn_Machine.sp, f(getReal(Kirn_Machine.sp), r));
}
// 32-bit wrap-around of address arithmetic (the cell check catches misuse).
inline int wrap(long long v) { return static_cast<int>(static_cast<std::uint32_t>(v)); }
}  // namespace yv::kirn
