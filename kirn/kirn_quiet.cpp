#include "kirn/kirn_quiet.h"

int Kirn_Quiet_Flag = 0;
