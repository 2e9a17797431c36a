// New drawings, appends, replaces and deletes.
#include "platform/dwgkit/editing.h"

#include <algorithm>
#include <cctype>

#include "platform/dwgkit/entity_form.h"
#include "platform/dwgkit/errors.h"
#include "platform/dwgkit/releases.h"

namespace pl {
namespace {

using dwgkit::TableKind;

// The result is false on every call, so a caller can record the error and leave in one return
// statement.
bool fail(int number, const std::string& text) {
  dwgkit::setError(number, text);
  return false;
}

// Compared in place: every append looks up its layer and line type.
adHandle findName(const dwgkit::Table& table, const std::string& name) {
  for (const adTableRecord& r : table.records) {
    if (dwgkit::sameNameIgnoringCase(r.name, name)) return r.handle;
  }
  // 0 stands for no such name; callers test the result as a truth value.
  return 0;
}

// The owner of a vertex, attribute or SEQEND: the polyline or insert it
// follows in the list; else the block.
adHandle ownerIn(const std::vector<dwgkit::Record>& list, const std::string& kind, adHandle block) {
  if (kind != "VERTEX" && kind != "ATTRIB" && kind != "SEQEND") return block;
  // The search runs back from the end over vertices and attributes already appended. After
  // POLYLINE, VERTEX, a new VERTEX steps over the first one and gets the polyline's handle. The
  // first entity of another kind decides: once a SEQEND is in the list the sequence is closed, and
  // a VERTEX after it belongs to the block.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->dxfname == "VERTEX" || it->dxfname == "ATTRIB") continue;
    // The kinds must fit: an ATTRIB right after a POLYLINE, or a VERTEX right after an INSERT,
    // falls to the block, while a SEQEND accepts either parent.
    const bool parent = (it->dxfname == "POLYLINE" && kind != "ATTRIB") ||
                        (it->dxfname == "INSERT" && kind != "VERTEX");
    return parent ? it->handle : block;
  }
  return block;
}

// Copies the groups, so the stored data does not depend on the blob afterwards. A null blob and
// one that writtenBlob does not know both give an empty list, which callers treat as no extended
// data.
std::vector<adGroup> blobItems(adBlob blob) {
  const std::vector<adGroup>* items = blob ? dwgkit::writtenBlob(blob) : nullptr;
  return items ? *items : std::vector<adGroup>{};
}

}  // namespace

namespace dwgkit {

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
  // The sizes must be compared first, since std::equal reads as many characters of b as a has. The
  // casts keep toupper defined for characters above 127, which may be negative as plain char.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

adHandle takeHandle(adDrawing& dwg, adHandle h) {
  // Handles only grow. With nextHandle 20, a wish of 0 or 10 gives 20 and leaves 21 next; a wish
  // of 30 is granted and leaves 31, so 20 to 29 are never handed out. This keeps a taken handle
  // from being given twice without searching the drawing.
  if (h == 0 || h < dwg.nextHandle) h = dwg.nextHandle;
  dwg.nextHandle = h + 1;
  return h;
}

bool tableAppend(adDrawing* dwg, TableKind kind, adTableRecord* record) {
  if (!dwg || !record) return fail(AD_ERR_BAD_ARGUMENT, adErrorText(AD_ERR_BAD_ARGUMENT));
  if (record->name.empty()) return fail(AD_ERR_BAD_ARGUMENT, "a table record needs a name");
  Table& table = dwg->table(kind);
  if (findName(table, record->name))
    return fail(AD_ERR_DUPLICATE, record->name + ": " + adErrorText(AD_ERR_DUPLICATE));
  // The handle goes back to the caller through its own record; adDrawingCreate and adEntListAppend
  // read it there. It is taken only after the checks, so a refused record uses up no handle.
  record->handle = takeHandle(*dwg, record->handle);
  adTableRecord r = *record;
  r.owner = 0;
  // The line type's handle is resolved from its name now, so the line type has to be in its table
  // before the layer is appended; otherwise the handle is 0.
  if (kind == TableKind::Layer)
    r.linetypeobjhandle = findName(dwg->table(TableKind::Ltype), r.linetype);
  std::vector<adGroup> xdata = blobItems(record->xdatablob);
  r.xdata = !xdata.empty();
  r.xdatablob = 0;
  // Blocks go before the two space blocks, which end the table.
  std::size_t at = table.records.size();
  // With five block records, the last two being the spaces, the new block goes in at 3. While
  // adDrawingCreate adds the spaces themselves at least one of the two handles is still 0, so they
  // go to the end in the order they are added.
  if (kind == TableKind::Blkhdr && dwg->paperSpace && dwg->modelSpace && at >= 2) at -= 2;
  table.records.insert(table.records.begin() + static_cast<std::ptrdiff_t>(at), std::move(r));
  // records and xdata are parallel: entry i of one belongs to entry i of the other. For blocks,
  // dwg->blocks is a third such array, so all three take the new entry at the same place.
  table.xdata.insert(table.xdata.begin() + static_cast<std::ptrdiff_t>(at), std::move(xdata));
  if (kind == TableKind::Blkhdr) {
    dwg->blocks.insert(dwg->blocks.begin() + static_cast<std::ptrdiff_t>(at), Block{});
    // A list refers to its block by index. Inserting at 3 moves the block that was at 3 to 4, so a
    // list on 3 has to follow it, while a list on 2 stays.
    for (auto& list : dwg->lists) {
      if (list->block >= at) ++list->block;
    }
  }
  return true;
}

bool tableReplace(adDrawing* dwg, TableKind kind, const adTableRecord* record) {
  if (!dwg || !record) return fail(AD_ERR_BAD_ARGUMENT, adErrorText(AD_ERR_BAD_ARGUMENT));
  Table& table = dwg->table(kind);
  for (std::size_t i = 0; i < table.records.size(); ++i) {
    if (table.records[i].handle != record->handle) continue;
    // The record is found by handle, so its name may change. A match on its own handle is no
    // duplicate, which lets it keep its name or change only the case.
    const adHandle other = findName(table, record->name);
    if (record->name.empty() || (other && other != record->handle))
      return fail(AD_ERR_DUPLICATE, record->name + ": " + adErrorText(AD_ERR_DUPLICATE));
    adTableRecord r = *record;
    // The owner is kept from the stored record, whatever the caller's copy says.
    r.owner = table.records[i].owner;
    if (kind == TableKind::Layer)
      r.linetypeobjhandle = findName(dwg->table(TableKind::Ltype), r.linetype);
    // Without a blob the stored extended data stay as they are; an open blob with no groups clears
    // them.
    if (record->xdatablob) {
      table.xdata[i] = blobItems(record->xdatablob);
      r.xdata = !table.xdata[i].empty();
    }
    r.xdatablob = 0;
    table.records[i] = std::move(r);
    return true;
  }
  return fail(AD_ERR_NO_RECORD,
              adHandleToHex(record->handle) + ": " + adErrorText(AD_ERR_NO_RECORD));
}

// The kit's fixed kind numbers and the drawing's own, by name.
std::string kindName(const adDrawing& dwg, int enttype) {
  static const char* const names[] = {
      "LINE",    "POINT",  "CIRCLE",   "SHAPE",  "ELLIPSE", "SPLINE",    "TEXT",      "ARC",
      "TRACE",   "REGION", "SOLID",    "BLOCK",  "ENDBLK",  "INSERT",    "ATTDEF",    "ATTRIB",
      "SEQEND",  "BODY",   "POLYLINE", "VERTEX", "3DLINE",  "3DFACE",    "DIMENSION", "VIEWPORT",
      "3DSOLID", "RAY",    "XLINE",    "MTEXT",  "LEADER",  "TOLERANCE", "MLINE"};
  // Each name here has to be known to entityType, which returns -1 for one it lacks; such a name
  // would then match an enttype of -1.
  for (const char* n : names) {
    if (entityType(dwg, n) == enttype) return n;
  }
  for (const auto& [name, number] : dwg.drawingTypes) {
    if (number == enttype) return name;
  }
  return "";
}

}  // namespace dwgkit

adDrawing* adDrawingCreate(int release) {
  dwgkit::clearError();
  if (release < 4 || release > 12) {
    dwgkit::setError(AD_ERR_RELEASE, "release code " + std::to_string(release) + ": " +
                                         adErrorText(AD_ERR_RELEASE));
    return nullptr;
  }
  auto dwg = std::make_unique<adDrawing>();
  dwg->acadver = dwgkit::kReleaseNames[release];
  // The lambda takes the record by value, and tableAppend writes the new handle into that copy.
  // The order of the calls matters: the line types come first, so that layer 0 finds Continuous.
  const auto add = [&](TableKind kind, adTableRecord r) {
    dwgkit::tableAppend(dwg.get(), kind, &r);
    return r.handle;
  };
  for (const char* name : {"ByBlock", "ByLayer", "Continuous"}) {
    adTableRecord r;
    r.name = name;
    if (std::string(name) == "Continuous") r.description = "Solid line";
    add(TableKind::Ltype, r);
  }
  adTableRecord layer;
  layer.name = "0";
  layer.linetype = "Continuous";
  const adHandle layer0 = add(TableKind::Layer, layer);
  adTableRecord style;
  style.name = "Standard";
  style.primaryfontname = "txt";
  add(TableKind::Tstyle, style);
  adTableRecord vport;
  vport.name = "*Active";
  add(TableKind::Vport, vport);
  adTableRecord app;
  app.name = "ACAD";
  add(TableKind::Regapp, app);
  adTableRecord dimstyle;
  dimstyle.name = "Standard";
  add(TableKind::Dimstyle, dimstyle);
  adTableRecord paper, model;
  paper.name = "*Paper_Space";
  model.name = "*Model_Space";
  dwg->paperSpace = add(TableKind::Blkhdr, paper);
  dwg->modelSpace = add(TableKind::Blkhdr, model);
  // The kinds the releases from AC1012 on define themselves get their numbers.
  for (const char* kind :
       {"LWPOLYLINE", "HATCH", "OLE2FRAME", "IMAGE", "ARCALIGNEDTEXT", "WIPEOUT", "RTEXT", "LAYOUT",
        "XRECORD", "IMAGEDEF", "PLOTSETTINGS", "DICTIONARYVAR"}) {
    // The map's size before each insert is the offset, so the kinds get consecutive numbers in
    // list order. Moving a name within the list changes its number.
    const int next = AD_FIRST_DRAWING_TYPE + static_cast<int>(dwg->drawingTypes.size());
    dwg->drawingTypes.emplace(kind, next);
  }
  dwg->header.acadver = dwg->acadver;
  dwg->header.dwgcodepage = "ANSI_1252";
  dwg->header.limmax = {12, 9, 0};
  dwg->header.clayer = layer0;
  return dwg.release();
}

bool adHeaderCopyIn(adDrawing* dwg, const adHeader* header) {
  if (!dwg || !header) return fail(AD_ERR_BAD_ARGUMENT, adErrorText(AD_ERR_BAD_ARGUMENT));
  // The whole header is replaced, its acadver included; the drawing's own acadver is left alone.
  dwg->header = *header;
  return true;
}

bool adEntListAppend(adEntList* list, adenhd* header, adEntityRecord* record) {
  if (!list || !list->dwg || !header || !record || list->block >= list->dwg->blocks.size())
    return fail(AD_ERR_BAD_ARGUMENT, adErrorText(AD_ERR_BAD_ARGUMENT));
  adDrawing& dwg = *list->dwg;
  // A name in dxfname wins over enttype, which is looked up only when the name is empty.
  std::string kind =
      header->dxfname.empty() ? dwgkit::kindName(dwg, header->enttype) : header->dxfname;
  if (kind.empty())
    return fail(AD_ERR_BAD_ARGUMENT,
                "entity kind " + std::to_string(header->enttype) + ": no such kind");
  adTableRecord& block = dwg.table(TableKind::Blkhdr).records[list->block];
  const bool paper = block.handle == dwg.paperSpace;
  dwgkit::Record e;
  e.dxfname = kind;
  e.handle = dwgkit::takeHandle(dwg, header->enthandle);
  e.owner = ownerIn(dwg.blocks[list->block].entities, kind, block.handle);
  adenhd h = *header;
  h.dxfname = kind;
  h.enttype = dwgkit::entityType(dwg, kind);
  h.enthandle = e.handle;
  h.owner = e.owner;
  h.paperspace = paper;
  if (h.entlayer.empty()) h.entlayer = "0";
  if (h.entltype.empty()) h.entltype = "BYLAYER";
  // Composed after the defaults for layer and line type are filled in, from the copy h rather than
  // the caller's header.
  e.groups = dwgkit::composeEntity(h, *record);
  e.xdata = blobItems(header->xdatablob);
  // A layer the drawing lacks is made, as the reader makes one.
  dwgkit::Table& layers = dwg.table(TableKind::Layer);
  h.entlayerobjhandle = findName(layers, h.entlayer);
  if (!h.entlayerobjhandle) {
    adTableRecord layer;
    layer.name = h.entlayer;
    layer.linetype = "Continuous";
    // This cannot be refused: the name is not empty and was just looked up in vain. The entity
    // took its handle earlier, so an entity given 40 gets a new layer with handle 41.
    dwgkit::tableAppend(&dwg, TableKind::Layer, &layer);
    h.entlayerobjhandle = layer.handle;
  }
  h.entltypeobjhandle = findName(dwg.table(TableKind::Ltype), h.entltype);
  h.xdata = !e.xdata.empty();
  // The stored head must not hold on to the caller's data. fillEntity points xdatasource at the
  // record's own list when the entity is read.
  h.xdatasource = nullptr;
  h.xdatablob = 0;
  // The direction (0, 0, 1) is the default, so the head counts it as no extrusion.
  h.extrusioninfovalid =
      h.extrusioninfovalid && !(h.extrusion.x == 0 && h.extrusion.y == 0 && h.extrusion.z == 1);
  e.head = h;
  // A block's BLOCK entity gives its record the base point and reference path.
  if (kind == "BLOCK") {
    block.base = record->pt[0];
    block.xrefpath = record->text[1];
  }
  header->enthandle = e.handle;
  dwg.blocks[list->block].entities.push_back(std::move(e));
  return true;
}

bool adEntDeleteHandle(adEntList* list, adHandle h) {
  if (!list || !list->dwg || list->block >= list->dwg->blocks.size())
    return fail(AD_ERR_BAD_ARGUMENT, adErrorText(AD_ERR_BAD_ARGUMENT));
  auto& entities = list->dwg->blocks[list->block].entities;
  const auto it = std::find_if(entities.begin(), entities.end(),
                               [&](const dwgkit::Record& e) { return e.handle == h; });
  if (it == entities.end())
    return fail(AD_ERR_NO_RECORD, adHandleToHex(h) + ": " + adErrorText(AD_ERR_NO_RECORD));
  const auto index = static_cast<std::size_t>(it - entities.begin());
  entities.erase(it);
  // The cursor is an index too. Deleting entity 2 while it stands at 5 moves the rest down by one,
  // so it becomes 4 and no entity is skipped; at 2 or below it stays.
  if (list->cursor > index) --list->cursor;
  return true;
}

}  // namespace pl
