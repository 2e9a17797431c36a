/*
 * Both calls end in the same show operation; a class outside 2 to 7 or a number below 1 does
 * nothing.
 */
#include "attributes/entity_redraw.h"

#include "database/entity_class.h"
#include "database/entity_operations.h"

void Redraw_Entity_By_Class(int cls, int n) {
  if (cls < yv::kLineClass || cls > yv::kDimensionClass || n <= 0) return;
  yv::entityOperation(cls, n, yv::entity_mode::kShow);
}

void Redraw_Entity_By_Kind(int kind, int number) { Redraw_Entity_By_Class(kind, number); }
