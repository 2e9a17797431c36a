#pragma once
// The tags of entities and how the display treats tagged entities: a tag
// is the entity flag of the layer word, saved and loaded with the drawing;
// the display mode is the display's filter of flagged entities.

namespace yv::tags {
inline constexpr int kClearEveryClass = 127;
// Display modes: tags ignored, only tagged entities shown, tagged ones
// suppressed.
inline constexpr int kIgnored = 0, kOnlyTagged = -2, kSuppressed = -3;
}  // namespace yv::tags

// Tags entity n of the class (2 lines .. 7 dimensions).
void Set_Entity_Tag(int cls, int n);
// 1 when entity n of the class carries a tag.
int Entity_Tagged(int cls, int n);
// Clears the tags of the classes whose bits the mask sets (2 lines, 4
// circles, 8 curves, 16 planes, 32 symbols, 64 dimensions; 127: all).
void Clear_All_Tags(int mask);
// One of the display modes of yv::tags; the picture must be drawn again.
void Set_Tag_Display_Mode(int mode);
int Tag_Display_Mode();
