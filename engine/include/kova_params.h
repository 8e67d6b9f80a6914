/* KOVA sound engine: every parameter by name.
 *
 * A tone's parameters are rows of its block: tone t's row k is parameter
 * number t * KV_NTONE_PARAMS + k (kv_tone_param_number). The common
 * parameters follow the four tone blocks under their own numbers. These
 * numbers are what patch files, saved states and the host's parameter ids
 * ("p" and the number) are written with: they never change. */
#ifndef KOVA_PARAMS_H
#define KOVA_PARAMS_H

#ifdef __cplusplus
extern "C" {
#endif

enum {
    KV_NPARAMS = 467,        /* 4 tone blocks of 97, then 79 common      */
    KV_NTONE_PARAMS = 97,
    KV_NCOMMON_PARAMS = 79,
    KV_FIRST_COMMON = 388,
    KV_NTONES = 4
};

/* Rows of a tone's parameter block, in catalogue order. */
enum {
    KV_TP_TONE_SW = 0,
    KV_TP_WAVEFORM = 1,
    KV_TP_FXM_COLOR = 2,
    KV_TP_FXM_DEPTH = 3,
    KV_TP_SYNC_SLAVE = 4,          /* SYNC SLAVE SW */
    KV_TP_DELAY_MODE = 5,          /* TONE DELAY MODE */
    KV_TP_DELAY_TIME = 6,          /* TONE DELAY TIME */
    KV_TP_COARSE = 7,              /* PITCH COARSE */
    KV_TP_FINE = 8,                /* PITCH FINE */
    KV_TP_PITCH_RANDOM = 9,
    KV_TP_PITCH_KF = 10,           /* PITCH KEY FOLLOW */
    KV_TP_PENV_DEPTH = 11,         /* PITCH ENV DEPTH */
    KV_TP_BENDER = 12,             /* BENDER SWITCH */
    KV_TP_PENV_VELO = 13,          /* P-ENV VELO SENS */
    KV_TP_PENV_TIME_VELO = 14,
    KV_TP_PENV_TIME_KF = 15,
    KV_TP_PENV_T1 = 16,
    KV_TP_PENV_T2 = 17,
    KV_TP_PENV_T3 = 18,
    KV_TP_PENV_L0 = 19,
    KV_TP_PENV_L1 = 20,
    KV_TP_PENV_LS = 21,
    KV_TP_PENV_L3 = 22,
    KV_TP_FILTER_MODE = 23,
    KV_TP_CUTOFF = 24,             /* CUTOFF FREQ */
    KV_TP_RESONANCE = 25,
    KV_TP_CUTOFF_KF = 26,          /* CUTOFF KEY FOLLOW */
    KV_TP_FENV_DEPTH = 27,         /* TVF ENV DEPTH */
    KV_TP_FENV_VELO = 28,          /* TVF VELO SENS */
    KV_TP_FENV_TIME_VELO = 29,     /* TVF TIME VELO */
    KV_TP_FENV_TIME_KF = 30,       /* TVF TIME KF */
    KV_TP_FENV_T1 = 31,
    KV_TP_FENV_T2 = 32,
    KV_TP_FENV_T3 = 33,
    KV_TP_FENV_T4 = 34,
    KV_TP_FENV_L1 = 35,
    KV_TP_FENV_L2 = 36,
    KV_TP_FENV_LS = 37,
    KV_TP_FENV_L4 = 38,
    KV_TP_TVA_LEVEL = 39,
    KV_TP_PAN = 40,
    KV_TP_PAN_MODE = 41,
    KV_TP_PAN_KF = 42,             /* PAN KEY FOLLOW */
    KV_TP_TVA_VELO = 43,           /* TVA VELO SENS */
    KV_TP_AENV_TIME_VELO = 44,     /* TVA TIME VELO */
    KV_TP_AENV_TIME_KF = 45,       /* TVA TIME KF */
    KV_TP_BIAS_DIR = 46,           /* BIAS DIRECTION */
    KV_TP_BIAS_POINT = 47,
    KV_TP_BIAS_LEVEL = 48,
    KV_TP_AENV_T1 = 49,
    KV_TP_AENV_T2 = 50,
    KV_TP_AENV_T3 = 51,
    KV_TP_AENV_T4 = 52,
    KV_TP_AENV_L1 = 53,
    KV_TP_AENV_L2 = 54,
    KV_TP_AENV_LS = 55,
    KV_TP_VELO_CURVE = 56,         /* VELOCITY CURVE */
    KV_TP_HOLD_CTRL = 57,          /* HOLD CONTROL SW */
    /* The two LFOs: blocks of nine rows in the same order. */
    KV_TP_LFO1_WAVEFORM = 58,
    KV_TP_LFO1_RATE = 59,
    KV_TP_LFO1_DELAY = 60,
    KV_TP_LFO1_FADE = 61,
    KV_TP_LFO1_OFFSET = 62,
    KV_TP_LFO1_KEY_TRIG = 63,
    KV_TP_LFO1_PITCH = 64,         /* LFO1 PITCH DEPTH */
    KV_TP_LFO1_TVF = 65,           /* LFO1 TVF DEPTH */
    KV_TP_LFO1_TVA = 66,           /* LFO1 TVA DEPTH */
    KV_TP_LFO2_WAVEFORM = 67,
    KV_TP_LFO2_RATE = 68,
    KV_TP_LFO2_DELAY = 69,
    KV_TP_LFO2_FADE = 70,
    KV_TP_LFO2_OFFSET = 71,
    KV_TP_LFO2_KEY_TRIG = 72,
    KV_TP_LFO2_PITCH = 73,
    KV_TP_LFO2_TVF = 74,
    KV_TP_LFO2_TVA = 75,
    /* The two controllers: four (destination, depth) pairs each. */
    KV_TP_CTRL1_DEST1 = 76,
    KV_TP_CTRL1_DEPTH1 = 77,
    KV_TP_CTRL1_DEST2 = 78,
    KV_TP_CTRL1_DEPTH2 = 79,
    KV_TP_CTRL1_DEST3 = 80,
    KV_TP_CTRL1_DEPTH3 = 81,
    KV_TP_CTRL1_DEST4 = 82,
    KV_TP_CTRL1_DEPTH4 = 83,
    KV_TP_CTRL2_DEST1 = 84,
    KV_TP_CTRL2_DEPTH1 = 85,
    KV_TP_CTRL2_DEST2 = 86,
    KV_TP_CTRL2_DEPTH2 = 87,
    KV_TP_CTRL2_DEST3 = 88,
    KV_TP_CTRL2_DEPTH3 = 89,
    KV_TP_CTRL2_DEST4 = 90,
    KV_TP_CTRL2_DEPTH4 = 91,
    KV_TP_KEY_LOW = 92,            /* KEY RANGE LOW */
    KV_TP_KEY_HIGH = 93,           /* KEY RANGE HIGH */
    KV_TP_VELO_RANGE = 94,
    KV_TP_VELO_POINT = 95,
    KV_TP_VELO_FADE = 96
};

/* The common parameters' numbers. */
enum {
    KV_P_PATCH_LEVEL = 388,
    KV_P_PATCH_PAN = 389,
    KV_P_ANALOG_FEEL = 390,
    KV_P_VOICE_PRIORITY = 391,
    KV_P_BEND_DOWN = 392,          /* BEND RANGE DOWN */
    KV_P_BEND_UP = 393,            /* BEND RANGE UP */
    KV_P_CTRL_SRC1 = 394,          /* TONE CTRL SRC1 */
    KV_P_CTRL_SRC2 = 395,          /* TONE CTRL SRC2 */
    KV_P_PORTA_SW = 396,           /* PORTAMENTO SW */
    KV_P_PORTA_MODE = 397,
    KV_P_PORTA_TYPE = 398,
    KV_P_PORTA_TIME = 399,
    KV_P_SOLO_SW = 400,
    KV_P_SOLO_LEGATO = 401,
    KV_P_SYNC_MASTER = 402,        /* SOLO SYNC MASTER */
    KV_P_STRUCTURE_AB = 403,
    KV_P_STRUCTURE_CD = 404,
    KV_P_OCTAVE = 405,
    KV_P_EQ_LOW_FREQ = 406,
    KV_P_EQ_LOW_GAIN = 407,
    KV_P_EQ_MID_FREQ = 408,
    KV_P_EQ_MID_Q = 409,
    KV_P_EQ_MID_GAIN = 410,
    KV_P_EQ_HIGH_FREQ = 411,
    KV_P_EQ_HIGH_GAIN = 412,
    KV_P_FX_BALANCE = 413,         /* DRY/FX A:FX B */
    KV_P_FX_CTRL1_SOURCE = 414,
    KV_P_FX_CTRL1_DEST = 415,
    KV_P_FX_CTRL1_DEPTH = 416,
    KV_P_FX_CTRL2_SOURCE = 417,
    KV_P_FX_CTRL2_DEST = 418,
    KV_P_FX_CTRL2_DEPTH = 419,
    KV_P_GROUP_A_SEQUENCE = 420,
    KV_P_DIST_SW = 421,            /* DISTORTION SW */
    KV_P_PHASER_SW = 422,
    KV_P_SPECTRUM_SW = 423,
    KV_P_ENHANCER_SW = 424,
    KV_P_DIST_TYPE = 425,
    KV_P_DIST_DRIVE = 426,
    KV_P_DIST_LEVEL = 427,
    KV_P_PHASER_MANUAL = 428,
    KV_P_PHASER_RATE = 429,
    KV_P_PHASER_DEPTH = 430,
    KV_P_PHASER_RESONANCE = 431,
    KV_P_PHASER_MIX = 432,
    KV_P_SPECTRUM_250 = 433,       /* six bands, 250 Hz to 8 kHz */
    KV_P_SPECTRUM_500 = 434,
    KV_P_SPECTRUM_1K = 435,
    KV_P_SPECTRUM_2K = 436,
    KV_P_SPECTRUM_4K = 437,
    KV_P_SPECTRUM_8K = 438,
    KV_P_SPECTRUM_WIDTH = 439,
    KV_P_ENHANCER_SENS = 440,
    KV_P_ENHANCER_MIX = 441,
    KV_P_GROUP_B_SEQUENCE = 442,
    KV_P_CHORUS_SW = 443,
    KV_P_DELAY_SW = 444,
    KV_P_REVERB_SW = 445,
    KV_P_CHORUS_RATE = 446,
    KV_P_CHORUS_DEPTH = 447,
    KV_P_CHORUS_DELAY = 448,
    KV_P_CHORUS_FEEDBACK = 449,
    KV_P_CHORUS_LEVEL = 450,
    /* The three delay taps: (time, level) pairs, centre, left, right. */
    KV_P_DELAY_CENTER_TAP = 451,
    KV_P_DELAY_CENTER_LVL = 452,
    KV_P_DELAY_LEFT_TAP = 453,
    KV_P_DELAY_LEFT_LVL = 454,
    KV_P_DELAY_RIGHT_TAP = 455,
    KV_P_DELAY_RIGHT_LVL = 456,
    KV_P_DELAY_FEEDBACK = 457,
    KV_P_REVERB_TYPE = 458,
    KV_P_REVERB_PRE_DELAY = 459,
    KV_P_REVERB_EARLY_REF = 460,
    KV_P_REVERB_HF_DAMP = 461,
    KV_P_REVERB_TIME = 462,
    KV_P_REVERB_LEVEL = 463,
    /* Global settings: a program change leaves them alone. */
    KV_P_MASTER_TUNE = 464,
    KV_P_VOLUME = 465,
    KV_P_EDIT_TONE = 466           /* which tone the panel edits */
};

/* The number of row `row` of tone `tone`'s block. */
static inline int kv_tone_param_number(int tone, int row)
{
    return tone * KV_NTONE_PARAMS + row;
}

#ifdef __cplusplus
}
#endif

#endif
