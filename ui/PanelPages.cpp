/*
 * Builds fixed page tables for the three edit modes from rows of a name and parameter numbers. It
 * returns a mode's page list, or the page the panel shows now. makePages turns each row into a
 * Page whose items carry a parameter number and a flag. The flag says whether the number is
 * counted within the edited tone, as on EDIT, or stands for the whole program, as on COMMON and
 * EFX. pageTable picks a table by mode and falls back to a single empty page, so currentPage
 * always returns a reference into static storage.
 */
#include "Panel.h"

#include <initializer_list>

namespace kv_ui
{

namespace
{
// A row's name and its parameter numbers, in the order the cursor visits them. The lists are read
// only while makePages runs.
struct PageRows
{
    const char* name;
    std::initializer_list<int> params;
};

// Items keep the order written in each row, so cursor 0 is the row's first number. Every item of
// one table gets the same perTone flag.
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

// EDIT: the edited tone's parameters, by their number within a tone.
const std::vector<Page> tonePages = makePages ({
    { "TONE", { 0, 92, 93, 57 } },
    { "VELO RANGE", { 94, 95, 96, 56 } },
    { "WG WAVE", { 1, 2, 3, 4 } },
    { "TONE DELAY", { 5, 6 } },
    { "WG PITCH", { 7, 8, 9, 10 } },
    { "WG PITCH 2", { 12, 11, 13, 14 } },
    { "PITCH ENV", { 19, 16, 20, 17 } },
    { "PITCH ENV 2", { 21, 18, 22, 15 } },
    { "TVF", { 23, 24, 25, 26 } },
    { "TVF ENV DEPTH", { 27, 28, 29, 30 } },
    { "TVF ENV", { 31, 35, 32, 36 } },
    { "TVF ENV 2", { 33, 37, 34, 38 } },
    { "TVA", { 39, 43, 44, 45 } },
    { "TVA PAN", { 40, 41, 42 } },
    { "TVA BIAS", { 46, 47, 48 } },
    { "TVA ENV", { 49, 53, 50, 54 } },
    { "TVA ENV 2", { 51, 55, 52 } },
    { "LFO 1", { 58, 59, 60, 61 } },
    { "LFO 1 2", { 62, 63 } },
    { "LFO 1 DEPTH", { 64, 65, 66 } },
    { "LFO 2", { 67, 68, 69, 70 } },
    { "LFO 2 2", { 71, 72 } },
    { "LFO 2 DEPTH", { 73, 74, 75 } },
    { "CONTROL 1", { 76, 77, 78, 79 } },
    { "CONTROL 1 2", { 80, 81, 82, 83 } },
    { "CONTROL 2", { 84, 85, 86, 87 } },
    { "CONTROL 2 2", { 88, 89, 90, 91 } },
}, true);

// With perTone false, cursorParam uses these numbers as they stand and does not map them through
// the edited tone.
const std::vector<Page> commonPages = makePages ({
    { "COMMON", { 388, 389, 405, 390 } },
    { "STRUCTURE", { 403, 404, 391 } },
    { "SOLO", { 400, 401, 402 } },
    { "PORTAMENTO", { 396, 397, 398, 399 } },
    { "BENDER", { 392, 393 } },
    { "CONTROL", { 394, 395 } },
    { "EQ", { 406, 407, 411, 412 } },
    { "EQ MID", { 408, 409, 410 } },
    { "MASTER", { 464, 465 } },
}, false);

const std::vector<Page> effectPages = makePages ({
    { "EFX", { 420, 442, 413 } },
    { "FX CTRL 1", { 414, 415, 416 } },
    { "FX CTRL 2", { 417, 418, 419 } },
    { "DISTORTION", { 421, 425, 426, 427 } },
    { "PHASER", { 422, 428, 429, 430 } },
    { "PHASER 2", { 431, 432 } },
    { "SPECTRUM", { 423, 439, 433, 434 } },
    { "SPECTRUM 2", { 435, 436, 437, 438 } },
    { "ENHANCER", { 424, 440, 441 } },
    { "CHORUS", { 443, 446, 447, 448 } },
    { "CHORUS 2", { 449, 450 } },
    { "DELAY", { 444, 457 } },
    { "DELAY TAPS", { 451, 453, 455 } },
    { "DELAY LEVELS", { 452, 454, 456 } },
    { "REVERB", { 445, 458, 459, 460 } },
    { "REVERB 2", { 462, 461, 463 } },
}, false);

// One empty page keeps the PLAY list non-empty. Clamping in currentPage then still finds index 0,
// cursorParam sees no items and returns -1, and a modulo by the list size never divides by zero.
const std::vector<Page> noPages { Page {} };

// Built once and never changed, so a page handed out stays valid for good.
const std::vector<Page>& pageTable (int mode)
{
    // The default case covers PLAY and any value outside the three edit modes.
    switch (mode)
    {
        case Panel::EDIT:   return tonePages;
        case Panel::COMMON: return commonPages;
        case Panel::EFX:    return effectPages;
        default:            return noPages;
    }
}
} // namespace

// Returns a copy of the table; pageStep uses only its size.
std::vector<Page> Panel::pages (Mode m)
{
    return pageTable (m);
}

const Page& Panel::currentPage() const
{
    const auto& list = pageTable (mode);
    // page[] is indexed only for a mode in [0, 4); any other mode reads page 0.
    const int stored = juce::isPositiveAndBelow ((int) mode, 4) ? page[mode] : 0;
    // A stored page beyond the table is clamped. For example, page 40 on EDIT's 27 pages shows
    // page 26, "CONTROL 2 2". This relies on every table holding at least one page.
    return list[(size_t) juce::jlimit (0, (int) list.size() - 1, stored)];
}

} // namespace kv_ui
