// The rack above the palette: its buttons and printed legends as tables in
// design units (a button's centre and cap size), read in z-order, with the
// volume knob, the LCD, the value dial and the MIDI lamp between them.
#include "Panel.h"

#include "Button.h"
#include "Dial.h"
#include "KvProcessor.h"

namespace kv_ui
{

// One rack button: its name, the caption on its cap, its centre and cap
// size, what a press does and what its LED shows, both taking `arg` (a
// mode, a tone or a step).
struct RackButton
{
    const char* name;
    const char* caption;
    float x, y, w, h;
    Panel::RackAction action;
    Panel::RackLed led;
    int arg;
};

namespace
{
using Action = Panel::RackAction;
using Led = Panel::RackLed;

// One printed legend, centred on (x, y).
struct RackLegend
{
    float x, y;
    const char* text;
    float size;
};

// Left of the LCD, under the volume knob.
const RackButton besideVolume[] = {
    { "PALETTE", "PALETTE", 196, 364, 84, 24, Action::palette, Led::palette, 0 },
    { "PHONE",   "PHONE",   300, 364, 84, 24, Action::phone,   Led::phone,   0 },
};

// Under the LCD, the tone squares and the page and cursor squares.
const RackButton besideScreen[] = {
    { "PLAY",       "",       440, 332,  74, 30, Action::mode,       Led::mode,       0 },
    { "EDIT",       "",       552, 332,  74, 30, Action::mode,       Led::mode,       1 },
    { "COMMON",     "",       664, 332,  74, 30, Action::mode,       Led::mode,       2 },
    { "EFX",        "",       776, 332,  74, 30, Action::mode,       Led::mode,       3 },
    { "IMPORT SYX", "IMPORT", 1300, 332, 110, 30, Action::importSyx, Led::none,       0 },
    { "WRITE",      "",       1000, 332, 74, 30, Action::write,      Led::nameEntry,  0 },
    { "SEL A",      "A",      1200, 136, 54, 34, Action::selectTone, Led::editedTone, 0 },
    { "SW A",       "A",      1200, 252, 54, 34, Action::toneSwitch, Led::toneSwitch, 0 },
    { "SEL B",      "B",      1270, 136, 54, 34, Action::selectTone, Led::editedTone, 1 },
    { "SW B",       "B",      1270, 252, 54, 34, Action::toneSwitch, Led::toneSwitch, 1 },
    { "SEL C",      "C",      1340, 136, 54, 34, Action::selectTone, Led::editedTone, 2 },
    { "SW C",       "C",      1340, 252, 54, 34, Action::toneSwitch, Led::toneSwitch, 2 },
    { "SEL D",      "D",      1410, 136, 54, 34, Action::selectTone, Led::editedTone, 3 },
    { "SW D",       "D",      1410, 252, 54, 34, Action::toneSwitch, Led::toneSwitch, 3 },
    { "PAGE <",     "<",      1524, 136, 54, 34, Action::page,       Led::none,      -1 },
    { "PAGE >",     ">",      1592, 136, 54, 34, Action::page,       Led::none,      +1 },
    { "CURSOR UP",  "^",      1524, 252, 54, 34, Action::cursor,     Led::none,      -1 },
    { "CURSOR DN",  "v",      1592, 252, 54, 34, Action::cursor,     Led::none,      +1 },
};

// Under the value dial.
const RackButton besideDial[] = {
    { "DEC", "DEC", 1726, 332, 62, 28, Action::value, Led::none, -1 },
    { "INC", "INC", 1830, 332, 62, 28, Action::value, Led::none, +1 },
};

const RackLegend rackLegends[] = {
    { 300, 254, "VOLUME", 11 },  { 196, 254, "PHONES", 11 }, { 112, 226, "POWER", 11 },
    { 440, 290, "PLAY", 11 },    { 552, 290, "EDIT", 11 },   { 664, 290, "COMMON", 11 },
    { 776, 290, "EFX", 11 },     { 1300, 290, "SYSEX", 11 }, { 1000, 290, "WRITE", 11 },
    { 1306, 70, "TONE SELECT", 11.5f }, { 1306, 186, "TONE SW", 11.5f },
    { 1558, 70, "PAGE", 11.5f }, { 1558, 186, "CURSOR", 11.5f },
    { 1778, 70, "VALUE", 11.5f },
    { 1086, 316, "MIDI", 9.5f },
};
} // namespace

void Panel::buildRack()
{
    knob (fixedParam (KV_P_VOLUME), "VOLUME", 300, 300, 58);
    addRackButtons (std::begin (besideVolume), std::end (besideVolume));

    addAndMakeVisible (lcd);
    lcd.setBounds (398, 66, 684, 196);
    addRackButtons (std::begin (besideScreen), std::end (besideScreen));

    auto valueDial = std::make_unique<Dial> ([this] (int steps, float fine) { menu.valueStep (steps, fine); }, 156.0f);
    dial = valueDial.get();
    addAndMakeVisible (dial);
    dial->setBounds (1686, 84, 184, 184);
    owned.push_back (std::move (valueDial));
    addRackButtons (std::begin (besideDial), std::end (besideDial));

    addLed (noteActivity(), 1086, 334);
    for (const auto& legend : rackLegends)
        text (legend.x, legend.y, legend.text, legend.size, 1, C_PRINT);
}

void Panel::addRackButtons (const RackButton* first, const RackButton* last)
{
    for (const auto* row = first; row != last; ++row)
    {
        auto* b = button (row->name, row->x, row->y, row->w, row->h, rackAction (row->action, row->arg));
        b->caption = row->caption;
        if (row->action == RackAction::toneSwitch)
            b->param = toneSwitch (row->arg);
        if (row->led != RackLed::none)
            attachLed (b, rackLed (row->led, row->arg));
    }
}

} // namespace kv_ui
