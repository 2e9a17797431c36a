#pragma once
// A point on an entity marked by a plane of its own: the point at distance
// d from the entity's first point towards its second, held by a compound
// plane (code -981) whose words name the point, the first point and the
// entity.

// plane: the plane made, 0 when nothing was made (d below 0.0001, an entity
// without a first point, no free plane number).
void Kirn_Attach_Point_Plane(int entity, double distance, int& plane);
