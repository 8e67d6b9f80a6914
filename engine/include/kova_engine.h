/* KOVA sound engine: the public C API and the catalogues.
 *
 * One engine is one flat state block. Its owner serialises every call on one
 * engine; different engines share only read-only tables that are built once
 * per process (thread-safe). Nothing here allocates after kv_create and
 * kv_set_rate, nothing locks, nothing fails. */
#ifndef KOVA_ENGINE_H
#define KOVA_ENGINE_H

#include <stdint.h>

#include "kova_params.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    KV_NVOICES = 24,
    KV_NWAVE = 89,
    KV_NPRESETS = 60
};

/* Parameter kinds. Values are kept in the engine's range: 0..1 for the
 * continuous kinds, the step index (as a float) for choices and switches. */
enum { KV_UNIPOLAR = 0, KV_BIPOLAR = 1, KV_CHOICE = 2, KV_SWITCH = 3 };

typedef struct kv_param_info {
    const char *name;            /* in capitals; tone entries carry "A " .. "D " */
    uint8_t kind;
    uint8_t count;               /* steps of a choice, 2 for a switch, else 0 */
    float def;                   /* default, in the engine's range */
    const char *const *choices;  /* step texts of a choice, else NULL */
} kv_param_info;

/* Wave generator families (kv_wave.family). */
enum {
    KV_FAM_TABLE = 0, KV_FAM_MODAL = 1, KV_FAM_STRING = 2,
    KV_FAM_FM = 3, KV_FAM_NOISE = 4, KV_FAM_ANALOG = 5
};

typedef struct kv_wave {
    const char *name;    /* the WAVEFORM choice text */
    const char *desc;    /* one line, may be empty */
    uint8_t family;
    uint8_t sub;         /* shape, partial set, FM algorithm, noise kind, analog shape */
    uint8_t unison;      /* wavetable family: oscillators, 1..7 */
    uint8_t attack;      /* row of the attack table; above 10: none */
    float detune;        /* unison spread, cents */
    float noise;         /* breath-noise mix, or the noise band-pass damping */
    float p1, p2, p3;    /* family constants */
    int32_t flag;        /* 1 on waves that decay by themselves */
} kv_wave;

extern const kv_wave KV_WAVES[KV_NWAVE];

/* Factory patches: the parameters in which a patch differs from the base
 * (catalogue defaults with tones B, C and D off), ended by a negative index. */
typedef struct kv_override {
    int index;
    float value;             /* in the engine's range */
} kv_override;

typedef struct kv_preset {
    const char *name;
    const char *category;
    const kv_override *overrides;
} kv_preset;

extern const kv_preset KV_PRESETS[KV_NPRESETS];

typedef struct kv_engine kv_engine;

/* Catalogue */
const kv_param_info *kv_param(int index);       /* NULL outside 0..466 */
const char *kv_param_name(int index);           /* base name, "?" outside */
float kv_param_max(int index);                  /* count-1 for choices, else 1 */

/* The text a user sees for a value in the engine's range ("452.9 Hz", "C4",
 * "L12", "+3 dB", a step text), always with '.' as the decimal point;
 * "?" outside 0..466. out is zero-terminated, at most 39 chars. */
void kv_value_text(int index, float value, char out[40]);

/* All 467 values of a factory patch; any other number gives the base. */
void kv_preset_values(int preset, float out[KV_NPARAMS]);

/* Life cycle. Rates not above 8000 Hz (and non-finite ones) run as 44100. */
kv_engine *kv_create(float rate);               /* NULL when memory runs out */
void kv_destroy(kv_engine *e);
void kv_set_rate(kv_engine *e, float rate);     /* silences everything */

/* Values */
void kv_set_param(kv_engine *e, int index, float value);
void kv_set_bend(kv_engine *e, float v);        /* -1..1 */
void kv_set_mod(kv_engine *e, float v);         /* 0..1 each */
void kv_set_aftertouch(kv_engine *e, float v);
void kv_set_expression(kv_engine *e, float v);
void kv_set_breath(kv_engine *e, float v);
void kv_set_foot(kv_engine *e, float v);
void kv_set_brightness(kv_engine *e, float v);

/* Note events */
void kv_note_on(kv_engine *e, int note, float velocity);
void kv_note_off(kv_engine *e, int note);
void kv_set_sustain(kv_engine *e, int down);
void kv_all_off(kv_engine *e);

/* Audio: n host-rate samples into left and right, overwriting them. */
void kv_render(kv_engine *e, float *left, float *right, int n);

/* Meters */
float kv_tone_level(const kv_engine *e, int tone);
int kv_voice_count(const kv_engine *e);

#ifdef __cplusplus
}
#endif

#endif
