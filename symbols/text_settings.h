#pragma once
// The one record of the text settings: the current ones, which the text
// drawer and the new-text commands use (the text direction, that is the
// pair of character scales, height, width ratio, spacing and slant, the
// character grid and the stroke units derived from them, the style flags,
// justification and the loaded font number), and the wanted style, the
// settings for new texts that Apply_Text_Style makes current. Whatever sets
// the settings for new texts writes the wanted style.
// The size words are set through the text-size routines of
// console/pen_settings.h; the rest through the routines below.
#include <string>

// The settings for new texts.
struct Text_Style {
  double cosine = 1.0, sine = 0.0;  // direction
  double height = 3.5, widthRatio = 1.0, slant = 0.0, spacing = 1.0;
  double lineSpacing = 1.5;
  int font = 1;  // symbol-file number
  int flag1 = 0, flag2 = 0, justification = 1;
};

struct Text_Settings_Record {
  double cosine = 1.0, sine = 0.0;  // current text direction (x, y scale)
  double lineSpacing = 1.5;
  double paletteScale = 1.0;
  int horizontal = 1;    // 1 while the direction is the x axis
  int fontNumber = 0;    // the loaded font's number, 0 none
  int scaledHeight = 0;  // 1: text heights are multiples of the base scale
  int fileLoaded = 0;    // 1 once the current symbol file is read
  // Size words: the height (and the last height set), the width ratio, the
  // spacing factor (advance = width x (1 + spacing)) and the slant factor
  // (shear x += slant x y).
  double height = 3.5, lastHeight = 3.5, widthRatio = 1.0, slant = 0.0, spacing = 1.0;
  int rows = 10;  // character grid height of the loaded font
  // The character view's window: its left margin and width in pixels.
  int windowMargin = 10, windowWidth = 600;
  int flag1 = 0, flag2 = 0, justification = 1;
  // Character unit height / (rows - 1), width unit that x the width ratio,
  // and the stroke units, one hundredth of each.
  double charUnit = 0.0, widthUnit = 0.0, strokeUnit = 0.0, strokeWidthUnit = 0.0;
  double rememberedHeight = 0.0;  // kept by Fit_Text_Height_To_Extent mode 0
  Text_Style wanted;
  // Further settings of new texts that the text defaults dialog keeps: three
  // reals, a hundredfold copy of the wanted width ratio, two integers and
  // the text-blanking flag.
  double furtherReals[3] = {0.0, 0.0, 0.0};
  double widthPercent = 100.0;
  int newIntegers[2] = {0, 0};
  int blanking = 0;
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
