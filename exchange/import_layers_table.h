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
// A new layer of the name with the colour, pen, style, width, state and the
// further field of layer index, without target name or map flags; the
// engine makes its program layer. Its index, or 0 when the table is full.
int rdwg_add_layer_copy(const std::string& name, int index);
// Appends a layer (name, line type name, colour, state) with the pen and
// width of its colour and the layer map applied; the engine makes its
// program layer. Its index, or -1 when the table holds 2048 layers.
int rdwg_add_layer(const std::string& name, const std::string& line_type, int colour, int state);
// Adds the layer "0": CONTINUOUS, colour 7.
void rdwg_default_layer();
// The entry of a layer before it is appended: the name cut to 31
// characters, the colour's magnitude modulo 256 with its pen and width,
// the style and state given, the layer map applied.
struct Dwg_Import_Layer;
Dwg_Import_Layer rdwg_layer_entry(const std::string& name, int style, int colour, int state);
// The style code of CONTINUOUS.
int rdwg_continuous_style();
// Whether the table holds its 2048 layers.
bool rdwg_layer_table_full();
// The name the program layer of entry index gets: the target name when
// the layer map gave one, else the name; upper-cased in the table.
std::string rdwg_layer_shown_name(int index);
// The table pass's steps after the layers: text styles before them; the
// dimension styles, registered applications, the *ACTIVE viewport and the
// layouts after them.
void rdwg_read_text_styles();
void rdwg_read_other_tables();
