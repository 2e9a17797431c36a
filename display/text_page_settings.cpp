/*
 * Holds the one shared text page record, starting from its defaults.
 */
#include "display/text_page_settings.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Text_Page_Settings_Record, Text_Page_Settings);
