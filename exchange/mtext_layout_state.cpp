/*
 * Holds the single layout record and text buffers shared by the MTEXT steps.
 */
#include "exchange/mtext_layout.h"

Rdwg_Layout_Record Rdwg_Layout;
Rdwg_Text_Buffers_Record Rdwg_Text_Buffers;
