#pragma once
// One integer word per layer number that compiled programs set for the
// layer display to read.
#include "database/layer_record.h"

struct Layer_Value_Table_Record {
  int values[yv::layer::kMaxLayers + 1] = {};
};
extern Layer_Value_Table_Record Layer_Value_Table;
