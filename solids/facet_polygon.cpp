/*
 * Holds the shared vertex buffer and replaces it on engine reset.
 */
#include "solids/facet_polygon.h"

#include "base/engine_reset.h"

Facet_Vertex_List_Record Facet_Vertex_List;

YV_ENGINE_RESET_HOOK([] { Facet_Vertex_List = Facet_Vertex_List_Record{}; });
