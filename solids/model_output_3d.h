#pragma once
// The 3D model output of the drawing for the viewer. Mode 5 writes it
// without the file prompt (one frame of a fly-over or of the view
// navigation); status 0 done.
#include <string>

void Model_Output_3D(int mode, int frame, int& status);

// Which model file the output writes: 0 none chosen yet, 1 the text model
// file, any other value the binary one. The display group chooses it before
// the output; it is cleared after each hand-over to the viewer.
extern int Model_Output_Mode;
// The same word under the name the facet pass and the model writers use:
// 0 the screen (scratch stream shaded), 1 text model, 2 binary model.
extern int& Model_File_Mode;
// The number of facets that the last model output wrote.
extern int Facet_Count;

namespace yv {
inline constexpr int kTextModelFile = 1, kBinaryModelFile = 2;
// The model output's file for a mode, in the directory for writable files:
// "y3dfile.y3d" for mode 1, "y3bfile.y3b" for any other.
std::string modelOutputFileName(int mode);
}  // namespace yv
