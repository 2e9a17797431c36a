#pragma once
// What a slide show does with pictures: the pictures of folders collected
// into Picture_List, a picture's text and sound files, the picture fitted
// into the view and its temporary title; and the caption of a picture a
// link shows and the box fit programs use. Titles and captions are drawn as
// symbols and taken out of the drawing again at once.
#include <string>

// The caption settings of pictures shown by links (the View menu's caption
// dialog).
struct Picture_Caption_Settings_Record {
  double shadow[3] = {0.05, 0.07, -0.07};
  double sizeDivisor = 1.0;
  int keepShadow = 0;
  int captionOn = 0;  // set: the link picture display draws the caption
  int position = 1;   // 1 above the picture, otherwise below
  int box = 1;
  int style = 0;
  int colourMode = 0;
  int font = 1;  // 1 to 21
  int penStyle = 0;
  int slant = 0;
  int textOn = 0;
};
extern Picture_Caption_Settings_Record Picture_Caption_Settings;

// Appends the folder's pictures (with two levels of subfolders while the
// subfolders setting is on) to Picture_List, the added entries sorted.
void Add_Folder_Pictures(const std::string& folder);
// Appends the .JPG files of the folder (its first length characters).
void Add_Folder_JPG_Files(const std::string& folder, int length);
// The text file of a picture, and whether it exists.
void Picture_Has_Text(const std::string& picture, std::string& textName, int association,
                      int& found);
// The first .WAV file of the picture's folder that matches it.
void Find_Picture_Sound(const std::string& picture, std::string& soundName, int& found);
// Shows a picture's text file.
void Show_Picture_Text(const std::string& textName);
// Draws the picture fitted into the view; textFlag: it has a text.
void Show_Slide_Picture(const std::string& picture, int textFlag);
// A slide picture of pw by ph pixels fitted into the view: its offset,
// width and height.
void Fit_Slide_Picture(double viewWidth, double viewHeight, double pw, double ph, double& x,
                       double& y, double& width, double& height);
// A picture fitted into a box by mode; x and y come in as the box's place
// and go out as the picture's.
void Fit_Picture_To_Box(int mode, double boxWidth, double boxHeight, double pw, double ph,
                        double& x, double& y, double& width, double& height);
// The temporary title of a slide.
void Draw_Slide_Title(const std::string& picture);
// The temporary caption of a picture shown by a link; folderFlag: with its
// folder.
void Draw_Picture_Caption(const std::string& picture, int folderFlag);
// 1 keeps the undo-journal switch, any other mode puts it back.
void Keep_Journal_Switch(int mode);
