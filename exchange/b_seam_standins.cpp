// Stand-ins for the services the import's session, file, header and reader
// helpers build; each is the least that lets the engine side run (no file
// is read: the import finds none). Deleted when their work is joined.
#include <map>
#include <string>
#include <vector>

#include "base/pending.h"
#include "exchange/b_seam_standins.h"
#include "exchange/import_accessors.h"
#include "exchange/import_file.h"
#include "exchange/import_items.h"
#include "exchange/import_session.h"

// Gives the same status on every call, whatever file the import was asked for.
void rwdg_open(int& status) {
  YV_PENDING();
  status = -77;
}
void rdwg_close() { YV_PENDING(); }
void rdwg_note_import_path() { YV_PENDING(); }
void rdwg_clear_temps() { YV_PENDING(); }
// Overwrites the whole record with its defaults, so nothing the caller put there before survives.
void rdwg_read_header(Dwg_Header_Values& values) {
  YV_PENDING();
  values = Dwg_Header_Values{};
}
void rdwg_read_tables(int& status) {
  YV_PENDING();
  status = 0;
}
// The first argument is left as the caller set it; the named outputs get fixed values.
void rdwg_session_start(double&, int& double_points, int& attribute_records, int& option_bits, int,
                        int& mode_status, int) {
  YV_PENDING();
  double_points = 1;
  attribute_records = 0;
  option_bits = 0;
  mode_status = 0;
}
void rdwg_session_end() { YV_PENDING(); }
void rdwg_import_end() { YV_PENDING(); }
void rdwg_items_reset(int) { YV_PENDING(); }
// Every call reports the end of a section with status 0, so a loop that reads up to that item
// stops at its first pass. The third argument is not written.
void rdwg_read_item(int& item, int& report, int&, int& end_word, int& status) {
  YV_PENDING();
  item = ITYPE_ENDSEC;
  report = 0;
  end_word = 0;
  status = 0;
}
// The one place for the fixed attributes: the kept, attributes-only, segment and face services
// take theirs from here, so a change reaches them too.
void rdwg_get_attrs(int& layer, int& pen, int& style, int& width) {
  YV_PENDING();
  layer = 1;
  pen = 7;
  style = 0;
  width = 0;
}
void rdwg_get_kept_attrs(int& layer, int& pen, int& style, int& width) {
  rdwg_get_attrs(layer, pen, style, width);
}
void rdwg_attrs_only(int& layer, int& pen, int& style, int& width) {
  rdwg_get_attrs(layer, pen, style, width);
}
void rdwg_text_points(double& x, double& y, double& z, int& pending) {
  YV_PENDING();
  x = y = z = 0;
  pending = 0;
}
void rdwg_segment_out(double (&segment)[6], int& layer, int& pen, int& style, int& width,
                      int& pending) {
  YV_PENDING();
  for (double& v : segment) v = 0;
  rdwg_get_attrs(layer, pen, style, width);
  pending = 0;
}
// The emptied vector and the zero count have to agree, since a caller may go by either.
void rdwg_segments_out(std::vector<double>& segments, int& layer, int& pen, int& style, int& width,
                       int& count, int& pending) {
  YV_PENDING();
  segments.clear();
  count = 0;
  rdwg_get_attrs(layer, pen, style, width);
  pending = 0;
}
// Sets all its outputs, with more at 0 so that no further face is announced.
void rdwg_face_out(int& count_or_flag, int& layer, int& pen, int& style, int& width, int& more,
                   int& error, int& pending) {
  YV_PENDING();
  count_or_flag = 0;
  rdwg_get_attrs(layer, pen, style, width);
  more = 0;
  error = 0;
  pending = 0;
}
// The corner number is ignored: every corner is the origin with flag 0.
void rdwg_face_corner(int, double (&corner)[3], int& flag) {
  YV_PENDING();
  corner[0] = corner[1] = corner[2] = 0;
  flag = 0;
}

// The values read go into a local record and are dropped; status is 0 regardless.
void Dxf_Header(int& status) {
  YV_PENDING();
  Dwg_Header_Values values;
  rdwg_read_header(values);
  status = 0;
}
// Has no result of its own: status is what rdwg_read_tables sets.
void Dxf_Line_Types(int& status) {
  YV_PENDING();
  rdwg_read_tables(status);
}
void Dxf_Keep_Layer() { YV_PENDING(); }
void Dxf_Restore_Layer() { YV_PENDING(); }
void Dxf_Apply_Offset() { YV_PENDING(); }
void rdwg_dxf_release_unit(int& release) {
  YV_PENDING();
  release = 4;
}

namespace yv {
// The map is static so that the returned reference stays valid after the call; it is constant and
// stays empty.
const std::map<std::string, int>& importUntranslated() {
  YV_PENDING();
  static const std::map<std::string, int> none;
  return none;
}
}  // namespace yv
