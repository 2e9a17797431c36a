#pragma once
// The entities of an exported symbol definition, written through the
// point coder, the circle writer and the attribute-change writer of the
// export's mode (1 or -1: text lines, 2: compound-symbol records).

// Writes one entity: a line, curve, circle or plane (class 2, 3, 4 or 6),
// with its attribute changes first.
void Write_Definition_Entity(int mode, int entityClass, int number);

// Writes every entity the selection passes: planes, then lines and
// curves, then circles.
void Write_Selected_Entities(int mode);
