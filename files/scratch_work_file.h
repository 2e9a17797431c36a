#pragma once
// The drawing's scratch work file in the work folder.
void Init_Scratch_Work_File();
