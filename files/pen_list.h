#pragma once
// The panel of the 64 pens (8 columns of 4-character items): the user picks
// pens to choose one, to map, recolour or toggle them, or gives a key that
// sets every pen at once.

namespace yv::pen_list {
// Modes: -1 maps each pen to another (the entry is the pen it maps to),
// -2 recolours (the entry is the pen's colour), -3 chooses one pen; 0 and
// above toggle each entry between 0 and 1.
inline constexpr int kMapPens = -1, kRecolour = -2, kChoosePen = -3, kTogglePens = 1;
inline constexpr int kPens = 64;
inline constexpr int kColumns = 8, kItemWidth = 4;
// The panel modes, and the titles: one pen to choose below mode 1, pens to
// toggle from mode 1 (the panel mode's number is no title for it: 1626
// titles the hatch patterns).
inline constexpr int kMenuBelowOne = 1626, kMenuFromOne = 1615;
inline constexpr int kTitleBelowOne = 4002, kTitleFromOne = 493;
inline constexpr int kMapMessage = 511, kRecolourMessage = 880;
inline constexpr int kToggleMessage = 510, kToggleHint = 631;
inline constexpr int kMapQuestion = 955;  // the pen a pen maps to, -1 to 63
inline constexpr int kAllList = 2241, kAllTitle = 2188;
}  // namespace yv::pen_list

// table: 64 words, pen p at table[p - 1]. changed becomes 1 when an entry
// was changed. Mode -3 returns the chosen pen's row (pen number + 1) in
// table[0], 0 when the panel was cancelled.
void Select_Pens(int mode, int* table, int& changed);
