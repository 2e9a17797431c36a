#pragma once
// Takes the attributes of an entity the user picks (pen, line-style code,
// auxiliary and alternate codes) as the chosen attributes of new entities.
void Take_Entity_Attributes();
