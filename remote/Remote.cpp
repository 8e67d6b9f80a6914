// The catalogue: registered controls, the extra controls prepare adds, and
// what a phone may put into a control.
#include "Remote.h"

#include "Server.h"

#include <cmath>
#include <map>

namespace vrex::remote
{
namespace
{
constexpr int maxOptions = 128;        // more steps than this is a continuous parameter
constexpr int maxListedSteps = 24;     // a stepped parameter up to this many steps lists them
// Bounds both the length requested from the host and the substring cut, since getText may return
// longer text than asked.
constexpr int maxTextLength = 24;

/** Step texts and allowed kinds of a host parameter. */
void describeParam (juce::RangedAudioParameter& p, juce::StringArray& options, std::vector<Kind>& kinds)
{
    options.clear();
    if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (&p))
        options = choice->choices;
    else
    {
        const int n = p.getNumSteps();
        // A parameter gets step texts when it is discrete, has at most 24 steps, or is an
        // AudioParameterInt. A continuous float with 100 steps meets none of these and gets no
        // texts.
        const bool listed = p.isDiscrete() || n <= maxListedSteps
                            || dynamic_cast<juce::AudioParameterInt*> (&p) != nullptr;
        if (n >= 2 && n <= maxOptions && listed)
            for (int i = 0; i < n; ++i)
                options.add (p.getText ((float) i / (float) (n - 1), maxTextLength).substring (0, maxTextLength));
    }

    const int m = options.size();
    // Fewer than two texts, including a choice parameter with a single choice, makes the control
    // continuous, offered only as a knob or a fader.
    if (m < 2)
    {
        options.clear();
        kinds = { Kind::knob, Kind::fader, Kind::hfader };
    }
    else if (m == 2 || dynamic_cast<juce::AudioParameterBool*> (&p) != nullptr)
        kinds = { Kind::toggle, Kind::choice };
    else if (m <= maxListedSteps)
        kinds = { Kind::choice, Kind::knob, Kind::fader, Kind::hfader };
    else
        kinds = { Kind::knob, Kind::fader, Kind::hfader, Kind::choice };
}

/** The shared-prefix key of a label: "OSC 2" of OSC 2 LEVEL, "A" of A CUTOFF
    FREQ, nothing of a one-word label. */
juce::String labelPrefix (const juce::String& label)
{
    juce::StringArray words;
    words.addTokens (label, " ", "");
    if (words.size() < 2)
        return {};
    // A numeric second word joins the key only when a third word follows it, so "OSC 2" alone keys
    // as "OSC".
    if (words.size() >= 3 && words[1].containsOnly ("0123456789"))
        return words[0] + " " + words[1];
    return words[0];
}

/** Name of the group right below the root that holds each parameter. */
std::map<const juce::AudioProcessorParameter*, juce::String> topGroupNames (const juce::AudioProcessor& processor)
{
    std::map<const juce::AudioProcessorParameter*, juce::String> names;
    // getSubgroups (false) lists only the direct children of the root, while each child's
    // parameters are gathered recursively, so a deeply nested parameter takes its top group's
    // name.
    for (const auto* group : processor.getParameterTree().getSubgroups (false))
        for (const auto* p : group->getParameters (true))
            names.emplace (p, group->getName());
    return names;
}
} // namespace

Remote::Remote (juce::String productName, juce::Colour accentColour, juce::AudioProcessor* owner)
    : name (std::move (productName)),
      accent (accentColour),
      processor (owner),
      alive (std::make_shared<std::atomic<bool>> (true))
{
}

void Remote::addParam (const juce::String& id, const juce::String& label, const juce::String& group, Kind kind)
{
    // Linear search over every processor parameter; without a processor, every id goes to missing.
    juce::RangedAudioParameter* match = nullptr;
    if (processor != nullptr)
        for (auto* p : processor->getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p); ranged != nullptr && ranged->getParameterID() == id)
            {
                match = ranged;
                break;
            }
    if (match == nullptr)
    {
        missing.add (id);
        return;
    }

    Control control;
    control.id = id;
    control.label = label;
    control.group = group;
    control.kind = kind;
    control.parameter = match;
    control.defaultValue = match->getDefaultValue();
    describeParam (*match, control.options, control.kinds);
    // The requested kind is always allowed. If describeParam did not offer it, it is inserted at
    // the front, which also makes it the default for new items.
    if (std::find (control.kinds.begin(), control.kinds.end(), kind) == control.kinds.end())
        control.kinds.insert (control.kinds.begin(), kind);

    groups.addIfNotAlreadyThere (group);
    controls.push_back (std::move (control));
}

void Remote::addAction (const juce::String& id, const juce::String& label, const juce::String& group,
                        std::function<void()> act)
{
    Control control;
    control.id = id;
    control.label = label;
    control.group = group;
    control.kind = Kind::pad;
    control.act = std::move (act);
    control.kinds = { Kind::pad, Kind::trigger };

    groups.addIfNotAlreadyThere (group);
    controls.push_back (std::move (control));
}

void Remote::prepare()
{
    // prepared guards the whole body, so extra controls are added only once and parameters created
    // after the first call are never picked up.
    if (prepared)
        return;
    prepared = true;

    if (processor != nullptr)
    {
        const auto groupNames = topGroupNames (*processor);
        for (auto* p : processor->getParameters())
        {
            auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p);
            // Skips parameters that are not ranged, not automatable or meta, and any id already in
            // the catalogue, so each parameter appears at most once.
            if (ranged == nullptr || ! ranged->isAutomatable() || ranged->isMetaParameter()
                || indexOf (ranged->getParameterID()) >= 0)
                continue;

            Control control;
            control.id = ranged->getParameterID();
            control.label = ranged->getName (maxTextLength).toUpperCase();
            const auto group = groupNames.find (ranged);
            // A parameter outside every subgroup goes to "MORE", which the prefix pass below may
            // split further.
            control.group = group != groupNames.end() ? group->second.toUpperCase() : juce::String ("MORE");
            control.extra = true;
            control.parameter = ranged;
            control.defaultValue = ranged->getDefaultValue();
            describeParam (*ranged, control.options, control.kinds);
            // An extra control takes its first allowed kind. A choice copies its step texts into
            // labels, which the layout sends as its options.
            control.kind = control.kinds.front();
            if (control.kind == Kind::choice)
                control.labels = control.options;
            controls.push_back (std::move (control));
        }
    }

    // Extra controls left in "MORE" that share a label prefix three or more
    // times get a page-editor group of their own.
    const auto inMore = [] (const Control& c) { return c.extra && c.group == "MORE"; };
    std::map<juce::String, int> prefixCount;
    for (const auto& c : controls)
        if (inMore (c))
            ++prefixCount[labelPrefix (c.label)];
    // Counting finishes before any group changes, so the counts stay fixed during the second pass.
    // For example, OSC 2 LEVEL, OSC 2 PITCH and OSC 2 FINE move to group "OSC 2", while two labels
    // that share only "A" stay in MORE.
    for (auto& c : controls)
        if (inMore (c))
            if (const auto prefix = labelPrefix (c.label); prefix.isNotEmpty() && prefixCount[prefix] > 2)
                c.group = prefix;

    // A stored layout that applyLayout rejects is removed from the settings so it is not tried
    // again.
    const auto stored = settings().getValue ("layout");
    if (stored.isNotEmpty() && ! applyLayout (stored))
        changeSettings ([] (juce::PropertiesFile& file) { file.removeValue ("layout"); });

    // Runs even without a stored layout, so the version and the server's documents reflect the
    // completed catalogue.
    layoutChanged();
}

int Remote::indexOf (const juce::String& id) const
{
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].id == id)
            return (int) i;
    return -1;
}

Remote::Control* Remote::find (const juce::String& id)
{
    const int index = indexOf (id);
    return index >= 0 ? &controls[(size_t) index] : nullptr;
}

std::optional<float> Remote::phoneValue (const Control& control, double value, bool toDefault)
{
    // The default is returned as stored, without clamping or snapping.
    if (toDefault)
        return control.defaultValue;
    if (! std::isfinite (value))
        return std::nullopt;

    // Non-finite input was rejected above, and clamping keeps the value inside the range that
    // convertFrom0to1 expects.
    float x = (float) juce::jlimit (0.0, 1.0, value);
    // The round trip through the plain range snaps the value: for legal values 0 to 4 in steps of
    // 1, 0.6 maps to 2.4, snaps to 2 and comes back as 0.5.
    if (control.parameter != nullptr && ! control.options.isEmpty())
        x = control.parameter->convertTo0to1 (control.parameter->convertFrom0to1 (x));
    // The converted value is checked and clamped again, because a parameter's range conversion
    // could leave 0..1 or return a non-finite value.
    return std::isfinite (x) ? std::optional<float> (juce::jlimit (0.0f, 1.0f, x)) : std::nullopt;
}
} // namespace vrex::remote
