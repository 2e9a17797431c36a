// Apply_Text_Style: the settings for new texts made current.
#include <string>

#include "base/fixed_text.h"
#include "console/drawing_settings.h"
#include "console/pen_settings.h"
#include "database/file_name_forms.h"
#include "display/transform_stack.h"
#include "graphics/pen_state.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

void Apply_Text_Style() {
  Text_Settings_Record& t = Text_Settings;
  const Text_Style& w = t.wanted;
  if (w.font != t.fontNumber) {
    std::string name;
    Get_Symbol_File_Name(w.font, name);
    // The file is read without storing the settings of the font it
    // replaces: those are the last drawn text's, not the user's.
    int status = 0, number = 0;
    if (!yv::trimmedRight(name).empty())
      Load_Symbol_File(name, yv::kLoadEverything, status, number);
    // A font that cannot be read leaves the loaded one current.
    if (status == 0 && number != 0) t.fontNumber = number;
  }
  t.flag1 = w.flag1;
  t.flag2 = w.flag2;
  t.justification = w.justification;
  Set_Text_Scale(w.cosine, w.sine, 0);
  t.height = t.lastHeight = w.height;
  t.widthRatio = w.widthRatio;
  t.slant = w.slant;
  t.spacing = w.spacing;
  Set_Text_Size(t.height);
  yv::transformPairOn(yv::transform::kTextPair) = 0;
  Restore_Attributes();
}
