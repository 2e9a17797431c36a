#pragma once
// The main window's title: the two title formats, the chosen title and the
// caption the program interpreter may replace and restore.
#include <string>

struct Title_Texts {
  // "Yorvane %s": the product name and the version text.
  std::string standard;
  // The minimum layout's complete title.
  std::string minimum;
};
extern Title_Texts Title_Formats;
// The chosen title (a format until the version is filled in), at most 255
// characters; the caption of the About and message boxes.
extern std::string Title_Base;
// The composed title meant for the main window.
extern std::string Window_Caption;

constexpr int kTitleBaseLimit = 255;
constexpr int kCaptionLimit = 259;

// Fills the two title formats.
void init_title_texts();
// The title with its placeholder filled with the text (the standard format
// with an empty text gives "Yorvane ").
std::string composeTitle(const std::string& format, const std::string& version);
// The main window's caption becomes the first length characters (at most
// 259) of the text.
void set_main_window_text(const std::string& text, int length);
// The main window's caption becomes Window_Caption again.
void restore_main_window_title();
// Sets the main window's caption.
void set_window_text(const char* text);

namespace yv {
// The caption last given to the main window.
const std::string& mainWindowCaption();
// Chooses the title format for the tool-bar layout (the minimum layout's
// complete title for layout 4, else the standard format) and makes it the
// title base until the version is filled in.
void chooseTitleFormat(int layout);
// The format chosen last (the standard format before any choice).
std::string chosenTitleFormat();
}  // namespace yv
