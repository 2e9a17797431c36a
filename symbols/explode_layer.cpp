/*
 * Puts the current layer into the layer bits of a word and keeps its other bits; a current layer
 * outside 1 to kMaxLayer changes nothing.
 */
#include "database/layers.h"
#include "database/style_words.h"
#include "symbols/explode_mode.h"
#include "symbols/symbol_services.h"

void Explode_Layer(int& layerWord) {
  using namespace yv::layer_word;
  if (Explode_Mode.on == 0 || Refsym_Level() == 0 || Reference_Symbol_State.viewportLayers != 0)
    return;
  const int current = Layer_Table.current;
  if (current < 1 || current > kMaxLayer) return;
  layerWord = (layerWord & ~kLayerMask) | current;
}
