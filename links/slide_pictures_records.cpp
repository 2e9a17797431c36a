#include "base/engine_reset.h"
#include "links/slide_pictures.h"

YV_ENGINE_RECORD(Picture_Caption_Settings_Record, Picture_Caption_Settings);
