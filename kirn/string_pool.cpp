/*
 * Stores and fetches the strings of the current program slot. Putting finds or makes the end of
 * the text, checks both pool bounds and then appends; the number handed out is the count before
 * the append, which is why numbers start at 0. Fetching checks a number against that same count.
 * Both go through currentSlot, so a number has meaning only while its slot is current.
 */
#include "kirn/string_pool.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "database/program_tables.h"
#include "kirn/kirn_messages.h"
#include "kirn/kirn_running.h"
#include "kirn/machine.h"

using namespace yv;

YV_ENGINE_RECORD(Kirn_Texts_Record, Kirn_Texts);

namespace {

// Null also for a slot without a string index, so callers need only one test before using the
// pool.
Program_Slot* currentSlot() {
  const int s = Program_Slot_Tables.currentSlot;
  if (s < 1 || s > program::kSlots) return nullptr;
  Program_Slot& slot = Program_Slot_Tables.slots[s];
  return slot.stringIndex != nullptr ? &slot : nullptr;
}

// A pool that would pass its bound: during a run the run faults; the
// strings already there keep their numbers.
int poolFull() {
  // Outside a run there is no message or fault, and the caller sees only the -1.
  if (Kirn_Is_Running()) {
    Show_Message_Int(kirn::kPoolFullMessage, Kirn_Machine.fetchIndex);
    static const char text[] = "String Pool Full;";
    Kirn_Fault(text, static_cast<int>(sizeof text - 1), Kirn_Machine.fetchIndex);
    Kirn_Halt();
  }
  return -1;
}

}  // namespace

int Kirn_Put_String(std::string& text) {
  const std::size_t nul = text.find('\0');
  std::size_t used = nul;
  if (nul == std::string::npos) {
    // The caller's text is a 512-character field: blanks beyond what it holds.
    const char last = text.size() > 510 ? text[510] : ' ';
    // The caller's text is changed too: "AB" without a NUL grows to 511 characters, 510 of text
    // and blanks plus the NUL.
    used = last == ' ' ? 510 : 511;
    if (text.size() < used + 1) text.resize(used + 1, ' ');
    text[used] = '\0';
  }
  // A NUL found further on is capped here, so length never passes 512.
  used = std::min<std::size_t>(used, kirn::kStringLimit - 1);
  Program_Slot* slot = currentSlot();
  if (slot == nullptr) return -1;
  const int length = static_cast<int>(used) + 1;
  // Rounds up to whole cells: at 16 characters a cell, length 16 takes 1 cell and 17 takes 2.
  const int cells = (length - 1) / program::kCellChars + 1;
  if (slot->stringCount >= kirn::kPoolStringLimit || slot->cellCount + cells > kirn::kPoolCellLimit)
    return poolFull();
  const int number = slot->stringCount;
  Store_Program_String(text.substr(0, used) + '\0', number, length);
  ++slot->stringCount;
  return number;
}

void Kirn_Get_String(int number, std::string& buffer, int bufferLength, int& length) {
  Program_Slot* slot = currentSlot();
  // Set before the checks, so that every early return already gives the empty text.
  length = 1;
  buffer.assign(1, '\0');
  if (slot == nullptr || number < 0 || number >= slot->stringCount) return;
  Read_Program_String(buffer, number, length);
  // Only the buffer is cut; length still tells the stored length, so it can exceed the buffer's
  // size.
  if (static_cast<int>(buffer.size()) > bufferLength) buffer.resize(std::max(1, bufferLength));
  buffer.back() = '\0';
}

void Kirn_Fetch_String(int number) {
  int length = 0;
  Kirn_Get_String(number, Kirn_Texts.stringBuffer, kirn::kStringLimit, length);
  Kirn_Texts.stringBuffer.resize(kirn::kStringLimit, ' ');
}

void Kirn_Leading_Blanks(std::string& text, int& count) {
  text.resize(kirn::kStringLimit, ' ');
  const std::size_t first = text.find_first_not_of(' ');
  count = first == std::string::npos ? kirn::kStringLimit : static_cast<int>(first);
  // Written after the count, so an all-blank text gives 512 and not 511.
  text[kirn::kStringLimit - 1] = '\0';
}

int Kirn_Put_String_Constant(std::string& line) { return Kirn_Put_String(line); }
