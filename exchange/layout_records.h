#pragma once
// The LAYOUT objects of a drawing taken into the layout table: each
// layout's name and tab order beside its block, ordered by tab order.
#include "bridge/dwg_kit.h"
#include "exchange/block_table.h"

// Takes over one LAYOUT object (while paper space is translated and no
// external reference is): the table reset before the first.
void rdwg_add_layout(const adObjHeader& header, const adObjRecord& record);
// -1, 0 or 1 as a's tab order is below, equal to or above b's.
int rdwg_compare_tab_order(const Rdwg_Layout_Entry& a, const Rdwg_Layout_Entry& b);
// Model layout first (tab order 0), then the others by tab order.
void rdwg_finish_layouts();
