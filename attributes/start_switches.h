#pragma once
// The enquiry trace switch and the variable table, set at start-up.

// 1 switches the enquiry trace on, 0 off.
void Set_Enquiry_Trace(int on);
int Enquiry_Trace_On();
// Empties the table of variables.
void Clear_Variable_Table();
