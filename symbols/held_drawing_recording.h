#pragma once
// What a drawing read for a reference symbol brings along is recorded into
// the instance's display list, so that a replay shows it again.

// The 64 pen colours of the drawing being read; only while recording.
void Record_Pen_Colours(const int* colours);
