// The drawing window's identify function reports planes and symbols with
// the same reports as the Inquire menu.
#include "attributes/surface_symbol_reports.h"
#include "display/entity_reports.h"

void Report_Symbol_Info(int n) { Report_Symbol(n); }
void Report_Plane_Info(int n) { Report_Surface(n); }
