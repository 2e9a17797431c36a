/*
 * Moves texts between the text work buffer and 1024-character pages through a single page buffer.
 * New texts go to the fill page at fillOffset; work on another page swaps the buffered one, and
 * the dirty flag makes that swap write pending texts first. Callers must keep the page and offset
 * they are given, since nothing here lists the texts.
 */
#include "database/text_store.h"

#include <algorithm>
#include <cstring>

#include "base/engine_reset.h"
#include "console/text_buffers.h"
#include "database/text_ref.h"

using namespace yv;

YV_ENGINE_RECORD(Text_Store_State, Text_Store, nullptr, {}, text_ref::kFirstPage,
                 text_ref::kFirstPage, 0, 0);

// Length must lie in 0 to 511 and offset in 0 to 1023, or they spill into the next field. Page 45,
// offset 10 and length 5 give 23592960 + 5120 + 5 = 23598085.
void Pack_Text_Ref(int& ref, int length, int page, int offset) {
  ref = page * text_ref::kPageFactor + offset * text_ref::kOffsetFactor + length;
}

void Unpack_Text_Ref(int ref, int& length, int& page, int& offset) {
  if (ref == 0) {
    length = page = offset = 0;
    return;
  }
  length = ref & text_ref::kLengthMask;
  offset = (ref / text_ref::kOffsetFactor) & text_ref::kOffsetMask;
  page = ref / text_ref::kPageFactor;
}

namespace {
void writeBack() {
  Put_Store_Record(Text_Store.store, Text_Store.bufferPage, Text_Store.buffer.chars);
  Text_Store.dirty = 0;
}
}  // namespace

void Load_Text_Page(int page) {
  if (Text_Store.dirty != 0) writeBack();
  Get_Store_Record(Text_Store.store, page, Text_Store.buffer.chars);
  Text_Store.bufferPage = page;
}

void Get_Stored_Text(int length, int page, int offset) {
  if (page <= 0 || length <= 0) return;
  if (page != Text_Store.bufferPage) Load_Text_Page(page);
  const int n = std::min({length, kTextBufferChars, text_ref::kPageChars - offset});
  Text_Buffers.text.clear();
  if (n > 0 && offset >= 0)
    std::memcpy(Text_Buffers.text.chars, Text_Store.buffer.chars + offset,
                static_cast<std::size_t>(n));
}

void Store_Text(int length, int& page, int& offset) {
  if (length < 0) {
    const int n = std::min(-length, kTextBufferChars);
    if (page <= 0 || offset < 0 || offset + n > text_ref::kPageChars) return;
    if (page != Text_Store.bufferPage) Load_Text_Page(page);
    std::memcpy(Text_Store.buffer.chars + offset, Text_Buffers.text.chars,
                static_cast<std::size_t>(n));
    // A rewrite reaches the store at once, along with texts appended to this page and still
    // pending.
    writeBack();
    return;
  }
  const int n = std::min(length, kTextBufferChars);
  // A text is not split over pages, and one ending exactly at 1024 also opens a new page: from
  // fillOffset 1000, 23 characters fit and 24 do not.
  if (Text_Store.fillOffset + n >= text_ref::kPageChars) {
    if (Text_Store.bufferPage == Text_Store.fillPage && Text_Store.dirty != 0) writeBack();
    ++Text_Store.fillPage;
    Text_Store.fillOffset = 0;
  }
  if (Text_Store.bufferPage != Text_Store.fillPage) Load_Text_Page(Text_Store.fillPage);
  page = Text_Store.fillPage;
  offset = Text_Store.fillOffset;
  std::memcpy(Text_Store.buffer.chars + offset, Text_Buffers.text.chars,
              static_cast<std::size_t>(n));
  Text_Store.fillOffset += n;
  Text_Store.dirty = 1;
}
