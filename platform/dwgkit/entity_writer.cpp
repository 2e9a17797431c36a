// The BLOCKS and ENTITIES sections: every block's entities with their
// owners and subclass markers as the release writes them.
#include <algorithm>

#include "platform/dwgkit/dxf_writer.h"
#include "platform/dwgkit/entity_form.h"
#include "platform/dwgkit/release_forms.h"

namespace pl::dwgkit {
namespace {

using Groups = std::vector<adGroup>;

// The groups a file of the release cannot hold: markers, owners and
// later codes before AC1012; the codes of AC1015 before it.
bool outOfRelease(int code, const SaveContext& c) {
  if (code >= 1000) return false;
  if (!c.r13() && ((code >= 100 && code <= 109) || code >= 280)) return true;
  if (!c.r2000() && ((code >= 290 && code <= 299) || (code >= 370 && code <= 399) ||
                     (code >= 420 && code <= 449)))
    return true;
  return false;
}

// The groups of a record less its handles, owners, markers and the groups
// of the applications' {...} lists, which the writer makes anew.
Groups plainGroups(const Groups& groups) {
  Groups out;
  int depth = 0;
  for (const adGroup& g : groups) {
    if (g.code == 102) {
      depth += (!g.text.empty() && g.text[0] == '{') ? 1 : -1;
      depth = std::max(depth, 0);
      continue;
    }
    if (depth > 0) continue;
    if (g.code == 0 || g.code == 5 || g.code == 105 || g.code == 100 || g.code == 330 ||
        g.code == 360)
      continue;
    out.push_back(g);
  }
  return out;
}

const adGroup* find(const Groups& groups, int code) {
  for (const adGroup& g : groups) {
    if (g.code == code) return &g;
  }
  return nullptr;
}

int countOf(const Groups& groups, int code) {
  return static_cast<int>(std::count_if(groups.begin(), groups.end(),
                                        [&](const adGroup& g) { return g.code == code; }));
}

adGroup intGroup(int code, std::int64_t v) { return adGroup{code, "", static_cast<double>(v), v}; }

// A multi-line text longer than a group holds goes in pieces of 250
// characters (groups 3) before its last piece (group 1); a piece never
// ends inside a "\U+XXXX" escape.
void splitLongText(Groups& own) {
  constexpr std::size_t kPiece = 250;
  for (std::size_t i = 0; i < own.size(); ++i) {
    if (own[i].code != 1 || own[i].text.size() <= kPiece) continue;
    const std::string whole = own[i].text;
    Groups pieces;
    std::size_t at = 0;
    while (whole.size() - at > kPiece) {
      std::size_t n = kPiece;
      const std::size_t escape = whole.rfind("\\U+", at + n - 1);
      if (escape != std::string::npos && escape >= at && escape + 7 > at + n && escape > at)
        n = escape - at;
      pieces.push_back(adGroup{3, whole.substr(at, n), 0, 0});
      at += n;
    }
    own[i].text = whole.substr(at);
    own.insert(own.begin() + static_cast<std::ptrdiff_t>(i), pieces.begin(), pieces.end());
    return;
  }
}

// The kind's counts worked out from its repeated groups, and its
// "entities follow" flag, whatever the record held.
Groups ownGroups(const std::string& kind, const Groups& plain, bool followers) {
  Groups own;
  for (const adGroup& g : plain) {
    if (entityHeaderCode(g.code) || g.code == 66) continue;
    if (kind == "LWPOLYLINE" && g.code == 90) continue;
    if (kind == "SPLINE" && (g.code == 72 || g.code == 73 || g.code == 74)) continue;
    own.push_back(g);
  }
  if (kind == "POLYLINE" || (kind == "INSERT" && followers))
    own.insert(own.begin(), intGroup(66, 1));
  if (kind == "LWPOLYLINE") own.insert(own.begin(), intGroup(90, countOf(plain, 10)));
  if (kind == "MTEXT") splitLongText(own);
  if (kind == "SPLINE") {
    own.push_back(intGroup(72, countOf(plain, 40)));
    own.push_back(intGroup(73, countOf(plain, 10)));
    own.push_back(intGroup(74, countOf(plain, 11)));
  }
  return own;
}

void putAll(SaveContext& c, GroupWriter& out, const Groups& groups) {
  for (const adGroup& g : groups) {
    if (!outOfRelease(g.code, c)) out.put(g);
  }
}

// One entity: its kind, handle, owner, header groups, own groups under
// their markers, extended data.
void writeEntity(SaveContext& c, GroupWriter& out, const Record& e, adHandle owner, bool paper,
                 bool followers) {
  out.text(0, e.dxfname);
  out.handle(5, e.handle);
  if (c.r13()) out.handle(330, owner);
  const Groups plain = plainGroups(e.groups);
  Groups own = ownGroups(e.dxfname, plain, followers);
  if (e.dxfname == "VIEWPORT" && !find(own, 69)) own.push_back(intGroup(69, c.nextViewport++));
  SubclassLayout layout;
  const bool laidOut = layoutEntity(e.dxfname, own, &layout);
  const bool markedAlready = !laidOut && find(e.groups, 100) != nullptr;
  if (c.r13() && markedAlready) {
    // A kind the kit does not lay out keeps the groups it was read with.
    for (const adGroup& g : e.groups) {
      if (g.code == 5 || g.code == 105 || g.code == 330 || outOfRelease(g.code, c)) continue;
      if (g.code == 67 && !paper) continue;
      out.put(g);
    }
    putAll(c, out, e.xdata);
    return;
  }
  if (c.r13()) out.text(100, "AcDbEntity");
  if (paper) out.integer(67, 1);
  if (!find(plain, 8)) out.text(8, "0");
  for (const adGroup& g : plain) {
    if (entityHeaderCode(g.code) && g.code != 67 && !outOfRelease(g.code, c)) out.put(g);
  }
  if (laidOut && c.r13()) {
    for (std::size_t i = 0; i < layout.markers.size(); ++i) {
      out.text(100, layout.markers[i]);
      putAll(c, out, layout.groups[i]);
    }
  } else {
    putAll(c, out, own);
  }
  putAll(c, out, e.xdata);
}

void writeSeqend(SaveContext& c, GroupWriter& out, adHandle owner, const std::string& layer,
                 bool paper) {
  Record end;
  end.dxfname = "SEQEND";
  end.handle = c.make();
  end.groups.push_back(adGroup{8, layer, 0, 0});
  writeEntity(c, out, end, owner, paper, false);
}

std::string layerOf(const Record& e) {
  const adGroup* g = find(e.groups, 8);
  return g ? g->text : "0";
}

// The entities of a list (BLOCK and ENDBLK aside): vertices, attributes
// and the SEQEND that closes them belong to their polyline or insert; a
// run left open gets its SEQEND, and a vertex, attribute or SEQEND with
// nothing to belong to is left out, as no reader could place it.
void writeList(SaveContext& c, GroupWriter& out, const std::vector<Record>& given, adHandle owner,
               bool paper) {
  const std::vector<Record> converted = c.r13() ? std::vector<Record>{} : releaseForms(c, given);
  const std::vector<Record>& list = c.r13() ? given : converted;
  const Record* parent = nullptr;
  const auto followerOf = [](const Record& p, const Record& e) {
    return (p.dxfname == "POLYLINE" && e.dxfname == "VERTEX") ||
           (p.dxfname == "INSERT" && e.dxfname == "ATTRIB");
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Record& e = list[i];
    const Record* next = i + 1 < list.size() ? &list[i + 1] : nullptr;
    if (e.dxfname == "BLOCK" || e.dxfname == "ENDBLK") continue;
    if (e.dxfname == "VERTEX" || e.dxfname == "ATTRIB" || e.dxfname == "SEQEND") {
      if (!parent || (e.dxfname != "SEQEND" && !followerOf(*parent, e))) continue;
      writeEntity(c, out, e, parent->handle, paper, false);
      if (e.dxfname == "SEQEND") {
        parent = nullptr;
      } else if (!next || (!followerOf(*parent, *next) && next->dxfname != "SEQEND")) {
        writeSeqend(c, out, parent->handle, layerOf(*parent), paper);
        parent = nullptr;
      }
      continue;
    }
    parent = nullptr;
    const bool followers = next && followerOf(e, *next);
    writeEntity(c, out, e, owner, paper, followers);
    if (e.dxfname == "POLYLINE" || followers) {
      parent = &e;
      if (!next || (!followers && next->dxfname != "SEQEND")) {
        writeSeqend(c, out, e.handle, layerOf(e), paper);
        parent = nullptr;
      }
    }
  }
}

bool isSpace(const adDrawing& dwg, adHandle h) {
  return h == dwg.modelSpace || h == dwg.paperSpace;
}

void writeBlockEnds(SaveContext& c, GroupWriter& out, const adTableRecord& rec,
                    const std::vector<Record>& list, const std::string& name, bool paper) {
  const Record* begin = !list.empty() && list.front().dxfname == "BLOCK" ? &list.front() : nullptr;
  const Record* end = !list.empty() && list.back().dxfname == "ENDBLK" ? &list.back() : nullptr;
  const Groups own = begin ? plainGroups(begin->groups) : Groups{};
  out.text(0, "BLOCK");
  out.handle(5, begin ? begin->handle : c.make());
  if (c.r13()) {
    out.handle(330, rec.handle);
    out.text(100, "AcDbEntity");
  }
  if (paper) out.integer(67, 1);
  out.text(8, begin ? layerOf(*begin) : "0");
  if (c.r13()) out.text(100, "AcDbBlockBegin");
  out.text(2, name);
  const adGroup* flag = find(own, 70);
  out.integer(70, flag ? flag->integer : rec.flag);
  adPoint base = rec.base;
  if (const adGroup* x = find(own, 10)) base.x = x->real;
  if (const adGroup* y = find(own, 20)) base.y = y->real;
  if (const adGroup* z = find(own, 30)) base.z = z->real;
  out.point(10, base);
  out.text(3, name);
  out.text(1, rec.xrefpath);
  if (begin) putAll(c, out, begin->xdata);
  if (!isSpace(c.dwg, rec.handle)) writeList(c, out, list, rec.handle, false);
  out.text(0, "ENDBLK");
  out.handle(5, end ? end->handle : c.make());
  if (c.r13()) {
    out.handle(330, rec.handle);
    out.text(100, "AcDbEntity");
  }
  if (paper) out.integer(67, 1);
  out.text(8, end ? layerOf(*end) : begin ? layerOf(*begin) : "0");
  if (c.r13()) out.text(100, "AcDbBlockEnd");
}

}  // namespace

std::string blockName(const SaveContext& c, const adTableRecord& rec) {
  if (rec.handle == c.dwg.modelSpace) return "*Model_Space";
  if (rec.handle == c.dwg.paperSpace) return "*Paper_Space";
  return rec.name;
}

void writeBlocks(SaveContext& c, GroupWriter& out) {
  out.text(0, "SECTION");
  out.text(2, "BLOCKS");
  const auto& records = c.dwg.table(TableKind::Blkhdr).records;
  // The two space blocks first, as readers of the older releases expect.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].handle == c.dwg.modelSpace) order.insert(order.begin(), i);
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].handle == c.dwg.paperSpace) order.push_back(i);
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!isSpace(c.dwg, records[i].handle)) order.push_back(i);
  }
  for (std::size_t i : order) {
    const adTableRecord& rec = records[i];
    if (!c.r13() && isSpace(c.dwg, rec.handle)) continue;
    static const std::vector<Record> none;
    const std::vector<Record>& list = i < c.dwg.blocks.size() ? c.dwg.blocks[i].entities : none;
    writeBlockEnds(c, out, rec, list, blockName(c, rec), rec.handle == c.dwg.paperSpace);
  }
  out.text(0, "ENDSEC");
}

void writeEntities(SaveContext& c, GroupWriter& out) {
  out.text(0, "SECTION");
  out.text(2, "ENTITIES");
  const auto& records = c.dwg.table(TableKind::Blkhdr).records;
  for (const bool paper : {false, true}) {
    const adHandle space = paper ? c.dwg.paperSpace : c.dwg.modelSpace;
    for (std::size_t i = 0; i < records.size() && i < c.dwg.blocks.size(); ++i) {
      if (records[i].handle == space) writeList(c, out, c.dwg.blocks[i].entities, space, paper);
    }
  }
  out.text(0, "ENDSEC");
}

}  // namespace pl::dwgkit
