#pragma once
// How the DDE server reads an attribute: the value of a shown entity, its
// blank padding dropped; "" for an absent value or a hidden or deleted
// entity.
#include <string>

std::string ddeAttributeText(int kind, int number, int attribute);
