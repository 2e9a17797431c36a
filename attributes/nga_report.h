#pragma once
// Inquire > Non-Graphics Attributes: every attribute of every shown entity
// into NGA.TXT, or the attributes of picked entities in the message window.

void NGA_Report_Command(int item);
// The NGA.TXT entries of one entity onto unit 4, which must be open.
void Write_Entity_NGA_Lines(int kind, int number);
