#pragma once
// State of a DXF/DWG import that other subsystems read.

// Non-zero while a DXF/DWG import runs.
extern int Import_Running_Flag;
