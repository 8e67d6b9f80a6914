// Pages: the built-in ones, and the user's own layouts as the phone posts
// them: validated, normalised, stored, refused whole when nothing is usable.
#include "Remote.h"
#include "CatalogueProcessor.h"

#include <gtest/gtest.h>

using vrex::remote::Kind;
using vrex::remote::Remote;

namespace
{
// Continuous controls are p0 to p79, so item (99) names a control that does not exist, and grid
// wraps its indices modulo this count.
constexpr int parameterCount = 80;

/** p0..p79 continuous, "sw" a two-state choice; p0..p2 registered. */
struct Catalogue
{
    // Adds every continuous parameter first and then the two-state "sw" choice, which starts at
    // index 0 ("OFF").
    Catalogue()
    {
        for (int i = 0; i < parameterCount; ++i)
            processor.addParameter (plainFloat ("p" + juce::String (i), "P" + juce::String (i)).release());
        processor.add<juce::AudioParameterChoice> (juce::ParameterID { "sw", 1 }, "SW", juce::StringArray { "OFF", "ON" }, 0);
    }

    // Each call builds a new Remote over the same processor. It registers p0 and p1 under MAIN and
    // the action "go" under PLAY, then calls prepare() after those registrations. A layout stored
    // by an earlier instance reaches the new one through the shared settings, and
    // AStoredLayoutComesBackWithTheNextInstance depends on that.
    std::unique_ptr<Remote> remote()
    {
        auto r = std::make_unique<Remote> ("KOVA", juce::Colours::white, &processor);
        r->addParam ("p0", "Zero", "MAIN", Kind::knob);
        r->addParam ("p1", "One", "MAIN", Kind::fader);
        // The action does nothing when run. It exists so that layouts can place "go" with the
        // action kinds "trigger" and "pad".
        r->addAction ("go", "Go", "PLAY", [] {});
        r->prepare();
        return r;
    }

    // Every Remote gets a raw pointer to this processor. Each Remote must therefore be destroyed
    // before the Catalogue that owns the processor.
    CatalogueProcessor processor;
};

// Builds one layout item as a JSON array of id, kind and label. The label is pasted in as raw
// JSON, so callers pass it already quoted or as another JSON value. For example, item (3) gives
// ["p3","knob","L"].
juce::String item (int p, const char* kind = "knob", juce::String label = "\"L\"")
{
    return "[\"p" + juce::String (p) + "\",\"" + kind + "\"," + label + "]";
}

// The title is pasted in raw as well, so tests can post null, blank or unquoted titles.
juce::String page (const juce::String& title, const juce::StringArray& items)
{
    return "{\"title\":" + title + ",\"items\":[" + items.joinIntoString (",") + "]}";
}

juce::String layout (const juce::StringArray& pages)
{
    return "{\"groups\":[" + pages.joinIntoString (",") + "]}";
}

/** pages × items, every item a different control. */
juce::String grid (int pages, int itemsPerPage)
{
    // Example: grid (20, 1) gives twenty one-item pages for p0 to p19. grid (1, 70) gives a single
    // page holding p0 to p69.
    juce::StringArray all;
    for (int p = 0; p < pages; ++p)
    {
        juce::StringArray items;
        for (int i = 0; i < itemsPerPage; ++i)
            items.add (item ((p * itemsPerPage + i) % parameterCount, "knob", "\"L\""));
        all.add (page ("\"T\"", items));
    }
    return layout (all);
}

class RemoteLayout : public ::testing::Test
{
protected:
    // The stored layout is shared by every instance of the user: leave none.
    void TearDown() override { catalogue.remote()->command ("reset", {}, 0.0); }

    // Reads the raw stored layout string, which is empty when no custom layout is kept.
    juce::String stored() { return remote->settings().getValue ("layout"); }

    Catalogue catalogue;
    // Declared after `catalogue`, so it is built after the processor exists and destroyed before
    // it.
    std::unique_ptr<Remote> remote = catalogue.remote();
};
} // namespace

TEST_F (RemoteLayout, TheBuiltInPagesAreTheRegisteredGroups)
{
    const auto pages = remote->pages();
    ASSERT_EQ (pages.size(), 2u);
    EXPECT_EQ (pages[0].title, "MAIN");
    ASSERT_EQ (pages[0].items.size(), 2u);
    // control is the registered index: p1 was the second registration, so its index is 1.
    EXPECT_EQ (pages[0].items[1].control, 1);
    EXPECT_EQ (pages[0].items[1].kind, Kind::fader);
    EXPECT_EQ (pages[0].items[1].label, "One");
    EXPECT_EQ (pages[1].title, "PLAY");
    // shown lists the control index of every placed item in page order: p0, p1 and then the action
    // "go".
    EXPECT_EQ (remote->shown, std::vector<int> ({ 0, 1, 2 }));
    EXPECT_EQ (remote->layoutVersion, 2) << "prepare without a stored layout changes it once";
}

TEST_F (RemoteLayout, PostedLayoutsAreNormalisedAsTheyAreStored)
{
    // Each row gives a posted body and the exact normalised string expected in the store. Worked
    // example from the first row: "  live\tset  " loses its tab and spaces and becomes LIVESET.
    // The blank second title becomes PAGE 2 and the null third title becomes PAGE 3, so blank
    // titles are numbered by their position in the layout.
    const struct
    {
        const char* what;
        juce::String posted;
        juce::String normalised;
    } cases[] = {
        { "titles lose breaks and blanks and are upper-cased; blank titles are numbered",
          layout ({ page ("\"  live\\tset  \"", { item (3) }), page ("\"   \"", { item (4) }), page ("null", { item (5) }) }),
          R"({"groups":[{"title":"LIVESET","items":[["p3","knob","L"]]},{"title":"PAGE 2","items":[["p4","knob","L"]]},{"title":"PAGE 3","items":[["p5","knob","L"]]}]})" },
        { "a long title is cut to 20",
          layout ({ page ("\"abcdefghijklmnopqrstuvwxyz\"", { item (3) }) }),
          R"({"groups":[{"title":"ABCDEFGHIJKLMNOPQRST","items":[["p3","knob","L"]]}]})" },
        { "labels are cut to 24 and lose line feeds; a missing or empty label is the control's",
          layout ({ page ("\"A\"", { item (3, "knob", "\"123456789012345678901234567890\""), item (4, "knob", "\"two\\nlines\""),
                                    "[\"p5\",\"fader\"]", item (0, "knob", "\"\""), item (6, "hfader", "\"  \\t \"") }) }),
          R"({"groups":[{"title":"A","items":[["p3","knob","123456789012345678901234"],["p4","knob","twolines"],["p5","fader","P5"],["p0","knob","Zero"],["p6","hfader","P6"]]}]})" },
        { "a control placed twice stays where it first appears",
          layout ({ page ("\"A\"", { item (3), item (3) }), page ("\"B\"", { item (3), item (4) }) }),
          R"({"groups":[{"title":"A","items":[["p3","knob","L"]]},{"title":"B","items":[["p4","knob","L"]]}]})" },
        { "unknown controls, kinds a control does not allow and malformed items are dropped",
          layout ({ page ("\"A\"", { item (99), item (3, "choice"), item (3, "Knob"), item (3, "slider"), "[\"p4\"]", "\"p4\"", "{}",
                                    item (5, "choice", "\"x\""), "[\"sw\",\"toggle\"]", "[\"go\",\"trigger\",\"Now\"]", item (7) }) }),
          R"({"groups":[{"title":"A","items":[["sw","toggle","SW"],["go","trigger","Now"],["p7","knob","L"]]}]})" },
        { "empty pages stay where they are",
          layout ({ page ("\"A\"", { item (3) }), page ("\"E\"", {}), "{\"title\":\"NOITEMS\"}", page ("\"B\"", { item (4) }) }),
          R"({"groups":[{"title":"A","items":[["p3","knob","L"]]},{"title":"E","items":[]},{"title":"NOITEMS","items":[]},{"title":"B","items":[["p4","knob","L"]]}]})" },
        { "quotes and backslashes in labels are written escaped",
          layout ({ page ("\"Q\"", { item (3, "knob", R"("say \"hi\" \\ ok")") }) }),
          R"({"groups":[{"title":"Q","items":[["p3","knob","say \"hi\" \\ ok"]]}]})" },
        { "an escaped surrogate pair is the one character it encodes; a lone surrogate is one U+FFFD",
          layout ({ page (R"("\ud83d\ude00 hit")", { item (3, "knob", R"("a\ud83db")"), item (4, "knob", R"("\ude00\\ud83d")") }) }),
          juce::String::fromUTF8 ("{\"groups\":[{\"title\":\"\xf0\x9f\x98\x80 HIT\",\"items\":[[\"p3\",\"knob\",\"a\xef\xbf\xbd" "b\"],"
                                  "[\"p4\",\"knob\",\"\xef\xbf\xbd\\\\ud83d\"]]}]}") },
        { "control characters, NUL included, leave titles and labels; an id holding one names nothing",
          layout ({ page (R"("a\u0000b\u001f\u007fc")", { R"(["p3\u0000","knob"])", item (4, "knob", R"("x\u0000\by\u0085")") }) }),
          R"({"groups":[{"title":"ABC","items":[["p4","knob","xy"]]}]})" },
        { "brackets inside strings do not count as nesting",
          layout ({ page ("\"[[[[[[[[{{{{\"", { item (3) }) }),
          R"({"groups":[{"title":"[[[[[[[[{{{{","items":[["p3","knob","L"]]}]})" },
    };
    // All rows go to the same remote one after another. Every accepted layout replaces the stored
    // one, so each comparison only sees the row just posted.
    for (const auto& c : cases)
    {
        ASSERT_TRUE (remote->applyLayout (c.posted)) << c.what;
        EXPECT_EQ (stored(), c.normalised) << c.what;
        EXPECT_FALSE (remote->custom.empty());
    }
}

TEST_F (RemoteLayout, PagesAndItemsBeyondTheLimitsAreDropped)
{
    // Twenty one-item pages are posted and only the first 16 are kept.
    ASSERT_TRUE (remote->applyLayout (grid (20, 1)));
    EXPECT_EQ (remote->custom.size(), 16u);

    // The replace call swaps the final "]}]}" of the 70-item page for a closing bracket plus an
    // empty NEXT page. The first page is cut to 64 items, and the six extra items must not spill
    // into NEXT.
    ASSERT_TRUE (remote->applyLayout (grid (1, 70) .replace ("]}]}", "]}," + page ("\"NEXT\"", {}) + "]}")));
    ASSERT_EQ (remote->custom.size(), 2u);
    EXPECT_EQ (remote->custom[0].items.size(), 64u);
    EXPECT_TRUE (remote->custom[1].items.empty()) << "dropped items do not move to another page";
    // Only the 64 kept items are shown, so items beyond the limit are not registered anywhere.
    EXPECT_EQ (remote->shown.size(), 64u);
}

TEST_F (RemoteLayout, RefusedLayoutsChangeNothing)
{
    // A known good layout is applied first, so every refusal below can be checked against a real
    // custom state rather than the built-in one.
    const auto good = layout ({ page ("\"KEEP\"", { item (3) }) });
    ASSERT_TRUE (remote->applyLayout (good));
    const auto version = remote->layoutVersion;
    const auto keptDocument = remote->layoutJson();
    const auto keptStore = stored();

    // The label is an array instead of a string, which is one level of nesting more than the item
    // format allows.
    juce::String deep = "{\"groups\":[{\"title\":\"A\",\"items\":[[\"p3\",\"knob\",[\"L\"]]]}]}";
    // A 33000-character title puts the whole body above the accepted size. The page itself is
    // valid, so only the size can cause the refusal.
    juce::String oversized = layout ({ page ("\"" + juce::String::repeatedString ("x", 33000) + "\"", { item (3) }) });
    const struct
    {
        const char* what;
        juce::String posted;
    } cases[] = {
        { "an empty body", "" },
        { "text that is not JSON", "groups: yes" },
        { "JSON without groups", R"({"pages":[]})" },
        { "groups that is not an array", R"({"groups":{"title":"A"}})" },
        { "an array at the top", "[1,2]" },
        { "no page", R"({"groups":[]})" },
        { "titled pages whose items are all invalid", layout ({ page ("\"A\"", { item (99), item (3, "choice") }) }) },
        { "an item nested one level deeper than the format", deep },
        { "a flood of brackets", juce::String::repeatedString ("[", 30000) },
        { "a flood of braces inside groups", "{\"groups\":" + juce::String::repeatedString ("{\"a\":", 6000) },
        { "a body larger than the server accepts", oversized },
    };
    // Every refused body must leave the version, the served document and the store exactly as the
    // good layout left them.
    for (const auto& c : cases)
    {
        EXPECT_FALSE (remote->applyLayout (c.posted)) << c.what;
        EXPECT_EQ (remote->layoutVersion, version) << c.what;
        EXPECT_EQ (remote->layoutJson(), keptDocument) << c.what;
        EXPECT_EQ (stored(), keptStore) << c.what;
    }
}

TEST_F (RemoteLayout, AnAcceptedLayoutReplacesThePagesAndMovesTheVersion)
{
    const auto before = remote->layoutVersion;
    // The layout is accepted with one hfader item and "pad" used as a kind for the action "go".
    // The action's label is left out.
    ASSERT_TRUE (remote->applyLayout (layout ({ page ("\"mine\"", { item (9, "hfader", "\"Nine\""), "[\"go\",\"pad\"]" }) })));
    EXPECT_EQ (remote->layoutVersion, before + 1);
    // shown follows item order and uses the indices reported by indexOf, not positions on the
    // page.
    EXPECT_EQ (remote->shown, std::vector<int> ({ remote->indexOf ("p9"), remote->indexOf ("go") }));
    const auto pages = remote->pages();
    ASSERT_EQ (pages.size(), 1u);
    EXPECT_EQ (pages[0].title, "MINE");
    EXPECT_EQ (pages[0].items[0].kind, Kind::hfader);
    EXPECT_EQ (pages[0].items[0].label, "Nine");
}

TEST_F (RemoteLayout, AStoredLayoutComesBackWithTheNextInstance)
{
    ASSERT_TRUE (remote->applyLayout (layout ({ page ("\"LIVE\"", { item (9), item (10, "fader", "\"Ten\"") }) })));
    // Destroying the instance leaves the stored layout in the shared settings.
    remote.reset();

    // The next instance picks the stored layout up while it is being built by catalogue.remote().
    auto next = catalogue.remote();
    ASSERT_EQ (next->custom.size(), 1u);
    EXPECT_EQ (next->custom[0].title, "LIVE");
    EXPECT_EQ (next->custom[0].items[1].label, "Ten");
    EXPECT_EQ (next->layoutVersion, 3) << "applying the stored layout and preparing each change it once";
}

TEST_F (RemoteLayout, AStoredLayoutThatNoLongerAppliesIsDropped)
{
    ASSERT_TRUE (remote->applyLayout (layout ({ page ("\"LIVE\"", { item (9) }) })));
    remote.reset();

    // This processor holds only q0, so the stored layout's p9 names nothing here.
    CatalogueProcessor other;
    other.addParameter (plainFloat ("q0", "Q0").release());
    Remote next ("KOVA", juce::Colours::white, &other);
    next.prepare();
    EXPECT_TRUE (next.custom.empty());
    // The unusable stored layout is removed from the store as well as from memory.
    EXPECT_EQ (next.settings().getValue ("layout"), "");
    // The version is 2, the same as a prepare with no stored layout.
    EXPECT_EQ (next.layoutVersion, 2);
}

TEST_F (RemoteLayout, ResetReturnsToTheBuiltInPages)
{
    ASSERT_TRUE (remote->applyLayout (layout ({ page ("\"LIVE\"", { item (9) }) })));
    const auto version = remote->layoutVersion;
    // Reset clears the custom pages, empties the store and moves the version once.
    remote->command ("reset", {}, 0.0);
    EXPECT_TRUE (remote->custom.empty());
    EXPECT_EQ (remote->pages()[0].title, "MAIN");
    EXPECT_EQ (stored(), "");
    EXPECT_EQ (remote->layoutVersion, version + 1);
    // layoutJson reports whether custom pages are in use, and after reset it reports false.
    EXPECT_TRUE (remote->layoutJson().contains ("\"custom\":false"));
}

TEST_F (RemoteLayout, ADeepLayoutIsRefusedEvenOnASmallStack)
{
    // A host's message thread may have far less stack than a test's main
    // thread; the parser must never see a few kilobytes of open brackets.
    struct SmallStack : juce::Thread
    {
        // The thread gets a 128 KiB stack.
        SmallStack (Remote& r) : juce::Thread ("small stack", 128 * 1024), remote (r) {}
        // 30000 open brackets are posted from this small-stack thread.
        void run() override { accepted = remote.applyLayout (juce::String::repeatedString ("[", 30000)); }
        Remote& remote;
        // accepted starts true, so the test fails unless run() completes and the layout is
        // refused.
        std::atomic<bool> accepted { true };
    } thread (*remote);

    ASSERT_TRUE (thread.startThread());
    // The thread gets up to 60 seconds to finish.
    ASSERT_TRUE (thread.waitForThreadToExit (60000));
    EXPECT_FALSE (thread.accepted.load());
}
