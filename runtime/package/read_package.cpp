// The top level of a package and its sounds; symbols are read in read_symbol.cpp.
#include "runtime/package/read_package.h"

#include "runtime/package/object_reader.h"
#include "runtime/package/package_fault.h"

namespace wm::rt::pkg {

namespace {

using Type = JsonValue::Type;

constexpr const char* kFormatName = "wickmoor-package";
constexpr int kFormatVersion = 1;
const std::string kTopLevel;  // faults above any symbol name no symbol

void checkName(const std::string& name, const char* what) {
    auto problem = nameProblem(name, false);
    if (!problem.empty()) fail(name, "", std::string("the ") + what + " name " + problem);
}

// Format and version first: a file of another kind should be told so, not picked apart.
void checkFormat(const JsonValue& document) {
    const JsonValue* format = document.find("format");
    if (!format)
        fail("", "format", std::string("is missing; a package starts with \"format\": \"") +
                               kFormatName + "\"");
    if (format->type != Type::String || format->text != kFormatName)
        fail("", "format", std::string("is not \"") + kFormatName + "\"; this is not a package");
    const JsonValue* version = document.find("version");
    if (!version) fail("", "version", "is missing");
    if (version->type != Type::Integer || version->integer != kFormatVersion) {
        std::string was = version->type == Type::Integer ? std::to_string(version->integer)
                                                         : std::string("not a whole number");
        fail("", "version", "is " + was + "; this build reads version 1 only");
    }
}

}  // namespace

Package readPackage(const JsonValue& document) {
    if (document.type != Type::Object)
        fail("", "", "is not a package: the file must hold one JSON object");
    checkFormat(document);
    ObjectReader top(document, kTopLevel, {}, {"format", "version", "root", "symbols", "sounds"});

    Package package;
    package.version = kFormatVersion;
    package.root = top.requiredString("root");

    const JsonValue& symbols = top.require("symbols");
    if (symbols.type != Type::Object) top.fail("symbols", "must be an object of symbol name to symbol");
    for (const auto& m : symbols.members) {
        checkName(m.key, "symbol");
        package.symbols.emplace(m.key, readSymbol(m.key, m.value));
    }

    if (const JsonValue* sounds = top.find("sounds")) {
        if (sounds->type != Type::Object) top.fail("sounds", "must be an object of sound name to sound");
        for (const auto& m : sounds->members) {
            checkName(m.key, "sound");
            package.sounds.emplace(m.key, readSound(m.key, m.value));
        }
    }

    if (!package.symbol(package.root))
        top.fail("root", "names " + inQuotes(package.root) + ", which is not among the symbols");
    return package;
}

SoundDesc readSound(const std::string& name, const JsonValue& value) {
    ObjectReader in(value, name, {}, {"wave", "frequency", "durationMs", "gain"});
    SoundDesc s;
    s.name = name;
    s.wave = in.string("wave", s.wave);
    if (s.wave != "sine" && s.wave != "square" && s.wave != "triangle" && s.wave != "noise")
        in.fail("wave", "is " + inQuotes(s.wave) + "; use \"sine\", \"square\", \"triangle\" or \"noise\"");
    s.frequency = in.number("frequency", s.frequency, 0, 20000);
    if (s.frequency <= 0) in.fail("frequency", "must be greater than 0");
    s.durationMs = in.integer("durationMs", s.durationMs, 1, 60000);
    s.gain = in.number("gain", s.gain, 0, 1);
    return s;
}

}  // namespace wm::rt::pkg
