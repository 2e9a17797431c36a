// The kit's operations over the in-memory drawing.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>

#include "platform/dwgkit/drawing.h"
#include "platform/dwgkit/dxf_reader.h"
#include "platform/dwgkit/editing.h"
#include "platform/dwgkit/errors.h"
#include "platform/dwgkit/hooked_load.h"
#include "platform/dwgkit/releases.h"
#include "platform/reading_files.h"

namespace pl {
namespace {

using dwgkit::TableKind;

// The largest file the kit reads: its bytes and what is built of them stay
// well inside memory.
constexpr std::size_t kLargestFile = std::size_t{1} << 30;

adErrorHandler errorHandler = nullptr;
adLoadCallback loadCallback = nullptr;
// The program's file and memory layer (null: the kit reads files itself).
const adFileHooks* fileHooks = nullptr;

bool badArgument() {
  dwgkit::setError(AD_ERR_BAD_ARGUMENT, adErrorText(AD_ERR_BAD_ARGUMENT));
  return false;
}

// Blobs open for reading: a group list and the position in it; blobs made
// for writing hold their own list.
struct OpenBlob {
  const adDrawing* dwg = nullptr;
  const std::vector<adGroup>* groups = nullptr;
  std::size_t cursor = 0;
  std::shared_ptr<std::vector<adGroup>> own;
  bool writing = false;
};
std::map<adBlob, OpenBlob> blobs;
adBlob nextBlob = 1;

OpenBlob* blobOf(adBlob blob) {
  const auto it = blobs.find(blob);
  return it == blobs.end() ? nullptr : &it->second;
}

// --- tables --------------------------------------------------------------

dwgkit::Table* tableOf(adDrawing* dwg, TableKind kind) { return dwg ? &dwg->table(kind) : nullptr; }

void tableRewind(adDrawing* dwg, TableKind kind) {
  if (dwgkit::Table* t = tableOf(dwg, kind)) t->cursor = 0;
}

// Points a record given out at its extended data, for adBlobOpenReadTable.
void withXdata(dwgkit::Table& t, std::size_t i, adTableRecord& record) {
  record.xdatasource = i < t.xdata.size() && !t.xdata[i].empty() ? &t.xdata[i] : nullptr;
  record.xdata = record.xdatasource != nullptr;
}

bool tableNext(adDrawing* dwg, TableKind kind, adTableRecord* record) {
  dwgkit::Table* t = tableOf(dwg, kind);
  if (!t || !record) return badArgument();
  if (t->cursor >= t->records.size()) return false;
  *record = t->records[t->cursor];
  withXdata(*t, t->cursor++, *record);
  return true;
}

long tableCount(const adDrawing* dwg, TableKind kind) {
  return dwg ? static_cast<long>(dwg->table(kind).records.size()) : 0;
}

bool tableSeek(adDrawing* dwg, TableKind kind, adHandle h, adTableRecord* record) {
  dwgkit::Table* t = tableOf(dwg, kind);
  if (!t) return badArgument();
  for (std::size_t i = 0; i < t->records.size(); ++i) {
    if (t->records[i].handle == h) {
      if (record) {
        *record = t->records[i];
        withXdata(*t, i, *record);
      }
      t->cursor = i + 1;
      return true;
    }
  }
  return false;
}

adHandle tableFind(const adDrawing* dwg, TableKind kind, const std::string& name) {
  if (!dwg) return 0;
  for (const adTableRecord& r : dwg->table(kind).records) {
    if (dwgkit::sameNameIgnoringCase(r.name, name)) return r.handle;
  }
  return 0;
}

void tableInit(adTableRecord* record) {
  if (record) *record = adTableRecord{};
}

// --- lists ---------------------------------------------------------------

const dwgkit::Block* blockOf(const adEntList* list) {
  if (!list || !list->dwg || list->block >= list->dwg->blocks.size()) return nullptr;
  return &list->dwg->blocks[list->block];
}

}  // namespace

int adReleaseCode(const std::string& acadver) {
  const std::string six = acadver.substr(0, 6);
  if (six == "AC1016" || six == "AC1017") return 7;
  for (int i = 0; i < dwgkit::kReleaseCount; ++i) {
    if (six == dwgkit::kReleaseNames[i]) return i;
  }
  return -1;
}

const adHeaderVariable* adHeaderFind(const adHeader& header, const std::string& name) {
  for (const adHeaderVariable& v : header.variables) {
    if (dwgkit::sameNameIgnoringCase(v.name, name)) return &v;
  }
  return nullptr;
}

// --- start and stop -------------------------------------------------------

void adSetErrorHandler(adErrorHandler handler) { errorHandler = handler; }

bool adKitInit(const char* /*path*/, short* status) {
  // The kit keeps no tables in an initialisation file: nothing to read.
  if (status) *status = 0;
  dwgkit::clearError();
  return true;
}

void adSetStateFlagA() {}
void adUseDwgHandlers() {}
void adUseDxfHandlers() {}
void adSetStateFlagB(int /*flag*/) {}
void adKitShutdown() { blobs.clear(); }

// --- drawings -------------------------------------------------------------

void adSetLoadCallback(adLoadCallback callback) { loadCallback = callback; }

namespace {

// The drawing of a file's bytes; the kit's error set when it gives none.
adDrawing* loadFromMemory(std::string_view bytes) {
  if (bytes.size() > kLargestFile) {
    dwgkit::setError(AD_ERR_TOO_LARGE, adErrorText(AD_ERR_TOO_LARGE));
    return nullptr;
  }
  if (bytes.empty()) {
    dwgkit::setError(AD_ERR_EMPTY, adErrorText(AD_ERR_EMPTY));
    return nullptr;
  }
  try {
    if (loadCallback) loadCallback(0);
    std::unique_ptr<adDrawing> dwg = dwgkit::readDxf(bytes);
    if (loadCallback) loadCallback(100);
    return dwg.release();
  } catch (const dwgkit::ReadError& e) {
    dwgkit::setError(e.number, e.what());
  } catch (const std::bad_alloc&) {
    dwgkit::setError(AD_ERR_TOO_LARGE, adErrorText(AD_ERR_TOO_LARGE));
  }
  return nullptr;
}

}  // namespace

void adSetFileHooks(const adFileHooks* hooks) {
  if (fileHooks && fileHooks->mem_term) fileHooks->mem_term();
  fileHooks = hooks;
  if (fileHooks && fileHooks->mem_init) fileHooks->mem_init();
}

const adFileHooks* adFileHooksInstalled() { return fileHooks; }

adDrawing* adDrawingLoadBytes(const std::string& bytes) {
  dwgkit::clearError();
  return loadFromMemory(bytes);
}

adDrawing* adDrawingLoad(const char* path) {
  dwgkit::clearError();
  if (!path) return badArgument(), nullptr;
  if (fileHooks && dwgkit::hooksCanLoad(*fileHooks)) {
    dwgkit::HookedBuffer buffer(*fileHooks);
    if (!dwgkit::readThroughHooks(*fileHooks, path, kLargestFile, buffer)) return nullptr;
    return loadFromMemory(std::string_view(buffer.data(), buffer.size()));
  }
  struct stat st {};
  if (::stat(path, &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<std::size_t>(st.st_size) > kLargestFile) {
    dwgkit::setError(AD_ERR_TOO_LARGE, std::string(path) + ": " + adErrorText(AD_ERR_TOO_LARGE));
    return nullptr;
  }
  std::string bytes;
  if (!readWholeFile(path, bytes)) {
    dwgkit::setError(AD_ERR_OPEN, std::string(path) + ": " + adErrorText(AD_ERR_OPEN));
    return nullptr;
  }
  return loadFromMemory(bytes);
}

int adCloseFile(adDrawing* dwg) {
  if (!dwg) return badArgument(), 0;
  for (auto it = blobs.begin(); it != blobs.end();) {
    it = it->second.dwg == dwg ? blobs.erase(it) : std::next(it);
  }
  delete dwg;
  return 1;
}

const char* adDrawingAcadver(const adDrawing* dwg) { return dwg ? dwg->acadver.c_str() : ""; }
bool adDrawingIsBinary(const adDrawing* dwg) { return dwg && dwg->binary; }

// --- header ---------------------------------------------------------------

bool adHeaderCopyOut(const adDrawing* dwg, adHeader* header) {
  if (!dwg || !header) return badArgument();
  *header = dwg->header;
  return true;
}

// --- tables ---------------------------------------------------------------

#define PL_AD_TABLE(T)                                                                           \
  void ad##T##Rewind(adDrawing* dwg) { tableRewind(dwg, TableKind::T); }                         \
  bool ad##T##Next(adDrawing* dwg, adTableRecord* r) { return tableNext(dwg, TableKind::T, r); } \
  long ad##T##Count(const adDrawing* dwg) { return tableCount(dwg, TableKind::T); }              \
  bool ad##T##SeekHandle(adDrawing* dwg, adHandle h, adTableRecord* r) {                         \
    return tableSeek(dwg, TableKind::T, h, r);                                                   \
  }                                                                                              \
  adHandle ad##T##FindName(const adDrawing* dwg, const std::string& name) {                      \
    return tableFind(dwg, TableKind::T, name);                                                   \
  }                                                                                              \
  bool ad##T##Append(adDrawing* dwg, adTableRecord* r) {                                         \
    return dwgkit::tableAppend(dwg, TableKind::T, r);                                            \
  }                                                                                              \
  bool ad##T##Replace(adDrawing* dwg, const adTableRecord* r) {                                  \
    return dwgkit::tableReplace(dwg, TableKind::T, r);                                           \
  }                                                                                              \
  void ad##T##Init(adDrawing*, adTableRecord* r) { tableInit(r); }
PL_AD_TABLE(Layer)
PL_AD_TABLE(Ltype)
PL_AD_TABLE(Tstyle)
PL_AD_TABLE(Ucs)
PL_AD_TABLE(Blkhdr)
PL_AD_TABLE(Vport)
PL_AD_TABLE(Dimstyle)
PL_AD_TABLE(Regapp)
#undef PL_AD_TABLE

bool adSeekBlockheader(adDrawing* dwg, adHandle h, adBlkhdr* record) {
  return tableSeek(dwg, TableKind::Blkhdr, h, record);
}

// --- entities -------------------------------------------------------------

adEntList* adBlkhdrEntList(adDrawing* dwg, const adBlkhdr* block) {
  if (!dwg || !block) return badArgument(), nullptr;
  const auto& records = dwg->table(TableKind::Blkhdr).records;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].handle != block->handle) continue;
    for (const auto& list : dwg->lists) {
      if (list->block == i) return list.get();
    }
    auto list = std::make_unique<adEntList>();
    list->dwg = dwg;
    list->block = i;
    dwg->lists.push_back(std::move(list));
    return dwg->lists.back().get();
  }
  return nullptr;
}

adHandle adIsSpaceBlock(const adDrawing* dwg, int model) {
  if (!dwg) return 0;
  return model ? dwg->modelSpace : dwg->paperSpace;
}

bool adEntListRewind(adEntList* list) {
  if (!blockOf(list)) return badArgument();
  list->cursor = 0;
  return true;
}

bool adEntListNext(adEntList* list, adenhd* header, adEntityRecord* record) {
  const dwgkit::Block* block = blockOf(list);
  if (!block) return badArgument();
  if (list->cursor >= block->entities.size()) return false;
  dwgkit::fillEntity(*list->dwg, block->entities[list->cursor++], header, record);
  return true;
}

bool adEntSeekHandle(adEntList* list, adHandle h, adenhd* header, adEntityRecord* record) {
  const dwgkit::Block* block = blockOf(list);
  if (!block) return badArgument();
  for (std::size_t i = 0; i < block->entities.size(); ++i) {
    if (block->entities[i].handle == h) {
      dwgkit::fillEntity(*list->dwg, block->entities[i], header, record);
      list->cursor = i + 1;
      return true;
    }
  }
  return false;
}

void adEntDefaults(adDrawing* dwg, adenhd* header, adEntityRecord* record) {
  if (header) {
    *header = adenhd{};
    header->entlayer = "0";
    header->entltype = "BYLAYER";
    header->entlayerobjhandle = tableFind(dwg, TableKind::Layer, "0");
    header->entltypeobjhandle = tableFind(dwg, TableKind::Ltype, "BYLAYER");
  }
  if (record) *record = adEntityRecord{};
}

bool adNextHandleCopy(const adDrawing* dwg, adHandle* h) {
  if (!dwg || !h) return badArgument();
  *h = dwg->nextHandle;
  return true;
}

// --- objects --------------------------------------------------------------

namespace {

void fillObject(const adDrawing& dwg, const dwgkit::Record& o, adObjHeader* header,
                adObjRecord* record) {
  if (header) {
    *header = adObjHeader{};
    header->dxfname = o.dxfname;
    header->objtype = std::max(0, dwgkit::entityType(dwg, o.dxfname));
    header->objhandle = o.handle;
    header->owner = o.owner;
    header->xdata = !o.xdata.empty();
    header->xdatasource = &o.xdata;
  }
  if (record) record->groups = o.groups;
}

}  // namespace

bool adObjListRewind(adDrawing* dwg) {
  if (!dwg) return badArgument();
  dwg->objectCursor = 0;
  return true;
}

bool adObjListNext(adDrawing* dwg, adObjHeader* header, adObjRecord* record) {
  if (!dwg) return badArgument();
  if (dwg->objectCursor >= dwg->objects.size()) return false;
  fillObject(*dwg, dwg->objects[dwg->objectCursor++], header, record);
  return true;
}

bool adObjSeekHandle(adDrawing* dwg, adHandle h, adObjHeader* header, adObjRecord* record) {
  if (!dwg) return badArgument();
  for (std::size_t i = 0; i < dwg->objects.size(); ++i) {
    if (dwg->objects[i].handle == h) {
      fillObject(*dwg, dwg->objects[i], header, record);
      dwg->objectCursor = i + 1;
      return true;
    }
  }
  return false;
}

int adTypeOfName(const adDrawing* dwg, const std::string& dxfname) {
  return dwg ? dwgkit::entityType(*dwg, dxfname) : -1;
}
int adTypeLwpolyline(const adDrawing* dwg) { return adTypeOfName(dwg, "LWPOLYLINE"); }
int adTypeHatch(const adDrawing* dwg) { return adTypeOfName(dwg, "HATCH"); }
int adTypeOle2frame(const adDrawing* dwg) { return adTypeOfName(dwg, "OLE2FRAME"); }
int adTypeImage(const adDrawing* dwg) { return adTypeOfName(dwg, "IMAGE"); }
int adTypeArcalignedtext(const adDrawing* dwg) { return adTypeOfName(dwg, "ARCALIGNEDTEXT"); }
int adTypeWipeout(const adDrawing* dwg) { return adTypeOfName(dwg, "WIPEOUT"); }
int adTypeRtext(const adDrawing* dwg) { return adTypeOfName(dwg, "RTEXT"); }
int adObjTypeLayout(const adDrawing* dwg) { return adTypeOfName(dwg, "LAYOUT"); }
int adObjTypeXrecord(const adDrawing* dwg) { return adTypeOfName(dwg, "XRECORD"); }
int adObjTypeImagedef(const adDrawing* dwg) { return adTypeOfName(dwg, "IMAGEDEF"); }
int adObjTypePlotsettings(const adDrawing* dwg) { return adTypeOfName(dwg, "PLOTSETTINGS"); }
int adObjTypeDictionaryvar(const adDrawing* dwg) { return adTypeOfName(dwg, "DICTIONARYVAR"); }
int adObjTypeImagedefReactor(const adDrawing* dwg) { return adTypeOfName(dwg, "IMAGEDEF_REACTOR"); }
int adObjTypeRastervariables(const adDrawing* dwg) { return adTypeOfName(dwg, "RASTERVARIABLES"); }
int adObjTypeWipeoutvariables(const adDrawing* dwg) {
  return adTypeOfName(dwg, "WIPEOUTVARIABLES");
}
int adObjTypeIdbuffer(const adDrawing* dwg) { return adTypeOfName(dwg, "IDBUFFER"); }
int adObjTypeSpatialFilter(const adDrawing* dwg) { return adTypeOfName(dwg, "SPATIAL_FILTER"); }

// --- blobs ----------------------------------------------------------------

namespace {

adBlob openBlob(adDrawing* dwg, const void* source) {
  if (!dwg || !source) return badArgument(), 0;
  const adBlob blob = nextBlob++;
  OpenBlob b;
  b.dwg = dwg;
  b.groups = static_cast<const std::vector<adGroup>*>(source);
  blobs[blob] = std::move(b);
  return blob;
}

const adGroup* nextItem(adBlob blob) {
  OpenBlob* b = blobOf(blob);
  if (!b) return badArgument(), nullptr;
  if (b->cursor >= b->groups->size()) return nullptr;
  return &(*b->groups)[b->cursor++];
}

// The next item when its code is of the wanted type; the cursor stays
// when it is not.
const adGroup* nextOfType(adBlob blob, bool (*wanted)(int code)) {
  OpenBlob* b = blobOf(blob);
  if (!b) return badArgument(), nullptr;
  if (b->cursor >= b->groups->size() || !wanted((*b->groups)[b->cursor].code)) return nullptr;
  return &(*b->groups)[b->cursor++];
}

}  // namespace

adBlob adBlobOpenRead(adDrawing* dwg, const adenhd* header) {
  return header && header->xdata ? openBlob(dwg, header->xdatasource) : (badArgument(), 0);
}

adBlob adBlobOpenReadObj(adDrawing* dwg, const adObjHeader* header) {
  return header && header->xdata ? openBlob(dwg, header->xdatasource) : (badArgument(), 0);
}

adBlob adBlobOpenReadTable(adDrawing* dwg, const adTableRecord* record) {
  return record && record->xdata ? openBlob(dwg, record->xdatasource) : (badArgument(), 0);
}

adBlob adBlobCreate(adDrawing* dwg) {
  if (!dwg) return badArgument(), 0;
  const adBlob blob = nextBlob++;
  OpenBlob b{dwg, nullptr, 0, std::make_shared<std::vector<adGroup>>(), false};
  b.groups = b.own.get();
  blobs[blob] = std::move(b);
  return blob;
}

bool adBlobOpenWrite(adBlob blob) {
  OpenBlob* b = blobOf(blob);
  if (!b || !b->own) return badArgument();
  b->own->clear();
  b->cursor = 0;
  b->writing = true;
  return true;
}

bool adBlobCloseWrite(adBlob blob) {
  OpenBlob* b = blobOf(blob);
  if (!b || !b->own) return badArgument();
  b->writing = false;
  return true;
}

bool adBlobPutXdataItem(adBlob blob, const adGroup* item) {
  OpenBlob* b = blobOf(blob);
  if (!b || !b->own || !b->writing || !item) return badArgument();
  if (item->code < 1000 || item->code > 1071) {
    dwgkit::setError(AD_ERR_VALUE, "group " + std::to_string(item->code) +
                                       ": no extended-data group (1000 to 1071)");
    return false;
  }
  adGroup g = *item;
  if (g.code == 1001) {
    // The application: its name and its record's handle, either given.
    const dwgkit::Table& apps = b->dwg->table(TableKind::Regapp);
    const adHandle h = g.text.empty() ? static_cast<adHandle>(g.integer)
                                      : tableFind(b->dwg, TableKind::Regapp, g.text);
    const auto app = std::find_if(apps.records.begin(), apps.records.end(),
                                  [&](const adTableRecord& r) { return h && r.handle == h; });
    if (app == apps.records.end()) {
      dwgkit::setError(AD_ERR_NO_RECORD, (g.text.empty() ? adHandleToHex(h) : g.text) +
                                             ": no registered application of that name");
      return false;
    }
    g.text = app->name;
    g.integer = static_cast<std::int64_t>(h);
  }
  b->own->push_back(std::move(g));
  return true;
}

namespace {

bool putItem(adBlob blob, int code, const std::string& text, double real, std::int64_t integer) {
  const adGroup g{code, text, real, integer};
  return adBlobPutXdataItem(blob, &g);
}

}  // namespace

bool adBlobPutShort(adBlob blob, short value) { return putItem(blob, 1070, "", value, value); }
bool adBlobPutLong(adBlob blob, std::int32_t value) {
  return putItem(blob, 1071, "", value, value);
}
bool adBlobPutDouble(adBlob blob, double value) { return putItem(blob, 1040, "", value, 0); }
bool adBlobPutPoint(adBlob blob, const adPoint& value) {
  return putItem(blob, 1010, "", value.x, 0) && putItem(blob, 1020, "", value.y, 0) &&
         putItem(blob, 1030, "", value.z, 0);
}
bool adBlobPutHandle(adBlob blob, adHandle value) {
  return putItem(blob, 1005, adHandleToHex(value), 0, 0);
}
bool adBlobPutBytes(adBlob blob, const std::string& value) {
  return putItem(blob, 1004, value, 0, 0);
}
bool adBlobPutString(adBlob blob, const std::string& value) {
  return putItem(blob, 1000, value, 0, 0);
}

namespace dwgkit {

const std::vector<adGroup>* writtenBlob(adBlob blob) {
  OpenBlob* b = blobOf(blob);
  return b && b->own ? b->own.get() : nullptr;
}

}  // namespace dwgkit

void adBlobFree(adBlob blob) { blobs.erase(blob); }

bool adBlobGetXdataItem(adBlob blob, adGroup* item) {
  const adGroup* g = nextItem(blob);
  if (!g) return false;
  if (item) *item = *g;
  return true;
}

bool adBlobGetShort(adBlob blob, short* value) {
  const adGroup* g = nextOfType(blob, [](int c) { return c >= 1060 && c <= 1070; });
  if (g && value) *value = static_cast<short>(g->integer);
  return g != nullptr;
}

bool adBlobGetLong(adBlob blob, std::int32_t* value) {
  const adGroup* g = nextOfType(blob, [](int c) { return c == 1071; });
  if (g && value) *value = static_cast<std::int32_t>(g->integer);
  return g != nullptr;
}

bool adBlobGetDouble(adBlob blob, double* value) {
  const adGroup* g = nextOfType(blob, [](int c) { return c >= 1040 && c <= 1042; });
  if (g && value) *value = g->real;
  return g != nullptr;
}

bool adBlobGetPoint2(adBlob blob, adPoint* value) {
  const adGroup* x = nextOfType(blob, [](int c) { return c >= 1010 && c <= 1013; });
  if (!x) return false;
  adPoint p{x->real, 0, 0};
  if (const adGroup* y = nextOfType(blob, [](int c) { return c >= 1020 && c <= 1023; }))
    p.y = y->real;
  if (const adGroup* z = nextOfType(blob, [](int c) { return c >= 1030 && c <= 1033; }))
    p.z = z->real;
  if (value) *value = p;
  return true;
}

bool adBlobGetHandle(adBlob blob, adHandle* value) {
  // An application name (1001) stands for its registered application's record.
  const adGroup* g = nextOfType(blob, [](int c) { return c == 1005 || c == 1001; });
  if (g && value)
    *value = g->code == 1001 ? static_cast<adHandle>(g->integer) : adHandleFromHex(g->text);
  return g != nullptr;
}

bool adBlobGetBytes(adBlob blob, std::string* value) {
  const adGroup* g = nextOfType(blob, [](int c) { return c == 1004; });
  if (g && value) *value = g->text;
  return g != nullptr;
}

bool adBlobGetBlock(adBlob blob, std::string* value) {
  const adGroup* g = nextOfType(blob, [](int c) { return c == 1004 || (c >= 310 && c <= 319); });
  if (g && value) *value = g->text;
  return g != nullptr;
}

// --- utilities ------------------------------------------------------------

adHandle adHandleFromHex(const std::string& hex) {
  adHandle h = 0;
  int digits = 0;
  for (char c : hex) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return 0;
    if (h == 0 && d == 0) continue;
    if (++digits > 16) return 0;
    h = (h << 4) | static_cast<adHandle>(d);
  }
  return h;
}

std::string adHandleToHex(adHandle h) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  do {
    out.insert(out.begin(), digits[h & 15]);
    h >>= 4;
  } while (h);
  return out;
}

}  // namespace pl
