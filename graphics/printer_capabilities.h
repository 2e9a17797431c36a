#pragma once
// What a printer can do beyond its papers: whether it prints on both sides
// of the sheet.
#include <string_view>

// The queue's printer description offers two-sided printing. The file
// printers and a queue without a description print one side only.
bool printer_offers_duplex(std::string_view printer);
