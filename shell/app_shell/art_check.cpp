/*
 * Looks through an art package's symbol descriptions and words the first gap found, without making
 * a clip. The root symbol is checked first, then its labels, then the table's symbols with their
 * children. AppShell's constructor throws any non-empty answer as std::invalid_argument.
 */
#include "shell/app_shell/art_check.h"

namespace wm::shell {
namespace {

// Library symbols the shell makes by name, and the children its code must reach in them.
struct NeededSymbol {
    const char* symbol;
    // Slots a row leaves out are null, and the check skips them; a symbol needing more than four
    // children needs a larger array.
    const char* children[4];
};

constexpr NeededSymbol kNeeded[] = {
    {"Symbol1copy7_1", {}},
    {"popupMc", {"continu", "quit"}},
    {"Promoclip", {"mc", "l1", "l2", "_closeBtn"}},
    {"Loadimg", {}},
};

constexpr const char* kRootLabels[] = {"Title", "Levels"};

// Looks at direct children only, not at children nested deeper.
bool hasChild(const rt::SymbolDesc& s, const std::string& name) {
    for (const auto& p : s.children)
        if (p.name == name) return true;
    return false;
}

bool hasLabel(const rt::SymbolDesc& s, const std::string& name) {
    for (const auto& l : s.labels)
        if (l.name == name) return true;
    return false;
}

}  // namespace

std::string shellArtProblem(const rt::Package& art) {
    // A package without a file name still gets a readable line, such as: shell art: no symbol
    // "popupMc".
    std::string where = (art.file.empty() ? std::string("shell art") : art.file) + ": ";
    const rt::SymbolDesc* root = art.symbol(art.root);
    if (!root) return where + "no root symbol";
    for (const char* label : kRootLabels)
        if (!hasLabel(*root, label)) return where + "symbol \"" + art.root + "\" has no label \"" + label + "\"";
    for (const NeededSymbol& n : kNeeded) {
        const rt::SymbolDesc* s = art.symbol(n.symbol);
        if (!s) return where + "no symbol \"" + n.symbol + "\"";
        for (const char* child : n.children)
            if (child && !hasChild(*s, child))
                return where + "symbol \"" + n.symbol + "\" has no child \"" + child + "\"";
    }
    return {};
}

}  // namespace wm::shell
