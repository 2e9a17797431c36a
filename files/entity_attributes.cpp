#include "files/entity_attributes.h"

#include "base/engine_reset.h"
#include "database/style_words.h"
#include "display/pen_substitution.h"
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
  const int layer =
      k >= 1 && k < static_cast<int>(layers.size()) ? layers[static_cast<std::size_t>(k)] : 1;
  word = (word & ~kLayerMask) | (layer & kLayerMask);
  if (version >= kLineTypesFrom && mode <= kWithLineType)
    word = yv::drawing::mapReadLineType(Layer_Map.lineTypes, word);
  if (version == kPenOnlyVersion && style >= 0 && (style & kPenOnlyBit) != 0)
    style &= yv::style::kPenMask;
  // An unpacked instance draws nothing: the pen it substitutes goes into the
  // entities it leaves.
  const auto& sub = Pen_Substitution;
  const int pen = style & yv::style::kPenMask;
  if (version >= kLineTypesFrom && Explode_Mode.on != 0 && sub.lock == 0 && sub.from != 0 &&
      style >= 0 && pen + 1 == sub.from)
    style = (style & ~yv::style::kPenMask) | (sub.to & yv::style::kPenMask);
  Explode_Layer(word);
  layerWord = word | flag;
}
