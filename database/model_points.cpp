// The points and lines the model readers make: a point numbered and placed
// without a journal record or a chain head, a line with the current pen.
#include "database/extents.h"
#include "database/model_entities.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/point_store.h"

void New_Point_Unjournalled(const double* xyz, int& number) {
  int failed = 0;
  New_Point_Numbers(1, failed, number);
  if (failed != 0) {
    number = 0;
    return;
  }
  Put_Point_Xyz(number, xyz[0], xyz[1], xyz[2]);
  Extend_Model_Extents(xyz[0], xyz[1], xyz[2]);
}

void Add_Line_Numbers(int first, int second, int& number) {
  const int points[2] = {first, second};
  int line = 0, status = 0;
  Add_Line_Current_Pen(points, line, status);
  number = status == 0 ? line : 0;
}
