// Copies of an entity's non-graphic attributes onto another entity.
#include "attributes/nga_copy.h"

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "database/nga_store.h"

// Every value of the source's chain, in order, is set on the target through
// the ordinary attribute write: each copy is journalled, a copied number goes
// through the numeric test again and a value the target already has is
// overwritten in place. Emptied values are not copied.
void Copy_Entity_NGA(int cls, int from, int to) {
  // Most entities have no attributes: their head record links nowhere, and
  // a copy of many entities should not build an empty list for each.
  const int head = Nga_Head_Record(cls, from);
  if (head == 0) return;
  int code = 0, value = 0, next = 0;
  Get_Nga_Record(head, code, value, next);
  if (next == 0) return;
  // Read the whole chain first: the writes share the text buffer the reads
  // fetch into.
  for (const yv::Attribute_Value& a : yv::attributeValues(cls, from)) {
    if (a.text.empty()) continue;
    Put_NGA(cls, to, a.code, a.text, static_cast<int>(a.text.size()));
  }
}
