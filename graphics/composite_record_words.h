#pragma once
// The words of a composite line type's record, as a line-style file's
// compound style fills them: per component its line type (0 or below not
// resolved), offset, pen (the element's first code, -1 the pen in effect)
// and own line-style code (its second code); per composite the cap flags,
// the cap pen and the two cap style words.
#include <algorithm>
#include <cmath>

#include "graphics/composite_line_types.h"
#include "graphics/line_type_record.h"

namespace yv::composite {
inline constexpr int kComponentStyle = 768;  // 16 words

inline int componentCount(const Line_Type_Record& r) {
  return std::clamp(r.componentCount(), 0, kMaxComponents);
}
inline int componentType(const Line_Type_Record& r, int k) { return r.component(k); }
// An offset that is no number (a damaged record's) lies on the path.
inline double componentOffset(const Line_Type_Record& r, int k) {
  const double o = r.real4(line_type::kComponentOffset + 4 * (k - 1));
  return std::isfinite(o) ? o : 0.0;
}
inline int componentPen(const Line_Type_Record& r, int k) {
  return r.word(line_type::kComponentPen + 4 * (k - 1));
}
inline int componentStyle(const Line_Type_Record& r, int k) {
  return r.word(kComponentStyle + 4 * (k - 1));
}
inline int capFlags(const Line_Type_Record& r) { return r.word(line_type::kCapFlags); }
inline int capPen(const Line_Type_Record& r) { return r.word(line_type::kCapPen); }
inline int capStyle(const Line_Type_Record& r) { return r.word(line_type::kCapStyle); }
inline int compositeStyle(const Line_Type_Record& r) { return r.word(line_type::kCompositeStyle); }
}  // namespace yv::composite
