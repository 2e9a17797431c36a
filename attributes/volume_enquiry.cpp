// Inquire > Volume and Surface Area: the hidden-line engine's extraction in
// its volume mode sums, facet by facet, the signed volume, the three
// projected areas and the surface area of the model's planes.
#include <algorithm>
#include <cmath>
#include <string>

#include "attributes/measure_enquiries.h"
#include "console/prompt_line.h"
#include "database/records.h"
#include "solids/facet_cache.h"
#include "solids/facet_switches.h"
#include "solids/hidden_line.h"

namespace {

constexpr int kSurfaceArea = 3520, kAreasInSquareMetres = 3521, kVolumeInCubicMetres = 3522;
constexpr int kAreaX = 3523, kAreaY = 3524, kAreaZ = 3525, kVolume = 744;
constexpr int kMillimetres = 1;
constexpr double kLargeVolume = 1e8, kCubicMillimetresPerMetre = 1e9;
constexpr double kLargeArea = 1e6, kSquareMillimetresPerMetre = 1e6;

bool drawnInMillimetres() {
  return Drawing_Counts.stateWord(yv::counts::kStateUnitIndex) == kMillimetres;
}

// The sums of one extraction in the volume mode; the caller's mode comes
// back afterwards.
Volume_Sums_Record measureModel() {
  Mark_3D_Facets_Stale();
  Reset_3D_Facet_Cache();
  const int savedMode = Facet_Collection.mode;
  Facet_Collection.mode = yv::facets::kVolumeEnquiry;
  Volume_Sums = Volume_Sums_Record{};
  int status = 0;
  Hidden_Line_Removal(1, 1, std::string(256, ' '), status);
  Facet_Collection.mode = savedMode;
  return Volume_Sums;
}

}  // namespace

void Volume_Enquiry() {
  Volume_Sums_Record sums = measureModel();
  double volume = std::fabs(sums.volume);
  Message_Window(2);
  Clear_Prompt_Line();
  if (volume > kLargeVolume && drawnInMillimetres()) {
    volume /= kCubicMillimetresPerMetre;
    Show_Message(kVolumeInCubicMetres);
    Clear_Prompt_Line();
  }
  Show_Message_Real(kVolume, volume);
  Clear_Prompt_Line();
  // The projected areas are named x, y and z by the axis they face.
  double x = sums.areaYZ, y = sums.areaZX, z = sums.areaXY, area = sums.area;
  if (std::max({x, y, z}) > kLargeArea && drawnInMillimetres()) {
    for (double* a : {&x, &y, &z, &area}) *a /= kSquareMillimetresPerMetre;
    Show_Message(kAreasInSquareMetres);
    Clear_Prompt_Line();
  }
  Show_Message_Real(kAreaX, x);
  Show_Message_Real(kAreaY, y);
  Show_Message_Real(kAreaZ, z);
  Clear_Prompt_Line();
  Show_Message_Real(kSurfaceArea, area);
  Clear_Prompt_Line();
  Message_Window(1);
}
