// Copies of an entity's non-graphic attributes onto another entity.
#include "attributes/nga_copy.h"

#include "attributes/attribute_values.h"
#include "attributes/nga.h"

// Every value of the source's chain, in order, is set on the target through
// the ordinary attribute write: each copy is journalled, a copied number goes
// through the numeric test again and a value the target already has is
// overwritten in place. Emptied values are not copied.
void Copy_Entity_NGA(int cls, int from, int to) {
  // Read the whole chain first: the writes share the text buffer the reads
  // fetch into.
  for (const yv::Attribute_Value& a : yv::attributeValues(cls, from)) {
    if (a.text.empty()) continue;
    Put_NGA(cls, to, a.code, a.text, static_cast<int>(a.text.size()));
  }
}
