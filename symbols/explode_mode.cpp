#include "symbols/explode_mode.h"

Explode_Mode_Record Explode_Mode;
