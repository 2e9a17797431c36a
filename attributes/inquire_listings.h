#pragma once
// Inquire > Variable, Directory (1) and Limits (2): the drawing variables,
// the folders in use, the version and the capacity table.

// The item is not used.
void List_Variables(int item);
void Directories_Report();
void Version_And_Limits_Report();
