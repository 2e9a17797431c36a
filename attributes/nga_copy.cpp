// Copies of an entity's non-graphic attributes onto another entity.
#include "attributes/nga_copy.h"

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "database/entity_refs.h"
#include "database/nga_store.h"

namespace {

// Every value of the source's chain, in order, is set on the target through
// the ordinary attribute write: each copy is journalled, a copied number goes
// through the numeric test again and a value the target already has is
// overwritten in place. Emptied values are not copied.
void copyAttributes(int kindFrom, int from, int kindTo, int to) {
  // Most entities have no attributes: their head record links nowhere, and
  // a copy of many entities should not build an empty list for each.
  const int head = Nga_Head_Record(kindFrom, from);
  if (head == 0) return;
  int code = 0, value = 0, next = 0;
  Get_Nga_Record(head, code, value, next);
  if (next == 0) return;
  // Read the whole chain first: the writes share the text buffer the reads
  // fetch into.
  for (const yv::Attribute_Value& a : yv::attributeValues(kindFrom, from)) {
    if (a.text.empty()) continue;
    Put_NGA(kindTo, to, a.code, a.text, static_cast<int>(a.text.size()));
  }
}

}  // namespace

void Copy_Entity_NGA(int cls, int from, int to) { copyAttributes(cls, from, cls, to); }

void Copy_NGA_Across_Kinds(int kindA, int kindB, int numberA, int numberB) {
  copyAttributes(kindA, numberA, kindB, numberB);
}

void Copy_NGA_By_Entity_Word(int wordFrom, int wordTo) {
  int kindFrom = 0, from = 0, kindTo = 0, to = 0;
  yv::decodeSignedReference(wordFrom, kindFrom, from);
  yv::decodeSignedReference(wordTo, kindTo, to);
  // A word of 0 names no entity.
  if (kindFrom == 0 || kindTo == 0) return;
  copyAttributes(kindFrom, from, kindTo, to);
}
