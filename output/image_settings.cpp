#include "output/image_settings.h"

Image_Layer_Settings Image_Settings;
