// The 3D polyline, streamed to the engine in batches of at most 16000
// points, and the arcs between its vertices as items of their own.
#include "exchange/curve_accessors.h"
#include "exchange/curve_readers.h"
#include "exchange/import_accessors.h"
#include "exchange/import_item_state.h"
#include "exchange/polyline_readers.h"
#include "exchange/polyline_state.h"

namespace {

constexpr int kBatch = 16000;
constexpr int kSeqend = 1, kBulge = 2;

void copyPoint(const double* from, double* to) {
  for (int i = 0; i < 3; ++i) to[i] = from[i];
}
void pushPoint(std::vector<double>& points, const double* p) {
  points.insert(points.end(), p, p + 3);
}

// Reads vertices into the batch until SEQEND, a bulge or a full batch;
// the first vertex of a closed polyline is kept for its closing.
int readBatch(std::vector<double>& points, double (&vertex)[6], int& error) {
  Rdwg_Polyline_State_Record& s = Rdwg_Polyline;
  int result = 0;
  // A carried point already in the batch counts towards the 16000, so such a batch reads at most
  // 15999 vertices.
  while (static_cast<int>(points.size() / 3) < kBatch && rdwg_vertex_in_hand()) {
    int flags = 0;
    result = rdwg_read_stream_vertex(vertex, flags, error);
    pushPoint(points, vertex);
    // firstKept outlasts the batch, so later batches don't replace the polyline's first vertex.
    if (s.closed && !s.firstKept) {
      copyPoint(vertex, s.first);
      s.firstKept = 1;
    }
    if (result & (kSeqend | kBulge)) return result;
  }
  // The vertices ran out without SEQEND: the polyline ends here.
  if (!rdwg_vertex_in_hand() && !(result & kSeqend)) {
    s.seqendReached = 1;
    result |= kSeqend;
  }
  return result;
}

}  // namespace

// One call gives one straight stretch. It ends at a bulged vertex, where rdwg_read_polyline_arc
// takes over if pendingArc is set, at a full batch, with more at 1, or at the polyline's end.
// Closed A, B (bulged), C gives A, B here, then the arc B to C, then C, A from the carried and
// closing points.
void rdwg_get_polyline_points(double (&rotation)[3], std::vector<double>& points, int& count,
                              int& layer, int& pen, int& style, int& width, double& default_width,
                              int& more, int& error, int& pending) {
  Rdwg_Polyline_State_Record& s = Rdwg_Polyline;
  Rdwg_Current_Item_Record& c = Rdwg_Current_Item;
  points.clear();
  error = 0;
  if (s.carried) {
    pushPoint(points, s.carriedPoint);
    s.carried = 0;
  }
  // Stays as it is when only the closing point is left, which keeps more at 0.
  int result = kSeqend;
  double vertex[6] = {0, 0, 0, 0, s.startWidth, s.endWidth};
  if (s.closingPending) {
    pushPoint(points, s.closing);
    c.verticesPending = 0;
    s.closingPending = 0;
  } else {
    c.verticesPending = 1;
    result = readBatch(points, vertex, error);
    if (s.closed && s.seqendReached) {
      if (c.pendingArc) {
        // The arc from the last vertex closes the polyline.
        copyPoint(s.first, s.closing);
        s.closingPending = 1;
      } else {
        pushPoint(points, s.first);
        c.verticesPending = 0;
      }
    } else if (s.seqendReached) {
      c.verticesPending = 0;
    }
    if (c.pendingArc && !points.empty()) {
      copyPoint(&points[points.size() - 3], s.arcStart);
      s.arcBulge = vertex[3];
    }
  }
  count = static_cast<int>(points.size() / 3);
  rdwg_drop_repeats(points, count);
  more = 0;
  if (!(result & (kSeqend | kBulge)) && count > 0) {
    // The next batch starts on this batch's last point, so the line has no gap between them.
    copyPoint(&points[points.size() - 3], s.carriedPoint);
    s.carried = 1;
    more = 1;
  }
  for (int i = 0; i < 3; ++i) rotation[i] = Rdwg_Entity_Words.angles[i];
  rdwg_get_attrs(layer, pen, style, width);
  default_width = c.base[3];
  pending = Rdwg_Entity_Words.pendingRecord;
  Rdwg_Entity_Words.pendingRecord = 0;
}

int rdwg_read_polyline_arc(int& error) {
  Rdwg_Polyline_State_Record& s = Rdwg_Polyline;
  Rdwg_Current_Item_Record& c = Rdwg_Current_Item;
  double end[3];
  // Taken before the next vertex is read, because arcBulge then gets that vertex's bulge for the
  // arc that may follow.
  const double bulge = s.arcBulge;
  if (s.closingPending) {
    copyPoint(s.closing, end);
    s.closingPending = 0;
    c.verticesPending = c.pendingArc = 0;
  } else {
    if (!rdwg_vertex_in_hand()) {
      c.verticesPending = c.pendingArc = 0;
      return 2;
    }
    // rdwg_read_stream_vertex sets this again when the end vertex is bulged itself, so two arcs
    // can follow each other.
    c.pendingArc = 0;
    double vertex[6] = {0, 0, 0, 0, s.startWidth, s.endWidth};
    int flags = 0;
    const int result = rdwg_read_stream_vertex(vertex, flags, error);
    copyPoint(vertex, end);
    s.arcBulge = vertex[3];
    if (result & kSeqend) {
      if (s.closed) {
        // The last side is still to come: an arc if pendingArc is set, otherwise a straight line
        // to the closing point.
        copyPoint(s.first, s.closing);
        s.closingPending = 1;
        c.verticesPending = 1;
      } else {
        c.verticesPending = c.pendingArc = 0;
      }
    }
  }
  yv::rdwgBulgeArc(s.arcStart, end, bulge);
  copyPoint(end, s.arcStart);
  // With no further arc, the straight stretch after this one starts at the arc's end.
  if (!c.pendingArc) {
    copyPoint(end, s.carriedPoint);
    s.carried = 1;
  }
  return 0;
}

void rdwg_stream_reset() {
  Rdwg_Polyline_State_Record& s = Rdwg_Polyline;
  // Only the flags are cleared; the stored coordinates stay until they are overwritten.
  s.carried = s.closingPending = s.seqendReached = s.firstKept = 0;
}
