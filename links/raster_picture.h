#pragma once
// The raster picture command: mode 1 saves the drawing area as a raster
// picture file, any other mode shows one.
void Raster_Picture_Command(int mode);
