#pragma once
// The layer table's services beside the seam's (import_layer_table.h): the
// table pass fills it, the engine asks for its layers one by one.
#include <string>

// Fills the layer table from the drawing's layers; status 0, or 2 when the
// table could not be filled.
void rdwg_read_layers(int& status);
// The engine's view of layer n (from 1): the target name when the layer map
// gave one, else the name, upper-cased; visible 1 only for a layer that is
// on and not frozen; current 1 for the drawing's current layer.
void rdwg_layer_info(int n, std::string& name, int& name_length, int& pen, int& style, int& visible,
                     int& width, int& current);
// Stores the program layer of layer n (from 1).
void rdwg_set_layer_number(int n, int program_layer);
// A new layer of the name with the values of layer index; its index, or 0
// when the table is full.
int rdwg_add_layer_copy(const std::string& name, int index);
// The table pass's steps of kinds not translated yet: text styles; the
// dimension styles, registered applications, viewports, layouts and objects.
void rdwg_read_text_styles();
void rdwg_read_other_tables();
