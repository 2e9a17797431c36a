#pragma once
// Centre lines of a circle: the centre and start of the construction area
// (world coordinates) give the centre and the radius; the group's settings
// the mode, the length factor and the direction.
void Draw_Centre_Lines();
