/*
 * Refuses a package whose children place unknown symbols, or whose symbols show two children of
 * one name on the same frame. Both checks walk the symbols in the given order and stop at the
 * first fault, reported under the symbol's name with the child's index. The name check groups a
 * symbol's placements by name, sorts each group by starting frame and sweeps it once.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "runtime/package/check_package.h"
#include "runtime/package/package_fault.h"

namespace wm::rt::pkg {

namespace {
std::string childField(std::size_t index, const char* key) {
    return "children[" + std::to_string(index) + "]." + key;
}
}  // namespace

void checkReferences(const Package& package, const SymbolOrder& order) {
    for (const SymbolDesc* s : order)
        for (std::size_t i = 0; i < s->children.size(); ++i)
            if (!package.symbol(s->children[i].symbol))
                fail(s->name, childField(i, "symbol"),
                     "unknown symbol " + inQuotes(s->children[i].symbol));
}

void checkInstanceNames(const SymbolOrder& order) {
    for (const SymbolDesc* s : order) {
        const SymbolDesc& symbol = *s;
        const std::string& name = symbol.name;
        // Per instance name, its spans in frame order; any two that overlap share a frame.
        std::map<std::string_view, std::vector<std::size_t>> byName;
        // Unnamed children are left out, so they may overlap freely.
        for (std::size_t i = 0; i < symbol.children.size(); ++i)
            if (!symbol.children[i].name.empty()) byName[symbol.children[i].name].push_back(i);
        for (auto& [instance, indices] : byName) {
            if (indices.size() < 2) continue;
            const auto& c = symbol.children;
            std::sort(indices.begin(), indices.end(), [&c](std::size_t a, std::size_t b) {
                return c[a].first != c[b].first ? c[a].first < c[b].first : a < b;
            });
            // Comparing neighbours alone would miss a clash: in spans 1-10, 2-3 and 5-6 the third
            // meets only the first.
            std::size_t reach = indices[0];  // the span seen so far that ends last
            for (std::size_t k = 1; k < indices.size(); ++k) {
                std::size_t i = indices[k];
                // Both ends count: 1-5 and 5-8 clash on frame 5, while 1-5 and 6-8 do not.
                if (c[i].first <= c[reach].last) {
                    std::size_t later = std::max(i, reach), earlier = std::min(i, reach);
                    fail(name, childField(later, "name"),
                         "instance name " + inQuotes(instance) + " is also on frame " +
                             std::to_string(c[i].first) + " as children[" +
                             std::to_string(earlier) + "]");
                }
                if (c[i].last > c[reach].last) reach = i;
            }
        }
    }
}

}  // namespace wm::rt::pkg
