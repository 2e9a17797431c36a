#pragma once
// The line-type resolution of the import, as the entity readers call it.
#include <string>

// The style code of a line-type name (0 CONTINUOUS, -1 BYLAYER, -2 BYBLOCK,
// above 0 a program style); an empty name takes the current entity's.
int rdwg_ltype_code(std::string& name);
// The style code of a scaled or wide variant (key, width) of a style.
int rdwg_width_style(int key, double width);
// Adds a copy of layer entry index under name; its index, 0 when full.
int rdwg_add_layer_copy(const std::string& name, int index);
