#pragma once
// The read views of the drawing's stores: made for a loop that reads many
// records and writes none of their pages, they take the stores' headers and
// counters once instead of at every record.
//
//   view               reads                            serves the loop
//   -----------------  -------------------------------  ---------------------------
//   Chain_Read_View    chain nodes, the band last read  the walk of one chain (a
//                      kept                             curve's expansion, its
//                                                       prefetch)
//   Chain_Node_View    chain nodes of every band        many chains whose nodes
//                                                       alternate between bands (the
//                                                       move and copy marking)
//   Point_Exists_View  points' use and head nodes       many points (the move and
//                                                       copy marking, a curve's
//                                                       points)
//   PointSlots         point coordinates                many points (picking,
//                                                       prefetch, a curve's points)
//   Point_Pages        heads and coordinates of a run   a curve's points near each
//                      of points on one page            other
//   Page_Window        the records of one page          a curve's nodes near each
//                                                       other; the views' windows
//   Line_Store_Views   line points, attribute words     many lines (the range
//                      and their ends' coordinates      drawer, the move and copy
//                                                       passes)
//   paged::ReadView    one store of a fixed family      the pages under the others;
//                                                       loops of their own (marked
//                                                       lines, points in use)
//
// Every view knows the store generation it was taken at
// (paged::storeGeneration, which moves on whenever a store gains, moves or
// frees a page, or a chain counter that the views keep changes). In debug
// builds a read through a view taken before the stores changed stops the
// program with the view's name: a loop makes its views again wherever other
// work may have grown the stores. Line_Store_Views, kept across such work
// by the range drawer, renews itself at its reads. No view writes a global.
#include "database/chain_node_view.h"
#include "database/chain_read_view.h"
#include "database/line_store_views.h"
#include "database/point_exists_view.h"
#include "database/point_pages.h"
#include "database/point_store.h"
#include "database/store_views.h"
