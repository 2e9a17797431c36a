// The drawings an import keeps in drawing stores of the work folder: the
// current drawing saved as a named drawing of a store or loaded from one,
// and each translated external reference saved into the store of its own
// name, which is replaced only when the user agrees.
#include "links/current_drawing.h"
#include "exchange/dxf_import_stores.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_file_choice.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_messages.h"
#include "exchange/import_slots.h"
#include "exchange/renumber_entities.h"
#include "exchange/xref_list.h"
#include "files/drawing_load.h"
#include "files/drawing_names.h"
#include "files/drawing_place.h"
#include "files/drawing_save.h"
#include "files/drawing_title.h"
#include "files/import_save_numbering.h"

namespace {

namespace is = yv::import_stores;

constexpr int kExisting = 1, kCreateNew = 2;
constexpr int kWholeSubDrawing = 1;
constexpr int kKeepJournalOut = -1;
constexpr int kNoneWaiting = -2, kSaveFailed = -2;
constexpr const char* kSubdrawingExtension = ".DF3";
// The end report's line under a reference whose existing store was kept.
constexpr const char* kNotSavedLine = "  not saved: its drawing store was kept";
// ... and under a reference whose file was not found.
constexpr const char* kNotFoundLine = "  not found: every insert of it was passed over";

std::string trimmed(const std::string& s) { return std::string(yv::trimmedRight(s)); }

// A store named without a folder lives in the work folder.
std::string storePath(const std::string& store) {
  const std::string s = trimmed(store);
  return s.find('/') == std::string::npos ? yv::workDir() + s : s;
}

bool endsWithDotExtension(const std::string& name) {
  return name.size() >= 4 && name[name.size() - 4] == '.';
}

bool loadEntry(const std::string& path, const std::string& name) {
  double sx = 1, sy = 1, sz = 1, ox = 0, oy = 0, oz = 0, a1 = 0, a2 = 0, a3 = 0;
  int opt1 = 0, opt2 = 0;
  const yv::drawing::Drawing_Place source{path, name, false};
  return yv::load::readStoreEntry(source, kKeepJournalOut, sx, sy, sz, ox, oy, oz, a1, a2, a3, opt1,
                                  opt2);
}

// A missing store is made first, empty; an existing one is written at the
// entry of the name.
bool saveEntry(const std::string& path, const std::string& name) {
  const std::string field = yv::fixedField(path, yv::store::kPathChars);
  int st = 0;
  if (!fileExists(path.c_str())) {
    Init_New_Store(0);
    Open_Store(field, kCreateNew, st);
    if (st != 0) return false;
    Close_Store(1);
  }
  Store_File_State.writeIntent = 1;
  Open_Store(field, kExisting, st);
  if (st != 0) return false;
  Current_Drawing_Names.nameInStore.set(name);
  int mode = kWholeSubDrawing, keep = yv::save::kSameEntry, err = 0;
  {
    // The drawings of the import's stores are numbered by the import.
    const Import_Save_Numbering_Record before = Import_Save_Numbering;
    Import_Save_Numbering = {1, Renumber_Entities};
    Save_Drawing(mode, keep, err);
    Import_Save_Numbering = before;
  }
  if (yv::store::storeOpen()) Close_Store(err == 0 ? 1 : -1);
  return err == 0;
}

}  // namespace

void yv::import_stores::noteMissingXref(const std::string& name) {
  if (name.empty() || Dxf_Import_State.xrefCount >= is::kMaxListedXrefs) return;
  auto& names = Dxf_Import_State.xrefNames;
  if (std::find(names.begin(), names.end(), name) != names.end()) return;
  names.push_back(name);
  names.push_back(kNotFoundLine);
  ++Dxf_Import_State.xrefCount;
}

void Dxf_Store_Drawing(int& mode, std::string& store, std::string& name, int& status) {
  status = 0;
  const std::string path = storePath(store);
  // The store keeps a name's inner blanks as "_": a layout "SHEET 1" is
  // saved and found again as "SHEET_1".
  std::string entry = trimmed(name).substr(0, is::kDrawingNameChars);
  std::replace(entry.begin(), entry.end(), ' ', '_');
  // The drawing's file names (the texts of its reference symbols) are
  // written relative to the folder of the store that receives it.
  if (mode != is::kLoad) {
    const std::size_t cut = path.find_last_of("\\/");
    if (cut != std::string::npos) yv::setCurrentDrawingFolder(path.substr(0, cut + 1));
  }
  const bool done = mode == is::kLoad ? fileExists(path.c_str()) && loadEntry(path, entry)
                                      : saveEntry(path, entry);
  if (!done) {
    status = 1;
    return;
  }
  // The drawing in hand is now the store's entry: its names and the title
  // say so. A reference's drawing is not: it is cleared for the next pass,
  // and the title would name a drawing the user never sees.
  if (Dxf_Import_State.xrefTranslating != 0) return;
  Current_Drawing_Names.nameInStore.set(entry);
  Current_Drawing_Names.fileName.set(path);
  Current_Drawing_Names.storePath.set(path);
  Update_Drawing_Title(path);
}

void Dxf_Next_Xref(int& result) {
  int id = 0, index = -1, count = 0;
  rdwg_next_pending_xref(id, index, count);
  Dxf_Import_State.xrefIndex = index;
  if (count == 0) {
    result = kNoneWaiting;
    return;
  }
  result = 0;
  Dxf_Set_Xref_Pending(count);
  const std::string file = yv::import_slots::slotText(1);
  // A DXF reference is read as it is; any other passes the converter. The
  // import name is the one of that kind of input.
  std::string extension = file.size() >= 4 ? file.substr(file.size() - 4) : std::string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  Dwg_Input = extension == ".dxf" ? 0 : 1;
  yv::dxfCurrentImportName() = file;
  std::string subdrawing = yv::import_slots::slotText(2);
  if (!endsWithDotExtension(subdrawing)) subdrawing += kSubdrawingExtension;
  Dxf_Import_State.workName = yv::workDir() + subdrawing;
}

void Dxf_Save_Xref(int& status) {
  if (Dxf_Import_State.xrefTranslating == 0) return;
  int saved = 0;
  Dxf_Save_Xref_Drawing(saved);
  rdwg_xref_done(Dxf_Import_State.xrefIndex);
  if (saved != 0) status = kSaveFailed;
}

void Dxf_Save_Xref_Drawing(int& status) {
  status = 0;
  const std::string name = yv::xref_list::fileStem(Dxf_Import_State.workName);
  if (name.empty()) return;
  auto& names = Dxf_Import_State.xrefNames;
  if (std::find(names.begin(), names.end(), name) != names.end()) return;
  if (Dxf_Import_State.xrefCount < is::kMaxListedXrefs) {
    names.push_back(name);
    ++Dxf_Import_State.xrefCount;
  } else {
    // Saved all the same; the end report counts what it does not list.
    ++Dxf_Import_State.xrefUnlisted;
  }
  // The same question as for the import's own store; the answer is the
  // reference's, not the main drawing's.
  std::string store = name + is::kStoreExtension;
  const int refused = Dxf_Import_State.storeRefused;
  Dxf_Make_Store(store);
  Dxf_Import_State.storeRefused = refused;
  if (store.empty()) {
    names.push_back(kNotSavedLine);
    return;
  }
  int mode = is::kSave;
  std::string drawing = name.substr(0, is::kDrawingNameChars);
  Dxf_Store_Drawing(mode, store, drawing, status);
}
