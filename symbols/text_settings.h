#pragma once
// The one record of the current text settings: the text direction (the
// pair of character scales), height, width ratio, spacing and slant, the
// character grid and the stroke units derived from them, the style flags
// and justification, the defaults of new texts and the current font number.
// The size words are set through the text-size routines of
// console/pen_settings.h; the rest through the routines below.
#include <string>

struct Text_Settings_Record {
  double cosine = 1.0, sine = 0.0;                // current text direction (x, y scale)
  double defaultCosine = 1.0, defaultSine = 0.0;  // direction of new texts
  double lineSpacing = 1.5, defaultLineSpacing = 1.5;
  double paletteScale = 1.0;
  int horizontal = 1;   // 1 while the direction is the x axis
  int fontNumber = 0;   // current font number, 0 none
  int newTextFont = 1;  // font number of new texts
  int newJustification = 1;
  int newFlag2 = 0;
  int scaledHeight = 0;  // 1: text heights are multiples of the base scale
  int fileLoaded = 0;    // 1 once the current symbol file is read
  // Size words: the height (and the last height set), the width ratio, the
  // spacing factor (advance = width x (1 + spacing)) and the slant factor
  // (shear x += slant x y).
  double height = 3.5, lastHeight = 3.5, widthRatio = 1.0, slant = 0.0, spacing = 1.0;
  int rows = 10;  // character grid height of the loaded font
  int flag1 = 0, flag2 = 0, justification = 1;
  // Character unit height / (rows - 1), width unit that x the width ratio,
  // and the stroke units, one hundredth of each.
  double charUnit = 0.0, widthUnit = 0.0, strokeUnit = 0.0, strokeWidthUnit = 0.0;
  double rememberedHeight = 0.0;  // kept by Fit_Text_Height_To_Extent mode 0
};
extern Text_Settings_Record Text_Settings;

// The text parameters of symbol n: height, width ratio, spacing, slant and
// direction. A free record gives only the direction (1, 0); a width ratio of
// nearly 0 reads as 1.0, in the result and in the loaded record.
void Symbol_Params(int n, double& height, double& widthRatio, double& spacing, double& slant,
                   double& cosine, double& sine);
// Makes these the current text settings and applies height and direction.
void Set_Text_Params(int font, int flag1, int flag2, int justification, double cosine, double sine,
                     double height, double widthRatio, double spacing, double slant);
// Sets the current text direction; storeDefaults 1 also that of new texts.
void Set_Text_Scale(double cosine, double sine, int storeDefaults);
// Style flag 2 of the current text and of new texts.
void Set_Text_Style_Flag_2(int flag);
// No symbol file current: font number 0, current name blank.
void Reset_Current_Symbol_File();
// The text of symbol n (negative: the one already loaded); notFound 1 when
// abs(n) lies beyond the highest symbol or the record is free.
void Symbol_Name(int n, std::string& text, int& notFound);
// Font number, justification and the two style flags of symbol n's code
// word (negative n: the one already loaded).
void Decode_Symbol_Code(int n, int& font, int& justification, int& flag1, int& flag2);
