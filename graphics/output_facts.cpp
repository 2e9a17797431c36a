/*
 * Turns shared session, line-style and print settings into plain values, the flags as exactly 0 or
 * 1.
 */
#include "graphics/output_facts.h"

#include "attributes/session_flags.h"
#include "output/print_view.h"

double Line_Style_Print_Width(int code) {
  return code >= 0 && code < 32 ? Line_Style_Dashes.width[code] : 0.0;
}

int Line_Types_Drawn_Solid() { return Session_Flags.lineTypesOff != 0 ? 1 : 0; }

int Printer_Is_Output() { return Print_View_Common.printerOutput != 0 ? 1 : 0; }
