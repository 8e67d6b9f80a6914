// The panel's layout: every control, lamp, legend and section header at its
// design position (the centre of a control, in units of the 2000 x 1100
// design), created in z-order.
#include "Panel.h"

#include "Button.h"
#include "Knob.h"
#include "KvProcessor.h"
#include "LedC.h"
#include "Slider.h"

#include <cmath>

namespace kv_ui
{

// A fader column: its x and the parameter it is bound to (for the per-tone
// ones, the row of the edited tone's block).
struct Fader
{
    float x;
    const char* name;
    // The faders of the edited tone bind this row through toneParam; the EFX and COMMON faders
    // bind it through fixedParam.
    int param;
};

// A palette section: its header strip from x0 to x1 and its faders.
struct FaderGroup
{
    const char* title;
    juce::Colour colour;
    float x0, x1;
    // In every group the faders are listed left to right, 58 units apart.
    std::vector<Fader> faders;
};

namespace
{
// Indexed by tone, 0 to 3.
const char* const toneLetter[] = { "A", "B", "C", "D" };

// Each row's header strip sits above its faders: 56 units up in the upper row, 46 in the lower.
constexpr float upperTop = 486.0f, upperHeader = 430.0f;
constexpr float lowerTop = 812.0f, lowerHeader = 766.0f;

const FaderGroup wg { "WG", C_WG, 146, 544, {
    { 274, "COARSE", KV_TP_COARSE }, { 332, "FINE", KV_TP_FINE }, { 390, "RANDOM", KV_TP_PITCH_RANDOM },
    { 448, "LFO 1", KV_TP_LFO1_PITCH }, { 506, "LFO 2", KV_TP_LFO2_PITCH },
} };
const FaderGroup pitchEnv { "PITCH ENV", C_WG, 548, 1022, {
    { 578, "DEPTH", KV_TP_PENV_DEPTH }, { 636, "L0", KV_TP_PENV_L0 }, { 694, "T1", KV_TP_PENV_T1 },
    { 752, "L1", KV_TP_PENV_L1 }, { 810, "T2", KV_TP_PENV_T2 }, { 868, "LS", KV_TP_PENV_LS },
    { 926, "T3", KV_TP_PENV_T3 }, { 984, "L3", KV_TP_PENV_L3 },
} };
// The first fader sits at 1130, leaving the strip's left part free for the MODE buttons at x 1064.
const FaderGroup tvf { "TVF", C_TVF, 1026, 1458, {
    { 1130, "CUTOFF", KV_TP_CUTOFF }, { 1188, "RESO", KV_TP_RESONANCE }, { 1246, "KEY F", KV_TP_CUTOFF_KF },
    { 1304, "ENV", KV_TP_FENV_DEPTH }, { 1362, "E-VELO", KV_TP_FENV_VELO }, { 1420, "LFO", KV_TP_LFO1_TVF },
} };
const FaderGroup tvfEnv { "TVF ENV", C_TVF, 1462, 1936, {
    { 1492, "T1", KV_TP_FENV_T1 }, { 1550, "L1", KV_TP_FENV_L1 }, { 1608, "T2", KV_TP_FENV_T2 },
    { 1666, "L2", KV_TP_FENV_L2 }, { 1724, "T3", KV_TP_FENV_T3 }, { 1782, "LS", KV_TP_FENV_LS },
    { 1840, "T4", KV_TP_FENV_T4 }, { 1898, "L4", KV_TP_FENV_L4 },
} };
const FaderGroup tva { "TVA", C_TVA, 146, 388, {
    { 176, "LEVEL", KV_TP_TVA_LEVEL }, { 234, "VELO", KV_TP_TVA_VELO }, { 292, "PAN", KV_TP_PAN },
    { 350, "LFO", KV_TP_LFO1_TVA },
} };
const FaderGroup tvaEnv { "TVA ENV", C_TVA, 392, 808, {
    { 422, "T1", KV_TP_AENV_T1 }, { 480, "L1", KV_TP_AENV_L1 }, { 538, "T2", KV_TP_AENV_T2 },
    { 596, "L2", KV_TP_AENV_L2 }, { 654, "T3", KV_TP_AENV_T3 }, { 712, "LS", KV_TP_AENV_LS },
    { 770, "T4", KV_TP_AENV_T4 },
} };
// The faders start at 912, leaving room for the wave lamps and WAVE button placed from 842 by
// addLfoGroup.
const FaderGroup lfo1 { "LFO 1", C_LFO, 812, 1066, {
    { 912, "RATE", KV_TP_LFO1_RATE }, { 970, "DELAY", KV_TP_LFO1_DELAY }, { 1028, "FADE", KV_TP_LFO1_FADE },
} };
const FaderGroup lfo2 { "LFO 2", C_LFO, 1070, 1324, {
    { 1170, "RATE", KV_TP_LFO2_RATE }, { 1228, "DELAY", KV_TP_LFO2_DELAY }, { 1286, "FADE", KV_TP_LFO2_FADE },
} };
// Effect levels, each with the switch of its effect below it.
const FaderGroup efx { "EFX", C_EFX, 1328, 1628, {
    { 1358, "DIST", KV_P_DIST_DRIVE }, { 1416, "PHASER", KV_P_PHASER_MIX },
    { 1474, "CHORUS", KV_P_CHORUS_LEVEL }, { 1532, "DELAY", KV_P_DELAY_CENTER_LVL },
    { 1590, "REVERB", KV_P_REVERB_LEVEL },
} };
// Matched by index to efx.faders, so both must keep the same order and count (5).
const int efxSwitch[] = { KV_P_DIST_SW, KV_P_PHASER_SW, KV_P_CHORUS_SW, KV_P_DELAY_SW, KV_P_REVERB_SW };
const FaderGroup common { "COMMON", C_COM, 1632, 1816, {
    { 1662, "LEVEL", KV_P_PATCH_LEVEL }, { 1720, "PORTA", KV_P_PORTA_TIME },
    { 1778, "ANALOG", KV_P_ANALOG_FEEL },
} };
// Its ON button goes under the PORTA fader, common.faders[1].
constexpr int portaSwitch = KV_P_PORTA_SW;

// An LFO's wave lamps: their rows and legends, one per WAVEFORM step.
const char* const lfoWaves[] = { "TRI", "SIN", "SAW", "SQU", "TRP", "S&H", "RND", "CHS" };
} // namespace

// Creation order is z-order: each later part lies above the earlier ones.
void Panel::build()
{
    buildRack();
    buildToneColumn();
    buildUpperRow();
    buildLowerRow();
}

void Panel::buildToneColumn()
{
    text (80, 436, "PALETTE", 12, 1, C_PRINT);
    text (80, 470, "EDIT TONE", 10, 1, C_DIM);
    for (int j = 0; j < 4; ++j)
    {
        // The four TONE buttons sit 74 units apart, at y 530, 604, 678 and 752.
        auto* b = button (juce::String ("TONE ") + toneLetter[j], 80, 530.0f + 74.0f * (float) j, 58, 36, setEditTone (j, false));
        b->caption = toneLetter[j];
        attachLed (b, editedToneIs (j));
    }
    text (80, 860, "TONE LEVEL", 10, 1, C_DIM);
    for (int k = 0; k < 4; ++k)
    {
        const float y = 890.0f + 40.0f * (float) k;
        // The tone's level is scaled by 3 and clamped: 0.2 lights the lamp to 0.6, and anything
        // from 1/3 up lights it fully. It is read from the processor at each call.
        addLed ([this, k] { return juce::jlimit (0.0f, 1.0f, proc.toneLevel[(size_t) k].load() * 3.0f); }, 64, y);
        texts.push_back ({ { 92, y }, toneLetter[k], 10.5f, 1, C_PRINT });
    }
    // Bound through toneParam, so the knob follows whichever tone is being edited.
    knob (toneParam (KV_TP_WAVEFORM), "WAVEFORM", 196, 566, 62);
    text (196, 476, "WAVEFORM", 10.5f, 1, C_PRINT);
    text (196, 626, "(LCD)", 9, 1, C_DIM);
}

void Panel::buildUpperRow()
{
    addGroup (wg, upperTop, upperHeader);
    addGroup (pitchEnv, upperTop, upperHeader);

    addSection (tvf.title, tvf.colour, tvf.x0, tvf.x1, upperHeader);
    const char* const filterTypes[] = { "LPF", "BPF", "HPF" };
    for (int m = 0; m < 3; ++m)
    {
        // The buttons are 70 units apart, at y 520, 590 and 660. Each sets filter mode step m, and
        // its LED lights while the edited tone's mode is m.
        auto* b = button (filterTypes[m], 1064, 520.0f + 70.0f * (float) m, 52, 26, setToneChoice (KV_TP_FILTER_MODE, m));
        b->caption = filterTypes[m];
        b->param = toneParam (KV_TP_FILTER_MODE);
        attachLed (b, toneChoiceIs (KV_TP_FILTER_MODE, m));
    }
    text (1064, 476, "MODE", 10.5f, 1, C_PRINT);
    // Only the faders are added here: the TVF header was added above, and addGroup would add it a
    // second time.
    addFaders (tvf, upperTop);
    addGroup (tvfEnv, upperTop, upperHeader);
}

void Panel::buildLowerRow()
{
    addGroup (tva, lowerTop, lowerHeader);
    addGroup (tvaEnv, lowerTop, lowerHeader);
    addLfoGroup (lfo1, KV_TP_LFO1_WAVEFORM, 842, "LFO 1 WAVE");
    addLfoGroup (lfo2, KV_TP_LFO2_WAVEFORM, 1100, "LFO 2 WAVE");

    // The toggle and the lamp both take fixedParam (p), so a switch and its LED always read the
    // same parameter. Each sits at y 1066, under its fader.
    const auto onButton = [&] (const juce::String& name, float x, int p) {
        auto* b = button (name, x, 1066, 46, 22, toggleParam (fixedParam (p)));
        b->caption = "ON";
        b->param = fixedParam (p);
        attachLed (b, paramOn (b->param));
    };
    addSection (efx.title, efx.colour, efx.x0, efx.x1, lowerHeader);
    // An index loop, because efxSwitch is read at the same index as the fader.
    for (size_t i = 0; i < efx.faders.size(); ++i)
    {
        const auto& f = efx.faders[i];
        slider (fixedParam (f.param), f.name, f.x, lowerTop);
        onButton (juce::String (f.name) + " SW", f.x, efxSwitch[i]);
    }
    addSection (common.title, common.colour, common.x0, common.x1, lowerHeader);
    for (const auto& f : common.faders)
        slider (fixedParam (f.param), f.name, f.x, lowerTop);
    onButton ("PORTA SW", common.faders[1].x, portaSwitch);
}

// A group of the edited tone's faders under its section header.
void Panel::addGroup (const FaderGroup& group, float top, float headerY)
{
    addSection (group.title, group.colour, group.x0, group.x1, headerY);
    addFaders (group, top);
}

// Every fader is bound through toneParam, so all of them follow a change of EDIT TONE.
void Panel::addFaders (const FaderGroup& group, float top)
{
    for (const auto& f : group.faders)
        slider (toneParam (f.param), f.name, f.x, top);
}

// An LFO: its wave lamps with their legends, the WAVE button and its faders.
void Panel::addLfoGroup (const FaderGroup& group, int waveRow, float start, const char* waveName)
{
    addSection (group.title, group.colour, group.x0, group.x1, lowerHeader);
    for (int k = 0; k < lfoWaveCount; ++k)
    {
        // The eight lamps are 19.5 units apart, from y 830 to 966.5, above the WAVE button at 994.
        // Lamps sit 8 units left of start and the left-aligned legends 6 units right: for LFO 1
        // (start 842) that is x 834 and x 848.
        const float y = 830.0f + 19.5f * (float) k;
        addLed (toneChoiceIs (waveRow, k), start - 8.0f, y);
        texts.push_back ({ { start + 6.0f, y }, lfoWaves[k], 9.5f, 0, C_PRINT });
    }
    // WAVE steps the waveform row, and the lamps above show which step is set.
    auto* wave = button (waveName, start + 6.0f, 994, 52, 26, stepLfoWave (waveRow));
    wave->caption = "WAVE";
    wave->param = toneParam (waveRow);
    addFaders (group, lowerTop);
}

} // namespace kv_ui
