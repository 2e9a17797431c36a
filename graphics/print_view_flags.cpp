/*
 * Holds one saved pair of fast-draw flag and drawing scale, so a save must come before its restore
 * and a second save replaces the first.
 */
#include "graphics/print_view_flags.h"

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "files/drawing_names.h"
#include "geometry/drawing_scale.h"

namespace {
struct Saved_View_Flags {
  int fastDraw = 0;
  double drawingScale = 1.0;
};
YV_ENGINE_RECORD(Saved_View_Flags, saved);
}  // namespace

void Save_Print_View_Flags() {
  saved.fastDraw = Drawing_Scale_Common.fastDraw;
  saved.drawingScale = Drawing_Scale_Common.drawingScale;
  Drawing_Scale_Common.fastDraw = 0;
}

void Restore_Print_View_Flags() {
  Drawing_Scale_Common.fastDraw = saved.fastDraw;
  Drawing_Scale_Common.drawingScale = saved.drawingScale;
}

std::string Print_Drawing_Name() {
  // A file name of blanks counts as no drawing, even if the store name is filled.
  if (yv::trimmedRight(Current_Drawing_Names.fileName.view()).empty()) return "";
  std::string name = yv::usedText(Current_Drawing_Names.nameInStore.view());
  const auto first = name.find_first_not_of(' ');
  return first == std::string::npos ? "" : name.substr(first);
}
