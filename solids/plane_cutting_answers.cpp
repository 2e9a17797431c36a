/*
 * Holds the shared record that carries the whole-lines answer between commands.
 */
#include "solids/plane_cutting_answers.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Plane_Cutting_Answers_Record, Plane_Cutting_Answers, 0, 1);
