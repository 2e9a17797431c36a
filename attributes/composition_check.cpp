#include "attributes/composition_check.h"

#include "attributes/attribute_value_list.h"

// A composed drawing opened while an attribute value collection passes the
// sub-drawings through the database would take the database from under it.
void Check_Composition_Open(int& result) { result = Attribute_Collection.active != 0 ? 1 : 0; }
