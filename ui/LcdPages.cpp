/*
 * Builds the fixed tables of LCD edit pages once, at static initialisation, and serves them to
 * LcdMenu through pages and currentPage. makePages builds each table from rows that hold a name
 * and up to four parameter numbers. The EDIT table stores rows of a tone's block, flagged per-tone
 * so that they are resolved against the edited tone when read. COMMON and EFX store whole
 * parameter numbers. PLAY, and any other mode, maps to a table of one empty page, so every lookup
 * finds at least one page.
 */
#include "LcdMenu.h"

#include "kova_params.h"

#include <initializer_list>

namespace kv_ui
{

namespace
{
// One page as written in the tables below: its title and its parameter numbers in row order.
struct PageRows
{
    const char* name;
    std::initializer_list<int> params;
};

// Every item of the returned pages gets the same perTone flag, so a table is either wholly
// per-tone or wholly global.
std::vector<Page> makePages (std::initializer_list<PageRows> rows, bool perTone)
{
    std::vector<Page> pages;
    for (const auto& row : rows)
    {
        Page page { row.name, {} };
        for (int p : row.params)
            page.items.push_back ({ p, perTone });
        pages.push_back (std::move (page));
    }
    return pages;
}

// EDIT: the edited tone's parameters, by their rows in a tone's block.
const std::vector<Page> tonePages = makePages ({
    { "TONE", { KV_TP_TONE_SW, KV_TP_KEY_LOW, KV_TP_KEY_HIGH, KV_TP_HOLD_CTRL } },
    { "VELO RANGE", { KV_TP_VELO_RANGE, KV_TP_VELO_POINT, KV_TP_VELO_FADE, KV_TP_VELO_CURVE } },
    { "WG WAVE", { KV_TP_WAVEFORM, KV_TP_FXM_COLOR, KV_TP_FXM_DEPTH, KV_TP_SYNC_SLAVE } },
    { "TONE DELAY", { KV_TP_DELAY_MODE, KV_TP_DELAY_TIME } },
    { "WG PITCH", { KV_TP_COARSE, KV_TP_FINE, KV_TP_PITCH_RANDOM, KV_TP_PITCH_KF } },
    { "WG PITCH 2", { KV_TP_BENDER, KV_TP_PENV_DEPTH, KV_TP_PENV_VELO, KV_TP_PENV_TIME_VELO } },
    { "PITCH ENV", { KV_TP_PENV_L0, KV_TP_PENV_T1, KV_TP_PENV_L1, KV_TP_PENV_T2 } },
    { "PITCH ENV 2", { KV_TP_PENV_LS, KV_TP_PENV_T3, KV_TP_PENV_L3, KV_TP_PENV_TIME_KF } },
    { "TVF", { KV_TP_FILTER_MODE, KV_TP_CUTOFF, KV_TP_RESONANCE, KV_TP_CUTOFF_KF } },
    { "TVF ENV DEPTH", { KV_TP_FENV_DEPTH, KV_TP_FENV_VELO, KV_TP_FENV_TIME_VELO, KV_TP_FENV_TIME_KF } },
    { "TVF ENV", { KV_TP_FENV_T1, KV_TP_FENV_L1, KV_TP_FENV_T2, KV_TP_FENV_L2 } },
    { "TVF ENV 2", { KV_TP_FENV_T3, KV_TP_FENV_LS, KV_TP_FENV_T4, KV_TP_FENV_L4 } },
    { "TVA", { KV_TP_TVA_LEVEL, KV_TP_TVA_VELO, KV_TP_AENV_TIME_VELO, KV_TP_AENV_TIME_KF } },
    { "TVA PAN", { KV_TP_PAN, KV_TP_PAN_MODE, KV_TP_PAN_KF } },
    { "TVA BIAS", { KV_TP_BIAS_DIR, KV_TP_BIAS_POINT, KV_TP_BIAS_LEVEL } },
    { "TVA ENV", { KV_TP_AENV_T1, KV_TP_AENV_L1, KV_TP_AENV_T2, KV_TP_AENV_L2 } },
    { "TVA ENV 2", { KV_TP_AENV_T3, KV_TP_AENV_LS, KV_TP_AENV_T4 } },
    { "LFO 1", { KV_TP_LFO1_WAVEFORM, KV_TP_LFO1_RATE, KV_TP_LFO1_DELAY, KV_TP_LFO1_FADE } },
    { "LFO 1 2", { KV_TP_LFO1_OFFSET, KV_TP_LFO1_KEY_TRIG } },
    { "LFO 1 DEPTH", { KV_TP_LFO1_PITCH, KV_TP_LFO1_TVF, KV_TP_LFO1_TVA } },
    { "LFO 2", { KV_TP_LFO2_WAVEFORM, KV_TP_LFO2_RATE, KV_TP_LFO2_DELAY, KV_TP_LFO2_FADE } },
    { "LFO 2 2", { KV_TP_LFO2_OFFSET, KV_TP_LFO2_KEY_TRIG } },
    { "LFO 2 DEPTH", { KV_TP_LFO2_PITCH, KV_TP_LFO2_TVF, KV_TP_LFO2_TVA } },
    { "CONTROL 1", { KV_TP_CTRL1_DEST1, KV_TP_CTRL1_DEPTH1, KV_TP_CTRL1_DEST2, KV_TP_CTRL1_DEPTH2 } },
    { "CONTROL 1 2", { KV_TP_CTRL1_DEST3, KV_TP_CTRL1_DEPTH3, KV_TP_CTRL1_DEST4, KV_TP_CTRL1_DEPTH4 } },
    { "CONTROL 2", { KV_TP_CTRL2_DEST1, KV_TP_CTRL2_DEPTH1, KV_TP_CTRL2_DEST2, KV_TP_CTRL2_DEPTH2 } },
    { "CONTROL 2 2", { KV_TP_CTRL2_DEST3, KV_TP_CTRL2_DEPTH3, KV_TP_CTRL2_DEST4, KV_TP_CTRL2_DEPTH4 } },
}, true);

// COMMON: patch-wide parameters, stored as whole parameter numbers, so makePages gets false.
const std::vector<Page> commonPages = makePages ({
    { "COMMON", { KV_P_PATCH_LEVEL, KV_P_PATCH_PAN, KV_P_OCTAVE, KV_P_ANALOG_FEEL } },
    { "STRUCTURE", { KV_P_STRUCTURE_AB, KV_P_STRUCTURE_CD, KV_P_VOICE_PRIORITY } },
    { "SOLO", { KV_P_SOLO_SW, KV_P_SOLO_LEGATO, KV_P_SYNC_MASTER } },
    { "PORTAMENTO", { KV_P_PORTA_SW, KV_P_PORTA_MODE, KV_P_PORTA_TYPE, KV_P_PORTA_TIME } },
    { "BENDER", { KV_P_BEND_DOWN, KV_P_BEND_UP } },
    { "CONTROL", { KV_P_CTRL_SRC1, KV_P_CTRL_SRC2 } },
    { "EQ", { KV_P_EQ_LOW_FREQ, KV_P_EQ_LOW_GAIN, KV_P_EQ_HIGH_FREQ, KV_P_EQ_HIGH_GAIN } },
    { "EQ MID", { KV_P_EQ_MID_FREQ, KV_P_EQ_MID_Q, KV_P_EQ_MID_GAIN } },
    { "MASTER", { KV_P_MASTER_TUNE, KV_P_VOLUME } },
}, false);

// EFX: the effect parameters, also global, so their items resolve to the same numbers whatever
// tone is edited.
const std::vector<Page> effectPages = makePages ({
    { "EFX", { KV_P_GROUP_A_SEQUENCE, KV_P_GROUP_B_SEQUENCE, KV_P_FX_BALANCE } },
    { "FX CTRL 1", { KV_P_FX_CTRL1_SOURCE, KV_P_FX_CTRL1_DEST, KV_P_FX_CTRL1_DEPTH } },
    { "FX CTRL 2", { KV_P_FX_CTRL2_SOURCE, KV_P_FX_CTRL2_DEST, KV_P_FX_CTRL2_DEPTH } },
    { "DISTORTION", { KV_P_DIST_SW, KV_P_DIST_TYPE, KV_P_DIST_DRIVE, KV_P_DIST_LEVEL } },
    { "PHASER", { KV_P_PHASER_SW, KV_P_PHASER_MANUAL, KV_P_PHASER_RATE, KV_P_PHASER_DEPTH } },
    { "PHASER 2", { KV_P_PHASER_RESONANCE, KV_P_PHASER_MIX } },
    { "SPECTRUM", { KV_P_SPECTRUM_SW, KV_P_SPECTRUM_WIDTH, KV_P_SPECTRUM_250, KV_P_SPECTRUM_500 } },
    { "SPECTRUM 2", { KV_P_SPECTRUM_1K, KV_P_SPECTRUM_2K, KV_P_SPECTRUM_4K, KV_P_SPECTRUM_8K } },
    { "ENHANCER", { KV_P_ENHANCER_SW, KV_P_ENHANCER_SENS, KV_P_ENHANCER_MIX } },
    { "CHORUS", { KV_P_CHORUS_SW, KV_P_CHORUS_RATE, KV_P_CHORUS_DEPTH, KV_P_CHORUS_DELAY } },
    { "CHORUS 2", { KV_P_CHORUS_FEEDBACK, KV_P_CHORUS_LEVEL } },
    { "DELAY", { KV_P_DELAY_SW, KV_P_DELAY_FEEDBACK } },
    { "DELAY TAPS", { KV_P_DELAY_CENTER_TAP, KV_P_DELAY_LEFT_TAP, KV_P_DELAY_RIGHT_TAP } },
    { "DELAY LEVELS", { KV_P_DELAY_CENTER_LVL, KV_P_DELAY_LEFT_LVL, KV_P_DELAY_RIGHT_LVL } },
    { "REVERB", { KV_P_REVERB_SW, KV_P_REVERB_TYPE, KV_P_REVERB_PRE_DELAY, KV_P_REVERB_EARLY_REF } },
    { "REVERB 2", { KV_P_REVERB_TIME, KV_P_REVERB_HF_DAMP, KV_P_REVERB_LEVEL } },
}, false);

// The single empty page stands for PLAY: it keeps currentPage's clamp in range and gives
// cursorParam and cursorStep an empty item list to test.
const std::vector<Page> noPages { Page {} };

// Built once and never changed, so a page handed out stays valid for good.
const std::vector<Page>& pageTable (int mode)
{
    // Mode values other than EDIT, COMMON and EFX, including PLAY and anything out of range, fall
    // to the empty table.
    switch (mode)
    {
        case LcdMenu::EDIT:   return tonePages;
        case LcdMenu::COMMON: return commonPages;
        case LcdMenu::EFX:    return effectPages;
        default:              return noPages;
    }
}
} // namespace

// Returns the mode's table by value, so the caller holds its own vector of the pages.
std::vector<Page> LcdMenu::pages (Mode m)
{
    return pageTable (m);
}

const Page& LcdMenu::currentPage() const
{
    const auto& list = pageTable (mode);
    // page has four entries, one per mode; a mode outside 0..3 reads index 0 instead of stepping
    // outside the array.
    const int stored = juce::isPositiveAndBelow ((int) mode, 4) ? page[mode] : 0;
    // The stored index is clamped to the table: COMMON has nine pages, so a stored 12 shows page
    // 8, MASTER, and -1 shows page 0; the empty table clamps everything to 0.
    return list[(size_t) juce::jlimit (0, (int) list.size() - 1, stored)];
}

} // namespace kv_ui
