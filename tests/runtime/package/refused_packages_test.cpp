// Broken packages are refused whole, and the error names the file, the symbol and the field.
#include <gtest/gtest.h>

#include "runtime/package/loader.h"
#include "tests/runtime/package/package_text.h"

namespace wm::rt {
namespace {

using test::packageWith;

// One refused package and the error it must give. The symbol and field are compared whole, so an
// empty string demands that the error names none. For a fault inside a sound, symbol holds the
// name of the sound.
struct Broken {
    const char* what;
    std::string text;
    std::string symbol, field, message;  // message: a part of it
};

// For cases about the top-level keys themselves, which packageWith would fill in with valid
// values.
std::string top(const std::string& rest) { return "{" + rest + "}"; }
// Defines B beside Main, so a child placing "B" resolves and the package is refused for the fault
// in the body and not for an unknown symbol. Text passed as more follows B directly and must bring
// its own leading comma.
std::string mainWith(const std::string& body, const std::string& more = "") {
    return packageWith(R"("Main": {)" + body + "}, \"B\": {}" + more);
}
// Main is valid here, which leaves the body of the sound as the only thing to refuse.
std::string withSound(const std::string& body) {
    return packageWith(R"("Main": {})", R"({"click": {)" + body + "}}");
}

// Some rows hold more than one fault and so fix which is reported first. A wrong format or version
// wins over a missing root and missing symbols. A key given twice wins over nearly everything:
// over "frames": 0 in the same symbol, over a top level that is an array, and over a label that is
// an array instead of an object. It is also reported inside a note, though the content of notes is
// otherwise skipped. A check moved within the loader can therefore break rows that look unrelated
// to it.
const std::vector<Broken>& brokenPackages() {
    // Ranges follow from the symbol at hand: with 2 frames a label on frame 3 is told "1 to 2",
    // and with the default single frame a child on frame 2 is told "1 to 1". The frames value
    // 18446744073709551615 is 2^64 - 1 and must be reported as out of range, not wrap to -1 or
    // fail as a type. For names used twice, "d" on frames 1-2 and again on 2-5 first meet on frame
    // 2; the later child gets the error and the earlier one is named in the message.
    static const std::vector<Broken> cases = {
        // the file as a whole
        {"empty text", "", "", "", "not valid JSON"},
        {"cut short", R"({"format": "wickmoor-package", "version": 1, "root")", "", "", "not valid JSON"},
        {"trailing bytes", packageWith(R"("Main": {})") + " x", "", "", "not valid JSON"},
        {"not an object", "[1, 2]", "", "", "not a package"},
        {"no format", top(R"("version": 1, "root": "Main", "symbols": {"Main": {}})"), "", "format", "missing"},
        {"other format", top(R"("format": "zip", "version": 1)"), "", "format", "not a package"},
        {"newer version", top(R"("format": "wickmoor-package", "version": 2)"), "", "version", "version 1 only"},
        {"version as text", top(R"("format": "wickmoor-package", "version": "1")"), "", "version", "version 1 only"},
        {"no root", top(R"("format": "wickmoor-package", "version": 1, "symbols": {"Main": {}})"), "", "root", "missing"},
        {"root unknown", top(R"("format": "wickmoor-package", "version": 1, "root": "Nope", "symbols": {"Main": {}})"), "", "root", "not among the symbols"},
        {"no symbols", top(R"("format": "wickmoor-package", "version": 1, "root": "Main")"), "", "symbols", "missing"},
        {"symbols as array", top(R"("format": "wickmoor-package", "version": 1, "root": "Main", "symbols": [])"), "", "symbols", "must be an object"},
        {"unknown top key", top(R"("format": "wickmoor-package", "version": 1, "root": "Main", "symbols": {"Main": {}}, "sound": {})"), "", "sound", "not a known key"},
        {"symbol defined twice", packageWith(R"("Main": {}, "B": {}, "B": {"frames": 2})"), "B", "", "defined twice"},
        {"key twice in a child", mainWith(R"("children": [{"symbol": "B"}, {"symbol": "B", "x": 1, "x": 2}])"), "Main", "children[1].x", "twice"},
        {"key twice inside an array", R"([{"a": 1, "a": 2}])", "", "[0].a", "twice"},
        {"key twice in a stray array", packageWith(R"("Main": {"labels": [[{"x": 1, "x": 1}]]})"), "Main", "labels[0][0].x", "twice"},
        {"key twice in a note", mainWith(R"("_note": {"by": "a", "by": "b"})"), "Main", "_note.by", "twice"},
        {"key twice after a faulty field", mainWith(R"("frames": 0, "labels": [{"name": "a", "name": "b"}])"), "Main", "labels[0].name", "twice"},
        {"sound defined twice", packageWith(R"("Main": {})", R"({"click": {}, "click": {}})"), "click", "", "defined twice in sounds"},
        {"symbol name with control byte", packageWith("\"Main\": {}, \"a\\u0001\": {}"), "a\x01", "", "control character"},
        // a symbol's own fields
        {"unknown symbol key", mainWith(R"("frame": 2)"), "Main", "frame", "not a known key"},
        {"symbol not an object", packageWith(R"("Main": 3)"), "Main", "", "must be an object"},
        {"zero frames", mainWith(R"("frames": 0)"), "Main", "frames", "1 to 100000"},
        {"negative frames", mainWith(R"("frames": -4)"), "Main", "frames", "1 to 100000"},
        {"absurd frames", mainWith(R"("frames": 100001)"), "Main", "frames", "1 to 100000"},
        {"frames past int64", mainWith(R"("frames": 18446744073709551615)"), "Main", "frames", "1 to 100000"},
        {"fractional frames", mainWith(R"("frames": 2.5)"), "Main", "frames", "whole number"},
        {"frames as text", mainWith(R"("frames": "3")"), "Main", "frames", "whole number"},
        {"label frame out of range", mainWith(R"("frames": 2, "labels": [{"name": "a", "frame": 1}, {"name": "b", "frame": 3}])"), "Main", "labels[1].frame", "1 to 2"},
        {"label without frame", mainWith(R"("labels": [{"name": "a"}])"), "Main", "labels[0].frame", "missing"},
        {"label without name", mainWith(R"("labels": [{"frame": 1}])"), "Main", "labels[0].name", "missing"},
        {"label name empty", mainWith(R"("labels": [{"name": "", "frame": 1}])"), "Main", "labels[0].name", "empty"},
        {"label names twice", mainWith(R"("frames": 3, "labels": [{"name": "a", "frame": 1}, {"name": "a", "frame": 2}])"), "Main", "labels[1].name", "twice"},
        {"labels out of frame order", mainWith(R"("frames": 3, "labels": [{"name": "a", "frame": 3}, {"name": "b", "frame": 2}])"), "Main", "labels[1].frame", "frame order"},
        {"labels not an array", mainWith(R"("labels": {"a": 1})"), "Main", "labels", "must be an array"},
        {"stop out of range", mainWith(R"("frames": 2, "stops": [1, 3])"), "Main", "stops[1]", "1 to 2"},
        {"shape of zero width", mainWith(R"("shape": {"w": 0, "h": 5})"), "Main", "shape.w", "greater than 0"},
        {"shape without height", mainWith(R"("shape": {"w": 5})"), "Main", "shape.h", "missing"},
        {"shape as number", mainWith(R"("shape": 3)"), "Main", "shape", "must be an object"},
        {"shape far away", mainWith(R"("shape": {"x": 1e9, "w": 5, "h": 5})"), "Main", "shape.x", "1000000"},
        {"colour too short", mainWith(R"("color": "#12345")"), "Main", "color", "#rrggbb"},
        {"colour by name", mainWith(R"("color": "red")"), "Main", "color", "#rrggbb"},
        {"colour not hex", mainWith(R"("color": "#12345g")"), "Main", "color", "#rrggbb"},
        {"text alignment", mainWith(R"("text": {"align": "middle"})"), "Main", "text.align", "\"middle\""},
        {"label size", mainWith(R"("label": {"text": "OK", "size": 0})"), "Main", "label.size", "greater than 0"},
        {"text size zero", mainWith(R"("text": {"size": 0})"), "Main", "text.size", "greater than 0"},
        {"text colour", mainWith(R"("text": {"color": 255})"), "Main", "text.color", "colour"},
        {"text unknown key", mainWith(R"("text": {"font": "x"})"), "Main", "text.font", "not a known key"},
        // children
        {"children not an array", mainWith(R"("children": {"symbol": "B"})"), "Main", "children", "must be an array"},
        {"child without symbol", mainWith(R"("children": [{"name": "b"}])"), "Main", "children[0].symbol", "missing"},
        {"child of unknown symbol", mainWith(R"("children": [{"symbol": "B"}, {"symbol": "Nope"}])"), "Main", "children[1].symbol", "unknown symbol \"Nope\""},
        {"child naming a sound", packageWith(R"("Main": {"children": [{"symbol": "click"}]})", R"({"click": {}})"), "Main", "children[0].symbol", "unknown symbol"},
        {"child past the last frame", mainWith(R"("frames": 3, "children": [{"symbol": "B", "last": 4}])"), "Main", "children[0].last", "1 to 3"},
        {"child before frame 1", mainWith(R"("frames": 3, "children": [{"symbol": "B", "first": 0}])"), "Main", "children[0].first", "1 to 3"},
        {"child span backwards", mainWith(R"("frames": 3, "children": [{"symbol": "B", "first": 3, "last": 2}])"), "Main", "children[0].last", "before"},
        {"child frame and first", mainWith(R"("frames": 3, "children": [{"symbol": "B", "frame": 2, "first": 1}])"), "Main", "children[0].frame", "together"},
        {"child frame out of range", mainWith(R"("children": [{"symbol": "B", "frame": 2}])"), "Main", "children[0].frame", "1 to 1"},
        {"child alpha", mainWith(R"("children": [{"symbol": "B", "alpha": 1.5}])"), "Main", "children[0].alpha", "0 to 1"},
        {"child scale", mainWith(R"("children": [{"symbol": "B", "scaleY": 1e6}])"), "Main", "children[0].scaleY", "10000"},
        {"child x as text", mainWith(R"("children": [{"symbol": "B", "x": "10"}])"), "Main", "children[0].x", "must be a number"},
        {"child visible as text", mainWith(R"("children": [{"symbol": "B", "visible": "yes"}])"), "Main", "children[0].visible", "true or false"},
        {"child name with slash", mainWith(R"("children": [{"symbol": "B", "name": "a/b"}])"), "Main", "children[0].name", "'/'"},
        {"child name with newline", mainWith(R"("children": [{"symbol": "B", "name": "a\nb"}])"), "Main", "children[0].name", "control character"},
        {"child unknown key", mainWith(R"("children": [{"symbol": "B", "scalex": 2}])"), "Main", "children[0].scalex", "not a known key"},
        {"instance name twice on a frame", mainWith(R"("frames": 5, "children": [{"symbol": "B", "name": "d", "last": 2}, {"symbol": "B", "name": "e"}, {"symbol": "B", "name": "d", "first": 2}])"), "Main", "children[2].name", "also on frame 2 as children[0]"},
        {"instance name twice, nested spans", mainWith(R"("frames": 9, "children": [{"symbol": "B", "name": "d"}, {"symbol": "B", "name": "d", "frame": 9}])"), "Main", "children[1].name", "also on frame 9 as children[0]"},
        {"nesting itself", packageWith(R"("Main": {"children": [{"symbol": "Main"}]})"), "Main", "children[0].symbol", "cycle: \"Main\" > \"Main\""},
        {"nesting in a ring", packageWith(R"("Main": {"children": [{"symbol": "A"}]}, "A": {"children": [{"symbol": "B"}]}, "B": {"children": [{"symbol": "A"}]})"), "B", "children[0].symbol", "cycle: \"A\" > \"B\" > \"A\""},
        // sounds
        {"sounds not an object", packageWith(R"("Main": {})", "[]"), "", "sounds", "must be an object"},
        {"sound wave", withSound(R"("wave": "saw")"), "click", "wave", "\"saw\""},
        {"sound frequency zero", withSound(R"("frequency": 0)"), "click", "frequency", "greater than 0"},
        {"sound too long", withSound(R"("durationMs": 3600000)"), "click", "durationMs", "1 to 60000"},
        {"sound gain", withSound(R"("gain": -0.1)"), "click", "gain", "0 to 1"},
        {"sound unknown key", withSound(R"("loop": true)"), "click", "loop", "not a known key"},
    };
    // The vector is static, built on the first call, so the reference handed out stays valid until
    // the program ends.
    return cases;
}

TEST(PackageRefused, NamesTheFileSymbolAndField) {
    for (const Broken& b : brokenPackages()) {
        auto r = loadPackageText(b.text, "pkg/bad.json");
        // A package that loads by mistake ends the whole test here, and the rows after it are not
        // tried. The checks below are EXPECTs, so one run can show several wrong errors.
        ASSERT_FALSE(r.ok()) << b.what;
        // There is no partly built package to fall back on: a refusal leaves the pointer null.
        EXPECT_EQ(r.package, nullptr) << b.what;
        // The name is only a label for the error. The text comes from memory, and the test creates
        // no file called that.
        EXPECT_EQ(r.error.file, "pkg/bad.json") << b.what;
        // Settles which symbol takes the blame. In the ring Main > A > B > A it is B, whose child
        // closes the ring, and the message lists "A" > "B" > "A" without the Main that led there.
        EXPECT_EQ(r.error.symbol, b.symbol) << b.what << ": " << r.error.what();
        // Paths join keys with dots and count array entries from 0, as in labels[1].frame. The
        // field is empty when the entry as a whole is at fault, such as a symbol defined twice or
        // one that is not an object.
        EXPECT_EQ(r.error.field, b.field) << b.what << ": " << r.error.what();
        // Only a part of the message is compared, so its wording can change around the words that
        // tell one fault from another.
        EXPECT_NE(r.error.message.find(b.message), std::string::npos)
            << b.what << ": wanted \"" << b.message << "\" in: " << r.error.what();
    }
}

TEST(PackageRefused, OneLineMessage) {
    auto r = loadPackageText(mainWith(R"("children": [{"symbol": "Nope"}])"), "store/QZ_1.json");
    ASSERT_FALSE(r.ok());
    // Compared in full, unlike the table above, because this fixes how the parts are put together:
    // file, symbol, field, then the message, all on one line.
    EXPECT_EQ(r.error.what(),
              "store/QZ_1.json: symbol \"Main\", field \"children[0].symbol\": unknown symbol \"Nope\"");
    // An empty object has no symbol to blame, and the line then goes from the file straight to the
    // field. The format is the first thing found missing.
    auto top = loadPackageText("{}", "x.json");
    // With a start position of 0, rfind can match only at the very beginning, so this tests for a
    // prefix and leaves the end of the message open.
    EXPECT_EQ(top.error.what().rfind("x.json: field \"format\": is missing", 0), 0u) << top.error.what();
}

TEST(PackageRefused, UnprintableBytesInNamesAreEscaped) {
    auto r = loadPackageText(mainWith(R"("children": [{"symbol": "No\u0007pe"}])"), "x.json");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error.what().find("\"No\\x07pe\""), std::string::npos) << r.error.what();
}

}  // namespace
}  // namespace wm::rt
