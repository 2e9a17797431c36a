#pragma once
// The range drawers of the entity pass: lines, circle entities and planes
// from a first to a last entity number, polled for an interrupt, chained for
// pen plotters.

// interrupt is 0 on return unless the user interrupted; chaining only when
// k is non-zero.
void Draw_Line_Range(int first, int last, int k, int& interrupt);
void Draw_Circle_Range(int first, int last, int& interrupt);
void Draw_Plane_Range(int first, int last, int& interrupt);
// The drawn marks of a chained pass made positive again.
void Clear_Line_Drawn_Marks(int first, int last);
void Clear_Circle_Drawn_Marks(int first, int last);
