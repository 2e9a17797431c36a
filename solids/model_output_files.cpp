/*
 * Defines the mode word, which two names share, and the facet count, both starting at 0, and turns
 * a mode into its file name.
 */
#include "base/engine_reset.h"
#include "solids/model_output_3d.h"

YV_ENGINE_RECORD(int, Model_Output_Mode, 0);
YV_ENGINE_RECORD(int, Facet_Count, 0);
int& Model_File_Mode = Model_Output_Mode;

std::string yv::modelOutputFileName(int mode) {
  return mode == kTextModelFile ? "y3dfile.y3d" : "y3bfile.y3b";
}
