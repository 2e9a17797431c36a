#pragma once
// Line styles into the line-type table: one style read from a line-style
// file stored in a slot, the load of one named style for KIRN programs, the
// font names for the engine and the line-style file the load dialog offers.
#include <string>

// Loads the named style of the file (with the styles a compound one is made
// of): result the line-type number (a style of that name already in the
// table gives its number and changes nothing), -2 when the file cannot be
// opened, -4 when the style or one of its elements is not in the file.
void lnsLoadStyleByName(const std::string& file, const std::string& style, int& result);
void yvLoadLineStyle(const char* file, const char* style, int& result);
// Copies font-name entry `index` of the reader into text; its length.
int lnsFontName(int& index, char* text);
// Takes nothing and does nothing: the file readers and the drawing merge
// call it between steps.
void guiEmptyHook();
// The line-style file offered first: [Miscellaneous] LastLNS of the main
// INI file, "STYLES.LNS" without it (at every clearing of the drawing).
void lnsResetLastFile();

namespace yv {
inline constexpr int kTableFullMessage = 2351;
// Stores record `index` of the reader into the line-type table: in line type
// `slot` when it is above 0, else in a new one. The slot used, 0 when the
// table is full.
int storeLineStyle(int index, int slot);
// Where a line-style file is: the name itself, else its file name in the
// work directory, the second directory or the installation directory; empty
// when nowhere.
std::string findLineStyleFile(const std::string& name);
// The user line type of exactly that name (64 characters), 0 when none.
int userLineTypeNamed(const std::string& name);
}  // namespace yv
