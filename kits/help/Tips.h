#pragma once

#include "Found.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace vrex
{

// The editor's tooltip window. Each tip is composed from the control under the
// mouse: its title in capitals, a line break and a one-line explanation looked
// up by the title's words, first in the owner's table, then in a table of
// general synthesizer words. The user's "tooltips" switch turns all of it off.
class Tips : public juce::TooltipWindow
{
public:
    // One row of a tip table: upper-case title words and their explanation
    // (null or empty explains nothing).
    struct Entry
    {
        const char* key;
        const char* text;
    };

    // Two-style tips: a cyan title line over a pale body paragraph in a dark
    // rounded box with a cyan outline, placed beside the mouse.
    class Look : public juce::LookAndFeel_V4
    {
    public:
        ~Look() override = default;

        // The styled text of a tip: the first line as the title, the rest
        // joined into one body paragraph.
        static juce::AttributedString text (const juce::String& tip);

        juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                               juce::Rectangle<int> parentArea) override;
        void drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height) override;
    };

    using Finder = std::function<Found (juce::Component& component, juce::Point<int> mouse)>;

    // Adds itself to parent as a hidden child; table is not owned and must
    // outlive the window.
    Tips (juce::Component* parent, Finder finder, const Entry* table, int count);
    ~Tips() override;

    juce::String getTipFor (juce::Component& component) override;

    // The explanation for a title from the owner's table, or empty.
    juce::String describe (juce::String key) const;

    // The explanation for a title from the general table, or empty.
    static juce::String generic (const juce::String& key);

private:
    Look look;

public:
    Finder finder; // may be set after construction; never called when empty

private:
    const Entry* table;
    int count;

    // The text of the first row whose key equals candidate; empty when that
    // row explains nothing or no row matches.
    static juce::String lookup (const Entry* rows, int rowCount, const juce::String& candidate);

    // Upper case, with "_-/.:" turned into blanks: "tvf-cutoff" reads "TVF CUTOFF".
    static juce::String upperWithBlanks (const juce::String& title);

    juce::String composeFromFinder (const Found& found) const;
    juce::String extendOwnTip (juce::String tip) const;
};

} // namespace vrex
