#pragma once
// The enquiry trace switch, set at start-up.

// 1 switches the enquiry trace on, 0 off.
void Set_Enquiry_Trace(int on);
int Enquiry_Trace_On();
