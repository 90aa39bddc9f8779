// Nesting is walked with an explicit stack: a package may chain symbols far deeper than the call
// stack could follow, and it must be refused, not crash the app.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "runtime/package/check_package.h"
#include "runtime/package/loader.h"
#include "runtime/package/package_fault.h"

namespace wm::rt::pkg {

namespace {

// Counts stop growing here: far past the limit, still exact enough to report, never overflowing.
constexpr long long kCountCap = 1000000000000000LL;

enum class Mark : unsigned char { Unseen, OnPath, Done };

struct Node {
    const SymbolDesc* symbol;
    std::vector<std::size_t> children;  // node index per placement, in placement order
};

struct Step {
    std::size_t node;
    std::size_t next = 0;  // placement to look at next
};

std::vector<Node> buildGraph(const Package& package, const SymbolOrder& order) {
    // Children name known symbols (checked before): each is found by name in the index.
    std::unordered_map<std::string_view, std::size_t> index;
    std::vector<Node> nodes;
    index.reserve(order.size());
    nodes.reserve(order.size());
    for (const SymbolDesc* symbol : order) {
        index.emplace(symbol->name, nodes.size());
        nodes.push_back({symbol, {}});
    }
    for (auto& n : nodes) {
        n.children.reserve(n.symbol->children.size());
        for (const auto& c : n.symbol->children) n.children.push_back(index.at(c.symbol));
    }
    return nodes;
}

[[noreturn]] void reportCycle(const std::vector<Node>& nodes, const std::vector<Step>& path,
                              std::size_t again) {
    const Step& top = path.back();
    std::size_t from = 0;
    while (path[from].node != again) ++from;
    std::string chain;
    std::size_t shown = 0;
    for (std::size_t i = from; i < path.size(); ++i, ++shown) {
        if (shown == 8) {
            chain += " > ...";
            break;
        }
        chain += (chain.empty() ? "" : " > ") + inQuotes(nodes[path[i].node].symbol->name);
    }
    chain += " > " + inQuotes(nodes[again].symbol->name);
    fail(nodes[top.node].symbol->name, "children[" + std::to_string(top.next - 1) + "].symbol",
         "nesting forms a cycle: " + chain);
}

}  // namespace

void checkNesting(const Package& package, const SymbolOrder& order) {
    const std::vector<Node> nodes = buildGraph(package, order);
    std::vector<Mark> mark(nodes.size(), Mark::Unseen);
    std::vector<int> depth(nodes.size(), 0);
    std::vector<long long> clips(nodes.size(), 0);
    std::vector<Step> path;

    for (std::size_t start = 0; start < nodes.size(); ++start) {
        if (mark[start] != Mark::Unseen) continue;
        mark[start] = Mark::OnPath;
        path.push_back({start});
        while (!path.empty()) {
            Step& step = path.back();
            const Node& node = nodes[step.node];
            if (step.next < node.children.size()) {
                std::size_t child = node.children[step.next++];
                if (mark[child] == Mark::OnPath) reportCycle(nodes, path, child);
                if (mark[child] == Mark::Unseen) {
                    mark[child] = Mark::OnPath;
                    path.push_back({child});
                }
                continue;
            }
            // All children done: this symbol's depth and clip count are known.
            int deepest = 0;
            long long total = 1;
            for (std::size_t c : node.children) {
                deepest = std::max(deepest, depth[c]);
                total = std::min(total + clips[c], kCountCap);
            }
            const std::string& name = node.symbol->name;
            if (deepest + 1 > kMaxNestingDepth)
                fail(name, "children",
                     "nests more than " + std::to_string(kMaxNestingDepth) + " levels deep");
            if (total > kMaxInstances)
                fail(name, "children",
                     "expands to " + (total == kCountCap ? "at least " : std::string()) +
                         std::to_string(total) + " clips when fully built; a symbol may build " +
                         "at most " + std::to_string(kMaxInstances));
            depth[step.node] = deepest + 1;
            clips[step.node] = total;
            mark[step.node] = Mark::Done;
            path.pop_back();
        }
    }
}

}  // namespace wm::rt::pkg
