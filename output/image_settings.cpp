/*
 * Holds the shared settings that the JPEG reader and image writer consult.
 */
#include "output/image_settings.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Image_Layer_Settings, Image_Settings);
