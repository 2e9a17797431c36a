#pragma once
// Building and ending a selection, and the filter that answers entity by
// entity whether it belongs to the current selection.

// active out: 1 when End_Highlight has marks to remove; status in/out: 1 when
// a selection was made, above 2 when the user cancelled.
void Begin_Selection(int& active, int& status, int windowMode, int code, int owner);
void End_Highlight(int& active);
// 0 selected, 1 not selected, 2 partly inside, -1 hidden.
int Entity_Passes_Filter(int code, int n);
namespace yv {
// Entity_Passes_Filter of an entity the caller knows is not hidden.
int shownEntityPassesFilter(int code, int n);
// True while the whole drawing is the selection: shownEntityPassesFilter
// then answers 0 (selected) of every entity, with nothing else done.
bool wholeDrawingSelected();
}  // namespace yv
