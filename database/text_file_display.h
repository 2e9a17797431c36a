#pragma once
// Showing plain text files to the user: listed in a dialog, laid out as a
// page of temporary text in the drawing window, handed to the text editor,
// or run line by line as macro file names (a file called "VAVODA"). And the
// pause of long listings after each screenful.
#include <string>
#include <string_view>
#include <vector>

namespace yv::text_file {
// Kind codes of Show_Text_File besides the file kinds of Open_Named_File.
inline constexpr int kAskThenEditor = -5;  // ask for a .TXT name, open it in the editor
inline constexpr int kShowUnasked = -105;  // open without asking, show the text
inline constexpr int kEditorUnasked = -205;
inline constexpr int kLineChars = 80;  // a line is read as a record of 80 characters
inline constexpr int kTabStop = 8;
inline constexpr int kOkButton = 1000;  // the listing dialog's button
inline constexpr int kListBox = 100;    // its list box in list-box style
// Text-page limits: longer or wider texts are refused.
inline constexpr int kPageMostLines = 35, kPageMostColumns = 70;

// The columns a line takes on the screen, a tab moving to the next multiple
// of 8; trailing blanks do not count.
int lineColumns(std::string_view line);
// The line as the dialog shows it: tabs expanded to blanks, a form feed in
// front made a blank, trailing blanks cut.
std::string shownLine(std::string_view line);
// The dialog keeps at most this many lines: 40 when the drawing window is at
// least 610 pixels high, else 32.
int dialogLineLimit(int windowHeight);

// The listing dialog's layout in dialog units.
struct Listing_Layout {
  bool listBox = false;  // the lines go into a list box, else one label each
  int width = 0, height = 0;
  int firstLabelY = 0;  // label style
};
// For `lines` counted lines whose widest is `columns` wide (tabs expanded)
// and whose widest kept line measures `textWidth` dialog units.
Listing_Layout listingLayout(int lines, int columns, int textWidth, int limit);

// What a listing read found: the lines up to the last non-blank one, the
// first of them kept for the dialog, and the widest width.
struct Listing {
  int counted = 0;                // lines up to the last non-blank one
  int widest = 0;                 // columns, at least 20
  std::vector<std::string> kept;  // at most the dialog limit, 80 characters each
};
}  // namespace yv::text_file

// The file on unit |unit| (opened here): kind codes above. name (256
// characters, in and out) is the name given and then the name opened.
// result is Open_Named_File's, or -1 when the name question was cancelled.
void Show_Text_File(int unit, std::string& name, int kind, int& result);
// The text on the unit (open and rewound) as a page of temporary text while
// the text-page mode is on or the slide-show player runs: result 1 when it
// was handled here (shown, or refused as too large), 0 when the caller is to
// list it in the dialog.
void Show_Text_Page(int unit, int lines, int widest, const std::string& name, int& result);
// Entry `index` (1 to 21, any other counts as 1) of the text page's fonts.
void Text_Page_Font_Name(int index, std::string& name);
// Makes the pen of the text page's pen index current and looks up its
// stroke (unless keepStroke) and the background colour of the colour index;
// indices of 1 or below are left alone.
void Set_Text_Page_Pen(int penIndex, int keepStroke, double& stroke, int colourIndex, int& colour);
// Counts one listed line; at the listing page length asks the user for a
// page key, and a non-zero answer restarts the count. answer as
// Ask_Page_Key's, 0 while the page is not full.
void Count_Listing_Line(int& counter, int& answer);
// Shows the collected message lines and waits for a key or a button: 99
// for the end (End, "!", buttons 3 and above), 1 for the next page (Page
// Down, "+", blank, button 1), -1 back (Up, Page Up, "-"), -99 from the top
// (Home, "0"), else 0.
void Ask_Page_Key(int& answer);
