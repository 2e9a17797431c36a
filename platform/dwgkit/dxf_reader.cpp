/*
 * Turns the groups of a DXF file into a drawing in two passes. The parser first walks the sections
 * in file order, putting header variables, table records and objects straight into the drawing,
 * while block definitions and loose entities wait in members of its own. After EOF, assembly
 * numbers the kinds, gives out missing handles, pairs blocks with their block headers and then
 * works out entity headers and cross references. The order of those steps matters, since later
 * ones look up handles and type numbers that earlier ones settle. Broken structure ends the read
 * with a ReadError.
 */
#include "platform/dwgkit/dxf_reader.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/dwgkit/errors.h"
#include "platform/dwgkit/group_reader.h"

namespace pl::dwgkit {
namespace {

// The cast to unsigned char matters: toupper is undefined for negative values, which a plain char
// can hold for letters beyond ASCII.
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Either prefix and any letter case will do, so "*Model_Space" and "$MODEL_SPACE" name the same
// block.
bool isModelSpaceName(const std::string& name) {
  const std::string u = upper(name);
  return u == "*MODEL_SPACE" || u == "$MODEL_SPACE";
}
bool isPaperSpaceName(const std::string& name) {
  const std::string u = upper(name);
  return u == "*PAPER_SPACE" || u == "$PAPER_SPACE";
}

struct TableName {
  const char* name;
  TableKind kind;
};
// Names must match exactly. A table missing here, such as VIEW, is still read for its structure,
// but its records are dropped.
constexpr TableName kTableNames[] = {
    {"LAYER", TableKind::Layer},         {"LTYPE", TableKind::Ltype},
    {"STYLE", TableKind::Tstyle},        {"UCS", TableKind::Ucs},
    {"BLOCK_RECORD", TableKind::Blkhdr}, {"VPORT", TableKind::Vport},
    {"DIMSTYLE", TableKind::Dimstyle},   {"APPID", TableKind::Regapp},
};

// A block of the BLOCKS section as read.
struct BlockDefinition {
  // Holds the name (2), the base point (10, 20, 30) and the path (1) that assemble() copies into
  // the block header.
  Record block;
  std::vector<Record> entities;
  Record endblk;
};

class Parser {
 public:
  Parser(std::string_view bytes, adDrawing& dwg) : in_(bytes), dwg_(dwg) {
    dwg_.binary = in_.binary();
  }

  void run() {
    adGroup g;
    // Looking at the first group here keeps an empty input apart from a file that merely lacks its
    // EOF, which gets AD_ERR_NO_EOF below. The group is put back for the loop.
    if (!in_.next(g)) throw ReadError(AD_ERR_EMPTY, "the file holds no groups");
    in_.unget();
    for (;;) {
      if (!in_.next(g))
        throw ReadError(AD_ERR_NO_EOF, in_.where() + ": 0 EOF expected, the file ends");
      if (g.code == 9 && lastSection_ == "HEADER") {
        // Some writers put header variables after the header's ENDSEC;
        // they are the drawing's header all the same.
        in_.unget();
        headerVariables(false);
        continue;
      }
      if (g.code != 0)
        fail("a group 0 (SECTION or EOF) expected, found group " + std::to_string(g.code));
      if (g.text == "EOF") break;
      if (g.text != "SECTION") fail("SECTION or EOF expected, found " + g.text);
      if (!in_.next(g) || g.code != 2) fail("the name of the section (group 2) expected");
      section(g.text);
      lastSection_ = g.text;
    }
    // Reached only through EOF, so a file that ends early is refused before any assembly starts.
    assemble();
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw ReadError(AD_ERR_STRUCTURE, in_.where() + ": " + what);
  }

  // Reads the next group; the end of the file inside a section is refused.
  adGroup need(const char* expected) {
    adGroup g;
    if (!in_.next(g))
      throw ReadError(AD_ERR_NO_EOF, in_.where() + ": " + expected + " expected, the file ends");
    return g;
  }

  // The groups after a record's group 0, up to the next group 0.
  Record record(const std::string& name) {
    Record r;
    r.dxfname = name;
    // The first group of 1000 or above opens the extended data, and everything after it stays
    // there. With codes 8, 62, 1001, 1070 the first two land in groups, the last two in xdata.
    bool inXdata = false;
    for (;;) {
      adGroup g = need("ENDSEC");
      // This group 0 starts the next record or ends the enclosing section, table or block, so it
      // goes back for the caller to judge.
      if (g.code == 0) {
        in_.unget();
        break;
      }
      if (g.code >= 1000) inXdata = true;
      (inXdata ? r.xdata : r.groups).push_back(std::move(g));
    }
    return r;
  }

  void section(const std::string& name) {
    using Reader = void (Parser::*)();
    // Section names match exactly, and a section not listed here is passed over rather than
    // refused.
    static const std::map<std::string, Reader> readers = {
        {"HEADER", &Parser::header}, {"CLASSES", &Parser::classes},   {"TABLES", &Parser::tables},
        {"BLOCKS", &Parser::blocks}, {"ENTITIES", &Parser::entities}, {"OBJECTS", &Parser::objects},
    };
    const auto it = readers.find(name);
    if (it != readers.end()) {
      (this->*(it->second))();
    } else {
      skipSection();
    }
  }

  // Reads the group 0 that follows inside a section; ENDSEC gives false.
  bool nextRecordName(std::string& name) {
    const adGroup g = need("ENDSEC");
    // Since record() stops only at a group 0, this catches stray groups elsewhere, such as between
    // the section's name and its first record.
    if (g.code != 0) fail("a group 0 expected, found group " + std::to_string(g.code));
    if (g.text == "ENDSEC") return false;
    if (g.text == "SECTION" || g.text == "EOF") fail("ENDSEC expected, found " + g.text);
    name = g.text;
    return true;
  }

  // An unknown section may hold any records; only a SECTION or EOF where ENDSEC is due is refused.
  void skipSection() {
    for (;;) {
      const adGroup g = need("ENDSEC");
      if (g.code != 0) continue;
      if (g.text == "ENDSEC") return;
      if (g.text == "SECTION" || g.text == "EOF") fail("ENDSEC expected, found " + g.text);
    }
  }

  void header() { headerVariables(true); }

  // Header variables up to the section's ENDSEC, or (after it) up to the
  // next group 0, which is left for the section loop.
  void headerVariables(bool inSection) {
    // Points into a vector that grows, so it is set anew after each push_back. It is null until a
    // group 9 arrives, which is how a value without a variable name is caught.
    adHeaderVariable* current = nullptr;
    for (;;) {
      adGroup g = need(inSection ? "ENDSEC" : "SECTION or EOF");
      if (g.code == 0) {
        if (!inSection) {
          in_.unget();
          return;
        }
        if (g.text != "ENDSEC") fail("ENDSEC expected, found " + g.text);
        return;
      }
      if (g.code == 9) {
        dwg_.header.variables.push_back({g.text, {}});
        current = &dwg_.header.variables.back();
        continue;
      }
      if (!current) fail("a header variable name (group 9) expected");
      current->groups.push_back(g);
      if (current->name == "$ACADVER" && g.code == 1) {
        dwg_.acadver = g.text;
        // Releases compare as text, which works for names of this form: "AC1015" sorts before
        // "AC1021" and "AC1032" after it. Either variable may come first in the file, so both
        // branches pass on what is known so far.
        in_.setUtf8(dwg_.acadver >= "AC1021", dwg_.header.dwgcodepage);
      } else if (current->name == "$DWGCODEPAGE" && g.code == 3) {
        dwg_.header.dwgcodepage = g.text;
        in_.setUtf8(dwg_.acadver >= "AC1021", dwg_.header.dwgcodepage);
      }
    }
  }

  void classes() {
    std::string name;
    while (nextRecordName(name)) {
      if (name != "CLASS") fail("CLASS or ENDSEC expected, found " + name);
      const Record r = record(name);
      // Only the first group 1, the class's DXF name, counts. The order of the classes thus
      // decides their type numbers.
      for (const adGroup& g : r.groups) {
        if (g.code == 1) {
          defineType(g.text);
          break;
        }
      }
    }
  }

  void defineType(const std::string& dxfname) {
    if (dxfname.empty() || dwg_.drawingTypes.count(dxfname)) return;
    // The number is the base plus the count so far: with two kinds defined, the third gets
    // AD_FIRST_DRAWING_TYPE + 2. Erasing an entry from the map would make a later number repeat.
    const int next = AD_FIRST_DRAWING_TYPE + static_cast<int>(dwg_.drawingTypes.size());
    dwg_.drawingTypes.emplace(dxfname, next);
  }

  void tables() {
    std::string name;
    while (nextRecordName(name)) {
      if (name != "TABLE") fail("TABLE or ENDSEC expected, found " + name);
      const Record head = record(name);
      std::string tableName;
      for (const adGroup& g : head.groups) {
        if (g.code == 2) {
          tableName = g.text;
          break;
        }
      }
      // Stays null for a table of no known kind, whose records are then read and let go.
      Table* table = nullptr;
      for (const TableName& t : kTableNames) {
        if (tableName == t.name) table = &dwg_.table(t.kind);
      }
      for (;;) {
        const adGroup g = need("ENDTAB");
        if (g.code != 0) fail("a group 0 expected, found group " + std::to_string(g.code));
        if (g.text == "ENDTAB") break;
        if (g.text == "ENDSEC" || g.text == "SECTION" || g.text == "EOF" || g.text == "TABLE")
          fail("ENDTAB expected, found " + g.text);
        Record r = record(g.text);
        if (table) addTableRecord(*table, r);
      }
    }
  }

  // Fills the typed fields and also keeps the raw groups, from which the writer takes whatever has
  // no field. It isn't told the kind of table, so a code with two meanings sets two fields.
  static void addTableRecord(Table& table, Record& r) {
    adTableRecord t;
    bool nameSeen = false;
    for (const adGroup& g : r.groups) {
      switch (g.code) {
        case 5:
        case 105:
          // The first handle wins. In a dimension style 105 is the handle, and a 5 after it names
          // an arrow block, which must not replace it.
          if (!t.handle) t.handle = adHandleFromHex(g.text);
          break;
        case 330:
          if (!t.owner) t.owner = adHandleFromHex(g.text);
          break;
        case 340: t.layoutobjhandle = adHandleFromHex(g.text); break;
        case 2:
          // A flag rather than a test for an empty name, so that an empty first group 2 still bars
          // later ones.
          if (!nameSeen) t.name = g.text;
          nameSeen = true;
          break;
        case 70: t.flag = static_cast<int>(g.integer); break;
        case 62: t.color = static_cast<int>(g.integer); break;
        case 6: t.linetype = g.text; break;
        case 370: t.lineweight = static_cast<int>(g.integer); break;
        case 290: t.plotflag = g.integer != 0; break;
        case 3:
          t.description = g.text;
          t.primaryfontname = g.text;
          break;
        case 4: t.bigfontname = g.text; break;
        case 72: t.alignment = static_cast<int>(g.integer); break;
        case 73: t.numdashes = static_cast<int>(g.integer); break;
        case 40:
          // Code 40 is the pattern length of a line type but the height of a text style. Both
          // fields take it, and the writer reads the one that fits the table.
          t.patternlength = g.real;
          t.height = g.real;
          break;
        case 41: t.widthfactor = g.real; break;
        case 49: t.dashlength.push_back(g.real); break;
        case 50: t.obliqueangle = g.real; break;
        default: break;
      }
    }
    t.xdata = !r.xdata.empty();
    t.groups = std::move(r.groups);
    table.records.push_back(std::move(t));
    // Records and extended data run in parallel: entry i of one belongs to entry i of the other,
    // so an empty list is pushed as well.
    table.xdata.push_back(std::move(r.xdata));
  }

  void blocks() {
    std::string name;
    while (nextRecordName(name)) {
      if (name != "BLOCK") fail("BLOCK or ENDSEC expected, found " + name);
      BlockDefinition def;
      def.block = record(name);
      for (;;) {
        const adGroup g = need("ENDBLK");
        if (g.code != 0) fail("a group 0 expected, found group " + std::to_string(g.code));
        if (g.text == "ENDBLK") {
          // ENDBLK has groups of its own, such as its handle, so it is read as a full record and
          // kept with the block.
          def.endblk = record(g.text);
          break;
        }
        if (g.text == "BLOCK" || g.text == "ENDSEC" || g.text == "SECTION" || g.text == "EOF")
          fail("ENDBLK expected, found " + g.text);
        def.entities.push_back(record(g.text));
      }
      definitions_.push_back(std::move(def));
    }
  }

  // These wait outside the drawing because the choice between model and paper space needs the
  // block headers, which assemble() settles first.
  void entities() {
    std::string name;
    while (nextRecordName(name)) looseEntities_.push_back(record(name));
  }

  // File order is kept; writeDxf() looks at the first object to decide whether they go out as they
  // are.
  void objects() {
    std::string name;
    while (nextRecordName(name)) dwg_.objects.push_back(record(name));
  }

  // --- assembly ----------------------------------------------------------

  static const adGroup* find(const std::vector<adGroup>& groups, int code) {
    // Gives the first match or null. The pointer holds only as long as the vector is left alone.
    for (const adGroup& g : groups) {
      if (g.code == code) return &g;
    }
    return nullptr;
  }
  static std::string textOf(const Record& r, int code) {
    const adGroup* g = find(r.groups, code);
    return g ? g->text : std::string();
  }

  // Handles are passed by reference, so the same walk can read them or set them. It has to run
  // before assemble() moves the entities out of definitions_.
  void forEachRecord(auto&& f) {
    for (Table& t : dwg_.tables) {
      for (adTableRecord& r : t.records) f(r.handle);
    }
    for (BlockDefinition& d : definitions_) {
      f(d.block.handle);
      for (Record& e : d.entities) f(e.handle);
      f(d.endblk.handle);
    }
    for (Record& e : looseEntities_) f(e.handle);
    for (Record& o : dwg_.objects) f(o.handle);
  }

  static void takeHandles(Record& r) {
    for (const adGroup& g : r.groups) {
      // The first handle wins here too. Table records don't need this step, having got theirs in
      // addTableRecord().
      if ((g.code == 5 || g.code == 105) && !r.handle) r.handle = adHandleFromHex(g.text);
      if (g.code == 330 && !r.owner) r.owner = adHandleFromHex(g.text);
    }
  }

  // Records without a handle (release 12 files) get the next free ones.
  void giveHandles() {
    for (BlockDefinition& d : definitions_) {
      takeHandles(d.block);
      for (Record& e : d.entities) takeHandles(e);
      takeHandles(d.endblk);
    }
    for (Record& e : looseEntities_) takeHandles(e);
    for (Record& o : dwg_.objects) takeHandles(o);
    adHandle largest = 0;
    forEachRecord([&](adHandle& h) { largest = std::max(largest, h); });
    // The seed names the next free handle, so one less is compared with the handles in use. With
    // 2F the largest in use and a seed of 100 (both hex), largest becomes FF and nextHandle 100.
    if (const adHeaderVariable* seed = adHeaderFind(dwg_.header, "$HANDSEED")) {
      if (!seed->groups.empty())
        largest = std::max(largest, adHandleFromHex(seed->groups[0].text) - 1);
    }
    dwg_.nextHandle = largest + 1;
    // A pass of its own, since a handle can be given only once the largest in the whole file is
    // known.
    forEachRecord([&](adHandle& h) {
      if (!h) h = newHandle();
    });
  }

  // Valid only after giveHandles() has set nextHandle; an earlier call could repeat a handle of
  // the file.
  adHandle newHandle() { return dwg_.nextHandle++; }

  // Names compare without regard to letter case, and the first match wins. Without a match the
  // result is 0 or, with add, the handle of a new record. Adding can move the table's records, so
  // hold no reference into that table across such a call.
  adHandle tableRecord(TableKind kind, const std::string& name, bool add) {
    Table& table = dwg_.table(kind);
    const std::string u = upper(name);
    for (const adTableRecord& r : table.records) {
      if (upper(r.name) == u) return r.handle;
    }
    if (!add) return 0;
    adTableRecord r;
    r.handle = newHandle();
    r.name = name;
    if (kind == TableKind::Layer) r.linetype = "CONTINUOUS";
    table.records.push_back(r);
    table.xdata.emplace_back();
    return r.handle;
  }

  // The entity header of every entity, worked out once.
  void fillHeader(Record& e) {
    adenhd& h = e.head;
    h = adenhd{};
    h.dxfname = e.dxfname;
    h.enttype = entityType(dwg_, e.dxfname);
    h.enthandle = e.handle;
    h.owner = e.owner;
    // These two values stand when the entity has no group 8 or 6.
    h.entlayer = "0";
    h.entltype = "BYLAYER";
    bool extrusion = false;
    int depth = 0;
    for (const adGroup& g : e.groups) {
      // Groups between a 102 that opens with a brace and the closing 102 belong to a list, so a 62
      // in there must not change the entity's color.
      if (g.code == 102) depth += (!g.text.empty() && g.text[0] == '{') ? 1 : -1;
      if (depth > 0) continue;
      switch (g.code) {
        case 8: h.entlayer = g.text; break;
        case 6: h.entltype = g.text; break;
        case 62: h.entcolor = static_cast<int>(g.integer); break;
        case 48: h.entltscale = g.real; break;
        case 370: h.lineweight = static_cast<int>(g.integer); break;
        case 67: h.paperspace = g.integer == 1; break;
        case 60: h.invisible = g.integer != 0; break;
        case 39: h.thickness = g.real; break;
        case 210:
          h.extrusion.x = g.real;
          extrusion = true;
          break;
        case 220: h.extrusion.y = g.real; break;
        case 230: h.extrusion.z = g.real; break;
        default: break;
      }
    }
    // The plain direction (0, 0, 1) isn't flagged, while 0, 0, -1 is. Without a group 210 the
    // result is false whatever 220 and 230 hold.
    h.extrusioninfovalid =
        extrusion && !(h.extrusion.x == 0 && h.extrusion.y == 0 && h.extrusion.z == 1);
    // A layer missing from the table is created, so the entity has a record to point at. The line
    // type is only looked up and gives 0 when the table lacks it.
    h.entlayerobjhandle = tableRecord(TableKind::Layer, h.entlayer, true);
    h.entltypeobjhandle = tableRecord(TableKind::Ltype, h.entltype, false);
    h.xdata = !e.xdata.empty();
  }

  void assemble() {
    // Kinds of no fixed number that the drawing uses without a class.
    const auto note = [&](const Record& e) {
      if (entityType(dwg_, e.dxfname) < 0) defineType(e.dxfname);
    };
    for (const BlockDefinition& d : definitions_) {
      for (const Record& e : d.entities) note(e);
    }
    for (const Record& e : looseEntities_) note(e);
    // Objects are numbered without asking entityType(), and defineType() passes over kinds already
    // there. All numbering comes before fillHeader(), which looks the numbers up.
    for (const Record& o : dwg_.objects) defineType(o.dxfname);
    giveHandles();

    // Block headers: those of the table (release 13 on), then one for each
    // block that has none (release 12 has no block header table).
    Table& blkhdr = dwg_.table(TableKind::Blkhdr);
    // The table's records, its extended data, blocks and defined share one index, so adding a
    // block header in this loop must extend all four.
    std::vector<Block> blocks(blkhdr.records.size());
    std::vector<bool> defined(blkhdr.records.size(), false);
    for (BlockDefinition& d : definitions_) {
      const std::string name = textOf(d.block, 2);
      std::size_t index = blkhdr.records.size();
      for (std::size_t i = 0; i < blkhdr.records.size(); ++i) {
        // A header already taken is passed over, so a second block named "A" gets a header of its
        // own instead of replacing the first one's contents.
        if (!defined[i] && upper(blkhdr.records[i].name) == upper(name)) {
          index = i;
          break;
        }
      }
      if (index == blkhdr.records.size()) {
        adTableRecord r;
        r.handle = newHandle();
        r.name = name;
        if (const adGroup* f = find(d.block.groups, 70)) r.flag = static_cast<int>(f->integer);
        blkhdr.records.push_back(r);
        blkhdr.xdata.emplace_back();
        blocks.emplace_back();
        defined.push_back(false);
      }
      defined[index] = true;
      // For an appended header, index is the old size and thus the new record's place. The
      // reference is taken only now, because push_back may have moved the records.
      adTableRecord& r = blkhdr.records[index];
      if (const adGroup* g = find(d.block.groups, 10)) r.base.x = g->real;
      if (const adGroup* g = find(d.block.groups, 20)) r.base.y = g->real;
      if (const adGroup* g = find(d.block.groups, 30)) r.base.z = g->real;
      r.xrefpath = textOf(d.block, 1);
      Block& b = blocks[index];
      // A space block keeps only its entities; any other block also holds its BLOCK record first
      // and its ENDBLK last. The moves empty d, so everything needed from d.block is read above.
      if (isModelSpaceName(name) || isPaperSpaceName(name)) {
        b.entities = std::move(d.entities);
      } else {
        b.entities.reserve(d.entities.size() + 2);
        b.entities.push_back(std::move(d.block));
        for (Record& e : d.entities) b.entities.push_back(std::move(e));
        b.entities.push_back(std::move(d.endblk));
      }
    }
    // A block header whose block the file leaves out gets an empty block.
    for (std::size_t i = 0; i < blkhdr.records.size(); ++i) {
      const std::string& name = blkhdr.records[i].name;
      if (defined[i] || isModelSpaceName(name) || isPaperSpaceName(name)) continue;
      Record begin, end;
      begin.dxfname = "BLOCK";
      begin.handle = newHandle();
      begin.groups.push_back(adGroup{2, name, 0, 0});
      end.dxfname = "ENDBLK";
      end.handle = newHandle();
      blocks[i].entities.push_back(std::move(begin));
      blocks[i].entities.push_back(std::move(end));
    }
    // The two space blocks, made when the file has none, go last: paper
    // space, then model space.
    const auto spaceIndex = [&](bool model, const char* made) {
      for (std::size_t i = 0; i < blkhdr.records.size(); ++i) {
        const std::string& n = blkhdr.records[i].name;
        if (model ? isModelSpaceName(n) : isPaperSpaceName(n)) return i;
      }
      adTableRecord r;
      r.handle = newHandle();
      r.name = made;
      blkhdr.records.push_back(r);
      blkhdr.xdata.emplace_back();
      blocks.emplace_back();
      return blkhdr.records.size() - 1;
    };
    const std::size_t paper = spaceIndex(false, "*Paper_Space");
    const std::size_t model = spaceIndex(true, "*Model_Space");
    // An entity of the ENTITIES section lies in paper space by its group 67,
    // or when it names the paper-space block as its owner.
    for (Record& e : looseEntities_) {
      // Filled now rather than in the later loop over the blocks, because the choice of space
      // needs head.paperspace.
      fillHeader(e);
      const bool inPaper =
          e.head.paperspace || (e.owner != 0 && e.owner == blkhdr.records[paper].handle);
      blocks[inPaper ? paper : model].entities.push_back(std::move(e));
    }
    // Other blocks keep their order. From *Model_Space, *Paper_Space, DOOR the order is 2, 1, 0,
    // giving DOOR, paper space, model space.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < blkhdr.records.size(); ++i) {
      if (i != paper && i != model) order.push_back(i);
    }
    order.push_back(paper);
    order.push_back(model);
    Table sorted;
    for (std::size_t i : order) {
      // All three move together, so dwg_.blocks[i] remains the block of record i.
      sorted.records.push_back(std::move(blkhdr.records[i]));
      sorted.xdata.push_back(std::move(blkhdr.xdata[i]));
      dwg_.blocks.push_back(std::move(blocks[i]));
    }
    blkhdr = std::move(sorted);
    dwg_.paperSpace = blkhdr.records[blkhdr.records.size() - 2].handle;
    dwg_.modelSpace = blkhdr.records.back().handle;
    for (std::size_t b = 0; b < dwg_.blocks.size(); ++b) {
      const bool isPaper = b + 2 == dwg_.blocks.size();
      for (Record& e : dwg_.blocks[b].entities) {
        // An empty dxfname marks a header not yet filled; loose entities have theirs already. This
        // comes before the next two lines because fillHeader() starts from a blank head and would
        // undo them.
        if (e.head.dxfname.empty()) fillHeader(e);
        if (isPaper) e.head.paperspace = true;
        // Only the head takes the block header's handle; e.owner stays 0, as read.
        if (!e.owner) e.head.owner = blkhdr.records[b].handle;
      }
    }
    for (Record& o : dwg_.objects) {
      o.head = adenhd{};
      o.head.dxfname = o.dxfname;
      o.head.enthandle = o.handle;
      o.head.owner = o.owner;
      o.head.xdata = !o.xdata.empty();
    }
    // Line-type handles of the layers, and the header's own values.
    for (adTableRecord& layer : dwg_.table(TableKind::Layer).records) {
      // Runs after fillHeader(), which may have added layers, and looks up without adding.
      layer.linetypeobjhandle = tableRecord(TableKind::Ltype, layer.linetype, false);
    }
    headerValues();
    nameApplications();
  }

  // Each application name (1001) of extended data carries the handle of its
  // registered application in its integer.
  void nameApplications() {
    const auto name = [&](std::vector<adGroup>& xdata) {
      for (adGroup& g : xdata) {
        // A name that isn't registered gets 0. Adding it here would grow the application table's
        // own extended data while that is being walked.
        if (g.code == 1001)
          g.integer = static_cast<std::int64_t>(tableRecord(TableKind::Regapp, g.text, false));
      }
    };
    for (Table& t : dwg_.tables) {
      for (auto& x : t.xdata) name(x);
    }
    for (Block& b : dwg_.blocks) {
      for (Record& e : b.entities) name(e.xdata);
    }
    for (Record& o : dwg_.objects) name(o.xdata);
  }

  void headerValues() {
    adHeader& h = dwg_.header;
    h.acadver = dwg_.acadver;
    if (h.dwgcodepage.empty()) h.dwgcodepage = "ANSI_1252";
    // A missing variable or coordinate leaves the field as it was, so limits given with only 10
    // and 20 don't touch z.
    const auto point = [&](const char* name, adPoint& p) {
      if (const adHeaderVariable* v = adHeaderFind(h, name)) {
        for (const adGroup& g : v->groups) {
          if (g.code == 10) p.x = g.real;
          if (g.code == 20) p.y = g.real;
          if (g.code == 30) p.z = g.real;
        }
      }
    };
    point("$INSBASE", h.insbase);
    point("$EXTMIN", h.extmin);
    point("$EXTMAX", h.extmax);
    point("$LIMMIN", h.limmin);
    point("$LIMMAX", h.limmax);
    const auto real = [&](const char* name, double& r) {
      if (const adHeaderVariable* v = adHeaderFind(h, name)) {
        if (!v->groups.empty() && v->groups[0].code == 40) r = v->groups[0].real;
      }
    };
    real("$LTSCALE", h.ltscale);
    real("$TEXTSIZE", h.textsize);
    if (const adHeaderVariable* v = adHeaderFind(h, "$CLAYER")) {
      // The current layer is created when the table lacks it, as an entity's layer is.
      if (!v->groups.empty()) h.clayer = tableRecord(TableKind::Layer, v->groups[0].text, true);
    }
  }

  GroupReader in_;
  // Borrowed from readDxf(), which owns the drawing and keeps it alive past the parser.
  adDrawing& dwg_;
  std::string lastSection_;  // the section read last, for stray header variables
  std::vector<BlockDefinition> definitions_;
  std::vector<Record> looseEntities_;
};

}  // namespace

std::unique_ptr<adDrawing> readDxf(std::string_view bytes) {
  // A DWG file opens with its release name, such as AC1015. The sentinel of a binary DXF file
  // begins with "Au", so the case-sensitive test lets it through.
  if (bytes.substr(0, 2) == "AC")
    throw ReadError(AD_ERR_NOT_DXF, "the file is a DWG file, which the kit does not read");
  auto dwg = std::make_unique<adDrawing>();
  // If run() throws, the half-built drawing is freed on the way out, so the caller gets a whole
  // drawing or the error.
  Parser(bytes, *dwg).run();
  return dwg;
}

}  // namespace pl::dwgkit
