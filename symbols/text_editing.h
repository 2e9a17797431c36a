#pragma once
// Editing the texts of the drawing: the text of picked symbols through the
// line editor, and search and replace over the texts of a selection.
#include <string>

namespace yv::text_editing {
// Kinds (the code mod 100): texts, the drawings of reference symbols.
inline constexpr int kTexts = 1, kReferenceNames = 2;
// Modes: pick and edit, search and replace, ask which.
inline constexpr int kPickMode = 0, kReplaceMode = 1, kAskMode = -1;
inline constexpr int kReplaceTitle = 2987, kSearchPrompt = 2988, kReplacePrompt = 2989,
                     kEmptySearch = 2990, kCountMessage = 706, kEditPrompt = 1141;
inline constexpr int kOptionLabels = 4473, kOptions = 4;
inline constexpr int kLongestText = 511;
inline constexpr int kSelectionOwner = 500;
}  // namespace yv::text_editing

// What to search and what to put in its place, and how.
struct Search_Replace_Request {
  int matchCase = 0, wholeWords = 1, allOccurrences = 0, skipSingle = 1;
  std::string search, replacement;
};

// The options dialog, then the search text (asked again while empty) and
// the replacement; without match case both are upper-cased. status 1 when
// cancelled.
void Ask_Search_Replace(Search_Replace_Request& request, int& status);
// The text with the request applied; false when it stays as it was (a
// one-character text is left alone unless the request says otherwise).
bool Apply_Search_Replace(const std::string& text, const Search_Replace_Request& request,
                          std::string& result);
// Replaces in the text of symbol n as asked; the old and new texts are
// journalled. 1 when the text changed.
int Replace_In_Symbol_Text(int n, const Search_Replace_Request& request);
// Edits the texts of picked symbols of the kind (mode 0) until a pick is
// cancelled, or searches and replaces in the texts of a selection (mode 1);
// a negative mode asks which first.
void Edit_Texts(int kindCode, int mode);
// The text of symbol n edited in the line editor, journalled and drawn
// again; an emptied text becomes one blank. status 1 when cancelled.
void Edit_Symbol_Text(int n, int& status);
