#pragma once
// What a line type changes to draw its symbol or one of its texts, kept for
// the length of one text and put back afterwards: the text settings, the
// TrueType display switch (off while it draws: line-type texts are strokes),
// the current line type (0 for the strokes), the pen position and the
// device pen. Text entities drawn afterwards are unaffected.
#include "symbols/text_settings.h"

class Line_Type_Text_Scope {
 public:
  Line_Type_Text_Scope();
  ~Line_Type_Text_Scope();
  Line_Type_Text_Scope(const Line_Type_Text_Scope&) = delete;
  Line_Type_Text_Scope& operator=(const Line_Type_Text_Scope&) = delete;

 private:
  Text_Settings_Record settings_;
  int lineType_ = 0;
  int lineTypeText_ = 0;
  double penX_ = 0.0, penY_ = 0.0;
};
