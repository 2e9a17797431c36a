#pragma once
// Edit > Cut: splits lines, circles and arcs where the outline of a box or
// fence crosses them.
void Cut_Command();
