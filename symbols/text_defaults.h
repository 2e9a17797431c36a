#pragma once
// The text defaults dialog: the height, direction, line spacing, width
// ratio, spacing and slant of new texts, their style flags and
// justification, the scaled-height and text-blanking flags; and the pick-up
// that takes them from a text of the drawing. Both write the settings for
// new texts (the wanted style of Text_Settings) and the current ones.

namespace yv::text_defaults {
inline constexpr int kStartMessage = 485, kTitle = 2132, kEntries = 21;
inline constexpr int kHeightLabel = 1871, kScaledHeightLabel = 1870, kJustificationLabel = 3296;
inline constexpr int kFlagLabels = 1887, kPickUpLabel = 2169, kJustificationItems = 3297;
inline constexpr int kPickUpButton = 21;
}  // namespace yv::text_defaults

// The dialog, shown again after a pick-up; cancel changes nothing. button
// gives the button that ended it (-1 cancelled).
void Text_Defaults_Command(int& button);
// Takes the settings of a picked text as the defaults of new texts.
void Pick_Up_Text_Settings();
