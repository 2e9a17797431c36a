#include "gui/system_colours.h"

System_Colours_Record System_Colours;
