#pragma once
// The selection of layers for a viewport's layer list (the used flag of the
// layer table) and the layer sets made from it: one set per distinct
// combination of layers, kept until the import ends.
#include <string>
#include <vector>

struct Dxf_Layer_Set {
  std::vector<int> layers;  // indexes of the layer table, ascending
};
struct Dxf_Layer_Sets_Record {
  std::vector<Dxf_Layer_Set> sets;  // set n is sets[n - 1]
};
extern Dxf_Layer_Sets_Record Dxf_Layer_Sets;

// Starts a selection with the layers that are off or frozen marked; their
// number.
int rdwg_mark_hidden_layers();
// Clears every mark.
void rdwg_clear_marks();
// Marks the layer of the handle (hexadecimal, by_name 0) or of the name (any
// case, by_name 1); 1 when it was not marked before, else 0 (also when no
// layer has it).
int rdwg_mark_layer(const std::string& handle_or_name, int by_name);
// The number of marked layers and their indexes in table order.
int rdwg_count_marked();
void rdwg_marked_list(std::vector<int>& indexes);
// The set (from 1) that holds the marked layers, made when no set holds
// just these.
int rdwg_layer_set();
// Layer position (from 1) of set: its index in layer (-1 when there is
// none), its program layer's name in text slot 1.
void rdwg_layer_set_member(int set, int position, int& layer);
// Forgets the sets.
void rdwg_free_layer_sets();
