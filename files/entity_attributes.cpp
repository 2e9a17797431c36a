#include "files/entity_attributes.h"

#include "base/engine_reset.h"
#include "database/style_words.h"
#include "symbols/explode_mode.h"

YV_ENGINE_RECORD(Layer_Map_Record, Layer_Map);

void Convert_Entity_Attributes(int version, int& style, int& layerWord, int mode) {
  using namespace yv::entity_attributes;
  using namespace yv::layer_word;
  const int flag = layerWord & kFlagValue;
  int word = layerWord & ~kFlagValue;
  if (version < kLayersFrom) word = 0;
  const int k = word & kLayerMask;
  const auto& layers = Layer_Map.layers;
  const int layer = k >= 1 && k < static_cast<int>(layers.size())
                        ? layers[static_cast<std::size_t>(k)]
                        : 1;
  word = (word & ~kLayerMask) | (layer & kLayerMask);
  if (version >= kLineTypesFrom && mode <= kWithLineType)
    word = yv::drawing::mapReadLineType(Layer_Map.lineTypes, word);
  if (version == kPenOnlyVersion && style >= 0 && (style & kPenOnlyBit) != 0)
    style &= yv::style::kPenMask;
  Explode_Layer(word);
  layerWord = word | flag;
}
