#pragma once
// The drawing-file kit: an in-memory drawing (header variables, eight
// tables, block headers with their entity lists, entities and objects by
// their DXF meaning, extended data) and its reader of DXF files, ASCII and
// binary, of releases R12 ("AC1009") to 2018 ("AC1032"), each read directly.
//
// Every drawing, whatever its release, comes out the same way: each record
// has a handle (a file without handles gets them made up), the block header
// table holds a record for every block and ends with the paper-space block
// and then the model-space block; an entity of the ENTITIES section belongs
// to paper space when its group 67 is 1, else to model space. The entity
// list of an ordinary block begins with its BLOCK entity and ends with its
// ENDBLK entity; the lists of the two space blocks hold only their entities.
//
// Texts are in the drawing's code page: texts of UTF-8 files (AC1021 on)
// are turned into Windows-1252, and a character that it lacks becomes a
// "\U+XXXX" escape, as older releases write them.
//
// A file that cannot be read gives no drawing; adLastError gives the number
// of the failure and adErrorText its text, which for a malformed file names
// the line (binary files: the byte offset) and what was expected there.
//
// A drawing is made (adDrawingCreate) or changed by appends and replaces
// and saved as a DXF file of a release from AC1009 to AC1032, ASCII or
// binary (adDrawingSave). The save writes beside the file and renames over
// it when complete: a failed save leaves the old file as it was. The
// writer takes nothing from outside but the drawing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace pl {

using adHandle = std::uint64_t;  // 0: none
using adBlob = int;              // an open blob (0: none)

struct adPoint {
  double x = 0, y = 0, z = 0;
};

// One DXF group: its code and its value in the form the code's type gives.
struct adGroup {
  int code = 0;
  std::string text;          // strings, handles (hex digits), binary chunks (raw bytes)
  double real = 0;           // reals
  std::int64_t integer = 0;  // integers and flags
};

// The kit's failure numbers (adLastError).
enum adErrorNumber : int {
  AD_ERR_NONE = 0,
  AD_ERR_OPEN = 1,           // the file cannot be opened
  AD_ERR_EMPTY = 2,          // the file is empty
  AD_ERR_GROUP_CODE = 3,     // a group code line holds no group code
  AD_ERR_CUT = 4,            // the file ends inside a group
  AD_ERR_VALUE = 5,          // a value of the wrong type for its code
  AD_ERR_STRUCTURE = 6,      // a section, table or block out of order
  AD_ERR_NO_EOF = 7,         // the file ends without ENDSEC or EOF
  AD_ERR_TOO_LARGE = 8,      // a file larger than the kit reads
  AD_ERR_NOT_DXF = 9,        // the file is a DWG file or no drawing at all
  AD_ERR_NOT_BUILT = 10,     // kept for its number: every operation is built now
  AD_ERR_BAD_ARGUMENT = 11,  // no drawing, list or blob given
  AD_ERR_DUPLICATE = 12,     // a table holds a record of that name already
  AD_ERR_NO_RECORD = 13,     // no record of that handle (or application of that name)
  AD_ERR_WRITE = 14,         // the file cannot be written
  AD_ERR_DWG = 15,           // a DWG file was asked for
  AD_ERR_RELEASE = 16,       // a release the kit does not write
};

// What adDrawingSave writes (its dxf argument).
enum adSaveKind : int {
  AD_SAVE_DWG = 0,         // refused: "DWG cannot be written"
  AD_SAVE_DXF = 1,         // ASCII DXF
  AD_SAVE_DXF_BINARY = 2,  // binary DXF
};

// The kit's own numbers of entity kinds (adenhd::enttype); kinds that a
// drawing defines itself get numbers from 500 on (adTypeLwpolyline ...).
enum adEntityType : int {
  AD_ENT_LINE = 1,
  AD_ENT_POINT = 2,
  AD_ENT_CIRCLE = 3,
  AD_ENT_SHAPE = 4,
  AD_ENT_ELLIPSE = 5,
  AD_ENT_SPLINE = 6,
  AD_ENT_TEXT = 7,
  AD_ENT_ARC = 8,
  AD_ENT_TRACE = 9,
  AD_ENT_REGION = 10,
  AD_ENT_SOLID = 11,
  AD_ENT_BLOCK = 12,
  AD_ENT_ENDBLK = 13,
  AD_ENT_INSERT = 14,
  AD_ENT_ATTDEF = 15,
  AD_ENT_ATTRIB = 16,
  AD_ENT_SEQEND = 17,
  AD_ENT_POLYLINE = 19,
  AD_ENT_VERTEX = 20,
  AD_ENT_LINE3D = 21,
  AD_ENT_FACE3D = 22,
  AD_ENT_DIMENSION = 23,
  AD_ENT_VIEWPORT = 24,
  AD_ENT_SOLID3D = 25,
  AD_ENT_RAY = 26,
  AD_ENT_XLINE = 27,
  AD_ENT_MTEXT = 28,
  AD_ENT_LEADER = 29,
  AD_ENT_TOLERANCE = 30,
  AD_ENT_MLINE = 31,
  AD_ENT_BODY = 18,
};
constexpr int AD_FIRST_DRAWING_TYPE = 500;

// Release codes: 0 "AC1002" ... 11 "AC1027", 12 "AC1032".
int adReleaseCode(const std::string& acadver);

struct adDrawing;  // a loaded drawing
struct adEntList;  // the entity list of a block

// Header variables: every variable of the HEADER section with its groups, in
// file order, and the ones the import reads first taken out.
struct adHeaderVariable {
  std::string name;  // "$ACADVER"
  std::vector<adGroup> groups;
};
struct adHeader {
  std::string acadver;      // release text, "AC1009" when the file gives none
  std::string dwgcodepage;  // "ANSI_1252" when the file gives none
  adPoint insbase, extmin, extmax, limmin, limmax;
  double ltscale = 1.0, textsize = 0.2;
  adHandle clayer = 0;  // the current layer's record
  std::vector<adHeaderVariable> variables;
};
// The groups of header variable name (any case); null when the header lacks it.
const adHeaderVariable* adHeaderFind(const adHeader& header, const std::string& name);

// A table record: the fields common to all tables and those of the
// layer, line-type, text-style and block-header tables; every group of
// the record (extended data aside) in file order.
struct adTableRecord {
  adHandle handle = 0;
  adHandle owner = 0;
  std::string name;         // group 2
  int flag = 0;             // group 70
  bool purgedflag = false;  // a purged record is not written
  // Layers
  int color = 7;         // group 62 (negative: the layer is off)
  std::string linetype;  // group 6
  adHandle linetypeobjhandle = 0;
  int lineweight = -3;   // group 370
  bool plotflag = true;  // group 290
  // Line types
  std::string description;         // group 3
  int alignment = 65;              // group 72
  int numdashes = 0;               // group 73
  double patternlength = 0;        // group 40
  std::vector<double> dashlength;  // groups 49 (group 73 is their number when written)
  // Text styles (viewports: height and widthfactor are the view height and aspect ratio)
  std::string primaryfontname;                           // group 3
  std::string bigfontname;                               // group 4
  double height = 0, widthfactor = 1, obliqueangle = 0;  // 40, 41, 50
  // Block headers (from the block's BLOCK entity)
  adPoint base;                       // group 10
  std::string xrefpath;               // group 1
  adHandle layoutobjhandle = 0;       // group 340 of the record
  bool xdata = false;                 // the record has extended data
  const void* xdatasource = nullptr;  // adBlobOpenReadTable reads it
  // Groups of the record that its fields do not give (a UCS's origin and
  // axes, a viewport's view); the fields win over groups of the same code.
  std::vector<adGroup> groups;
  adBlob xdatablob = 0;  // appends and replaces: extended data written to this blob
};
using adLayer = adTableRecord;
using adLtype = adTableRecord;
using adTstyle = adTableRecord;
using adUcs = adTableRecord;
using adBlkhdr = adTableRecord;
using adVport = adTableRecord;
using adDimstyle = adTableRecord;
using adRegapp = adTableRecord;

// The entity header: what every entity carries.
struct adenhd {
  int enttype = 0;
  std::string dxfname;  // "LINE"
  adHandle enthandle = 0;
  adHandle owner = 0;
  adHandle entlayerobjhandle = 0;
  adHandle entltypeobjhandle = 0;  // 0 when the line type is no table record
  std::string entlayer;            // group 8
  std::string entltype;            // group 6, "BYLAYER" when none
  int entcolor = 256;              // group 62
  double entltscale = 1.0;         // group 48
  int lineweight = -1;             // group 370
  bool paperspace = false;         // group 67
  bool invisible = false;          // group 60
  bool erasedflag = false;
  bool extrusioninfovalid = false;  // group 210 given and not (0, 0, 1)
  adPoint extrusion{0, 0, 1};
  double thickness = 0;  // group 39
  bool xdata = false;    // the entity has extended data (adBlobOpenRead)
  const void* xdatasource = nullptr;
  adBlob xdatablob = 0;  // adEntListAppend: extended data written to this blob
};

// The entity record, by DXF meaning: the first value of each group code of
// the kind's own groups, and all of them in file order (for repeated
// groups: vertices, knots, boundary paths).
struct adEntityRecord {
  std::array<adPoint, 9> pt{};           // groups 10..18 (x), 20..28 (y), 30..38 (z)
  std::array<double, 10> real{};         // groups 40..49
  std::array<double, 10> angle{};        // groups 50..59
  std::array<int, 10> flag{};            // groups 70..79
  std::array<std::int32_t, 10> count{};  // groups 90..99
  std::array<std::string, 10> text;      // groups 0..9 (1 text, 2 name, 3 ..., 7 style)
  std::vector<adGroup> groups;
};

// Objects of the OBJECTS section.
struct adObjHeader {
  int objtype = 0;  // a drawing-defined number (adObjType...), 0 for a kind it does not list
  std::string dxfname;
  adHandle objhandle = 0;
  adHandle owner = 0;
  bool xdata = false;
  const void* xdatasource = nullptr;
};
struct adObjRecord {
  std::vector<adGroup> groups;
};

// --- start and stop -------------------------------------------------------
using adErrorHandler = int (*)(int code);
void adSetErrorHandler(adErrorHandler handler);
// The kit needs no initialisation file: the path is not read. True.
bool adKitInit(const char* path, short* status);
void adSetStateFlagA();
void adUseDwgHandlers();
void adUseDxfHandlers();
void adSetStateFlagB(int flag);
void adKitShutdown();

// --- errors ---------------------------------------------------------------
int adLastError();
// The text of failure number n; for the last failure, its whole report
// (with line or offset).
const char* adErrorText(int n);

// --- the program's file and memory hooks ----------------------------------
// The program hands the kit its file and memory layer as a table of plain
// functions. While a table is installed, adDrawingLoad reads an ASCII DXF
// through the stream hooks and a binary DXF through the block-cached
// reader, into a file buffer taken from (and given back to) the memory
// hooks; the parser then works on that buffer in memory. The kit's own
// records (tables, entities, blobs) still use the C++ allocator, and saves
// write their files directly. Without a table the kit reads the file itself.
struct adBlockFile;  // the program's block-cached file, opaque to the kit
struct adFileHooks {
  // Streams
  std::FILE* (*fopen)(const char* name, const char* mode);
  int (*fclose)(std::FILE* stream);
  int (*fputs)(const char* text, std::FILE* stream);
  std::size_t (*fread)(void* buffer, std::size_t size, std::size_t count, std::FILE* stream);
  std::size_t (*fwrite)(const void* buffer, std::size_t size, std::size_t count, std::FILE* stream);
  int (*fseek)(std::FILE* stream, long offset, int origin);
  long (*ftell)(std::FILE* stream);
  long (*filelength)(std::FILE* stream);
  int (*access)(const char* name, int mode);
  double (*atof)(const char* text);
  // The block-cached reader
  adBlockFile* (*bopen)(const char* name);
  int (*bclose)(adBlockFile* file);
  int (*bgetc)(adBlockFile* file);
  int (*bungetc)(int byte, adBlockFile* file);
  char* (*bgets)(char* buffer, int n, adBlockFile* file);
  std::size_t (*bread)(void* buffer, std::size_t size, std::size_t count, adBlockFile* file);
  int (*bseek)(adBlockFile* file, long offset, int origin);
  long (*btell)(adBlockFile* file);
  int (*beof)(adBlockFile* file);
  // Memory
  void* (*malloc)(std::size_t size);
  void* (*malloc_b)(std::size_t size);
  int (*free)(void* block);
  int (*free_b)(void* block);
  int (*memmove)(void* destination, const void* source, std::size_t count);
  int (*memmove_b)(void* destination, const void* source, std::size_t count);
  int (*mem_init)();
  int (*mem_term)();
};
// Installs the table (kept by address: it must outlive its use); null takes
// it away. A table missing any hook the load needs counts as none.
void adSetFileHooks(const adFileHooks* hooks);
const adFileHooks* adFileHooksInstalled();

// --- drawings -------------------------------------------------------------
using adLoadCallback = void (*)(short percent);
void adSetLoadCallback(adLoadCallback callback);
adDrawing* adDrawingLoad(const char* path);
// The same from bytes held in memory (the fuzz target, tests).
adDrawing* adDrawingLoadBytes(const std::string& bytes);
int adCloseFile(adDrawing* dwg);
// A new drawing of release code release (4 "AC1009" ... 12 "AC1032"): the
// line types ByBlock, ByLayer and Continuous, layer "0", text style
// "Standard", the viewport "*Active", application "ACAD", dimension style
// "Standard", and the paper-space and model-space blocks. Null for another
// release.
adDrawing* adDrawingCreate(int release);
// Writes the drawing to path as DXF (dxf: adSaveKind) of release code
// release, reals with decimals (0 to 16) digits after the point. 1 when
// written; 0 with adLastError set when not (the old file stays).
int adDrawingSave(adDrawing* dwg, const char* path, int dxf, int release, int decimals);
// The release text ($ACADVER) and release code of a loaded drawing.
const char* adDrawingAcadver(const adDrawing* dwg);
bool adDrawingIsBinary(const adDrawing* dwg);

// --- header ---------------------------------------------------------------
bool adHeaderCopyOut(const adDrawing* dwg, adHeader* header);
// The whole header replaced. When saved, the fields (insbase ... clayer) win
// over the variables of the same names; $ACADVER, $DWGCODEPAGE and
// $HANDSEED follow the save.
bool adHeaderCopyIn(adDrawing* dwg, const adHeader* header);

// --- tables ---------------------------------------------------------------
#define PL_AD_TABLE(T)                                                     \
  void ad##T##Rewind(adDrawing* dwg);                                      \
  bool ad##T##Next(adDrawing* dwg, adTableRecord* record);                 \
  long ad##T##Count(const adDrawing* dwg);                                 \
  bool ad##T##SeekHandle(adDrawing* dwg, adHandle h, adTableRecord* r);    \
  adHandle ad##T##FindName(const adDrawing* dwg, const std::string& name); \
  bool ad##T##Append(adDrawing* dwg, adTableRecord* record);               \
  bool ad##T##Replace(adDrawing* dwg, const adTableRecord* record);        \
  void ad##T##Init(adDrawing* dwg, adTableRecord* record);
PL_AD_TABLE(Layer)
PL_AD_TABLE(Ltype)
PL_AD_TABLE(Tstyle)
PL_AD_TABLE(Ucs)
PL_AD_TABLE(Blkhdr)
PL_AD_TABLE(Vport)
PL_AD_TABLE(Dimstyle)
PL_AD_TABLE(Regapp)
#undef PL_AD_TABLE
// The block header of a handle, and the block header table positioned on
// it (the next adBlkhdrNext gives the record after it).
bool adSeekBlockheader(adDrawing* dwg, adHandle h, adBlkhdr* record);

// --- entities -------------------------------------------------------------
adEntList* adBlkhdrEntList(adDrawing* dwg, const adBlkhdr* block);
// The model-space block's handle for 1, the paper-space block's for 0.
adHandle adIsSpaceBlock(const adDrawing* dwg, int model);
bool adEntListRewind(adEntList* list);
bool adEntListNext(adEntList* list, adenhd* header, adEntityRecord* record);
// Positions the list on the entity of handle h and gives it; the next
// adEntListNext gives the entity after it.
bool adEntSeekHandle(adEntList* list, adHandle h, adenhd* header, adEntityRecord* record);
void adEntDefaults(adDrawing* dwg, adenhd* header, adEntityRecord* record);
bool adNextHandleCopy(const adDrawing* dwg, adHandle* h);
// Appends an entity of kind header->enttype (or header->dxfname) to the
// list: its header, the kind's values from the record's fields and the
// record's groups of other codes (vertices, knots, fit points). A handle of
// 0, or one below the next free handle, is replaced by the next free one
// and given back in header->enthandle. A layer the drawing lacks is added.
bool adEntListAppend(adEntList* list, adenhd* header, adEntityRecord* record);
bool adEntDeleteHandle(adEntList* list, adHandle h);

// --- objects --------------------------------------------------------------
bool adObjListRewind(adDrawing* dwg);
bool adObjListNext(adDrawing* dwg, adObjHeader* header, adObjRecord* record);
bool adObjSeekHandle(adDrawing* dwg, adHandle h, adObjHeader* header, adObjRecord* record);
// Numbers of the kinds a drawing defines itself; -1 when it defines no such kind.
int adTypeLwpolyline(const adDrawing* dwg);
int adTypeHatch(const adDrawing* dwg);
int adTypeOle2frame(const adDrawing* dwg);
int adTypeImage(const adDrawing* dwg);
int adTypeArcalignedtext(const adDrawing* dwg);
int adTypeWipeout(const adDrawing* dwg);
int adTypeRtext(const adDrawing* dwg);
int adObjTypeLayout(const adDrawing* dwg);
int adObjTypeXrecord(const adDrawing* dwg);
int adObjTypeImagedef(const adDrawing* dwg);
int adObjTypePlotsettings(const adDrawing* dwg);
int adObjTypeDictionaryvar(const adDrawing* dwg);
int adObjTypeImagedefReactor(const adDrawing* dwg);
int adObjTypeRastervariables(const adDrawing* dwg);
int adObjTypeWipeoutvariables(const adDrawing* dwg);
int adObjTypeIdbuffer(const adDrawing* dwg);
int adObjTypeSpatialFilter(const adDrawing* dwg);
// The number a drawing gives to the kind of DXF name dxfname; -1 when none.
int adTypeOfName(const adDrawing* dwg, const std::string& dxfname);

// --- blobs (extended data, read in sequence) -------------------------------
adBlob adBlobOpenRead(adDrawing* dwg, const adenhd* header);
adBlob adBlobOpenReadObj(adDrawing* dwg, const adObjHeader* header);
// The extended data of a table record given by a table's Next or SeekHandle.
adBlob adBlobOpenReadTable(adDrawing* dwg, const adTableRecord* record);
adBlob adBlobCreate(adDrawing* dwg);
bool adBlobOpenWrite(adBlob blob);
bool adBlobCloseWrite(adBlob blob);
void adBlobFree(adBlob blob);
// The next extended-data item: its group code and value; false at the end.
bool adBlobGetXdataItem(adBlob blob, adGroup* item);
// An extended-data item (codes 1000 to 1071) put after the last; an
// application name (1001) must be a registered application, named by its
// text or, when that is empty, by the handle in its integer.
bool adBlobPutXdataItem(adBlob blob, const adGroup* item);
// Typed puts: 1070, 1071, 1040, 1010 (with 1020, 1030), 1005, 1004, 1000.
bool adBlobPutShort(adBlob blob, short value);
bool adBlobPutLong(adBlob blob, std::int32_t value);
bool adBlobPutDouble(adBlob blob, double value);
bool adBlobPutPoint(adBlob blob, const adPoint& value);
bool adBlobPutHandle(adBlob blob, adHandle value);
bool adBlobPutBytes(adBlob blob, const std::string& value);
bool adBlobPutString(adBlob blob, const std::string& value);
// Typed reads of the next item; false at the end or when it is of another type.
bool adBlobGetShort(adBlob blob, short* value);
bool adBlobGetLong(adBlob blob, std::int32_t* value);
bool adBlobGetDouble(adBlob blob, double* value);
bool adBlobGetPoint2(adBlob blob, adPoint* value);
bool adBlobGetHandle(adBlob blob, adHandle* value);
bool adBlobGetBytes(adBlob blob, std::string* value);
// The next binary chunk item (1004, or 310 to 319 of an object's data) as
// raw bytes; false at the end or when the next item is of another type.
bool adBlobGetBlock(adBlob blob, std::string* value);

// --- utilities ------------------------------------------------------------
adHandle adHandleFromHex(const std::string& hex);
std::string adHandleToHex(adHandle h);
// The arc from start to end whose bulge (the tangent of a quarter of its
// included angle; negative: clockwise) is given: its centre, radius and the
// angles in radians of start and end seen from the centre. False for a
// bulge of 0 or coinciding points.
bool adArcFromBulge(const adPoint& start, const adPoint& end, double bulge, adPoint* centre,
                    double* radius, double* startang, double* endang);
// A date and time as the header keeps them ($TDCREATE): the Julian day and
// the fraction of the day.
double adDateTimePack(int day, int month, int year, int hour, int minute, int second);
// The dimension style of the header's dimension variables ($DIMSCALE ...):
// each variable the header holds as the group of its style field.
bool adDimstyleFromHeader(const adDrawing* dwg, adDimstyle* style);

}  // namespace pl
