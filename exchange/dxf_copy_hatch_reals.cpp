// The hatch patterns' spacings as the engine's hatch state holds them, for
// the conversion side when a read starts.
#include <algorithm>
#include <iterator>

#include "display/hatch_state.h"
#include "exchange/dxf_curve_converters.h"

void Dxf_Copy_Hatch_Reals(double (&table)[8]) {
  static_assert(std::size(Hatch_State_Common_Record{}.spacingTable) == 8);
  std::copy(std::begin(Hatch_State_Common.spacingTable), std::end(Hatch_State_Common.spacingTable),
            table);
}
