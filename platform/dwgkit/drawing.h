#pragma once
// The kit's in-memory drawing, as the reader builds it and the operations
// of dwgkit.h walk it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dwgkit/dwgkit.h"

namespace pl::dwgkit {

// An entity or object as read: its kind and all its groups.
struct Record {
  std::string dxfname;
  std::vector<adGroup> groups;  // the record's own groups (not extended data)
  std::vector<adGroup> xdata;   // groups 1000 on
  adHandle handle = 0;
  adHandle owner = 0;
  adenhd head;  // worked out once the whole file is read
};

enum class TableKind { Layer, Ltype, Tstyle, Ucs, Blkhdr, Vport, Dimstyle, Regapp, Count };

struct Table {
  std::vector<adTableRecord> records;
  std::vector<std::vector<adGroup>> xdata;  // per record
  std::size_t cursor = 0;
};

struct Block {
  std::vector<Record> entities;  // BLOCK ... ENDBLK, or the space's entities
};

}  // namespace pl::dwgkit

namespace pl {

struct adEntList {
  adDrawing* dwg = nullptr;
  std::size_t block = 0;
  std::size_t cursor = 0;
};

struct adDrawing {
  std::string acadver = "AC1009";
  bool binary = false;
  adHeader header;
  dwgkit::Table tables[static_cast<int>(dwgkit::TableKind::Count)];
  // One per block header record, in the order of the block header table.
  std::vector<dwgkit::Block> blocks;
  std::vector<std::unique_ptr<adEntList>> lists;
  std::vector<dwgkit::Record> objects;
  std::size_t objectCursor = 0;
  // Kinds the drawing defines itself (CLASSES and kinds of no fixed number).
  std::map<std::string, int> drawingTypes;
  adHandle modelSpace = 0, paperSpace = 0;
  adHandle nextHandle = 1;

  dwgkit::Table& table(dwgkit::TableKind kind) { return tables[static_cast<int>(kind)]; }
  const dwgkit::Table& table(dwgkit::TableKind kind) const {
    return tables[static_cast<int>(kind)];
  }
};

}  // namespace pl

namespace pl::dwgkit {

// Fills the entity header and record from an entity as read.
void fillEntity(const adDrawing& dwg, const Record& entity, adenhd* header, adEntityRecord* record);
// The kit number of an entity kind; drawing-defined kinds by their number.
int entityType(const adDrawing& dwg, const std::string& dxfname);

}  // namespace pl::dwgkit
