/* The engine's memory, in one place: the state block, its voices and tones,
 * envelopes, LFOs and the effects state. Only engine code includes this. */
#ifndef KOVA_ENGINE_STATE_H
#define KOVA_ENGINE_STATE_H

#include "kova_engine.h"
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define KV_PI 3.14159265358979323846
#define KV_TWO_PI 6.28318530717958647692f

enum {
    KV_CHUNK = 512,           /* output samples per render chunk               */
    KV_WORK = 2 * KV_CHUNK,   /* internal samples per chunk (twice the rate)   */
    KV_SLICE = 32,            /* internal samples per control slice, at most   */
    KV_HB_TAPS = 63,          /* half-band decimator                           */
    KV_SOLO_STACK = 16,
    KV_STRING_LINE = 4096,    /* plucked-string delay line, samples            */
    KV_UNISON = 7,
    KV_PARTIALS = 8
};

/* One envelope: three timed segments, sustain, release. */
typedef struct kv_env {
    int32_t stage;            /* 0..2 timed, 3 sustain, 4 release, 5 ended */
    float value;
    float from, to;           /* levels at the ends of the current segment */
    float phase;              /* position in the segment, 0..1             */
    float inc;                /* phase per internal sample                 */
} kv_env;

typedef struct kv_lfo {
    float phase;              /* 0..1 */
    float held;               /* S&H value, -1..1 */
    float rnd_from, rnd_to;   /* RND segment ends, -1..1 */
    float time;               /* seconds since start (delay and fade) */
    float chaos_out;          /* smoothed CHS output */
    float chaos_x;            /* logistic-map state, 0..1 */
    uint32_t rng;
} kv_lfo;

/* The last argument and results of a costly control-rate function: an
 * update whose input has not moved (a held note in its sustain, a fixed
 * pan) reuses them. at is NaN while nothing is remembered. */
typedef struct kv_memo {
    float at;
    float value[2];
} kv_memo;

/* A tone's memos: pitch -> Hz and table level, filter units -> cut,
 * resonance -> damping, envelope -> gain, position -> pan gains, velocity
 * -> curved velocity (the curve beside it), key bias dB -> gain; and the
 * generator's, each under the argument of its function: the attack noise's
 * and attack pitch's decay factors, the FM indices' decay factors, the
 * attack band and noise band (breath, noise family) coefficients. */
enum {
    MEMO_PITCH, MEMO_CUT, MEMO_DAMP, MEMO_AMP, MEMO_PAN, MEMO_VCURVE, MEMO_BIAS,
    MEMO_ATTACK_FALL, MEMO_ATTACK_BEND, MEMO_FM_FALL, MEMO_FM2_FALL, MEMO_ATTACK_BAND, MEMO_NOISE_BAND,
    KV_MEMOS
};

/* The memos of one envelope of a tone, shared by its voices: each of the
 * four time parameters -> seconds, and the arguments of the velocity and
 * key scalings of the times -> factors. A chord's notes start with the same
 * settings. */
enum { ENV_MEMO_VELO = 4, ENV_MEMO_KEY = 5, KV_ENV_MEMOS };

/* One tone of a voice. Increments count cycles per internal sample. */
typedef struct kv_tone {
    int32_t active;           /* sounding, or waiting for its delay        */
    int32_t delay_state;      /* 0 fired, 1 delay counting, 2 wait key-off  */
    int32_t release_pending;  /* release once the amp env reaches sustain   */
    float delay_left;         /* internal samples                           */
    float level_scale;        /* 1, or the "K-OFF D" level                  */
    float phase;
    float op_phase[2];        /* FM operators */
    float inc_prev, inc;      /* inc_prev < 0: unset */
    float table_prev, table_level; /* wavetable level 0..10; < 0 unset */
    float cut_prev, cut;      /* tan(pi fc / rate) */
    float damping;
    float amp_prev, amp;
    float pan_left, pan_right;
    kv_memo memo[KV_MEMOS];
    float svf_band, svf_low;  /* resonant stage; svf_band kept in -6..6 */
    float pre_band, pre_low;  /* pre-stage */
    kv_env penv, fenv, aenv;
    kv_lfo lfo[2];
    float pitch_random;       /* cents */
    float analog_random;      /* -1..1, fixed per tone for ANALOG FEEL */
    float velo_level;         /* velocity window level, 0..1 */
    float velocity;
    float pan_offset;         /* RND or ALT position, -1..1 */
    uint32_t rng;
    float pink[7];
    float shot_level;         /* one-shot noise decay, 1 at fire */
    float noise_prev, noise_state;
    float wind_phase;
    float fm_index, fm_index2;
    float attack_level;
    float attack_band, attack_low;
    float attack_coef;
    float attack_pitch;       /* semitones, decays */
    float noise_band, noise_low;
    float noise_coef;
    float walk_from, walk_to, walk_phase;
    float analog_prev;
    float uni_phase[KV_UNISON];
    float uni_vib_phase[KV_UNISON];
    float uni_vib_rate[KV_UNISON];   /* Hz */
    float uni_spread[KV_UNISON];     /* -1..1 */
    float part_phase[KV_PARTIALS], part_level[KV_PARTIALS], part_decay[KV_PARTIALS];
    float part_ratio[KV_PARTIALS], part_amp[KV_PARTIALS];
    int32_t part_count;
    float str_low, str_dc, str_gain, str_damp;
    int32_t str_write;        /* 0..4095 */
    float last_out;           /* FXM feedback */
    float level;              /* TVA gain at the last control update */
    float line[KV_STRING_LINE];
} kv_tone;

typedef struct kv_voice {
    int32_t note;             /* after the OCTAVE shift; -1 before first use */
    int32_t active;
    int32_t gate;             /* key held */
    int32_t sustained;        /* released while the pedal was down */
    int32_t pending_note;     /* starts when the steal fade ends; -1 none */
    float velocity;
    float pending_velocity;
    float glide_pitch;        /* semitones, MIDI scale */
    float target_pitch;
    float glide_rate;         /* semitones per second */
    uint32_t age;             /* note_counter at the last start */
    float note_time;          /* seconds since the last retriggered start */
    float gain;               /* 1; falls to 0 during a steal fade */
    float fade;               /* gain step per internal sample; 0 if none */
    float drift_from, drift_to;
    float drift_phase;
    float wobble_from, wobble_to;
    uint32_t seed;
    kv_tone tones[KV_NTONES];
} kv_voice;

/* A biquad with stereo state, transposed direct form II. */
typedef struct kv_bq {
    float b0, b1, b2, a1, a2;
    float s1[2], s2[2];
} kv_bq;

/* The effect settings of one block: the only input of the effects. */
typedef struct kv_fx_targets {
    float eq_low_freq, eq_low_gain, eq_mid_freq, eq_mid_q, eq_mid_gain;
    float eq_high_freq, eq_high_gain;
    int a_seq, ds_on, ds_type;
    float ds_drive, ds_level;
    int ph_on;
    float ph_manual, ph_rate, ph_depth, ph_res, ph_mix;
    int sp_on, sp_width;
    float sp_gain[6];
    int eh_on;
    float eh_sens, eh_mix;
    int b_seq, ch_on;
    float ch_rate, ch_depth, ch_delay, ch_feedback, ch_level;
    int dl_on;
    float dl_time[3], dl_level[3];   /* centre, left, right */
    float dl_feedback;
    int rv_on, rv_type;
    float rv_pre_delay, rv_early, rv_time, rv_hf, rv_level;
    float balance;
} kv_fx_targets;

enum { KV_COMBS = 8, KV_ALLPASSES = 4 };

/* Effect state and delay lines, owned by the engine. */
typedef struct kv_fx {
    float sample_rate;
    kv_bq eq[3];
    float eq_set[7];
    kv_bq ds_pre, ds_tone, ds_aa;
    float ds_prev[2];
    int ds_type_set;
    float ph_stage[2][8];
    float ph_last[2];
    float ph_phase;
    kv_bq sp[6];
    float sp_set[7];
    kv_bq eh_hp1, eh_hp2;
    float *chorus_buf[2];
    int chorus_len, chorus_pos;
    float chorus_phase;
    float chorus_out[2], chorus_smooth[2];
    float *delay_buf;
    int delay_len, delay_pos;
    float delay_cur[3];
    float delay_lp, delay_dc;
    float *comb_buf[KV_COMBS];
    int comb_len[KV_COMBS], comb_pos[KV_COMBS];
    float comb_damp[KV_COMBS];
    float *pre_buf;
    int pre_len, pre_pos;
    float rv_phase;
    float gate_gain, gate_env;
    float *ap_buf[KV_ALLPASSES];
    int ap_len[KV_ALLPASSES], ap_pos[KV_ALLPASSES];
    int rv_type_set;
    kv_bq out_peak, out_shelf;
} kv_fx;

struct kv_engine {
    float host_rate;          /* Hz, always above 8000 */
    float internal_rate;      /* twice the host rate */
    float params[KV_NPARAMS];
    kv_voice voices[KV_NVOICES];
    uint32_t note_counter;
    float bend;               /* -1..1 */
    float mod, aftertouch, expression, breath, foot, brightness;
    int sustain;
    int mono_stack[KV_SOLO_STACK];
    int mono_count;
    float last_note;          /* -1 before any note */
    int alt_pan[KV_NTONES];
    float lfo_phase[KV_NTONES][2];
    kv_memo env_memos[KV_NTONES][3][KV_ENV_MEMOS];
    kv_fx *fx;
    kv_fx_targets fx_targets;
    /* render_voices' working state for a slice of every voice, tens of
     * kilobytes: kept here rather than on the audio thread's stack, which a
     * host may keep small. */
    struct kv_voice_slices *slices;
    float work_left[KV_WORK], work_right[KV_WORK];
    float hb_hist[2][2 * KV_HB_TAPS];  /* each ring stored twice in a row */
    int hb_pos;                        /* index of the oldest sample */
};

/* Rate rule shared by kv_create and kv_set_rate. */
float engine_rate(float rate);

/* Decimation (engine.c) */
extern float HB[KV_HB_TAPS];
void hb_init(void);
void decimate(kv_engine *e, float *left, float *right, int n);
void hb_clear(kv_engine *e);   /* forget the decimator's history */

/* Voices (voices.c, render.c); kv_voice_slices_size is the size of
 * render_voices' working state, which the engine block holds. */
void render_voices(kv_engine *e, float *left, float *right, int n);
size_t kv_voice_slices_size(void);

/* Wavetables (wavetables.c) */
void kv_waves_build(void);
float table_read(int shape, float level, float pos);

/* Wave families (generators.c and the family files).
 * wave_run: m samples (m <= KV_SLICE) of a tone's generator, its attack
 *   noise included, at increments inc[], wavetable levels level[] and phase
 *   offsets offset[] (NULL: none); wrapped[] and phase[] get the main
 *   phase's cycle ends and its value after each step.
 * wave_step: one sample of wave_run.
 * wave_fire: the family start-up when a tone fires (string excitation,
 *   partial set-up) and the per-fire levels (attack, one-shots, FM indices).
 * wave_decay: the attack transient's decays and the tone's slow walk; runs
 *   before the pitch is computed, which reads attack_pitch and tone_walk.
 * wave_control: after the pitch: FM index decay, the attack-noise and noise
 *   band coefficients for the tone's frequency freq (Hz).
 * tone_walk: the slow random walk (-1..1) that analog waves add to the pitch. */
void wave_run(kv_tone *t, const kv_wave *w, const float *inc, const float *level,
              const float *offset, int m, float rate, float *out, int *wrapped, float *phase);
float wave_step(kv_tone *t, const kv_wave *w, float inc, float level, float offset,
                int *wrapped, float rate);
void wave_fire(kv_tone *t, const kv_wave *w, float f_fire, float velocity, float rate);
void wave_decay(kv_tone *t, const kv_wave *w, float dt);
void wave_control(kv_tone *t, const kv_wave *w, float freq, float dt, float rate);
float tone_walk(const kv_tone *t);

/* Effects (fx_*.c) */
int alloc_all(kv_fx *fx);      /* 0 when a line could not be had */
void free_lines(kv_fx *fx);
void fx_clear(kv_fx *fx);
void fx_setup(kv_engine *e);
void fx_process(kv_fx *fx, const kv_fx_targets *t, float *left, float *right, int n);

/* The controller a C_CS source step selects: MOD, AFTER, EXP, BREATH,
 * P.BEND (-1..1), FOOT; any other step gives 0. */
float ctrl_value(const kv_engine *e, int source);

/* The effect orders per GROUP A SEQUENCE step (slots 0 distortion,
 * 1 phaser, 2 spectrum, 3 enhancer) and per GROUP B SEQUENCE step
 * (0 chorus, 1 delay, 2 reverb), in the order of the step names. */
enum { KV_NASEQ = 24, KV_NBSEQ = 6 };
extern const uint8_t KV_ASEQ[KV_NASEQ][4];
extern const int BSEQ[KV_NBSEQ][3];

#ifdef __cplusplus
}
#endif

#endif
