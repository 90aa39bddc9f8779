// Every field of the format read back as written, and the defaults of omitted fields.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "runtime/package/loader.h"
#include "tests/runtime/package/package_text.h"

namespace wm::rt {
namespace {

using test::packageWith;

// Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns
// one. After a refusal the test therefore goes on with a null package, which is why callers assert
// the pointer before they follow it.
PackagePtr mustLoad(const std::string& text) {
    auto r = loadPackageText(text, "test.json");
    EXPECT_TRUE(r.ok()) << r.error.what();
    return r.package;
}

TEST(PackageRead, EveryFieldAsWritten) {
    // The values differ from the defaults where it matters, so a field that is skipped on reading
    // shows up. Several sit on the edge of their range: alpha 0, gain 0 and durationMs 60000. The
    // key "_note" is let through, while an unknown key without the underscore gets a package
    // refused.
    auto p = mustLoad(packageWith(R"(
        "Main": {
            "frames": 4,
            "labels": [{"name": "start", "frame": 1}, {"name": "a", "frame": 3}, {"name": "b", "frame": 3}],
            "stops": [4, 1, 4],
            "shape": {"x": -5, "y": 2.5, "w": 30, "h": 12},
            "color": "#A0b0C0",
            "children": [
                {"symbol": "Box", "name": "box1", "first": 2, "last": 3, "x": 10, "y": -20,
                 "scaleX": -1, "scaleY": 0.5, "rotation": 90, "alpha": 0, "visible": false},
                {"symbol": "Label", "name": "txt", "_note": "notes are skipped"}
            ]
        },
        "Box": {"label": {"text": "OK", "size": 20, "color": "#ffffff", "align": "center"}},
        "Label": {"text": {"text": "Hi \u00e9", "size": 22, "color": "#ff0000", "align": "center"}}
    )", R"({"click": {"wave": "noise", "frequency": 20000, "durationMs": 60000, "gain": 0}})"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->file, "test.json");
    EXPECT_EQ(p->version, 1);
    EXPECT_EQ(p->root, "Main");

    const SymbolDesc& m = *p->symbol("Main");
    EXPECT_EQ(m.name, "Main");
    EXPECT_EQ(m.frames, 4);
    ASSERT_EQ(m.labels.size(), 3u);
    EXPECT_EQ(m.labels[1].name, "a");
    EXPECT_EQ(m.labels[2].name, "b");
    EXPECT_EQ(m.labels[2].frame, 3);
    // Stops come back sorted and without repeats: 4, 1, 4 in the text becomes 1, 4. Labels are
    // different: two may share frame 3, and they keep the order of the text.
    EXPECT_EQ(m.stops, (std::vector<int>{1, 4}));
    ASSERT_TRUE(m.shape);
    EXPECT_DOUBLE_EQ(m.shape->x, -5);
    EXPECT_DOUBLE_EQ(m.shape->y, 2.5);
    EXPECT_DOUBLE_EQ(m.shape->w, 30);
    EXPECT_DOUBLE_EQ(m.shape->h, 12);
    // Hex digits of either case are accepted, and red ends up in the high byte: "#A0b0C0" reads as
    // 0xa0b0c0.
    EXPECT_EQ(m.color, 0xa0b0c0u);
    EXPECT_FALSE(m.text);

    ASSERT_EQ(m.children.size(), 2u);
    const PlacementDesc& c = m.children[0];
    EXPECT_EQ(c.symbol, "Box");
    EXPECT_EQ(c.name, "box1");
    EXPECT_EQ(c.first, 2);
    EXPECT_EQ(c.last, 3);
    EXPECT_DOUBLE_EQ(c.x, 10);
    EXPECT_DOUBLE_EQ(c.y, -20);
    EXPECT_DOUBLE_EQ(c.scaleX, -1);
    EXPECT_DOUBLE_EQ(c.scaleY, 0.5);
    EXPECT_DOUBLE_EQ(c.rotation, 90);
    EXPECT_DOUBLE_EQ(c.alpha, 0);
    EXPECT_FALSE(c.visible);

    const PlacementDesc& d = m.children[1];  // all defaults
    EXPECT_EQ(d.first, 1);
    // An omitted last means the last frame of the parent, here 4, and not the frame count of the
    // symbol placed.
    EXPECT_EQ(d.last, 4);
    EXPECT_DOUBLE_EQ(d.x, 0);
    EXPECT_DOUBLE_EQ(d.scaleX, 1);
    EXPECT_DOUBLE_EQ(d.scaleY, 1);
    EXPECT_DOUBLE_EQ(d.alpha, 1);
    EXPECT_TRUE(d.visible);

    const SymbolDesc& box = *p->symbol("Box");
    ASSERT_TRUE(box.label);
    EXPECT_EQ(box.label->text, "OK");
    EXPECT_DOUBLE_EQ(box.label->size, 20);
    EXPECT_EQ(box.label->color, 0xffffffu);
    EXPECT_FALSE(box.text) << "a label does not make a text field";
    ASSERT_TRUE(box.shape) << "a label alone still gets the default box";
    EXPECT_FALSE(m.label);

    const SymbolDesc& label = *p->symbol("Label");
    ASSERT_TRUE(label.text);
    // The raw string hands the escape to the JSON reader unchanged; U+00E9 then comes back as its
    // two UTF-8 bytes, c3 a9.
    EXPECT_EQ(label.text->text, "Hi \xc3\xa9");
    EXPECT_DOUBLE_EQ(label.text->size, 22);
    EXPECT_EQ(label.text->color, 0xff0000u);
    EXPECT_EQ(label.text->align, "center");
    EXPECT_FALSE(label.shape) << "a text field gets no default box";

    const SoundDesc& s = *p->sound("click");
    EXPECT_EQ(s.name, "click");
    EXPECT_EQ(s.wave, "noise");
    EXPECT_DOUBLE_EQ(s.frequency, 20000);
    EXPECT_EQ(s.durationMs, 60000);
    EXPECT_DOUBLE_EQ(s.gain, 0);
}

TEST(PackageRead, DefaultsOfOmittedFields) {
    // The symbols differ in what they give to draw, which decides the default box. Plain has
    // nothing and gets one; Empty says null and gets none; Main has children and gets none. Words
    // shows that an empty text object is still a text field, filled with defaults.
    auto p = mustLoad(packageWith(R"(
        "Main": {"children": [{"symbol": "Plain"}, {"symbol": "Empty"}, {"symbol": "Words"}]},
        "Plain": {}, "Empty": {"shape": null}, "Words": {"text": {}}
    )", R"({"beep": {}})"));
    ASSERT_TRUE(p);
    const SymbolDesc& plain = *p->symbol("Plain");
    EXPECT_EQ(plain.frames, 1);
    EXPECT_TRUE(plain.labels.empty());
    EXPECT_EQ(plain.color, 0xccccccu);
    ASSERT_TRUE(plain.shape) << "nothing to draw: the default box";
    EXPECT_DOUBLE_EQ(plain.shape->x, 0);
    EXPECT_DOUBLE_EQ(plain.shape->y, 0);
    EXPECT_DOUBLE_EQ(plain.shape->w, 40);
    EXPECT_DOUBLE_EQ(plain.shape->h, 40);
    EXPECT_FALSE(p->symbol("Empty")->shape) << "shape null: explicitly none";
    EXPECT_FALSE(p->symbol("Main")->shape) << "a container draws its children only";

    const TextDesc& t = *p->symbol("Words")->text;
    EXPECT_EQ(t.text, "");
    EXPECT_DOUBLE_EQ(t.size, 14);
    EXPECT_EQ(t.color, 0x000000u);
    EXPECT_EQ(t.align, "left");

    const SoundDesc& s = *p->sound("beep");
    EXPECT_EQ(s.wave, "sine");
    EXPECT_DOUBLE_EQ(s.frequency, 440);
    EXPECT_EQ(s.durationMs, 200);
    EXPECT_DOUBLE_EQ(s.gain, 0.5);
    // An unknown name gives null, not a sound made of defaults.
    EXPECT_EQ(p->sound("none"), nullptr);
}

TEST(PackageRead, ChildSpanShorthands) {
    // The span is spliced in right after the child's symbol, so a non-empty one must begin with a
    // comma. The parent has 9 frames: "first": 4 alone runs from 4 to 9, "last": 3 alone from 1 to
    // 3, and "frame": 6 sets both ends to 6.
    struct Case {
        const char* span;
        int first, last;
    } cases[] = {
        {"", 1, 9}, {R"(, "first": 4)", 4, 9}, {R"(, "last": 3)", 1, 3},
        {R"(, "frame": 6)", 6, 6}, {R"(, "first": 2, "last": 8)", 2, 8}, {R"(, "frame": 9)", 9, 9},
    };
    for (const auto& c : cases) {
        auto p = mustLoad(packageWith(std::string(R"("Main": {"frames": 9, "children": [{"symbol": "B")") +
                                      c.span + R"(}]}, "B": {})"));
        ASSERT_TRUE(p) << c.span;
        EXPECT_EQ(p->symbol("Main")->children[0].first, c.first) << c.span;
        EXPECT_EQ(p->symbol("Main")->children[0].last, c.last) << c.span;
    }
}

TEST(PackageRead, SameInstanceNameOnDisjointSpansIsFine) {
    // The door spans are 1-2, 3-3 and 5-5: they may touch or leave a gap as long as no frame is
    // shared. The two unnamed children both cover frames 1 to 5, which is fine because only names
    // can clash.
    auto p = mustLoad(packageWith(R"("Main": {"frames": 5, "children": [
        {"symbol": "B", "name": "door", "first": 1, "last": 2},
        {"symbol": "B", "name": "door", "first": 3, "last": 3},
        {"symbol": "B", "name": "door", "frame": 5},
        {"symbol": "B"}, {"symbol": "B"}]}, "B": {})"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->symbol("Main")->children.size(), 5u);
}

// The reference's own example must stay a valid package.
TEST(PackageRead, ExampleOfTheFormatReferenceLoads) {
    std::ifstream in(std::string(WM_SOURCE_DIR) + "/docs/package-format.md");
    ASSERT_TRUE(in);
    std::stringstream all;
    all << in.rdbuf();
    std::string doc = all.str();
    // The search for the code block starts at this heading, so JSON blocks earlier in the document
    // are passed over. Renaming the heading fails the test.
    auto heading = doc.find("## A complete small package");
    ASSERT_NE(heading, std::string::npos);
    auto from = doc.find("```json\n", heading);
    ASSERT_NE(from, std::string::npos);
    // Steps over the opening fence: three backticks, "json" and the newline make 8 characters.
    from += 8;
    auto to = doc.find("```", from);
    auto p = mustLoad(doc.substr(from, to - from));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->symbol("Main")->children[0].name, "gameMc");
    EXPECT_EQ(p->symbol("Level")->labels.size(), 3u);
}

}  // namespace
}  // namespace wm::rt
