#pragma once
// Centre lines of a circle: the centre and start of the construction area
// (world coordinates) give the centre and the radius; the group's settings
// the mode, the length factor and the direction.
void Draw_Centre_Lines();

// Add Centre-Lines: "yes" switches centre lines on for the circles the add
// methods make from now on (or off again); "no" adds them to picked
// circles, one undo step each.
void Centre_Lines_Command();
