/*
 * Passes the attributes held in Rdwg_Resolved, and the reader code of Rdwg_Current_Item, to and
 * from callers. Nothing is stored here, so a getter gives whatever was last written to those
 * shared records.
 */
#include "exchange/import_accessors.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"

// The layer goes through rdwg_ps_layer first, so it can differ from what rdwg_get_layer returns.
void rdwg_get_attrs(int& layer, int& pen, int& style, int& width) {
  const Rdwg_Resolved_Record& r = Rdwg_Resolved;
  layer = rdwg_ps_layer(r.layer);
  pen = r.pen;
  style = r.style;
  width = r.width;
}

// The pen is the resolved one, as in rdwg_get_attrs; the kept layer is handed out without
// rdwg_ps_layer.
void rdwg_get_kept_attrs(int& layer, int& pen, int& style, int& width) {
  const Rdwg_Resolved_Record& r = Rdwg_Resolved;
  layer = r.keptLayer;
  pen = r.pen;
  style = r.keptStyle;
  width = r.keptWidth;
}

int rdwg_get_pen() { return Rdwg_Resolved.pen; }
int rdwg_get_width() { return Rdwg_Resolved.width; }
int rdwg_get_style() { return Rdwg_Resolved.style; }
int rdwg_get_layer() { return Rdwg_Resolved.layer; }
int rdwg_get_kept_layer() { return Rdwg_Resolved.keptLayer; }
int rdwg_get_kept_style() { return Rdwg_Resolved.keptStyle; }
int rdwg_get_kept_width() { return Rdwg_Resolved.keptWidth; }
int rdwg_get_reader_code() { return Rdwg_Current_Item.readerCode; }
void rdwg_set_reader_code(int code) { Rdwg_Current_Item.readerCode = code; }
void rdwg_set_insert_pen(int pen) { Rdwg_Resolved.insertPen = pen; }
void rdwg_set_kept_style(int style) { Rdwg_Resolved.keptStyle = style; }
void rdwg_set_kept_width(int width) { Rdwg_Resolved.keptWidth = width; }
void rdwg_set_kept_layer(int layer) { Rdwg_Resolved.keptLayer = layer; }
void rdwg_set_pen(int pen) { Rdwg_Resolved.pen = pen; }
void rdwg_set_width(int width) { Rdwg_Resolved.width = width; }
void rdwg_set_style(int style) { Rdwg_Resolved.style = style; }
// Taking the array by reference makes the compiler refuse anything but exactly three doubles.
void rdwg_clear_xyz(double (&xyz)[3]) { xyz[0] = xyz[1] = xyz[2] = 0; }
