#pragma once
// The commands the line command group reaches.

// Item 3, modes above 10: 1 same end coordinates, 2 identical lines.
void Remove_Duplicate_Lines(int mode);
// Item 4: 1 stretch or shrink, 2 stretch to infinity.
void Stretch_Line_Command(int mode);
// Item 6: 1 pen, thickness and style, 2 partial or global.
void Change_Line_Attributes(int mode);
// Item 8: 1 two lines, 2 a block of lines.
void Merge_Lines_Command(int mode);
// Item 10: 1 break, 2 its alternate form.
void Break_Command(int mode);
// Item 11: 1 align, 2 its alternate form.
void Align_Command(int mode);
// The option-driven commands.
void Tangent_To_Circle_Command();
void Tangent_Circle_To_Circle_Command();
// 1 a new common end point, 2 the old ends moved with what is attached.
void Extend_Lines_Command(int mode);
// 1 single lines without options, 2 the options asked first.
void Trim_Lines_Command(int mode);
void Perpendicular_Line_Command();
void Divide_Command();
void Arrow_Line_Command();
// 1 picked lines one by one, other values every selected line.
void Swap_Direction_Command(int flag);
