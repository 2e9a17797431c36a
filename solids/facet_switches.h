#pragma once
// The switches a 3D consumer sets before a facet pass, the switches of the
// model output that KIRN programs set, the pen substitution of reference
// symbol instances, and the sums of the volume enquiry.

namespace yv::facets {
// What the extraction does with each facet (Facet_Collection.mode).
inline constexpr int kCollectNothing = 0, kCollectFacets = 1, kVolumeEnquiry = -1;
// Store-into-drawing modes: Display_State.facetConversion while compound
// planes are unpacked (planes only, planes and edge lines).
inline constexpr int kStorePlanes = 1, kStorePlanesAndLines = 2;
// FACETS.XYZ: every facet as extracted, or only visible ones after removal.
inline constexpr int kFacetsFileAll = 1, kFacetsFileVisible = 2;
}  // namespace yv::facets

struct Facet_Collection_Record {
  int mode = 0;               // yv::facets::kCollect... / kVolumeEnquiry
  int facetsFile = 0;         // FACETS.XYZ flag (0, 1 all, 2 visible only)
  int culling = 0;            // non-zero: faces turned away are dropped
  int triangulate = 0;        // positive: concave faces become triangles
  int cleaningOff = 0;        // generated surfaces: polygons taken as given
  int depthFirstTime = 1;     // 1: the next stored vertex sets depthReference
  double depthReference = 0;  // view depth of the first vertex of the pass
  int view3DMode = 0;         // the pass's copy of the view's 3D mode
  int transparency = 0;       // of the plane being extracted (0..100)
  int vertexIdsValid = 0;     // the buffer's point numbers may be used as ids
  int pointOffset = 0;        // added to point numbers across instances
  int extractingEdges = 0;    // drawers route segments to the edge facets
  int noMark = 0;             // while set Mark_3D_Facets_Stale marks nothing
};
extern Facet_Collection_Record Facet_Collection;

// Set by KIRN programs; all 0 at start.
struct Model_Output_Switches_Record {
  int noEdges = 0;
  int noTransparency = 0;
  int noTextures = 0;
};
extern Model_Output_Switches_Record Model_Output_Switches;

// A reference-symbol instance drawn in a facet pass may substitute its pen
// and style word for the planes and lines it brings.
struct Instance_Pen_Substitution_Record {
  int flag = 0;          // non-zero: the substituted style word is used
  int styleWord = 0;     // the substituted style word
  int pen = 0;           // the substituted pen index
  int penToReplace = 0;  // pen + 1 of the pen that is replaced, 0 none
};
extern Instance_Pen_Substitution_Record Instance_Pen_Substitution;

// The volume enquiry's sums (cleared by the enquiry before it starts).
struct Volume_Sums_Record {
  double volume = 0;
  double areaXY = 0, areaYZ = 0, areaZX = 0;
  double area = 0;
  double centroid[3] = {0, 0, 0};  // of the last polygon
};
extern Volume_Sums_Record Volume_Sums;
