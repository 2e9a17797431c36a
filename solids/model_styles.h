#pragma once
// The per-layer model style words that the 3D model output writes with each
// facet (beside its transparency).
#include "database/layer_record.h"

namespace yv::model {
inline constexpr int kNoModelStyle = -1;
}

// A layer without a model style of its own (kNoModelStyle, the start) has its
// facets written with the current line-style code of the drawing attributes.
struct Layer_Model_Styles_Record {
  int style[yv::layer::kMaxLayers + 1];  // by layer number
  int current = yv::model::kNoModelStyle;
  Layer_Model_Styles_Record() {
    for (int& s : style) s = yv::model::kNoModelStyle;
  }
};
extern Layer_Model_Styles_Record Layer_Model_Styles;
// The word written beside a facet's transparency.
int Model_Style_Word();

// Makes the layer's model style the one the next facets are written with.
void Note_Layer_Model_Style(int layer);
// Sets layer's entry of the table.
void Set_Layer_Model_Style(int layer, int style);
