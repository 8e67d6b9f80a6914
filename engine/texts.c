/* Parameter value texts: a parameter's value in the unit the engine gives it
 * (hertz, milliseconds or seconds, decibels, pan positions, note names,
 * signed steps, percent) or its step text.
 *
 * Numbers are formatted here rather than by printf's %f, which takes its
 * decimal point from the process locale: hosts and toolkits call setlocale,
 * and "452,9 Hz" must stay "452.9 Hz". The integer conversions of snprintf
 * (%d, %lld, %s) are not touched by the locale and are used freely. */
#include "kova_engine.h"

#include <math.h>
#include <stdio.h>

enum { TEXT_LEN = 40 };

static const char *const NOTE_NAMES[12] = {
    "C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"
};

/* The nearest integer, halves away from zero. */
static long nearest(double x)
{
    return (long)round(x);
}

/* x to `decimals` places (0..2), as printf's "%.Nf" rounds in the C locale:
 * the exact binary value of x, ties to even. The product x * 10^N is split
 * into its double p and the exact error of that product, so a value just
 * above or below a half rounds the way the exact number does. `plus` puts a
 * '+' before values that round to zero or more; a value that rounds to zero
 * never carries a '-'. */
static void fixed(char *out, size_t size, double x, int decimals, int plus)
{
    static const long long SCALE[3] = { 1, 10, 100 };
    const double s = (double)SCALE[decimals];
    const double mag = fabs(x);
    if (!(mag < 1e15)) {            /* never reached from clamped values */
        snprintf(out, size, "?");
        return;
    }
    const double p = mag * s;
    const double err = fma(mag, s, -p);
    double n = floor(p);
    const double frac = p - n;      /* exact: p and n share their exponent range */
    if (frac > 0.5 || (frac == 0.5 && (err > 0 || (err == 0 && fmod(n, 2) != 0))))
        n += 1;
    const long long units = (long long)n;
    const char *sign = x < 0 && units != 0 ? "-" : plus ? "+" : "";
    if (decimals == 0)
        snprintf(out, size, "%s%lld", sign, units);
    else
        snprintf(out, size, "%s%lld.%0*lld", sign, units / SCALE[decimals], decimals,
                 units % SCALE[decimals]);
}

/* A number followed by a unit: "95", "+12 dB", "440.0 Hz". */
static void number(char *out, double x, int decimals, int plus, const char *unit)
{
    char digits[24];                /* sign, 15 digits, point */
    fixed(digits, sizeof digits, x, decimals, plus);
    snprintf(out, TEXT_LEN, "%s%s", digits, unit);
}

static void hz_text(char *out, double f)
{
    if (f < 10)
        number(out, f, 2, 0, " Hz");
    else if (f < 1000)
        number(out, f, 0, 0, " Hz");
    else
        number(out, f / 1000, 2, 0, " kHz");
}

/* t in seconds. */
static void time_text(char *out, double t)
{
    if (t <= 0)
        snprintf(out, TEXT_LEN, "0 ms");
    else if (t < 0.0095)
        number(out, 1000 * t, 1, 0, " ms");
    else if (t < 1)
        number(out, 1000 * t, 0, 0, " ms");
    else
        number(out, t, 2, 0, " s");
}

/* L50 .. C .. R50. */
static void pan_text(char *out, double v)
{
    const long p = nearest((v - 0.5) * 100);
    if (p == 0)
        snprintf(out, TEXT_LEN, "C");
    else
        snprintf(out, TEXT_LEN, "%s%ld", p < 0 ? "L" : "R", p < 0 ? -p : p);
}

/* v 0..1 onto MIDI notes 0..127; note 60 is C4. */
static void note_text(char *out, double v)
{
    long e = nearest(127 * v);
    e = e < 0 ? 0 : e > 127 ? 127 : e;
    snprintf(out, TEXT_LEN, "%s%ld", NOTE_NAMES[e % 12], e / 12 - 1);
}

/* The unit laws below are the engine's own (pitch, filter, effects), so the
 * text names what is heard. */
static int tone_text(char *out, int row, double v)
{
    switch (row) {
    case KV_TP_DELAY_TIME: time_text(out, 5 * v); return 1;
    case KV_TP_COARSE: number(out, (double)nearest((v - 0.5) * 96), 0, 1, ""); return 1; /* semitones */
    case KV_TP_FINE: number(out, (v - 0.5) * 100, 0, 1, ""); return 1;                   /* cents */
    case KV_TP_CUTOFF_KF: number(out, (2.5 * v - 1) * 100, 0, 1, ""); return 1;          /* percent */
    case KV_TP_PAN: pan_text(out, v); return 1;
    case KV_TP_BIAS_POINT: case KV_TP_KEY_LOW: case KV_TP_KEY_HIGH: note_text(out, v); return 1;
    case KV_TP_VELO_POINT: snprintf(out, TEXT_LEN, "%ld", nearest(127 * v)); return 1;
    default: return 0;
    }
}

static int common_text(char *out, int index, double v)
{
    const double c = (v - 0.5) * 2;
    switch (index) {
    case KV_P_PATCH_PAN: pan_text(out, v); return 1;
    case KV_P_BEND_DOWN: {
        const long down = nearest(48 * v);
        snprintf(out, TEXT_LEN, "%s%ld", down ? "-" : "", down);   /* no "-0" */
        return 1;
    }
    case KV_P_BEND_UP: snprintf(out, TEXT_LEN, "+%ld", nearest(12 * v)); return 1;
    case KV_P_EQ_LOW_GAIN: case KV_P_EQ_MID_GAIN: case KV_P_EQ_HIGH_GAIN:
    case KV_P_SPECTRUM_250: case KV_P_SPECTRUM_500: case KV_P_SPECTRUM_1K:
    case KV_P_SPECTRUM_2K: case KV_P_SPECTRUM_4K: case KV_P_SPECTRUM_8K:
        number(out, c * 15, 0, 1, " dB");
        return 1;
    case KV_P_FX_BALANCE: {
        const long e = nearest(100 * v);
        snprintf(out, TEXT_LEN, "%ld:%ld", 100 - e, e);
        return 1;
    }
    case KV_P_PHASER_MANUAL: hz_text(out, 50 * pow(300, v)); return 1;
    case KV_P_PHASER_RATE: case KV_P_CHORUS_RATE: hz_text(out, 0.1 * pow(100, v)); return 1;
    case KV_P_CHORUS_DELAY: time_text(out, 0.0499 * v * v + 0.0001); return 1;
    case KV_P_CHORUS_FEEDBACK: case KV_P_DELAY_FEEDBACK: number(out, c * 98, 0, 1, "%"); return 1;
    case KV_P_DELAY_CENTER_TAP: case KV_P_DELAY_LEFT_TAP: case KV_P_DELAY_RIGHT_TAP:
        time_text(out, 2.9999 * v * v + 0.0001);
        return 1;
    case KV_P_REVERB_PRE_DELAY: time_text(out, 0.12 * v); return 1;
    /* The room and hall law; the gate, reverse and flying types run shorter
     * but the text sees only the value. */
    case KV_P_REVERB_TIME: time_text(out, 0.1 * pow(200, v)); return 1;
    case KV_P_MASTER_TUNE: number(out, 440 * pow(2, c * 50 / 1200), 1, 0, " Hz"); return 1;
    case KV_P_VOLUME: number(out, 127 * v, 0, 0, ""); return 1;
    default: return 0;
    }
}

void kv_value_text(int index, float value, char out[40])
{
    const kv_param_info *p = kv_param(index);
    if (!p) {
        snprintf(out, TEXT_LEN, "?");
        return;
    }
    /* Clamp before anything indexes a table: NaN falls back to the default. */
    const double max = p->kind == KV_CHOICE ? (double)p->count - 1 : 1;
    double v = isnan(value) ? (double)p->def : (double)value;
    v = v < 0 ? 0 : v > max ? max : v;

    if (p->kind == KV_CHOICE) {
        snprintf(out, TEXT_LEN, "%s", p->count && p->choices ? p->choices[nearest(v)] : "-");
        return;
    }
    if (p->kind == KV_SWITCH) {
        snprintf(out, TEXT_LEN, "%s", v > 0.5 ? "ON" : "OFF");
        return;
    }
    if (index < KV_FIRST_COMMON ? tone_text(out, index % KV_NTONE_PARAMS, v)
                                : common_text(out, index, v))
        return;
    if (p->kind == KV_BIPOLAR)
        number(out, (v - 0.5) * 2 * 50, 0, 1, "");
    else
        number(out, 100 * v, 0, 0, "");
}
