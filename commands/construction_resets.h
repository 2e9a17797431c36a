#pragma once
// Construction settings of the circle and polygon commands for a new drawing.
void Reset_Construction_Settings();
