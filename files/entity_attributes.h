#pragma once
// The attribute words of entities read from a drawing chain: the layer
// field follows the layer the chain's layer record became, the line-type
// field the type its line-type record became. The maps are those of the
// read in progress; a read keeps the maps of any read it interrupts.
#include <vector>

#include "files/line_type_section.h"

struct Layer_Map_Record {
  std::vector<int> layers;                 // layer record k (1..) -> layer; others go to 1
  yv::drawing::Line_Types_Read lineTypes;  // line-type record k -> type
};
extern Layer_Map_Record Layer_Map;

namespace yv::entity_attributes {
// mode: entities that carry a line type in their layer word (lines, curves,
// circles, planes) are converted in this mode; texts and dimensions in kNoLineType.
inline constexpr int kWithLineType = 1, kNoLineType = 2;
inline constexpr int kLayersFrom = 602, kLineTypesFrom = 700;
// Version 721 wrote a style word with this bit that keeps only its pen.
inline constexpr int kPenOnlyVersion = 721, kPenOnlyBit = 0x400;
}  // namespace yv::entity_attributes

// The style and layer words of an entity of a chain of the given version,
// in place: the layer through Layer_Map (below 602 every entity is on layer
// 1), the line type through the chain's line types (mode 1 or less, from
// 700), the unpack's layer and the instance's substituted pen in explode
// mode (Explode_Layer, Pen_Substitution); the entity flag (bit 19) is kept.
void Convert_Entity_Attributes(int version, int& style, int& layerWord, int mode);
