#include "files/loaded_settings.h"

Drawing_Settings_Common Drawing_Settings;
