#pragma once
// Options > Activate Pens: in the pen list each pen maps to the pen it is
// drawn with, -1 to none. The 3D facets are made again with the pens left;
// the picture and the status line are redrawn when anything changed.
void Activate_Pens_Command();
