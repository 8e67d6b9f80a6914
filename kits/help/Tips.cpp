#include "Tips.h"

#include "HelpSettings.h"

namespace vrex
{

namespace
{
constexpr int tipDelayMs = 650;

constexpr const char* titleAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 +>&";

bool isShortOrNumeric (const juce::String& word)
{
    return word.length() <= 2 || word.containsOnly ("0123456789");
}

juce::String joinWords (const juce::StringArray& words, int first, int end)
{
    return words.joinIntoString (" ", first, end - first);
}

// True when every non-empty word of `words` stands in `key`, in the same
// order, other words allowed between them: "TVA ENV T1" in "TVA ENV T1 L1 T2".
bool holdsInOrder (const char* key, const juce::StringArray& words)
{
    const auto keyWords = juce::StringArray::fromTokens (key, " ", "");
    int next = 0;
    for (const auto& word : words)
    {
        if (word.isEmpty())
            continue;
        while (next < keyWords.size() && keyWords[next] != word)
            ++next;
        if (next == keyWords.size())
            return false;
        ++next;
    }
    return true;
}

juce::String oneLine (const juce::String& s)
{
    return s.replace ("\r\n", " ").replaceCharacters ("\r\n", "  ").trim();
}
} // namespace

Tips::Tips (juce::Component* parent, Finder f, const Entry* rows, int rowCount)
    : juce::TooltipWindow (parent, tipDelayMs), finder (std::move (f)), table (rows), count (rowCount)
{
    setLookAndFeel (&look);
    setAlwaysOnTop (true);
    // The base window is opaque; the rounded box leaves its corners to the parent.
    setOpaque (false);
}

Tips::~Tips()
{
    // The look is destroyed before the base: leave the window without it first.
    setLookAndFeel (nullptr);
}

juce::String Tips::upperWithBlanks (const juce::String& title)
{
    return title.toUpperCase().replaceCharacters ("_-/.:", "     ");
}

juce::String Tips::lookup (const Entry* rows, int rowCount, const juce::String& candidate)
{
    for (int i = 0; i < rowCount; ++i)
        if (candidate == rows[i].key)
            return rows[i].text != nullptr ? juce::String (rows[i].text) : juce::String();
    return {};
}

juce::String Tips::describe (juce::String key) const
{
    key = upperWithBlanks (key)
              .retainCharacters (titleAlphabet)
              .trim()
              .replace ("  ", " ");

    if (auto exact = lookup (table, count, key); exact.isNotEmpty())
        return exact;

    const auto words = juce::StringArray::fromTokens (key, " ", "");
    const int n = words.size();
    if (n < 2)
        return {};

    // Qualifiers in front ("TVF CUTOFF" → "CUTOFF"), the longest rest first.
    for (int i = 1; i < n; ++i)
        if (auto text = lookup (table, count, joinWords (words, i, n)); text.isNotEmpty())
            return text;

    // A section's row that names several controls at once: "PITCH ENV T1"
    // is one of "PITCH ENV L0 T1 L1 T2 LS T3 L3", "LFO 2 DELAY" one of
    // "LFO 1 2 DELAY". Tried before the drops behind, which would explain
    // "TVF ENV T1" by the row of the fader "TVF ENV".
    for (int i = 0; i < count; ++i)
        if (table[i].text != nullptr && *table[i].text != 0 && holdsInOrder (table[i].key, words))
            return table[i].text;

    // Numbers and units behind ("CUTOFF 2", "CUTOFF HZ"), one word at a time.
    for (int j = n - 1; j >= 1 && isShortOrNumeric (words[j]); --j)
        if (auto text = lookup (table, count, joinWords (words, 0, j)); text.isNotEmpty())
            return text;

    return {};
}

juce::String Tips::getTipFor (juce::Component& component)
{
    if (! HelpSettings::tooltipsOn())
        return {};

    if (juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown())
        return {};

    if (finder)
    {
        const auto found = finder (component, component.getMouseXYRelative());
        if (found.parameter != nullptr || found.label.isNotEmpty())
            return composeFromFinder (found);
    }

    return extendOwnTip (juce::TooltipWindow::getTipFor (component));
}

juce::String Tips::composeFromFinder (const Found& found) const
{
    const auto name = found.parameter != nullptr ? found.parameter->getName (64).trim() : juce::String();
    const auto title = oneLine (found.label.isNotEmpty() ? found.label : name);

    auto explanation = describe (title);
    if (explanation.isEmpty() && name.isNotEmpty())
        explanation = describe (name);
    if (explanation.isEmpty())
        explanation = generic (title);
    if (explanation.isEmpty() && name.isNotEmpty())
        explanation = generic (name);

    if (explanation.isNotEmpty())
        return title.toUpperCase() + "\n" + explanation;

    // Channel numbers and value readouts alone are not worth a tip.
    if (title.length() <= 2 || title.containsOnly ("0123456789 ."))
        return {};
    return title.toUpperCase();
}

juce::String Tips::extendOwnTip (juce::String tip) const
{
    if (tip.isEmpty() || tip.containsAnyOf ("\r\n"))
        return tip;

    const auto key = tip.upToFirstOccurrenceOf (":", false, false).trim();
    auto explanation = describe (key);
    if (explanation.isEmpty())
        explanation = generic (key);

    return explanation.isNotEmpty() ? tip + "\n" + explanation : tip;
}

} // namespace vrex
