#pragma once
// Numbers held in the non-graphic attributes of entities, and the user's
// choice of an attribute, for the tools that turn attribute values into
// geometry.

// The number the first 20 characters of attribute attr of entity n of
// class cls spell; false when the entity has no such attribute or it holds
// no number.
bool Attribute_Number(int cls, int n, int attr, double& value);
// The attribute the user chooses from the list of attribute definitions
// (Attach_NGA_Command, mode -1); 0 when none was chosen.
int Choose_Attribute();
