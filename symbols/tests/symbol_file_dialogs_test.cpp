// The symbol-file header kept aside and given back, the four-character
// codes packed as the file keeps them, and the header dialog's count.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "symbols/symbol_file_dialogs.h"
#include "symbols/symbol_files.h"
#include "symbols/tests/text_gap_fixture.h"

using namespace yv;
using namespace yv::test;

namespace {

class SymbolFileDialogs : public TextGapTest {};

// The header is kept, one value in each of its parts is changed, and the call with 2 gives the
// kept one back. The count belongs to the header and returns with it, while the definition words
// keep their change.
TEST_F(SymbolFileDialogs, TheKeptHeaderComesBackWholeAndTheDefinitionsStay) {
  Symbol_File_Image_Record& image = Symbol_File_Image;
  const Symbol_File_Image_Record before = image;
  Save_Symbol_File_Header(symbol_file_dialogs::kKeep);
  image.header1 = Pack_Header_Code("ZZZZ");
  image.labels[3] = 77;
  image.sizes[5] = 2.5f;
  image.metrics[7] = -12;
  image.offsets[9] = 99;
  image.count = before.count + 1;
  image.definitions[0] = 4242;
  Save_Symbol_File_Header(2);
  EXPECT_EQ(image.header1, before.header1);
  EXPECT_EQ(image.labels[3], before.labels[3]);
  EXPECT_EQ(image.sizes[5], before.sizes[5]);
  EXPECT_EQ(image.metrics[7], before.metrics[7]);
  EXPECT_EQ(image.offsets[9], before.offsets[9]);
  EXPECT_EQ(image.count, before.count);
  EXPECT_EQ(image.definitions[0], 4242);  // the definitions are not the header's
}

TEST_F(SymbolFileDialogs, NothingKeptGivesNothingBack) {
  Symbol_File_Image.layout = 1234;
  Save_Symbol_File_Header(0);
  EXPECT_EQ(Symbol_File_Image.layout, 1234);
}

// The first character fills the lowest eight bits, so "YVSQ" packs to 0x51535659. Shorter codes
// are filled with spaces, and unpacking gives four characters back, spaces included.
TEST_F(SymbolFileDialogs, CodesPackWithTheFirstCharacterLowest) {
  const struct {
    std::string code, back;
    int word;
  } cases[] = {{"YVSQ", "YVSQ", 'Y' | 'V' << 8 | 'S' << 16 | 'Q' << 24},
               {"AB", "AB  ", 'A' | 'B' << 8 | ' ' << 16 | ' ' << 24},
               {"", "    ", 0x20202020}};
  for (const auto& c : cases) {
    EXPECT_EQ(Pack_Header_Code(c.code), c.word) << c.code;
    EXPECT_EQ(Unpack_Header_Code(c.word), c.back) << c.code;
  }
}

// OK rounds 20 up to 32 and leaves 0 alone, while 100, more than the 96 symbols of a file, becomes
// 16. Cancel leaves the count and both codes as they were passed in.
TEST_F(SymbolFileDialogs, TheDialogGivesTheFilesCodesAndARoundedCount) {
  const struct {
    // code1Expected is a yes or no for both codes, not a code itself.
    int count, control, code1Expected, countAfter;
  } cases[] = {{20, kDlgOkId, 1, 32},
               {0, kDlgOkId, 1, 0},
               {100, kDlgOkId, 1, 16},
               {20, kDlgCancelId, 0, 20}};
  for (const auto& c : cases) {
    Symbol_File_Image.header1 = Pack_Header_Code("ABCD");
    Symbol_File_Image.header2 = Pack_Header_Code("WXYZ");
    int code1 = 0, code2 = 0, count = c.count;
    yv::test::clickInDialog(c.control);
    Symbol_File_Header_Dialog(code1, code2, count);
    EXPECT_EQ(code1, c.code1Expected != 0 ? Pack_Header_Code("ABCD") : 0) << c.count;
    EXPECT_EQ(code2, c.code1Expected != 0 ? Pack_Header_Code("WXYZ") : 0) << c.count;
    EXPECT_EQ(count, c.countAfter) << c.count;
  }
}

}  // namespace
