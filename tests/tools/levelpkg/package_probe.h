// Reaching into a package by clip names, as the game does, to look at or spoil what it holds.
#pragma once

#include <string>

#include "runtime/package/symbol.h"
#include "tools/levelpkg/engine/layout.h"

namespace wm::test {

// The placement named name among parent's children that stands on frame; null when none.
rt::PlacementDesc* placementOn(rt::SymbolDesc& parent, const std::string& name, int frame);
// The level clip's symbol (the root's child gameMc).
rt::SymbolDesc& levelSymbol(rt::Package& pkg);
int labelFrame(const rt::SymbolDesc& s, const std::string& label);
// The symbol of the clip at path ("fmain1_lock/N3") on the level clip's frame; throws when absent.
rt::SymbolDesc& clipSymbol(rt::Package& pkg, int frame, const std::string& path);
// What a symbol draws on its frame 1 or later, in its own space: its box, its art, its children.
tools::Box extent(const rt::Package& pkg, const rt::SymbolDesc& s);

}  // namespace wm::test
