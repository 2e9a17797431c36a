#pragma once
// The reports of lines, curves, circles (with arcs and ellipses) and
// dimensions, and the enquiries that pick the entity to report.

// Inquire > Entity: pick any entity and report it, until cancelled.
void Info_Entity_Command();
// Inquire > Dimension.
void Dimension_Enquiry();
// The report of entity n in the message window and the choice under it.
void Report_Line(int& n);
void Report_Curve(int& n);
void Report_Circle(int& n);
void Report_Dimension(int& n);
