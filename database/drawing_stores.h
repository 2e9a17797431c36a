#pragma once
// Making the drawing's stores afresh (the clear of the drawing runs these).

// Recreates the circle, curve, plane, symbol and dimension stores.
void Recreate_Entity_Stores();
// Releases held drawings and recreates the point store, the line pair
// stores, the chain bands, the attribute bands, the integer work arrays,
// the group records and the group names.
void Recreate_Drawing_Stores();
