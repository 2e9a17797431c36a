#pragma once
// What a line type changes to draw its symbol or one of its texts, kept for
// the length of one text and put back afterwards: the text settings (as
// Text_Settings_Kept keeps them), the
// TrueType display switch (off while it draws: line-type texts are strokes),
// the current line type (0 for the strokes), the pen position and the
// device pen. Text entities drawn afterwards are unaffected.
#include "symbols/text_settings.h"

// The text settings put back as they were when the scope ends, but for what
// follows the symbol file in memory (its number and grid rows): a text
// entity drawn next finds which file is loaded and loads its own font.
class Text_Settings_Kept {
 public:
  Text_Settings_Kept() : kept_(Text_Settings) {}
  ~Text_Settings_Kept() {
    const int font = Text_Settings.fontNumber, rows = Text_Settings.rows;
    Text_Settings = kept_;
    Text_Settings.fontNumber = font;
    Text_Settings.rows = rows;
  }
  Text_Settings_Kept(const Text_Settings_Kept&) = delete;
  Text_Settings_Kept& operator=(const Text_Settings_Kept&) = delete;

 private:
  Text_Settings_Record kept_;
};

class Line_Type_Text_Scope {
 public:
  Line_Type_Text_Scope();
  ~Line_Type_Text_Scope();
  Line_Type_Text_Scope(const Line_Type_Text_Scope&) = delete;
  Line_Type_Text_Scope& operator=(const Line_Type_Text_Scope&) = delete;

 private:
  Text_Settings_Kept settings_;
  int lineType_ = 0;
  int lineTypeText_ = 0;
  // False when the TrueType display was already switched off by a caller,
  // whose own restore is left to it.
  bool suspended_ = false;
  double penX_ = 0.0, penY_ = 0.0;
};

// The text direction and width ratio, which the pattern engine sets along
// each segment of a type with texts, kept for one segment and put back.
class Line_Type_Text_Direction_Kept {
 public:
  Line_Type_Text_Direction_Kept()
      : cosine_(Text_Settings.cosine),
        sine_(Text_Settings.sine),
        widthRatio_(Text_Settings.widthRatio),
        horizontal_(Text_Settings.horizontal) {}
  ~Line_Type_Text_Direction_Kept() {
    Text_Settings.cosine = cosine_;
    Text_Settings.sine = sine_;
    Text_Settings.widthRatio = widthRatio_;
    Text_Settings.horizontal = horizontal_;
  }
  Line_Type_Text_Direction_Kept(const Line_Type_Text_Direction_Kept&) = delete;
  Line_Type_Text_Direction_Kept& operator=(const Line_Type_Text_Direction_Kept&) = delete;

 private:
  double cosine_, sine_, widthRatio_;
  int horizontal_;
};
