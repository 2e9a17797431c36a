// A plane's number attribute, read through the attribute store.
#include "display/plane_number_attribute.h"

#include "attributes/attribute_values.h"
#include "database/entity_class.h"

int Plane_Number_Attribute(int n, int code) {
  int value = 0;
  Get_NGA_Number(yv::kPlaneClass, n, code, value);
  return value;
}
