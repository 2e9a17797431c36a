#include "graphics/drawing_palette.h"

Drawing_Palette drawingPalette;
