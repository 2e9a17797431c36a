#include "attributes/session_flags.h"
#include "links/link_slots.h"

int Quiet_Mode() { return Session_Flags.noQuestions; }
