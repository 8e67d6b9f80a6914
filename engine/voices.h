/* Voice and tone internals shared by the note events, the time-variant
 * shapes, pitch, filter, amplifier and the voice renderer. Engine code only. */
#ifndef KOVA_VOICES_H
#define KOVA_VOICES_H

#include "engine_state.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Rows within an LFO block, counted from its WAVEFORM row. */
enum {
    LFO_WAVEFORM = 0, LFO_RATE = 1, LFO_DELAY = 2, LFO_FADE = 3, LFO_OFFSET = 4,
    LFO_KEY_TRIG = 5, LFO_PITCH = 6, LFO_TVF = 7, LFO_TVA = 8
};

enum { ENV_PITCH = 0, ENV_TVF = 1, ENV_TVA = 2 };
enum { ENV_SUSTAIN = 3, ENV_RELEASE = 4, ENV_ENDED = 5 };
enum { DELAY_NORMAL, DELAY_HOLD, DELAY_KOFF_N, DELAY_KOFF_D, DELAY_PLAYMATE };

/* The per-update modulation sums of one tone: controller routings and the
 * LFO outputs, shared by pitch, cutoff and amplifier. */
typedef struct kv_mods {
    float pitch;        /* semitones */
    float cut;          /* filter units, a tenth of an octave */
    float res;
    float level;        /* a product, starts at 1 */
    float p_lfo[2], f_lfo[2], a_lfo[2];   /* extra LFO depths */
    float rate_mul[2];  /* LFO rate multipliers, start at 1 */
    float lfo[2];       /* the LFO outputs of this update */
    float vc;           /* the curved velocity */
} kv_mods;

/* A tone's parameters as its control updates read them, worked out once per
 * render call, where parameters and controllers hold still. */
typedef struct kv_tone_terms {
    /* pitch (pitch.c) */
    float key_follow;       /* percent */
    float coarse;           /* semitones */
    float fine, tune;       /* PITCH FINE and MASTER TUNE less 0.5, semitones */
    int walks;              /* an analog wave: its slow walk moves the pitch */
    int bender;
    float bend_range;       /* semitones at full bend, on the bend's side */
    float penv_depth;       /* -1..1 */
    float penv_velo;
    float lfo_pitch[2];     /* semitones at full LFO output */
    float feel;             /* ANALOG FEEL */
    /* filter (filter.c) */
    float cutoff;           /* filter units */
    float cutoff_kf;        /* filter units per octave from C4 */
    float fenv_depth;       /* filter units at full envelope */
    float fenv_velo;
    float brightness;       /* filter units */
    float drift_depth;      /* filter units at full drift */
    float resonance;
    float lfo_tvf[2];       /* -1..1 */
    /* amplifier and pan (amp.c) */
    float level;            /* TVA LEVEL squared */
    float tva_velo;
    float bias_point;       /* note */
    int bias_dir, bias_steps;
    float lfo_tva[2];       /* -1..1 */
    float wobble_depth;
    int pan_mode;
    float pan;              /* the fixed position, -1..1 */
    float pan_kf;           /* PAN KEY FOLLOW as a fraction */
    float patch_pan;        /* -1..1 */
    /* LFOs (lfo.c) */
    float lfo_delay[2], lfo_fade[2];   /* seconds; a negative fade fades out */
    int lfo_shape[2], lfo_offset[2];
} kv_tone_terms;

/* What every voice's copy of a tone shares through a render call, where
 * parameters and controllers hold still: the routings' sums, the LFO
 * rates, the wave, the envelopes' levels and the parameter terms. */
typedef struct kv_tone_shared {
    kv_tone_terms terms;
    kv_mods routes;
    float lfo_hz[2];
    const kv_wave *wave;
    float env_levels[3][4];
} kv_tone_shared;

/* Note events (voices.c) */
kv_voice *choose_voice(kv_engine *e);
void voice_begin(kv_engine *e, kv_voice *v, int note, int retrigger, int legato, float velocity);
void voice_key_off(kv_engine *e, kv_voice *v);
void tone_release(kv_engine *e, kv_voice *v, int tone);
void steal_complete(kv_engine *e, kv_voice *v);

/* Envelopes and velocity (envelopes.c) */
float vcurve(int curve, float v);
float tone_vcurve(const kv_engine *e, int tone, float velocity);
/* tone_vcurve for the control updates: the power only when the velocity or
 * the curve moved. */
float tone_vcurve_kept(const kv_engine *e, kv_tone *t, int tone, float velocity);
/* The times read through the engine's envelope memos (env_memos). */
void env_times(kv_engine *e, int tone, int which, float times[4], float levels[4],
               float note, float vc);
/* The levels alone, for updates that need no times. */
void env_levels(const kv_engine *e, int tone, int which, float levels[4]);
/* Whether env_run over n samples starts a new timed segment (and so reads
 * the times). */
int env_segment_ends(const kv_env *env, int n);
float penv_start(const kv_engine *e, int tone);
float env_run(kv_env *env, const float times[4], const float levels[4], int n, float rate);
void env_start(kv_env *env, float value, const float times[4], const float levels[4], float rate);
void env_release(kv_env *env, const float times[4], const float levels[4], float rate);

/* LFOs (lfo.c) */
float lfo_rate(const kv_engine *e, int tone, int which);   /* Hz */
void lfo_terms(const kv_engine *e, int tone, kv_tone_terms *k);
void lfo_start(kv_engine *e, kv_voice *v, int tone, int which);
/* n samples of an LFO at hz (its rate times its routings' multiplier). */
float lfo_step(kv_engine *e, kv_tone *t, const kv_tone_terms *k, int which, int n, float hz);

/* Tone start and pitch (pitch.c) */
void tone_fire(kv_engine *e, kv_voice *v, int tone, int legato);
void pitch_terms(const kv_engine *e, int tone, kv_tone_terms *k);
float tone_pitch(kv_engine *e, kv_voice *v, int tone, const kv_tone_terms *k, const kv_mods *m);

/* Controller routings (routing.c) */
void routes_sum(const kv_engine *e, int tone, kv_mods *m);

/* Filter (filter.c) */
float tvf(kv_tone *t, int mode, float g, float x);
/* m samples (m <= KV_SLICE) of tvf in place, the coefficient moving from
 * cut_prev towards cut. */
void tvf_run(kv_tone *t, int mode, float *x, int m);
/* tvf_run of two tones at once, each in place. */
void tvf_run2(kv_tone *a, int mode_a, float *xa, kv_tone *b, int mode_b, float *xb, int m);
int tone_filter_mode(const kv_engine *e, int tone);
void filter_terms(const kv_engine *e, int tone, kv_tone_terms *k);
void tone_cutoff(kv_engine *e, kv_voice *v, int tone, const kv_tone_terms *k, const kv_mods *m);

/* Amplifier and pan (amp.c) */
void amp_terms(const kv_engine *e, int tone, kv_tone_terms *k);
void tone_amp(kv_voice *v, int tone, const kv_tone_terms *k, const kv_mods *m);
void tone_pan(kv_voice *v, int tone, const kv_tone_terms *k);

/* Voice rendering (render.c) */
void tone_terms(const kv_engine *e, int tone, kv_tone_terms *k);
void tone_shared(const kv_engine *e, int tone, kv_tone_shared *s);
void tone_control(kv_engine *e, kv_voice *v, int tone, int m, const kv_tone_shared *shared);
void voice_render(kv_engine *e, kv_voice *v, float *left, float *right, int m);

#ifdef __cplusplus
}
#endif

#endif
