// A character block that the block table has no room for: message 2422 in
// the message window, the text is not written, and the export goes on with
// the next text. The table's growth is made to fail by refusing the one
// allocation it asks for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "exchange/tests/export_texts_fixture.h"

// The address sanitizer keeps every allocation itself and cannot have the
// allocator replaced under it: the test runs in the other builds.
#if !defined(__SANITIZE_ADDRESS__)

namespace {
std::size_t refusedSize = 0;  // an allocation of this size fails while set
}  // namespace

// Every allocation of the program goes through malloc and free here, so the
// compiler's pairing check of new and free does not apply.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (refusedSize != 0 && size == refusedSize) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace yv::test {
namespace {

using BlockRoomTest = ExportTextsTest;

TEST_F(BlockRoomTest, ABlockTableThatCannotGrowSaysSoAndGoesOn) {
  const int first = text({"AB", 0, 0});
  text({"A", 0, 5});
  settings("[MapSymbolsOut]\nITALIC=ITAL\n");
  writeFont("ITALIC.SYM");
  setFont(2, "ITALIC");
  text({"A", 0, 10, 2});
  yv::clearTextWindowLines();
  // The list is full: its next growth asks for room for 500 more names.
  auto& rows = Block_Name_List.row;
  rows.shrink_to_fit();
  rows.reserve(rows.size());
  refusedSize = (rows.capacity() + 500) * sizeof(Block_Name_Row);
  exportTexts();
  refusedSize = 0;
  EXPECT_EQ(lines("Block table cannot grow"), 2) << "the first text and the second";
  EXPECT_EQ(count("INSERT"), 0);
  EXPECT_EQ(count("TEXT"), 1) << "the styled text is written";
  EXPECT_EQ(first, 1);
  savedAndRefereed();
}

}  // namespace
}  // namespace yv::test

#endif  // !defined(__SANITIZE_ADDRESS__)
