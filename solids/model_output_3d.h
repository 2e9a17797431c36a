#pragma once
// The 3D model output of the drawing for the viewer. Mode 5 writes it
// without the file prompt (one frame of a fly-over or of the view
// navigation); status 0 done.
void Model_Output_3D(int mode, int frame, int& status);
