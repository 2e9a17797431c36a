#pragma once
// The drawings an import keeps in drawing stores: a drawing saved to or
// loaded from a named store, and each translated external reference saved
// as a drawing of a store of its own name.
#include <string>

namespace yv::import_stores {
inline constexpr int kSave = 1, kLoad = 2;
inline constexpr int kDrawingNameChars = 32, kStoreNameChars = 256;
// The translated references listed for the end report.
inline constexpr int kMaxListedXrefs = 50;
inline constexpr const char* kStoreExtension = ".DTA";
// A reference whose file was not found: listed for the end report with a
// line saying its inserts were passed over.
void noteMissingXref(const std::string& name);
}  // namespace yv::import_stores

// Mode 1 saves the current drawing as drawing name of store, mode 2 loads
// it; status 0 done, 1 failed (a missing store on load, a store that cannot
// be opened or reports an error).
void Dxf_Store_Drawing(int& mode, std::string& store, std::string& name, int& status);
// The next external reference waiting for its pass: its file becomes the
// import name (Dwg_Input 0 for a DXF file), its sub-drawing file the work
// folder's name + ".DF3"; result -2 when none waits.
void Dxf_Next_Xref(int& result);
// After a reference's pass: its drawing saved and the reference marked
// translated; status -2 when the save failed.
void Dxf_Save_Xref(int& status);
// Saves the translated reference as a drawing of the store of its name.
// An existing store of that name is replaced only when the user agrees;
// kept, the reference is not saved and the end report says so.
void Dxf_Save_Xref_Drawing(int& status);
