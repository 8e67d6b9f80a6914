// What the LCD shows: each frame one of five screens, drawn from scratch from
// the processor and the LCD's menu. In order of precedence: a fresh
// message, the name entry of WRITE, the parameter just touched, the edit page
// of the current mode, and the play screen.
#include "Lcd.h"

#include "KvProcessor.h"
#include "LcdMenu.h"
#include "PatchNumber.h"

#include <algorithm>
#include <cmath>

namespace kv_ui
{

namespace
{
// A message stays on top for this long after showMessage; compose measures it with unsigned
// subtraction, which stays correct when the millisecond counter wraps.
constexpr juce::uint32 messageMs = 1800;
constexpr juce::uint32 parameterMs = 1600;

// Rounds half away from zero, so a choice value of 2.5 shows as 3.
int nearest (float v)
{
    return (int) std::lroundf (v);
}

// Draws one whole screen with the Lcd's fill and text calls; compose makes a new one each frame
// and calls one public method.
class Screen
{
public:
    explicit Screen (Lcd& display) : lcd (display), menu (display.menu), proc (display.proc), params (display.params) {}

    void message()
    {
        titleBar();
        lcd.text (2, 1, "MESSAGE", true, 1);
        lcd.text (4, 22, menu.message.substring (0, 20).toUpperCase(), false, 2);
    }

    void write()
    {
        titleBar();
        // The number shown is the one patchNumber gives for index getNumPrograms(), one past the
        // last program index.
        lcd.text (2, 1, "WRITE  " + ::patchNumber (proc, proc.getNumPrograms()) + "  NAME:", true, 1);
        lcd.text (2, 52, "ENTER: WRITE    ESC: CANCEL", false, 1);
    }

    void parameter (int p)
    {
        titleBar();
        lcd.text (2, 1, parameterName (p).toUpperCase(), true, 1);
        const auto* info = kv_param (p);
        const float v = params.value (p);
        lcd.text (2, 16, params.text (p).toUpperCase().substring (0, 20), false, 2);
        if (info == nullptr)
            return;
        // Choices get one segment each with the rounded value solid, switches show only their
        // text, and every other kind gets a bar, marked at the centre when bipolar.
        if (info->kind == KV_CHOICE)
            choiceSegments (info->count, nearest (v));
        else if (info->kind != KV_SWITCH)
            valueBar (p, v, info->kind == KV_BIPOLAR);
    }

    void edit()
    {
        const int m = menu.mode;
        // Guards the page and cursor arrays, which hold four modes.
        if (! juce::isPositiveAndBelow (m, 4))
            return;
        const auto list = LcdMenu::pages (menu.mode);
        const int index = juce::jlimit (0, (int) list.size() - 1, menu.page[m]);
        const auto& page = list[(size_t) index];

        static const char* const labels[] = { "", "EDIT ", "COMMON", "EFX" };
        juce::String label (labels[m]);
        if (m == LcdMenu::EDIT)
            label << juce::String::charToString ((juce::juce_wchar) ('A' + params.editedTone()));
        const int n = label.length();
        // The inverse block is 6 dots per character plus 3: EDIT C takes 39 dots, and the page
        // name starts 5 dots later.
        lcd.fill (0, 0, std::min (6 * n + 3, Lcd::DW), 9, 1);
        lcd.text (2, 1, label, true, 1);
        lcd.text (6 * n + 8, 1, page.name, false, 1);
        rightText (1, juce::String (index + 1) + "/" + juce::String ((int) list.size()), false);
        lcd.fill (0, 10, Lcd::DW, 1, 1);

        const int rows = (int) page.items.size();
        const int cursor = juce::jlimit (0, std::max (rows - 1, 0), menu.cursor[m]);
        for (int i = 0; i < rows; ++i)
        {
            const auto& item = page.items[(size_t) i];
            // Per-tone rows resolve to the edited tone's parameter number; a negative result
            // leaves that row blank while later rows keep their places.
            const int q = item.tone ? kv_tone_param_number (params.editedTone(), item.param) : item.param;
            if (q >= 0)
                pageRow (13 + 13 * i, q, i == cursor);
        }
    }

    void play()
    {
        const int c = proc.getCurrentProgram();
        lcd.fill (0, 0, 37, 9, 1);
        lcd.text (2, 1, "PATCH", true, 1);
        lcd.text (42, 1, ::patchNumber (proc, c), false, 1);
        // Programs below KV_NPRESETS show their preset category, later ones USER.
        rightText (1, c < KV_NPRESETS ? juce::String (KV_PRESETS[c].category) : juce::String ("USER"), false);
        lcd.text (0, 12, proc.getProgramName (c).substring (0, 20), false, 2);
        lcd.fill (0, 31, Lcd::DW, 1, 1);

        for (int t = 0; t < KV_NTONES; ++t)
            toneBox (t);

        lcd.text (0, 48, "AB:TYPE" + structureType (KV_P_STRUCTURE_AB) + " CD:TYPE" + structureType (KV_P_STRUCTURE_CD), false, 1);
        rightText (48, "VOICE " + juce::String (proc.activeVoices.load()).paddedLeft ('0', 2), false);

        for (int i = 0; i < (int) std::size (LCD_FX_P); ++i)
        {
            const int x0 = 18 * i;
            // Each effect tag sits in an 18-dot slot, inverted on a solid box while its switch is
            // above 0.5.
            const bool on = params.value (LCD_FX_P[i].param) > 0.5f;
            if (on)
                lcd.fill (x0, 56, 15, 8, 1);
            lcd.text (x0 + 2, 56, LCD_FX_P[i].tag, on, 1);
        }
        rightText (57, "OCT " + params.text (KV_P_OCTAVE), false);
    }

private:
    void titleBar() { lcd.fill (0, 0, Lcd::DW, 9, 1); }

    void rightText (int y, const juce::String& s, bool inverse)
    {
        // Text is 6 dots per character and ends one dot from the right edge: USER starts at DW -
        // 25.
        lcd.text (Lcd::DW - 1 - 6 * s.length(), y, s, inverse, 1);
    }

    // Four one-dot lines around the rectangle from (x0, y0) to (x1, y1).
    void outline (int x0, int y0, int x1, int y1, uint8_t v = 1)
    {
        lcd.fill (x0, y0, x1 - x0 + 1, 1, v);
        lcd.fill (x0, y1, x1 - x0 + 1, 1, v);
        lcd.fill (x0, y0, 1, y1 - y0 + 1, v);
        lcd.fill (x1, y0, 1, y1 - y0 + 1, v);
    }

    static juce::String parameterName (int p)
    {
        // Out-of-range numbers read ?, and tone-block parameters get their tone's letter, from p /
        // KV_NTONE_PARAMS, in front.
        if (p < 0 || p >= KV_NPARAMS)
            return "?";
        if (p < KV_FIRST_COMMON)
            return juce::String::charToString ((juce::juce_wchar) ('A' + p / KV_NTONE_PARAMS)) + " "
                 + ParamFace::name (p);
        return ParamFace::name (p);
    }

    void valueBar (int p, float v, bool bipolar)
    {
        outline (2, 44, 237, 52);
        // The fraction of the parameter's maximum fills up to 232 dots: half fills 116, reaching
        // the bipolar tick at x 120.
        const float fraction = juce::jlimit (0.0f, 1.0f, v / kv_param_max (p));
        lcd.fill (4, 46, nearest (232.0f * fraction), 5, 1);
        if (bipolar)
            lcd.fill (120, 42, 1, 13, 1);
    }

    // The 236 dots cut into one segment per choice; the chosen one solid.
    void choiceSegments (int n, int chosen)
    {
        const float w = 236.0f / (float) n;
        for (int i = 0; i < n; ++i)
        {
            // With n = 4, w is 59: segment 1 runs from dot 61 to 117, leaving a 2-dot gap after
            // segment 0, which ends at 58.
            const int a = (int) ((float) i * w), b = (int) ((float) (i + 1) * w);
            const int left = a + 2;
            if (i == chosen)
                lcd.fill (left, 44, b - left, 9, 1);
            else
            {
                lcd.fill (left, 47, b - left, 1, 1);
                lcd.fill (left, 49, b - left, 1, 1);
                lcd.fill (left, 47, 1, 3, 1);
                lcd.fill (b - 1, 47, 1, 3, 1);
            }
        }
    }

    void pageRow (int y, int q, bool highlighted)
    {
        if (highlighted)
            lcd.fill (0, y - 2, Lcd::DW, 12, 1);
        lcd.text (3, y, ParamFace::name (q).substring (0, 21), highlighted, 1);

        const float v = params.value (q);
        const auto text = params.text (q).toUpperCase();
        lcd.text (237 - 6 * text.length(), y, text, highlighted, 1);

        const auto* info = kv_param (q);
        // The small bar is drawn only for kinds up to KV_BIPOLAR and value texts of 8 characters
        // or fewer.
        if (info == nullptr || info->kind > KV_BIPOLAR || text.length() > 8)
            return;
        // On the highlighted band the outline and bar are cleared dots instead of set ones.
        const uint8_t ink = highlighted ? 0 : 1;
        outline (132, y, 180, y + 6, ink);
        lcd.fill (134, y + 2, nearest (45.0f * v / kv_param_max (q)), 3, ink);
    }

    void toneBox (int t)
    {
        // Tones sit 60 dots apart; a box is 59 wide, solid with the wave's name when the tone is
        // on, outlined with OFF when it is off.
        const int x0 = 60 * t;
        const bool on = params.value (kv_tone_param_number (t, KV_TP_TONE_SW)) > 0.5f;
        juce::String label = juce::String::charToString ((juce::juce_wchar) ('A' + t)) + " ";
        if (on)
        {
            const int wave = juce::jlimit (0, KV_NWAVE - 1, nearest (params.value (kv_tone_param_number (t, KV_TP_WAVEFORM))));
            label << juce::String (KV_WAVES[wave].name).toUpperCase().removeCharacters (" .").substring (0, 7);
            lcd.fill (x0, 34, 59, 10, 1);
        }
        else
        {
            label << "OFF";
            outline (x0, 34, x0 + 58, 43);
        }
        lcd.text (x0 + 2, 35, label, on, 1);

        if (t == params.editedTone())
            lcd.fill (x0 + 2, 45, 55, 1, 1);

        // The meter is cut into the solid box, 12 times the level within 1 to 9 dots: 0.5 clears
        // 6; up to 0.003 draws nothing.
        const float level = proc.toneLevel[(size_t) t].load();
        if (on && level > 0.003f)
        {
            const float m = 12.0f * level;
            const int h = m < 1.0f ? 1 : (m > 9.0f ? 9 : (int) m);
            lcd.fill (x0 + 55, 44 - h, 2, h, 0);
        }
    }

    juce::String structureType (int p)
    {
        return juce::String (juce::jlimit (0, 5, nearest (params.value (p))) + 1);
    }

    Lcd& lcd;
    const LcdMenu& menu;
    KvProcessor& proc;
    ParamFace& params;
};
} // namespace

void Lcd::compose()
{
    const juce::uint32 now = clock();
    Screen screen (*this);
    // naming is tested for being set before it is called.
    if (menu.message.isNotEmpty() && now - menu.messageTime < messageMs)
        screen.message();
    else if (links.naming && links.naming())
        screen.write();
    else if (menu.lastParam >= 0 && now - menu.lastTime < parameterMs)
        screen.parameter (menu.lastParam);
    else if (menu.mode != LcdMenu::PLAY)
        screen.edit();
    else
        screen.play();
}

} // namespace kv_ui
