// The model style of the layer whose entity is being drawn: the word the
// model writers put beside each facet's transparency.
#include "solids/model_styles.h"

#include "base/engine_reset.h"
#include "graphics/pen_state.h"

YV_ENGINE_RECORD(Layer_Model_Styles_Record, Layer_Model_Styles);

namespace {
bool known(int layer) { return layer >= 1 && layer <= yv::layer::kMaxLayers; }
}  // namespace

void Note_Layer_Model_Style(int layer) {
  if (known(layer)) Layer_Model_Styles.current = Layer_Model_Styles.style[layer];
}

void Set_Layer_Model_Style(int layer, int style) {
  if (known(layer)) Layer_Model_Styles.style[layer] = style;
}

int Model_Style_Word() {
  const int current = Layer_Model_Styles.current;
  return current == yv::model::kNoModelStyle ? Pen_State.lineStyleCode : current;
}
