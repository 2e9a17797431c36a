#pragma once
// What the point enquiry shows of points: one point's lines in the message
// window, and the list of every point in POINTS.TXT or in the window.

// The list of every point in use, in number order, to POINTS.TXT on the
// report unit or to the message window as the user chooses; a refused or
// failed file writes nothing.
void List_All_Points();
// Point n's lines into the open message window: the entities that use it
// (with the enquiry trace on), its number, its coordinates (and local
// coordinates under local axes) and its attributes.
void Point_Report_Lines(int n);
