#pragma once
// Pen, line width and line type choices, the point and line merge switches,
// the folders kept with a trailing separator, plotter settings and the
// routines of the text size words (kept in Text_Settings,
// symbols/text_settings.h).
#include <string>
#include <string_view>

// Pens and widths.
void Choose_Pen();
void Choose_Pen_Only(int& pen);
void Choose_Line_Attributes(int& pen, int& width, int& colourCode, int& auxiliaryCode);
// The width list: a cancel gives code 0.
void Choose_Line_Width(int& widthCode);
// Sets the current pen and width code (below 0: unchanged) and rewrites the
// status line on a change.
void Set_Pen_And_Style(int pen, int widthCode);
// Pen, colour and width code with their copies; the status line only for a
// pen change and when noRefresh is 0. (Also known to callers as
// Set_Current_Attributes.)
void Set_Pen_Style_Colour(int pen, int colourCode, int widthCode, int noRefresh);

// Merge switches: -2 saves, 2 restores, -1 both merges off, -3 line merging
// off and point merging on, 0 both on, other codes ask question 1188. (Also
// known to callers as Set_Check_Flags.)
void Set_Merge_Flags(int code);
// Program option words by number: a negative code reads word |code| into
// value, a positive one sets it. Words 17 and 18 are the check flags that
// Set_Merge_Flags saves, restores and sets: 17 line merging, 18 point
// merging (1 on). Other words read 0 and take nothing.
void Option_Word_Access(int code, int& value);

// Folders (224 characters) kept with a trailing separator.
void Ensure_Folder_Separator(std::string& folder, int& length);
void Set_Alternate_Directory(std::string& folder);
void Set_User_Program_Folder(std::string& folder);
void Set_Second_Directory(std::string& folder);

// Plotter.
void Set_Plot_Sheet_Mode(int mode);
void Set_Plot_Stroke_Count(int lineStyle);
void Reset_Plot_Pen_Position();
void Set_Plot_Scale(double scale);

// Text size: the size words of Text_Settings. Get_Text_Settings gives the
// direction (cosine, sine) as the x and y character scales, and
// Store_Text_Scale sets it.
void Set_Text_Size(double height);
void Scale_Text_Height(double factor);
void Fit_Text_Height_To_Extent(int mode, double factor, const double* extents);
double Stroke_Char_Width(int character);
void Get_Text_Settings(int& flag1, int& flag2, int& justification, double& xScale, double& yScale,
                       double& height, double& widthRatio, double& slant, double& spacing);
void Set_Text_Height(double height);
void Set_Text_Width_Ratio(double ratio);
void Set_Text_Justification(int justification);
// The direction (cosine, sine) of the current text; that of new texts stays.
void Set_Text_Direction(double cosine, double sine);
void Store_Text_Scale(double x, double y);

namespace yv {
int currentPen();
int currentWidthCode();
int lineMergeOn();
int pointMergeOn();
int plotStrokes();
double plotStrokeOffset();
double textHeight();
std::string alternateFolder(int& length);
void resetPenSettings();
// The grid rows of the loaded symbol file; the stroke units follow them.
void setTextGridRows(int rows);
int textGridRows();
// The stroke units of the current height: x (with the width ratio) and y.
void textStrokeUnits(double& ux, double& uy);
// Spacing and slant factors of the current text.
void setTextSpacingSlant(double spacing, double slant);
// The style flags of the current text.
void setTextStyleFlags(int flag1, int flag2);
// The current height, applied; the height of new texts stays.
void setCurrentTextHeight(double height);
}  // namespace yv
