#pragma once
// The numbering a save takes while an import writes the drawings of its
// store. The drawing writers lie below the import: the import installs its
// numbering here and sets the flag around each save it makes, and the
// writers call it instead of their own numbering, which asks nothing.
using Save_Numbering_Routine = void (*)();

struct Import_Save_Numbering_Record {
  int renumber = 0;                            // the import's renumber flag
  Save_Numbering_Routine numbering = nullptr;  // what the import installed
};
extern Import_Save_Numbering_Record Import_Save_Numbering;

namespace yv::drawing {
// True when the save in hand is numbered by the import's routine.
bool importNumbers();
}  // namespace yv::drawing
