#include "base/pending.h"
#include "exchange/import_layers.h"

// No import runs until the import is built: layers map to themselves.
int Import_Layer_Map(int layer) {
  YV_PENDING();
  return layer;
}
