/*
 * Checks that parseXml turns a small feed into a tree of named elements and refuses malformed or
 * dangerous documents with an error naming source and position. One test reads a valid feed
 * through child, attribute and childText, a table lists the refusals, and the last test guards the
 * opposite mistake of rejecting markup-like text inside quotes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/net/xml_feed.h"

using ::testing::HasSubstr;
using wm::rt::parseXml;

TEST(XmlFeed, ReadsTheMoreGamesFeed) {
    // Entities and character references are decoded to UTF-8: &#233; becomes C3 A9 and &#x263A;
    // becomes E2 98 BA. CDATA text is appended to the plain text before it, with its & and < kept
    // literally.
    auto r = parseXml(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- today's game -->
<Games>
  <New id="42" title="Escape the Mill &amp; Barn" url="http://g/mill?a=1&amp;b=2"/>
  <Old id="41" title="Caf&#233; &#x263A;" url="http://g/cafe">older <![CDATA[a & b < c]]></Old>
</Games>)",
                      "http://feed/android/Game.xml");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.root->name, "Games");
    const auto* fresh = r.root->child("New");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->attribute("id"), "42");
    EXPECT_EQ(fresh->attribute("title"), "Escape the Mill & Barn");
    EXPECT_EQ(fresh->attribute("url"), "http://g/mill?a=1&b=2");
    // A missing attribute is nullopt, a missing child is a null pointer, but childText gives an
    // empty string for a missing child.
    EXPECT_EQ(fresh->attribute("nothing"), std::nullopt);
    EXPECT_EQ(r.root->child("Old")->attribute("title"), "Caf\xC3\xA9 \xE2\x98\xBA");
    EXPECT_EQ(r.root->childText("Old"), "older a & b < c");
    EXPECT_EQ(r.root->child("Missing"), nullptr);
    EXPECT_EQ(r.root->childText("Missing"), "");
}

TEST(XmlFeed, RefusesBrokenAndHostileDocumentsNamingWhere) {
    struct Case {
        const char* name;
        std::string text;
        const char* errorHas;
    };
    // Each level names the one below ten times, so lol9 would expand to a billion copies, about 3
    // GB, from less than a kilobyte. The expected error points at the DOCTYPE, before any
    // expansion.
    std::string billionLaughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n <!ENTITY lol \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        billionLaughs += " <!ENTITY lol" + std::to_string(i) + " \"";
        // Level 1 refers to the unnumbered lol, later levels to the number below their own.
        for (int j = 0; j < 10; ++j) billionLaughs += "&lol" + (i > 1 ? std::to_string(i - 1) : std::string()) + ";";
        billionLaughs += "\">\n";
    }
    billionLaughs += "]>\n<lolz>&lol9;</lolz>";
    // The tags balance, so depth is the sole reason to refuse this text.
    std::string deep;
    for (int i = 0; i < 10000; ++i) deep += "<a>";
    for (int i = 0; i < 10000; ++i) deep += "</a>";

    // Columns count from 1: the element with the quoted comment opener takes 13 characters, which
    // puts the DOCTYPE at column 14.
    const Case cases[] = {
        {"unclosed", "<Games>\n  <New id=\"1\">\n</Games>", "line 3"},
        {"not xml", "<html>404 Not Found", "feed.xml: line"},
        {"empty", "", "feed.xml"},
        {"billion laughs", billionLaughs, "line 2, column 1: DOCTYPE"},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>", "DOCTYPE"},
        {"undeclared entity", "<r><New title=\"&lol9;\"/></r>", "unknown entity"},
        {"zero char ref", "<r>&#0;</r>", "unknown entity"},
        {"too deep", deep, "nested"},
        // A comment or instruction opener inside an attribute value is plain text, not cover.
        {"DOCTYPE after a quoted comment opener", "<r a=\"<!--\"/><!DOCTYPE r [<!ENTITY x \"y\">]>",
         "column 14: DOCTYPE"},
        {"entity after a quoted instruction opener", "<r a='<?'>&lol9;</r>", "column 11: unknown entity"},
        // A broken declaration that the XML reader parts differently from a plain instruction.
        {"bare ampersand behind a broken declaration", "<?xml /><d d=\"&\"?><G/>", "unknown entity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = parseXml(c.text, "feed.xml");
        EXPECT_FALSE(r.ok());
        EXPECT_THAT(r.error, HasSubstr(c.errorHas));
        EXPECT_THAT(r.error, HasSubstr("feed.xml"));
    }
}

TEST(XmlFeed, MarkupInsideAttributeValuesIsPlainText) {
    // Scanning has to respect quotes. Taken as a real comment, the opener in a would swallow the
    // rest, since no closing mark follows, and the > in b must not end the tag.
    auto r = parseXml(R"(<r a="<!-- x" b='1>2 <?'>&lt;<![CDATA[&]]></r>)", "feed.xml");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.root->attribute("a"), "<!-- x");
    EXPECT_EQ(r.root->attribute("b"), "1>2 <?");
    EXPECT_EQ(r.root->text, "<&");
}
