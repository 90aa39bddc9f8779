// The top level of a package and its sounds; symbols are read in read_symbol.cpp.
#include "runtime/package/read_package.h"

#include "runtime/package/object_reader.h"
#include "runtime/package/package_fault.h"

namespace wm::rt::pkg {

namespace {

constexpr const char* kFormatName = "wickmoor-package";
constexpr int kFormatVersion = 1;
const std::string kTopLevel;  // faults above any symbol name no symbol

// The bad name itself is reported as the symbol, with no field, for sounds as well.
void checkName(const std::string& name, const char* what) {
    auto problem = nameProblem(name, false);
    if (!problem.empty()) fail(name, "", std::string("the ") + what + " name " + problem);
}

// Format and version first: a file of another kind should be told so, not picked apart.
void checkFormat(simdjson::dom::object document) {
    Json format, version;
    // Looked up directly, because an ObjectReader would first complain about the other keys of a
    // foreign file.
    if (!findKey(document, "format", format))
        fail("", "format", std::string("is missing; a package starts with \"format\": \"") +
                               kFormatName + "\"");
    if (format.type() != JsonType::STRING || textOf(format) != kFormatName)
        fail("", "format", std::string("is not \"") + kFormatName + "\"; this is not a package");
    if (!findKey(document, "version", version)) fail("", "version", "is missing");
    const bool whole = version.type() == JsonType::INT64;
    // The order matters: the value is converted only once it is known to be whole. 2 is reported
    // as "is 2", while 1.0 or "1" is "not a whole number".
    if (!whole || int64_t(version) != kFormatVersion) {
        std::string was = whole ? std::to_string(int64_t(version)) : std::string("not a whole number");
        fail("", "version", "is " + was + "; this build reads version 1 only");
    }
}

}  // namespace

// The pointers put in fileOrder lead into the returned package's symbols, so they are good only as
// long as those are.
Package readPackage(Json document, std::vector<const SymbolDesc*>& fileOrder) {
    if (document.type() != JsonType::OBJECT)
        fail("", "", "is not a package: the file must hold one JSON object");
    checkFormat(simdjson::dom::object(document));
    // The reader keeps a reference to the symbol name, so it gets the lasting kTopLevel; a
    // temporary empty string would be gone after this statement.
    ObjectReader top(document, kTopLevel, {}, {"format", "version", "root", "symbols", "sounds"});

    Package package;
    package.version = kFormatVersion;
    package.root = top.requiredString("root");

    const Json symbols = top.require("symbols");
    if (symbols.type() != JsonType::OBJECT)
        top.fail("symbols", "must be an object of symbol name to symbol");
    const simdjson::dom::object symbolObject(symbols);
    package.symbols.reserve(symbolObject.size());
    fileOrder.reserve(symbolObject.size());
    // Walked without an ObjectReader, so a key starting with '_' is an ordinary symbol name here,
    // not a note.
    for (auto field : symbolObject) {
        std::string name(field.key);
        checkName(name, "symbol");
        SymbolDesc s = readSymbol(name, field.value);
        auto [at, fresh] = package.symbols.emplace(std::move(name), std::move(s));
        // emplace keeps the first entry when the name is taken; the loader catches this and finds
        // the path of the repeated key.
        if (!fresh) throw DuplicateKeySeen{};
        fileOrder.push_back(&at->second);  // map nodes never move
    }

    Json sounds;
    if (top.find("sounds", sounds)) {
        if (sounds.type() != JsonType::OBJECT)
            top.fail("sounds", "must be an object of sound name to sound");
        for (auto field : simdjson::dom::object(sounds)) {
            std::string name(field.key);
            checkName(name, "sound");
            SoundDesc s = readSound(name, field.value);
            if (!package.sounds.emplace(std::move(name), std::move(s)).second)
                throw DuplicateKeySeen{};
        }
    }

    // Has to wait until the symbols are read, as "root" may name any of them.
    if (!package.symbol(package.root))
        top.fail("root", "names " + inQuotes(package.root) + ", which is not among the symbols");
    return package;
}

SoundDesc readSound(std::string name, Json value) {
    SoundDesc s;
    s.name = std::move(name);
    // The name must be in place before this line, since the reader refers to s.name for its
    // faults.
    ObjectReader in(value, s.name, {}, {"wave", "frequency", "durationMs", "gain"});
    s.wave = in.string("wave", s.wave);
    // The default is checked as well, so a new default wave must be added to this list.
    if (s.wave != "sine" && s.wave != "square" && s.wave != "triangle" && s.wave != "noise")
        in.fail("wave", "is " + inQuotes(s.wave) + "; use \"sine\", \"square\", \"triangle\" or \"noise\"");
    s.frequency = in.number("frequency", s.frequency, 0, 20000);
    // The range above includes its ends and lets 0 through, so 0 is refused here.
    if (s.frequency <= 0) in.fail("frequency", "must be greater than 0");
    s.durationMs = in.integer("durationMs", s.durationMs, 1, 60000);
    s.gain = in.number("gain", s.gain, 0, 1);
    return s;
}

}  // namespace wm::rt::pkg
