/*
 * Takes packed integers apart through the database helpers.
 */
#include "links/packed_words.h"

#include "database/text_store.h"
#include "database/utilities.h"

namespace {
constexpr int kLowBits = 7;
constexpr int kUpperShift = 256;
}  // namespace

void Fetch_Packed_Text(int ref, int& length) {
  int page = 0, offset = 0;
  Unpack_Text_Ref(ref, length, page, offset);
  Get_Stored_Text(length, page, offset);
}

void Split_Attribute_Word(int word, int& low, int& bits, int& upper) {
  int high = 0;
  Split_Halves_Unsigned(word, low, high);
  // A high half of 0x0305 gives bits 5 and upper 3; its bits 3 to 7 are dropped.
  bits = high & kLowBits;
  upper = high / kUpperShift;
}
