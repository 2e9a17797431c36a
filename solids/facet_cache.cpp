// The 3D facet cache: its stale mark, the reset that frees what the last
// facet pass left, and the point-number offset across symbol instances.
#include "solids/facet_cache.h"

#include <filesystem>
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "database/paged_store.h"
#include "display/work_file_names.h"
#include "graphics/expose.h"
#include "solids/facet_extraction.h"
#include "solids/facet_pass.h"
#include "solids/facet_stores.h"
#include "solids/facet_switches.h"
#include "solids/hidden_line.h"

YV_ENGINE_RECORD(Facet_Plane_Record, Facet_Plane);

namespace {
constexpr int kDiscardSavedImage = -6;
constexpr const char* kScratchName = "POLYZZZZ.TMP";
constexpr std::size_t kNameField = 256;

// The scratch file of the facet pass under this station's work-file name.
std::string scratchFile() {
  std::string name(kScratchName);
  name.resize(kNameField, ' ');
  Work_File_Name_Alternate(name);
  const std::size_t end = name.find_last_not_of(" \0", std::string::npos, 2);
  return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}
}  // namespace

int& yv::facetCacheStale() {
  static int stale = 1;
  return stale;
}
YV_ENGINE_RESET_HOOK([] { yv::facetCacheStale() = 1; });

void Mark_3D_Facets_Stale() {
  const int before = yv::facetCacheStale();
  if (Facet_Collection.noMark == 0) yv::facetCacheStale() = 1;
  if (yv::facetCacheStale() != before) set_screen_save(kDiscardSavedImage);
}

int Take_Facets_Stale_Mark() {
  const int mark = yv::facetCacheStale();
  yv::facetCacheStale() = 0;
  return mark;
}

void Reset_3D_Facet_Cache() {
  Facet_Collection.vertexIdsValid = 0;
  Free_Store(Facet_Stores.points);
  Free_Hidden_Line_Blocks();
  if (yv::facetCacheStale() != 0) {
    Free_Store(Point_Normal_Sums.sums);
    if (Shading_Options.item[yv::shading::kSmoothing] != 0) {
      int status = 0;
      Recreate_Store(Point_Normal_Sums.sums, yv::kRec32Bytes, yv::kRec32PerPage, status);
    }
  }
  yv::facetCacheStale() = 0;
  const std::string scratch = scratchFile();
  std::error_code error;
  if (!scratch.empty()) std::filesystem::remove(scratch, error);
}

// One body under both names: the entity removal calls it after each
// reference-symbol instance while a facet pass runs.
void Add_Point_Number_Offset(int n) {
  if (Facet_Pass_State.running != 0) Facet_Collection.pointOffset += n;
}
void Add_Model_Point_Offset(int n) { Add_Point_Number_Offset(n); }
