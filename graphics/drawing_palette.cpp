/*
 * Defines the shared colour table, which starts without entries.
 */
#include "graphics/drawing_palette.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Drawing_Palette, drawingPalette);
