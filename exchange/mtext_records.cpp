/*
 * Empties the shared layout and adds paragraphs, lines and pieces to it. rdwg_new_layout comes
 * first, since it discards whatever the record held. Each adder returns the new element's index,
 * or -1 when memory runs out; an index stays good when its vector grows, while a reference into
 * the vector may not.
 */
#include <new>

#include "base/tracing.h"
#include "exchange/mtext_layout.h"
#include "exchange/mtext_steps.h"

namespace {

// The index of the last element of v.
template <class T>
int lastIndex(const std::vector<T>& v) {
  return static_cast<int>(v.size()) - 1;
}

}  // namespace

int rdwg_new_layout() {
  Rdwg_Layout_Record& l = Rdwg_Layout;
  // Resets the plain fields too, so height, box and insertion point must be set after this call.
  l = Rdwg_Layout_Record{};
  try {
    l.paragraphs.reserve(4);
  } catch (const std::bad_alloc&) {
    ctracePrintf("MERR:6438\n");
    return 0;
  }
  try {
    l.lines.reserve(4);
  } catch (const std::bad_alloc&) {
    ctracePrintf("MERR:5745\n");
    return 0;
  }
  return 1;
}

int rdwg_add_line() {
  try {
    Rdwg_Layout.lines.emplace_back();
  } catch (const std::bad_alloc&) { return -1; }
  return lastIndex(Rdwg_Layout.lines);
}

int rdwg_add_paragraph() {
  try {
    Rdwg_Layout.paragraphs.emplace_back();
  } catch (const std::bad_alloc&) { return -1; }
  return lastIndex(Rdwg_Layout.paragraphs);
}

// Room for bytes more characters, in steps of 64, never past the bound of
// a layout text; 0 when the paragraph cannot grow that far.
int rdwg_grow_paragraph(int paragraph, int bytes) {
  if (paragraph < 0 || paragraph >= static_cast<int>(Rdwg_Layout.paragraphs.size())) return 0;
  std::string& text = Rdwg_Layout.paragraphs[static_cast<std::size_t>(paragraph)].text;
  // A negative count asks for no more room.
  const std::size_t wanted = text.size() + static_cast<std::size_t>(bytes < 0 ? 0 : bytes);
  if (wanted > static_cast<std::size_t>(yv::mtext::kTextLimit)) return 0;
  try {
    // Rounds up to a multiple of 64: 70 characters reserve 128, and 64 reserve 64. Only the
    // capacity changes, not the text.
    text.reserve((wanted + 63) / 64 * 64);
  } catch (const std::bad_alloc&) { return 0; }
  return 1;
}

int rdwg_add_piece(int line) {
  // Also turns away the -1 of a failed rdwg_add_line.
  if (line < 0 || line >= static_cast<int>(Rdwg_Layout.lines.size())) return -1;
  std::vector<Rdwg_Piece>& pieces = Rdwg_Layout.lines[static_cast<std::size_t>(line)].pieces;
  try {
    pieces.emplace_back();
  } catch (const std::bad_alloc&) { return -1; }
  return lastIndex(pieces);
}
