// Turns a parsed package document into the data model, checking each field on its own. Faults
// that need the whole package (references, nesting) are checked afterwards by check_package.h.
#pragma once

#include <string>
#include <vector>

#include "runtime/package/json_doc.h"
#include "runtime/package/symbol.h"

namespace wm::rt::pkg {

// All three throw PackageFault. readPackage also gives the symbols in file order.
Package readPackage(Json document, std::vector<const SymbolDesc*>& fileOrder);
SymbolDesc readSymbol(std::string name, Json value);
SoundDesc readSound(std::string name, Json value);

}  // namespace wm::rt::pkg
