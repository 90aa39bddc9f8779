/*
 * Keeps two name tables in one registry for the whole process: binders, run on a clip that already
 * exists, and factories, which make one. The free functions at the end fill them. createByName
 * asks the factories first and falls back to the package's symbol, while bind looks only at the
 * binders, so a name may stand in both tables.
 */
#include "runtime/display/class_registry.h"

#include <iostream>

namespace wm::rt {

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

// An empty function removes the name instead of being stored, so hasClass is true only for a
// binder that can be called.
void ClassRegistry::registerClass(const std::string& name, ClassBinder binder) {
    if (binder) binders_[name] = std::move(binder);
    else binders_.erase(name);
}

void ClassRegistry::registerFactory(const std::string& name, ClassFactory factory) {
    if (factory) factories_[name] = std::move(factory);
    else factories_.erase(name);
}

bool ClassRegistry::hasClass(const std::string& name) const { return binders_.count(name) > 0; }
bool ClassRegistry::hasFactory(const std::string& name) const { return factories_.count(name) > 0; }

void ClassRegistry::bind(const std::string& symbol, const ClipPtr& clip) const {
    auto it = binders_.find(symbol);
    if (it == binders_.end()) return;
    ClassBinder binder = it->second;  // the binder may register classes itself
    binder(clip);
}

ClipPtr ClassRegistry::createByName(const std::string& name, const PackagePtr& package) const {
    if (auto it = factories_.find(name); it != factories_.end()) {
        // Copied out first, so a factory that replaces its own entry does not destroy the function
        // it is running in.
        ClassFactory factory = it->second;
        return factory();
    }
    if (package && package->symbol(name)) return Clip::fromSymbol(package, name);
    std::cerr << "display: no class " << name << " in the app"
              << (package ? " or in package " + package->file : std::string()) << "\n";
    return nullptr;
}

void ClassRegistry::reset() {
    binders_.clear();
    factories_.clear();
}

void registerClass(const std::string& name, ClassBinder binder) {
    ClassRegistry::instance().registerClass(name, std::move(binder));
}

void registerFactory(const std::string& name, ClassFactory factory) {
    ClassRegistry::instance().registerFactory(name, std::move(factory));
}

ClipPtr createByName(const std::string& name, const PackagePtr& package) {
    return ClassRegistry::instance().createByName(name, package);
}

}  // namespace wm::rt
