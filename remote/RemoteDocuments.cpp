// The three documents the phone reads, written by hand so that their text is
// exactly what the page expects: members in a fixed order, no whitespace.
#include "Remote.h"

#include "JsonWriter.h"

#include <cmath>

namespace vrex::remote
{
namespace
{
constexpr size_t stateBytesPerControl = 48;   // "p123":["0.5000","440 Hz"], with room

// Writes a JSON array of string literals; an empty list gives [].
void writeStrings (JsonWriter& json, const juce::StringArray& texts)
{
    json.raw ("[");
    for (int i = 0; i < texts.size(); ++i)
        json.raw (i > 0 ? "," : "").string (texts[i]);
    json.raw ("]");
}

/** The list sent as "options" for an item of this kind, or null for none. */
const juce::StringArray* itemOptions (const Remote::Control& control, Kind kind)
{
    const juce::StringArray* list = nullptr;
    // A choice item sends its own labels when there are at least two, else the parameter's step
    // texts. An hfader sends labels only when the control has no step texts.
    if (kind == Kind::choice)
        list = control.labels.size() >= 2 ? &control.labels : &control.options;
    else if (kind == Kind::hfader && control.options.isEmpty())
        list = &control.labels;
    // An empty list counts as none, so the layout leaves out the options member rather than
    // sending [].
    return list != nullptr && ! list->isEmpty() ? list : nullptr;
}

juce::String accentText (juce::Colour colour)
{
    char text[8];
    // Eight bytes hold the "#", six uppercase hex digits and the terminator, for example #FF8000.
    std::snprintf (text, sizeof (text), "#%02X%02X%02X", colour.getRed(), colour.getGreen(), colour.getBlue());
    return text;
}

/** Writes [value,text] or [value,text,lamp] for one control. A parameter
    that holds no number reports its default, so the document stays JSON. */
void writeEntry (JsonWriter& json, const Remote::Control& control)
{
    // The value comes from the host parameter, else the get callback, else the lamp as 0 or 1. A
    // control with none of these reports 0.
    float value = 0.0f;
    if (control.parameter != nullptr)
        value = control.parameter->getValue();
    else if (control.get)
        value = control.get();
    else if (control.lit)
        value = control.lit() ? 1.0f : 0.0f;
    if (! std::isfinite (value))
        value = control.defaultValue;

    json.raw ("[").fixed4 (value).raw (",");
    // Parameter text goes through valueText, so "0.500000" shows as "0.50". A callback control's
    // text is empty unless it has both get and text.
    if (control.parameter != nullptr)
        json.valueText (control.parameter->getCurrentValueAsText());
    else
        json.string (control.get && control.text ? control.text (value) : juce::String());
    // The lamp is a third element only for a control with a lit callback, and lit is called again
    // here.
    if (control.lit)
        json.raw (control.lit() ? ",1" : ",0");
    json.raw ("]");
}
} // namespace

juce::String Remote::catalogJson() const
{
    // Reserves about 96 bytes per control; a longer document only grows the buffer.
    JsonWriter json (controls.size() * 96 + 8);
    json.raw ("[");
    for (size_t i = 0; i < controls.size(); ++i)
    {
        const auto& c = controls[i];
        // Each fragment carries its own leading comma, so only the first object starts without
        // one.
        json.raw (i > 0 ? ",{\"id\":" : "{\"id\":").string (c.id)
            .raw (",\"label\":").string (c.label)
            .raw (",\"group\":").string (c.group)
            .raw (c.extra ? ",\"extra\":true,\"kinds\":[" : ",\"extra\":false,\"kinds\":[");
        for (size_t k = 0; k < c.kinds.size(); ++k)
            json.raw (k > 0 ? "," : "").string (kindName (c.kinds[k]));
        json.raw ("]}");
    }
    json.raw ("]");
    return json.toString();
}

juce::String Remote::stateJson()
{
    JsonWriter json (shown.size() * stateBytesPerControl + 256);
    json.raw ("{\"v\":{");
    // Only controls that sit on a page are reported, keyed by id; shown holds indices into
    // controls, and each entry must be a valid index.
    for (size_t i = 0; i < shown.size(); ++i)
    {
        const auto& control = controls[(size_t) shown[i]];
        json.raw (i > 0 ? "," : "").string (control.id).raw (":");
        writeEntry (json, control);
    }

    // The preset name comes from the presetName callback, else from the host's program list when
    // it has two or more programs; otherwise it is empty.
    juce::String preset;
    if (presetName)
        preset = presetName();
    else if (processor != nullptr && processor->getNumPrograms() >= 2)
        preset = processor->getProgramName (processor->getCurrentProgram());

    json.raw ("},\"preset\":").string (preset)
        .raw (",\"status\":").string (status ? status() : juce::String())
        .raw (",\"lv\":").integer (layoutVersion)
        .raw ("}");
    return json.toString();
}

juce::String Remote::layoutJson() const
{
    // Presets are offered when a step callback exists or the processor has more than one program,
    // the same bound stateJson uses for the name.
    const bool presets = presetStep != nullptr || (processor != nullptr && processor->getNumPrograms() > 1);

    JsonWriter json (4096);
    json.raw ("{\"lv\":").integer (layoutVersion)
        .raw (",\"name\":").string (name)
        .raw (",\"accent\":").string (accentText (accent))
        .raw (presets ? ",\"presets\":true" : ",\"presets\":false")
        .raw (custom.empty() ? ",\"custom\":false,\"groups\":[" : ",\"custom\":true,\"groups\":[");

    // pages() gives the custom pages or the built-in ones, so the custom flag above only tells the
    // phone which of the two it received.
    const auto current = pages();
    for (size_t p = 0; p < current.size(); ++p)
    {
        json.raw (p > 0 ? ",{\"title\":" : "{\"title\":").string (current[p].title).raw (",\"controls\":[");
        for (size_t i = 0; i < current[p].items.size(); ++i)
        {
            const auto& item = current[p].items[i];
            const auto& control = controls[(size_t) item.control];
            json.raw (i > 0 ? ",{\"id\":" : "{\"id\":").string (control.id)
                .raw (",\"label\":").string (item.label)
                .raw (",\"kind\":").string (kindName (item.kind))
                .raw (",\"def\":").fixed4 (control.defaultValue);
            if (const auto* options = itemOptions (control, item.kind))
            {
                json.raw (",\"options\":");
                writeStrings (json, *options);
            }
            json.raw ("}");
        }
        json.raw ("]}");
    }
    json.raw ("]}");
    return json.toString();
}
} // namespace vrex::remote
