// A plane's word 2 in a save: a low half above 1000 names a symbol (1000 +
// its number) and takes the symbol's new number, or 0 when the symbol is
// not written; the kinds, the plain word and other values stay.
#include <gtest/gtest.h>

#include "files/drawing_chain.h"
#include "files/save_numbering.h"
#include "files/tests/drawing_fixture.h"

using namespace yv;
using namespace yv::test::drawing_fixture;

namespace {

using PlaneSymbolWord = DrawingChain;

TEST_F(PlaneSymbolWord, TakesTheSymbolsNewNumber) {
  // Symbol 5 is written as 2, symbol 6 is not written, symbol 7 joins 1.
  drawing::setNewNumber(kSymbolClass, 5, 2);
  drawing::setNewNumber(kSymbolClass, 6, 0);
  drawing::setNewNumber(kSymbolClass, 7, -1);
  constexpr int kHigh = 3 << 16;
  struct Case {
    const char* what;
    int in, out;
  } cases[] = {
      {"a written symbol", 1005, 1002},
      {"the high half stays", kHigh | 1005, kHigh | 1002},
      {"a symbol not written", kHigh | 1006, kHigh},
      {"a duplicate: the symbol it joins", 1007, 1001},
      {"the plain word", -999, -999},
      {"a kind word", -963, -963},
      {"1000 itself", 1000, 1000},
      {"a small value", 42, 42},
      {"zero", 0, 0},
  };
  for (const Case& c : cases) {
    int out = 12345;
    Remap_Plane_Symbol_Word(c.in, out);
    EXPECT_EQ(out, c.out) << c.what;
  }
}

}  // namespace
