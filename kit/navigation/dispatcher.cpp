#include "kit/navigation/dispatcher.h"

namespace wm::kit {

namespace {

bool gateOpen(const DispatchForm& form, const std::string& name, const FlagLookup& flag) {
    for (const NavGate& g : form.gates) {
        if (name != g.name) continue;
        bool all = true;
        for (const char* f : g.flags)
            if (f && !flag(f)) all = false;
        return g.kind == GateKind::WhenAll ? all : !all;
    }
    return true;
}

// "main", "main1" to "main10" and "bmain1": every level knows them.
const char* commonTarget(const std::string& name) {
    static const char* const kMains[] = {"main",  "main1", "main2", "main3", "main4", "main5",
                                         "main6", "main7", "main8", "main9", "main10"};
    for (const char* m : kMains)
        if (name == m) return m;
    if (name == "bmain1") return "main1";
    return nullptr;
}

}  // namespace

NavStep resolveClick(const DispatchForm& form, const std::string& name, const FlagLookup& flag) {
    NavStep step;
    if (name.empty()) return step;
    if (!gateOpen(form, name, flag)) return step;

    if (name == "downbtn") {
        step.kind = NavStep::Kind::Back;
        return step;
    }
    if (name == "closeBtn") {
        step.kind = NavStep::Kind::Close;
        return step;
    }
    if (const char* to = commonTarget(name)) {
        step.kind = NavStep::Kind::Go;
        step.to = to;
        return step;
    }
    for (const NavName& n : form.names) {
        if (name != n.name) continue;
        if (!n.to) return step;  // known, inert in this level
        step.kind = NavStep::Kind::Go;
        step.to = n.to;
        for (const FirstPass& fp : form.firstPasses)
            if (name == fp.name) step.firstPass = &fp;
        return step;
    }
    // Last: any other name with "zoom" in it is the label of that very name. Stateful clips carry a
    // leading letter that keeps them out.
    if (name.find("zoom") == std::string::npos || name[0] == form.zoomNotFirst) return step;
    for (const char* ex : form.zoomExcluded)
        if (name == ex) return step;
    step.kind = NavStep::Kind::Go;
    step.to = name;
    step.zoomRule = true;
    return step;
}

}  // namespace wm::kit
