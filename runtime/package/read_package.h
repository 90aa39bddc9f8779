// Turns a parsed package document into the data model, checking each field on its own. Faults
// that need the whole package (references, nesting) are checked afterwards by check_package.h.
#pragma once

#include <string>

#include "runtime/package/json_tree.h"
#include "runtime/package/symbol.h"

namespace wm::rt::pkg {

// All three throw PackageFault.
Package readPackage(const JsonValue& document);
SymbolDesc readSymbol(const std::string& name, const JsonValue& value);
SoundDesc readSound(const std::string& name, const JsonValue& value);

}  // namespace wm::rt::pkg
