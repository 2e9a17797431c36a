#pragma once
// The drawings the File menu offers to open again: the recently used ones
// of its list (entry n of [SubDrawings], which the list keeps in text slot
// n + 1), the home page (0) and the demonstration home page (99).

// Opens recent drawing n (1 to 30) unless it is the drawing open now.
void Open_Start_Drawing(int n);

namespace yv {
// Whether the entry is opened here: the recent drawings are; the home pages
// are not yet.
bool startDrawingBuilt(int n);
}  // namespace yv
