#pragma once
// The LAYOUT objects of a drawing taken into the layout table: each
// layout's name and tab order beside its block, ordered by tab order.
#include "bridge/dwg_kit.h"

// Reads the drawing's LAYOUT objects (while paper space is translated and
// no external reference is): the table reset before the first.
void rdwg_read_layouts();
// Takes over one LAYOUT object.
void rdwg_add_layout(const adObjHeader& header, const adObjRecord& record);
// Model layout first (tab order 0), then the others by tab order.
void rdwg_finish_layouts();
