/*
 * Holds the single format state that rdwg_format_push and rdwg_format_pop share.
 */
#include "exchange/text_codes.h"

Rdwg_Format_State_Record Rdwg_Format_State;
