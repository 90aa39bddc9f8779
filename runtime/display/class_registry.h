// The app's own clip classes by name: binders that give a package symbol's clips their behaviour,
// and factories for classes made wholly in code. Package symbols never shadow the app's classes.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "runtime/display/clip.h"

namespace wm::rt {

using ClassBinder = std::function<void(const ClipPtr&)>;
using ClassFactory = std::function<ClipPtr()>;

class ClassRegistry {
public:
    static ClassRegistry& instance();  // one per process; the app runs on one thread

    // Registering a name again replaces what it held.
    void registerClass(const std::string& name, ClassBinder binder);
    void registerFactory(const std::string& name, ClassFactory factory);
    bool hasClass(const std::string& name) const;
    bool hasFactory(const std::string& name) const;

    // Runs the binder registered for symbol, if any (called as a clip of that symbol is made).
    void bind(const std::string& symbol, const ClipPtr& clip) const;
    // The app's factory of that name if there is one, else the package's symbol, else null.
    ClipPtr createByName(const std::string& name, const PackagePtr& package) const;

    void reset();  // forget everything (tests)

private:
    std::map<std::string, ClassBinder> binders_;
    std::map<std::string, ClassFactory> factories_;
};

void registerClass(const std::string& name, ClassBinder binder);
void registerFactory(const std::string& name, ClassFactory factory);
ClipPtr createByName(const std::string& name, const PackagePtr& package = nullptr);

}  // namespace wm::rt
