// The plain look the system draws its own parts in (menus, message boxes,
// controls): one UI font, labels with '&' mnemonics, and text wrapped to a
// width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"

namespace pl::ui {

// The UI font (the face programs know as "MS Sans Serif", 11-pixel em). It
// lives as long as the process; never delete it.
Hfont font();
int lineHeight();  // cell height of the UI font
int textWidth(std::string_view plain);

// A label with its mnemonic: "&File" shows "File" with the F underlined and
// is chosen with Alt+F; "&&" shows one ampersand.
struct Label {
  std::string text;
  int underline = -1;  // index in text, -1 none
  char key = 0;        // upper case, 0 none
};
Label splitLabel(std::string_view label);
// A label's text up to a tab; what follows the tab (an accelerator's name)
// is shown right-aligned in menus.
std::string_view beforeTab(std::string_view label);
std::string_view afterTab(std::string_view label);

// Lines of at most width pixels: breaks at line ends, then between words,
// and inside a word that alone is wider than the width.
std::vector<std::string> wrapText(std::string_view text, int width);

enum class Align { left, centre, right };
// Draws a label in the UI font, transparent, vertically centred in r, with
// its mnemonic underlined.
void drawLabel(Hdc dc, const Rect& r, std::string_view label, Colour colour, Align align);

}  // namespace pl::ui
