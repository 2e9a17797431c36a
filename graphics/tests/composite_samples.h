#pragma once
// Composite line types for the tests: components at offsets, with their
// pens and line-style codes, and the composite's cap words.
#include <string>
#include <vector>

#include "graphics/composite_record_words.h"
#include "graphics/line_type_record.h"

namespace yv::test {

struct Component_Sample {
  int type;  // 0: no line type (drawn solid)
  double offset;
  int pen = -1, style = -1;
};

struct Caps_Sample {
  int flags = 0, pen = -1, style = -1, compositeStyle = -2;
};

inline Line_Type_Record compositeSample(const std::string& name,
                                        const std::vector<Component_Sample>& components,
                                        Caps_Sample caps = {}, double length = 10.0) {
  using namespace yv::line_type;
  Line_Type_Record r;
  r.setChars(kName, name, kNameChars);
  int k = 1;
  for (const Component_Sample& c : components) {
    r.setComponent(k, c.type);
    r.setReal4(kComponentOffset + 4 * (k - 1), static_cast<float>(c.offset));
    r.setWord(kComponentPen + 4 * (k - 1), c.pen);
    r.setWord(yv::composite::kComponentStyle + 4 * (k - 1), c.style);
    ++k;
  }
  r.setWord(kComponentCount, static_cast<int>(components.size()));
  r.setWord(kCapFlags, caps.flags);
  r.setWord(kCapPen, caps.pen);
  r.setWord(kCapStyle, caps.style);
  r.setWord(kCompositeStyle, caps.compositeStyle);
  r.setReal8(kPatternLength, length);
  r.setWord(kDefaultPen, -1);
  r.setWord(kDefaultStyle, -1);
  return r;
}

}  // namespace yv::test
