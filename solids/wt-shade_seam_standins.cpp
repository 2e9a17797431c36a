// Seam stand-ins, replaced by the facet pass.
#include "solids/facet_pass.h"
#include "solids/model_output_3d.h"

// The status is negative on each call, whatever the arguments.
void Facet_Model_Pass(int, int, int& status) { status = -1; }
// Slots 1 to 64 index the table directly; 0, 65 or a negative slot gives 0 without touching it.
int Used_Pen_Row(int slot) { return slot >= 1 && slot <= 64 ? Facet_Pass_State.slotRow[slot] : 0; }
int Get_Model_File_Mode() { return Model_File_Mode; }
void Save_View_Window(int) {}
void Extract_Reference_Symbol_Facets(int& interrupted) { interrupted = 0; }
void Restore_Shade_Bands(int, const int*, int& result) { result = 1; }
int Setup_Shade_Palette(int, int) { return 0; }
