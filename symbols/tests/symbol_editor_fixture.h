#pragma once
// A symbol file of the test's own, current in the work folder: a copy of
// the shipped ASCIISYM font that the symbol editor may write back, with the
// editor's grid set up as a run of it sets it.
#include <string>

#include "console/output_areas.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_files.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/text_settings.h"

namespace yv::test {

class SymbolEditorTest : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    ASSERT_EQ(writeSymbolFile(work("EDITSYM.SYM"), Symbol_File_Image, Symbol_File_Form::WordRecord),
              0);
    int status = 0, number = 0;
    Load_Symbol_File(fixedField("EDITSYM", 256), 0, status, number);
    ASSERT_EQ(status, 0);
    ASSERT_GT(number, 0);
    Text_Settings.wanted.font = number;
    Set_Text_Params(number, 0, 0, 0, 1.0, 0.0, 3.5, 1.0, 0.0, 0.0);
    Symbol_Editor_State = Symbol_Editor_State_Record{};
  }
  // The image as the file on disk holds it now.
  Symbol_File_Image_Record* saved() {
    static Symbol_File_Image_Record image;
    image = Symbol_File_Image_Record{};
    return readSymbolFileInto(work("EDITSYM.SYM"), "EDITSYM", image) == 0 ? &image : nullptr;
  }
};

}  // namespace yv::test
