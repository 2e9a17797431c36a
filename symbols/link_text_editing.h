#pragma once
// Editing the link texts of hot-link symbols: the target of a link that
// names one, the keyword of the others.

namespace yv::link_texts {
// Modes: edit picked links, search and replace in every link, clear the
// text of picked links.
inline constexpr int kEditMode = 1, kReplaceMode = 2, kClearMode = 3;
inline constexpr int kEditTitle = 3567, kCountMessage = 706;
inline constexpr int kLinkSymbols = 64, kLongestLinkText = 256;
}  // namespace yv::link_texts

// The attribute that holds the link text of a link with the code: the
// target for a drawing (1) and from 101 on, the keyword otherwise.
int Link_Text_Attribute(int code);
// File > Options > Hot Link Options: edits (mode 1) or clears (mode 3) the
// link texts of picked link symbols until a pick is cancelled; mode 2
// searches and replaces in the link texts of every link symbol and shows the
// count.
void Edit_Link_Texts(int mode);
