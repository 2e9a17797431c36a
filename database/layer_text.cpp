// The layer names the message catalogue shows: the drawing's layers in name
// order and the predefined layers read at start-up.
#include <string>

#include "console/messages.h"
#include "database/layer_record.h"
#include "database/layers.h"
#include "database/paged_store.h"
#include "database/utilities.h"

namespace {

namespace L = yv::layer;

// The sorted list is rebuilt on each call, so index i fits the layers as they are now; listNumbers
// then turns it into a layer number.
bool drawingLayerInNameOrder(int i, yv::LayerText& layer) {
  int count = 0, position = 0;
  Build_Layer_List(count, position);
  if (i < 1 || i > count) return false;
  int number = Layer_Table.listNumbers[i];
  std::string name(L::kNameChars, ' ');
  int pen = 0, style = 0, colour = 0, on = 0, background = 0;
  Get_Layer_Fields(number, name, pen, style, colour, on, background);
  // The number is passed by reference and comes back as 0 when the slot is purged.
  if (number < 1) return false;
  layer.name = name;
  layer.pen = pen;
  layer.style = style;
  layer.state = on + L::kBackgroundBit * background;
  return true;
}

bool predefinedLayer(int i, yv::LayerText& layer) {
  if (i < 1 || Layer_Table.predefined == nullptr) return false;
  int w[L::kWords] = {};
  Get_Store_Record(Layer_Table.predefined, i, w);
  // A zero first name word means no predefined layer is stored under this number.
  if (w[L::kName] == 0) return false;
  std::string name(L::kNameChars, ' ');
  Words_To_Chars4(L::kNameWords, w, name);
  layer.name = name;
  layer.pen = w[L::kPen];
  layer.style = w[L::kStyle];
  layer.state = w[L::kState];
  return true;
}

}  // namespace

// Hands both lookups to the message catalogue, which can then ask for layer names by index.
void yv::connectLayerText() { setLayerLookups(drawingLayerInNameOrder, predefinedLayer); }
