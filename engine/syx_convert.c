/* JD-990 patch conversion: every byte of a patch slot onto the parameter
 * that plays the same role here, scaled into the engine's range. Stepped
 * times and frequencies go through the JD-990's step curve into seconds or
 * hertz and then through the inverse of this engine's curve for that
 * parameter. A pure function of the 486 bytes; any byte value is safe. */
#include "kova_syx.h"
#include "engine_state.h"

#include <math.h>
#include <string.h>

/* The wave of KV_WAVES (by exact name) that stands in for each JD-990 wave. */
const char *const WAVE_TO[KV_SYX_NWAVES] = {
    /*   0 */ "Syn Saw 1", "Syn Saw 2", "Fat Saw", "Fat Square", "Syn Square",
    /*   5 */ "Syn Pulse 1", "Syn Pulse 1", "Syn Pulse 2", "Syn Pulse 2", "Analog Pulse",
    /*  10 */ "Triangle", "Sine", "Digi Pad", "Wire Str", "Clav",
    /*  15 */ "Solo Vox", "Solo Vox", "Sax", "Clav", "Cello",
    /*  20 */ "Harpsichord", "Feedback", "Syn Bass", "Flute", "Breath Vox",
    /*  25 */ "Digi Wave 1", "Digi Wave 2", "Digi Wave 3", "Can", "Can",
    /*  30 */ "Spectrum 4", "Spectrum 1", "Feedback", "Spectrum 2", "Bowed Glass",
    /*  35 */ "Syn Bass", "Syn Bass", "Steel Gtr", "Harp", "Organ 1",
    /*  40 */ "Organ 1", "Pipe Organ", "Voice Aah", "Voice Ooh", "Vox Bell",
    /*  45 */ "Kalimba", "Xylo", "Marimba", "Marimba", "Steel Drum",
    /*  50 */ "Crystal", "Gamelan", "Gamelan", "Gamelan", "Can",
    /*  55 */ "Tubular", "Harp", "Nylon Gtr", "Koto", "Syn Pluck",
    /*  60 */ "Syn Pluck", "Crystal", "FM Bell", "Glocken", "Glass Bell",
    /*  65 */ "Bell Wave", "Bell", "Scrape", "Pick", "Syn Bass",
    /*  70 */ "Piano", "E.Piano", "Crystal EP", "FM EP", "Chiff",
    /*  75 */ "Pick", "Clap", "Kalimba", "Xylo", "Chiff",
    /*  80 */ "Chiff", "Can", "Metal Noise", "Tubular", "Pizz",
    /*  85 */ "Pick", "Hammer", "Metal Noise", "Glocken", "Tine",
    /*  90 */ "Pick", "Flute", "Pan Pipe", "Shakuhachi", "Shakuhachi",
    /*  95 */ "Trumpet", "French Horn", "White Noise", "Pink Noise", "Wind",
    /* 100 */ "Breath", "Breath", "White Noise", "Breath", "Metal Noise",
    /* 105 */ "Metal Noise", "Gamelan", "Crystal", "Piano", "E.Piano",
    /* 110 */ "E.Piano", "Tine", "FM EP", "Clav", "Organ 1",
    /* 115 */ "Organ 2", "Pipe Organ", "Nylon Gtr", "Steel Gtr", "Harp",
    /* 120 */ "Syn Pluck", "Steel Gtr", "Steel Gtr", "Syn Pluck", "Harp",
    /* 125 */ "Syn Bass", "Syn Bass", "Syn Bass", "Syn Bass", "Syn Bass",
    /* 130 */ "Syn Bass", "Syn Bass", "Syn Bass", "Flute", "Trumpet",
    /* 135 */ "French Horn", "Trumpet", "Sax", "Sax", "Pan Pipe",
    /* 140 */ "Brass", "Strings", "Voice Aah", "Voice Ooh", "Voice Ooh",
    /* 145 */ "Solo Vox", "Choir", "Vox Bell", "Vibes", "Steel Drum",
    /* 150 */ "Voice Mmh", "Syn Saw 2", "Feedback", "Metal Noise", "Can",
    /* 155 */ "Metal Wave", "Hammer", "Hammer", "Hammer", "Clap",
    /* 160 */ "Clap", "Clap", "Clap", "Clap", "Hammer",
    /* 165 */ "Metal Noise", "Metal Noise", "Metal Noise", "Metal Noise", "Metal Noise",
    /* 170 */ "Clap", "White Noise", "White Noise", "White Noise", "Can",
    /* 175 */ "Can", "Can", "Can", "Can", "Clap",
    /* 180 */ "Metal Noise", "Can", "Syn Saw 1", "Syn Square", "Syn Square",
    /* 185 */ "Syn Pulse 1", "Syn Pulse 1", "Syn Pulse 2", "Syn Pulse 2", "Triangle",
    /* 190 */ "Sine", "Digi Pad", "Spectrum 2", "Digi Wave 1", "Spectrum 3",
};

/* BIAS DIRECTION steps for the JD-990's UPPER, LOWER, UP&LOW. */
static const float BD[3] = { 1, 0, 2 };

/* The effect switches by slot number: distortion, phaser, spectrum,
 * enhancer; chorus, delay, reverb. */
static const int ON_A[4] = { 421, 422, 423, 424 };
static const int ON_B[3] = { 443, 444, 445 };

/* Tempo delay steps, in beats at 120 BPM (half a second each). */
static const float BEATS[10] = { 0.25f, 1.0f / 3, 0.5f, 2.0f / 3, 0.75f, 1, 4.0f / 3, 1.5f, 2, 4 };

enum rule_kind {
    NONE = 0,
    DIV,        /* min(b / n, 1)                                     */
    ON,         /* 1 if b != 0                                       */
    STEP,       /* b if b < n, else fb                               */
    AND7,       /* b AND 7                                           */
    INV,        /* 2 - b if b < 3, else fb (the reversed 3-step lists) */
    BIAS,       /* BD[b] if b < 3, else 1                            */
    DEST,       /* b + 1 if b < 12, else 0 (the OFF step comes first) */
    TONE_DELAY, /* step curve in seconds onto 5 v s                  */
    KEY_FOLLOW, /* cutoff key follow in % onto (2.5 v - 1) x 100     */
    PH_MANUAL,  /* step curve in Hz onto 50 x 300^v                  */
    RATE,       /* (b + 1) x 0.1 Hz onto 0.1 x 100^v                 */
    CH_DELAY,   /* step curve in seconds onto 0.0499 v^2 + 0.0001    */
    FEEDBACK    /* -98 .. +98 % in twos onto (2v - 1) x 98 %         */
};

typedef struct rule {
    uint16_t param;   /* parameter number (common) or row k (tone) */
    uint8_t kind, n, fb;
} rule;

#define SCALE(p, n) { p, DIV, n, 0 }
#define SWITCH(p) { p, ON, 0, 0 }
#define STEPS(p, n, fb) { p, STEP, n, fb }
#define REVERSED(p, fb) { p, INV, 0, fb }
#define CURVE(p, kind) { p, kind, 0, 0 }

/* Common bytes 0..117; the name, the switches, the sequences' switches, the
 * delay taps and the reverb time are handled in kv_syx_convert. */
static const rule COMMON[KV_SYX_COMMON_BYTES] = {
    [16] = SCALE(388, 100),       [17] = SCALE(389, 100),       [18] = SCALE(390, 100),
    [19] = SWITCH(391),           [20] = SCALE(392, 48),        [21] = SCALE(393, 12),
    [22] = STEPS(394, 6, 0),      [23] = STEPS(395, 6, 1),      [26] = SWITCH(396),
    [27] = SWITCH(397),           [28] = SWITCH(398),           [29] = SCALE(399, 100),
    [30] = SWITCH(400),           [31] = SWITCH(401),           [32] = STEPS(402, 5, 0),
    [33] = SWITCH(406),           [34] = SCALE(407, 30),        [35] = STEPS(408, 17, 16),
    [36] = STEPS(409, 5, 1),      [37] = SCALE(410, 30),        [38] = SWITCH(411),
    [39] = SCALE(412, 30),        [40] = STEPS(403, 6, 0),      [41] = STEPS(404, 6, 0),
    [62] = SCALE(413, 100),       [63] = STEPS(414, 6, 0),      [64] = STEPS(415, 15, 0),
    [65] = SCALE(416, 100),       [66] = STEPS(417, 6, 1),      [67] = STEPS(418, 15, 0),
    [68] = SCALE(419, 100),       [69] = STEPS(420, 24, 0),     [74] = STEPS(425, 7, 0),
    [75] = SCALE(426, 100),       [76] = SCALE(427, 100),       [77] = CURVE(428, PH_MANUAL),
    [78] = CURVE(429, RATE),      [79] = SCALE(430, 100),       [80] = SCALE(431, 100),
    [81] = SCALE(432, 100),       [82] = SCALE(433, 30),        [83] = SCALE(434, 30),
    [84] = SCALE(435, 30),        [85] = SCALE(436, 30),        [86] = SCALE(437, 30),
    [87] = SCALE(438, 30),        [88] = STEPS(439, 5, 2),      [89] = SCALE(440, 100),
    [90] = SCALE(441, 100),       [91] = STEPS(442, 6, 0),      [95] = CURVE(446, RATE),
    [96] = SCALE(447, 100),       [97] = CURVE(448, CH_DELAY),  [98] = CURVE(449, FEEDBACK),
    [99] = SCALE(450, 100),       [103] = SCALE(452, 100),      [106] = SCALE(454, 100),
    [109] = SCALE(456, 100),      [110] = CURVE(457, FEEDBACK), [111] = STEPS(458, 10, 2),
    [112] = SCALE(459, 120),      [113] = SCALE(460, 100),      [114] = STEPS(461, 17, 16),
    [116] = SCALE(463, 100),      [117] = STEPS(405, 3, 1),
};

/* The per-tone rows kept in the common bytes: byte 42 + 4 r + tone. */
static const rule TONE_IN_COMMON[5] = {
    SCALE(92, 127), SCALE(93, 127), STEPS(94, 3, 0), SCALE(95, 127), SCALE(96, 127),
};

/* Tone bytes 0..91 onto row k of the tone. The envelopes interleave times
 * and levels here, while the catalogue keeps all times first. The waveform
 * (bytes 0..2) and the pan (byte 44) are handled in kv_syx_tone. */
static const rule TONE[KV_SYX_TONE_BYTES] = {
    [3] = CURVE(2, AND7),         [4] = SCALE(3, 100),          [5] = SWITCH(4),
    [6] = STEPS(5, 5, 0),         [7] = CURVE(6, TONE_DELAY),   [8] = SCALE(7, 96),
    [9] = SCALE(8, 100),          [10] = SCALE(9, 100),         [11] = STEPS(10, 17, 12),
    [12] = STEPS(11, 25, 12),     [13] = SWITCH(12),            [14] = SCALE(13, 100),
    [15] = SCALE(14, 100),        [16] = STEPS(15, 21, 10),     [17] = SCALE(19, 100),
    [18] = SCALE(16, 100),        [19] = SCALE(20, 100),        [20] = SCALE(17, 100),
    [21] = SCALE(21, 100),        [22] = SCALE(18, 100),        [23] = SCALE(22, 100),
    [24] = REVERSED(23, 0),       [25] = SCALE(24, 100),        [26] = SCALE(25, 100),
    [27] = CURVE(26, KEY_FOLLOW), [28] = SCALE(27, 100),        [29] = SCALE(28, 100),
    [30] = SCALE(29, 100),        [31] = STEPS(30, 21, 10),     [32] = SCALE(31, 100),
    [33] = SCALE(35, 100),        [34] = SCALE(32, 100),        [35] = SCALE(36, 100),
    [36] = SCALE(33, 100),        [37] = SCALE(37, 100),        [38] = SCALE(34, 100),
    [39] = SCALE(38, 100),        [40] = SCALE(39, 100),        [41] = CURVE(46, BIAS),
    [42] = SCALE(47, 127),        [43] = STEPS(48, 21, 10),     [45] = STEPS(42, 15, 7),
    [46] = SCALE(43, 100),        [47] = SCALE(44, 100),        [48] = STEPS(45, 21, 10),
    [49] = SCALE(49, 100),        [50] = SCALE(53, 100),        [51] = SCALE(50, 100),
    [52] = SCALE(54, 100),        [53] = SCALE(51, 100),        [54] = SCALE(55, 100),
    [55] = SCALE(52, 100),        [56] = STEPS(56, 7, 2),       [57] = SWITCH(57),
    [58] = CURVE(58, AND7),       [59] = SCALE(59, 100),        [60] = SCALE(60, 100),
    [61] = SCALE(61, 100),        [62] = REVERSED(62, 1),       [63] = SWITCH(63),
    [64] = SCALE(64, 100),        [65] = SCALE(65, 100),        [66] = SCALE(66, 100),
    [67] = CURVE(67, AND7),       [68] = SCALE(68, 100),        [69] = SCALE(69, 100),
    [70] = SCALE(70, 100),        [71] = REVERSED(71, 1),       [72] = SWITCH(72),
    [73] = SCALE(73, 100),        [74] = SCALE(74, 100),        [75] = SCALE(75, 100),
    [76] = CURVE(76, DEST),       [77] = SCALE(77, 100),        [78] = CURVE(78, DEST),
    [79] = SCALE(79, 100),        [80] = CURVE(80, DEST),       [81] = SCALE(81, 100),
    [82] = CURVE(82, DEST),       [83] = SCALE(83, 100),        [84] = CURVE(84, DEST),
    [85] = SCALE(85, 100),        [86] = CURVE(86, DEST),       [87] = SCALE(87, 100),
    [88] = CURVE(88, DEST),       [89] = SCALE(89, 100),        [90] = CURVE(90, DEST),
    [91] = SCALE(91, 100),
};

static double clamp01(double v)
{
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

/* Seconds of the JD-990's tone delay step. */
static double tone_delay(int b)
{
    if (b <= 100) return 0.01 * b;
    if (b <= 120) return 1 + 0.1 * (b - 100);
    if (b <= 125) return 3 + 0.2 * (b - 120);
    return b == 126 ? 4.5 : 5;
}

/* Hertz of the JD-990's phaser manual step. */
static double phaser_manual(int b)
{
    if (b < 26) return 50 + 10 * b;
    if (b == 26) return 320;
    if (b < 50) return 350 + 30 * (b - 27);
    if (b < 86) return 1100 + 200 * (b - 50);
    return 8500 + 500 * (b - 86);
}

/* Seconds of the short delay steps shared by the chorus and the delay:
 * 0.1 ms steps up to 5 ms, 0.5 ms to 10 ms, then 1 ms. */
static double short_delay(int d)
{
    if (d < 50) return (d + 1) * 0.0001;
    if (d < 60) return 0.005 + 0.0005 * (d - 49);
    return 0.01 + 0.001 * (d - 59);
}

float dl_tap(int d)
{
    d = d < 0 ? 0 : d > 255 ? 255 : d;
    if (d < 90) return (float)short_delay(d);
    if (d < 106) return (float)(0.04 + 0.01 * (d - 89));
    if (d < 246) return (float)(0.2 + 0.02 * (d - 105));
    return 0.5f * BEATS[d - 246 < 9 ? d - 246 : 9];
}

static double key_follow(int b)
{
    const int d = b <= 40 ? b : 20;
    const double percent = d <= 10 ? 10.0 * d - 100 : 5.0 * (d - 10);
    return clamp01((percent / 100 + 1) / 2.5);
}

static double rate(int b)
{
    return clamp01(log(b + 1.0) / log(100.0));
}

static double apply(const rule *r, int b)
{
    switch (r->kind) {
    case DIV: return b >= r->n ? 1 : (double)b / r->n;
    case ON: return b != 0;
    case STEP: return b < r->n ? b : r->fb;
    case AND7: return b & 7;
    case INV: return b < 3 ? 2 - b : r->fb;
    case BIAS: return b < 3 ? BD[b] : 1;
    case DEST: return b < 12 ? b + 1 : 0;
    case TONE_DELAY: return tone_delay(b) / 5;
    case KEY_FOLLOW: return key_follow(b);
    case PH_MANUAL: return clamp01(log(phaser_manual(b) / 50) / log(300.0));
    case RATE: return rate(b);
    case CH_DELAY: return fmin(1, sqrt(fmax(0, short_delay(b) - 0.0001) / 0.0499));
    case FEEDBACK: return clamp01((b - 49) * 2.0 / 196 + 0.5);
    default: return 0;
    }
}

static int wave_index(const char *name)
{
    for (int w = 0; w < KV_NWAVE; w++)
        if (strcmp(KV_WAVES[w].name, name) == 0)
            return w;
    return 0;
}

void kv_syx_tone(const unsigned char block[KV_SYX_TONE_BYTES], int tone, float values[KV_NPARAMS])
{
    if (tone < 0 || tone >= KV_NTONES)
        return;
    float *v = values + tone * KV_NTONE_PARAMS;
    for (int b = 0; b < KV_SYX_TONE_BYTES; b++)
        if (TONE[b].kind != NONE)
            v[TONE[b].param] = (float)apply(&TONE[b], block[b]);

    /* Byte 0 set selects the JD-990's card waves, which have no stand-in. */
    const int n = (block[1] & 1) * 128 + block[2];
    v[1] = block[0] ? 0.0f : (float)wave_index(WAVE_TO[n < KV_SYX_NWAVES ? n : KV_SYX_NWAVES - 1]);

    /* Pan 0..100, then the RND, ALT-L and ALT-R modes centred. */
    const int pan = block[44];
    v[40] = pan <= 100 ? pan / 100.0f : 0.5f;
    v[41] = pan <= 100 ? 0.0f : pan <= 103 ? (float)(pan - 100) : 1.0f;
}

/* Delay tap d = (first byte AND 1) x 128 + second byte, onto 2.9999 v^2 + 0.0001 s. */
static float tap_value(const unsigned char *c)
{
    const double t = dl_tap((c[0] & 1) * 128 + c[1]);
    return (float)fmin(1, sqrt(fmax(0, t - 0.0001) / 2.9999));
}

/* Rooms and halls: 0.1 s steps to 8 s, 0.5 s to 16 s, then 1 s, onto
 * 0.1 x 200^v s; the gate, reverse and flying types: 5 ms steps onto
 * 0.005 x 100^v s. */
static float reverb_time(int type, int b)
{
    if (type >= 6)
        return (float)rate(b);
    const double t = b < 80 ? (b + 1) * 0.1 : b < 96 ? 8 + 0.5 * (b - 79) : 16.0 + (b - 95);
    return (float)clamp01(log(t / 0.1) / log(200.0));
}

void kv_syx_convert(const unsigned char slot[KV_SYX_SLOT_BYTES], float values[KV_NPARAMS])
{
    for (int i = 0; i < KV_NPARAMS; i++)
        values[i] = kv_param(i)->def;
    for (int b = 0; b < KV_SYX_COMMON_BYTES; b++)
        if (COMMON[b].kind != NONE)
            values[COMMON[b].param] = (float)apply(&COMMON[b], slot[b]);

    int edit = 0;
    while (edit < KV_NTONES && !(slot[25] >> edit & 1))
        edit++;
    values[KV_P_EDIT_TONE] = (float)(edit < KV_NTONES ? edit : 0);

    const uint8_t *a_order = KV_ASEQ[(int)values[420]];
    for (int k = 0; k < 4; k++)
        values[ON_A[a_order[k]]] = slot[70 + k] != 0;
    const int *b_order = BSEQ[(int)values[442]];
    for (int k = 0; k < 3; k++)
        values[ON_B[b_order[k]]] = slot[92 + k] != 0;

    values[451] = tap_value(slot + 101);
    values[453] = tap_value(slot + 104);
    values[455] = tap_value(slot + 107);
    values[462] = reverb_time((int)values[458], slot[115]);

    for (int t = 0; t < KV_NTONES; t++) {
        const unsigned char *block = slot + KV_SYX_COMMON_BYTES + t * KV_SYX_TONE_BYTES;
        kv_syx_tone(block, t, values);
        values[t * KV_NTONE_PARAMS] = slot[24] >> t & 1;
        for (int r = 0; r < 5; r++)
            values[t * KV_NTONE_PARAMS + TONE_IN_COMMON[r].param] =
                (float)apply(&TONE_IN_COMMON[r], slot[42 + 4 * r + t]);
    }
}
