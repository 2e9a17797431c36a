#pragma once
// Selection of entities by the user and the delete and compose commands of
// the Edit and File menus.
#include <utility>
#include <vector>

// Lets the user select entities that pass the filter and highlights them;
// result 1 when a selection was made.
void Begin_Selection(int& state, int& result, int flag, int mode, int filter);
// Ends a selection and draws its highlighted entities normally again.
void End_Highlight(int& state);
// 0 when entity n of the class (filter code mod 10; 75 the symbols of the
// symbol filter) is selected and passes the current filters; its record is
// then loaded into the class's current-record area.
int Entity_Passes_Filter(int filterCode, int n);
// 1: the next walk works on the entities already selected, without
// highlighting or asking.
void Set_Highlight_Suppressed(int flag);
// Deletes every entity drawn with a pen that is off (flag 1 from the menu).
void Delete_Undisplayed_Entities(int flag, int zero);
// The Edit menu's delete family (the kind from the menu preset).
void Edit_Delete_Command(int& item);
// Composes sub-drawings into a drawing.
void Compose_Drawing_Command();

namespace yv {
// Until the selection is built: the entities (class, number) that the next
// Begin_Selection offers as chosen. Empty: nothing is selected.
std::vector<std::pair<int, int>>& pendingSelection();
}  // namespace yv
