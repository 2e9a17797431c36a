#pragma once
// The steps of the facet pass around its extraction: the files it writes
// and the presentation of its picture.
#include "solids/model_writers.h"

// Steps 8 and 9: the colour table and the record unit for the file mode,
// FACETS.XYZ while its flag is set; false when the user refused FACETS.XYZ.
bool Facet_Pass_Open_Files();
// The end of every pass: the text model's texture table, FACETS.XYZ ended
// with its facet count and closed, the record unit and the text model
// closed.
void Facet_Pass_End_Files(int facets);
// A group mark read back: the instance transformation it starts or ends.
void Facet_Pass_Group_Mark(const Model_Group& g);

// The picture drawn off-screen, the drawing over it when asked, shown
// through the screen transition; the saved output area selected again.
void Facet_Pass_Offscreen_Picture(bool drawingOver, int savedArea);
void Facet_Pass_Draw_Over();
void Facet_Pass_Flush();
void Facet_Pass_Restore_Attributes();
