// Pages: the built-in ones, one per registered group, or the user's own,
// posted by the phone as a saved layout and kept in the settings.
#include "Remote.h"

#include "JsonEscapes.h"
#include "JsonNesting.h"
#include "JsonWriter.h"
#include "Server.h"

namespace vrex::remote
{
namespace
{
// A posted layout is cut to these limits rather than refused: extra pages and items are skipped,
// and titles and labels are shortened.
constexpr int maxPages = 16;
constexpr int maxItemsPerPage = 64;
constexpr int maxTitleLength = 20;
constexpr int maxLabelLength = 24;
constexpr int maxLayoutBytes = 32768;   // the largest body the server accepts
constexpr int layoutDepth = 5;          // object, pages, page, items, item

// C0, DEL and C1: nothing a title or label can show.
bool isControl (juce::juce_wchar c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

bool allows (const Remote::Control& control, Kind kind)
{
    return std::find (control.kinds.begin(), control.kinds.end(), kind) != control.kinds.end();
}

// The document has the same shape applyLayout reads: groups, each with a title and items of [id,
// kind, label]. Items store the control id, which indexOf maps back to an index when the layout is
// read.
juce::String savedLayoutDocument (const std::vector<Remote::Page>& pages,
                                  const std::vector<Remote::Control>& controls)
{
    JsonWriter json (1024);
    json.raw ("{\"groups\":[");
    for (size_t p = 0; p < pages.size(); ++p)
    {
        json.raw (p > 0 ? ",{\"title\":" : "{\"title\":").string (pages[p].title).raw (",\"items\":[");
        for (size_t i = 0; i < pages[p].items.size(); ++i)
        {
            const auto& item = pages[p].items[i];
            json.raw (i > 0 ? ",[" : "[").string (controls[(size_t) item.control].id)
                .raw (",").string (kindName (item.kind))
                .raw (",").string (item.label).raw ("]");
        }
        json.raw ("]}");
    }
    json.raw ("]}");
    return json.toString();
}
} // namespace

// For example, "  Gain\tLow  " with n = 5 loses the tab, trims to "GainLow" and is cut to "GainL".
// The second trim removes a space left at the cut, so "Big Gain" with n = 4 gives "Big".
juce::String cleanText (const juce::String& text, int n)
{
    juce::String kept;
    for (auto c = text.getCharPointer(); ! c.isEmpty();)
        if (const auto character = c.getAndAdvance(); ! isControl (character))
            kept += character;
    return kept.trim().substring (0, n).trim();
}

std::vector<Remote::Page> Remote::pages() const
{
    // Custom pages replace the built-in ones entirely.
    if (! custom.empty())
        return custom;

    std::vector<Page> builtIn;
    for (const auto& group : groups)
    {
        // Each group gives a page titled with the group's name, holding its non-extra controls in
        // control order. A group with no such controls gives an empty page.
        Page page { group, {} };
        for (size_t i = 0; i < controls.size(); ++i)
            if (! controls[i].extra && controls[i].group == group)
                page.items.push_back ({ (int) i, controls[i].kind, controls[i].label });
        builtIn.push_back (std::move (page));
    }
    return builtIn;
}

void Remote::layoutChanged()
{
    ++layoutVersion;
    // shown lists control indices in page order, rebuilt from whichever pages are current.
    shown.clear();
    for (const auto& page : pages())
        for (const auto& item : page.items)
            shown.push_back (item.control);

    // Before the first switch-on there is no server, and the change only touches shown and
    // layoutVersion.
    if (server != nullptr)
    {
        server->setLayout (layoutJson());
        server->setCatalog (catalogJson());
        server->setState (stateJson());
    }
}

bool Remote::applyLayout (const juce::String& json)
{
    // Size and nesting depth are checked on the raw text, so an oversized or deeply nested body is
    // never parsed.
    if (json.getNumBytesAsUTF8() > (size_t) maxLayoutBytes || ! jsonNestingWithin (json, layoutDepth))
        return false;

    const auto document = juce::JSON::parse (readableJsonEscapes (json));
    const auto* pageList = document["groups"].getArray();
    if (pageList == nullptr)
        return false;

    std::vector<Page> collected;
    std::vector<bool> used (controls.size(), false);
    int accepted = 0;
    for (const auto& element : *pageList)
    {
        // Pages past the sixteenth are ignored.
        if ((int) collected.size() == maxPages)
            break;

        Page page;
        page.title = cleanText (element["title"].toString(), maxTitleLength).toUpperCase();
        if (page.title.isEmpty())
            page.title = "PAGE " + juce::String ((int) collected.size() + 1);

        if (const auto* items = element["items"].getArray())
            for (const auto& item : *items)
            {
                const auto* fields = item.getArray();
                // Malformed items and items past 64 on a page are skipped without rejecting the
                // layout.
                if (fields == nullptr || fields->size() < 2 || (int) page.items.size() == maxItemsPerPage)
                    continue;
                const int index = indexOf (fields->getReference (0).toString());
                // Each control appears at most once in the whole layout. The first occurrence wins
                // and later ones are skipped.
                if (index < 0 || used[(size_t) index])
                    continue;
                const auto& control = controls[(size_t) index];
                const auto kind = kindFromName (fields->getReference (1).toString());
                if (! kind || ! allows (control, *kind))
                    continue;

                auto label = fields->size() >= 3 ? cleanText (fields->getReference (2).toString(), maxLabelLength)
                                                 : juce::String();
                if (label.isEmpty())
                    label = control.label;
                used[(size_t) index] = true;
                page.items.push_back ({ index, *kind, label });
                ++accepted;
            }
        collected.push_back (std::move (page));
    }
    // Only when no item on any page was accepted is the layout refused, leaving the current one in
    // place. Otherwise empty pages are kept.
    if (accepted == 0)
        return false;

    custom = std::move (collected);
    // What is stored is rebuilt from the accepted pages, not the posted text, so a reload gives
    // back exactly what was kept.
    const auto saved = savedLayoutDocument (custom, controls);
    changeSettings ([&saved] (juce::PropertiesFile& file) { file.setValue ("layout", saved); });
    // Before prepare, the layout is only held in custom and stored.
    if (prepared)
        layoutChanged();
    return true;
}
} // namespace vrex::remote
