#include "base/pending.h"
#include "database/entities.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/view_transforms.h"

// The transformation stack is not built yet: every transformation is off,
// planes are taken as lying flat, and curved outline pieces are straight.

void Apply_Transform_1(double& /*x*/, double& /*y*/, double& /*z*/) { YV_PENDING(); }

void Apply_Transform_3(double& /*x*/, double& /*y*/, double& /*z*/) { YV_PENDING(); }

void Apply_Transform_4(double& /*x*/, double& /*y*/, double& /*z*/) { YV_PENDING(); }

void Set_Plane_Transform(int /*n*/, int& status) {
  YV_PENDING();
  status = 0;
}

void Generate_Outline_Piece(const double* /*from*/, int endPoint, int /*extra*/, double* /*points*/,
                            int /*capacity*/, int& count, double* end) {
  YV_PENDING();
  count = 0;
  Get_Point_Xyz(endPoint, end[0], end[1], end[2]);
}

int Plane_Kind(int n) {
  YV_PENDING();
  // The kind word of the plane record: -900 - k for a generated kind k.
  Load_Plane(n);
  const int word = Current.plane.rec.w[yv::plane::kKindHatch];
  if (word > yv::plane::kPlain && word < yv::plane::kGeneratedBase - 1)
    return yv::plane::kGeneratedBase - word;
  return 1;
}

void Reset_Transforms() { YV_PENDING(); }

// The dimension pair and the text pair are never on while the stack is not
// built, so pushing and popping them changes nothing.
int Transform_Flag(int /*pair*/) {
  YV_PENDING();
  return 0;
}

void Apply_Transform_5(double& /*x*/, double& /*y*/, double& /*z*/) { YV_PENDING(); }

void Apply_Transform_6(double& /*x*/, double& /*y*/, double& /*z*/) { YV_PENDING(); }

void Push_Text_Transform(int /*value*/) { YV_PENDING(); }

void Apply_Transform_2(double& /*x*/, double& /*y*/, double& /*z*/) { YV_PENDING(); }
void Apply_Transform_7(double& /*x*/, double& /*y*/, double& /*z*/) { YV_PENDING(); }
void Apply_Transform_8(double& /*x*/, double& /*y*/, double& /*z*/) { YV_PENDING(); }
void Apply_Transform_9(double& /*x*/, double& /*y*/, double& /*z*/) { YV_PENDING(); }
void Apply_Transform_10(double& /*x*/, double& /*y*/, double& /*z*/) { YV_PENDING(); }
void Apply_Transform_11(double& /*x*/, double& /*y*/, double& /*z*/) { YV_PENDING(); }
void Apply_Transform_12(double& /*x*/, double& /*y*/, double& /*z*/) { YV_PENDING(); }

// Every entity is taken as lying in the drawing plane.
void Entity_Plane_Matrix(int /*kind*/, double* /*a*/, double* /*b*/, double* /*c*/,
                         double* /*toLocal*/, double* /*toModel*/, int& result, int /*noAngle*/) {
  YV_PENDING();
  result = 0;
}
