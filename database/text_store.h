#pragma once
// The text store: texts packed into 1024-character pages, named by a
// Text_Ref word. One page is held in memory in the page buffer.
#include "base/fixed_text.h"
#include "database/paged_store.h"

struct Text_Store_State {
  Store_Handle store;  // 1024-byte records, record p = text page p
  yv::FixedChars<1024> buffer;
  int bufferPage;
  int fillPage;
  int fillOffset;
  int dirty;
};
extern Text_Store_State Text_Store;

void Pack_Text_Ref(int& ref, int length, int page, int offset);
void Unpack_Text_Ref(int ref, int& length, int& page, int& offset);
void Load_Text_Page(int page);
// Copies length characters from page and offset into positions 1..length
// of the text work buffer; the rest of it becomes blank.
void Get_Stored_Text(int length, int page, int offset);
// Puts the first length characters of the text work buffer into the store
// and gives their page and offset; a negative length rewrites |length|
// characters in place at the page and offset given.
void Store_Text(int length, int& page, int& offset);
