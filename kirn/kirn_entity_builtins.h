#pragma once
// KIRN built-ins that create and change entities: texts, planes, curves and
// dimensions from values and lists, symbols tied to points, pens, codes,
// layers, attributes, flashing and planes from an integer outline. Entities
// are named by their KIRN references (kirn/kirn_entity_ref.h).
#include <string>

// Sets attribute code (below 1 taken as 1) of the entity to the text (80
// characters); status as the attribute store gives it.
void Kirn_Put_Attribute(int& entityRef, int& code, std::string& text, int& status);
// The text of attribute code (below 1 taken as 1) of the entity (256
// characters) and its length.
void Kirn_Get_Attribute(int& entityRef, int& code, std::string& text, int& length);
// The entity gets the pen (a negative value: the current pen).
void Kirn_Set_Entity_Pen(int& entityRef, int& value);
