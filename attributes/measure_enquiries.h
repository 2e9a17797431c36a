#pragma once
// Totals and measures: lines by line type (with the list of all lines and
// the inclined true length), circles and arcs by style, curves by style,
// and the volume, projected areas and surface area of the model.

void Line_Enquiry(int item);
void Circle_Enquiry(int item);
void Curve_Enquiry(int item);
void Volume_Enquiry();
