/*
 * Takes needs through generating, writing, loading and checking, and stops at the first stage that
 * reports faults. The text reaches the caller only when the last stage reports none either.
 */
#include "tools/levelpkg/engine/level_package.h"

#include "runtime/package/loader.h"
#include "kit/manifest/package_check.h"
#include "tools/levelpkg/engine/generate.h"
#include "tools/levelpkg/engine/package_json.h"

namespace wm::tools {

BuiltPackage buildLevelPackage(const kit::Needs& needs, const std::string& fileName) {
    BuiltPackage out;
    Generated g = generatePackage(needs);
    if (!g.faults.empty()) {
        for (std::string& f : g.faults) out.faults.push_back(fileName + ": " + f);
        return out;
    }
    std::string json = packageJson(g.package);
    // The check below runs on the package read back from the text, not on g.package, so whatever
    // writing changed counts too.
    rt::PackageResult loaded = rt::loadPackageText(json, fileName);
    if (!loaded) {
        out.faults.push_back(loaded.error.what());
        return out;
    }
    // needs that contradict one another (one class asked for in two shapes) show up here
    out.faults = kit::checkPackage(*loaded.package, needs, fileName);
    if (out.faults.empty()) out.json = std::move(json);
    return out;
}

}  // namespace wm::tools
