// The drawing window's enquiry at the pointer shows the same reports as
// the Inquire menu: one body each.
#include "attributes/entity_report_kinds.h"
#include "attributes/surface_symbol_reports.h"
#include "display/entity_reports.h"

void Report_Line_Info(int n) { Report_Line(n); }
void Report_Curve_Info(int n) { Report_Curve(n); }
void Report_Circle_Info(int n) { Report_Circle(n); }
void Report_Symbol_Info(int n) { Report_Symbol(n); }
void Report_Plane_Info(int n) { Report_Surface(n); }
void Report_Dimension_Info(int n) { Report_Dimension(n); }
