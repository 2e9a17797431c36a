#pragma once
// The import's entity readers on the conversion side: the common frame every
// reader runs, the simple readers, the traversal steps of the item
// dispatcher and the attribute resolution.
#include <string>

// --- the reader frame ------------------------------------------------------
void rdwg_reset_attrs();
void rdwg_entity_common();
int rdwg_check_own_data();
// Notes the registered applications YORVANE and ACAD of the drawing.
void rdwg_scan_regapps();

// --- the simple readers (1 or 0 an item, 2 not translated) -----------------
int rdwg_read_point(int& error);
int rdwg_read_line(int& error);
void rdwg_chain_append(const double (&line)[6]);
int rdwg_read_circle();
int rdwg_read_arc();
int rdwg_read_face(int& error);
int rdwg_read_trace(int& error);
int rdwg_read_shape();

// --- the walk over the entity lists ----------------------------------------
int rdwg_next_item(int& item);
int rdwg_next_block(int& item);
void rdwg_begin_model_space();
int rdwg_model_space_reached();
void rdwg_drop_layouts();
// The block-table start: the count of block headers and the walk from its
// first record; status -1 when the drawing has no block header.
void rdwg_xref_prepare(int& status);
void rdwg_trace_item(int item, int error);

// --- attribute resolution --------------------------------------------------
void rdwg_resolve_colour(int colour, int style);
int rdwg_entity_skipped(int insert_mode);
int rdwg_layer_is_zero();
int rdwg_same_as_kept();
void rdwg_keep_attrs();
void rdwg_select_layer(int index);
void rdwg_select_layer_number(int n);
int rdwg_layer_on(int index);
int rdwg_layer_is_ps(int index);
int rdwg_ps_layer(int layer);
void rdwg_set_ps_layers(int value);
int rdwg_in_paper_space();
int rdwg_entity_invisible();
int rdwg_paper_space_seen();
// The circle accessor: centre and radius, rotation angles, attributes.
int rdwg_attrs_out(double (&circle)[4], double (&angles)[3], int& layer, int& pen, int& style,
                   int& width, int& status);

// --- accessors -------------------------------------------------------------
int rdwg_get_pen();
int rdwg_get_width();
int rdwg_get_style();
int rdwg_get_layer();
int rdwg_get_kept_layer();
int rdwg_get_kept_style();
int rdwg_get_kept_width();
int rdwg_get_reader_code();
void rdwg_set_reader_code(int code);
void rdwg_set_insert_pen(int pen);
void rdwg_set_kept_style(int style);
void rdwg_set_kept_width(int width);
void rdwg_set_kept_layer(int layer);
void rdwg_set_pen(int pen);
void rdwg_set_width(int width);
void rdwg_set_style(int style);
void rdwg_clear_xyz(double (&xyz)[3]);
