#pragma once
// The window of a sub-drawing just read, as the view shows it.

// Projects the loaded settings' stored extents and the two corners of their
// sheet box into the current view (both stay as they are in a plain view).
void Project_Sheet_Window();
