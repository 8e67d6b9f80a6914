/* The parameter catalogue: the 97 tone and 79 common parameters, their
 * kinds, steps, defaults and step texts, and the 467-entry table built from
 * them once per process. */
#include "kova_engine.h"
#include "once.h"

#include <stddef.h>
#include <stdio.h>

/* Step texts. Several parameters share one list. */
static const char *const C_FXM[8] = {
    "1", "2", "3", "4", "5", "6", "7", "8"
};
/* Steps of TONE DELAY MODE. A choice value is an index into its list, so that row's count of 5
   matches these five texts and its default 0.0 selects "NORMAL". */
static const char *const C_TD[5] = {
    "NORMAL", "HOLD", "K-OFF N", "K-OFF D", "PLAYMATE"
};
/* Steps of PITCH KEY FOLLOW. Its default 12.0 is an index, not a percentage: C_PKF[12] is "+100".
   The steps are not evenly spaced, so this list is the only way shown here to get from a value to
   its text. */
static const char *const C_PKF[17] = {
    "-100", "-50", "-20", "-10", "-5", "0", "+5", "+10", "+20", "+50", "+98", "+99", "+100", "+101", "+102", "+150", "+200"
};
/* Steps of PITCH ENV DEPTH, -12 to +12 in ones. Its default 24.0 picks the last step, "+12". Index
   12 would give "0". */
static const char *const C_PED[25] = {
    "-12", "-11", "-10", "-9", "-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "0", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10", "+11", "+12"
};
/* Shared by P-ENV TIME KF, TVF TIME KF, TVA TIME KF and BIAS LEVEL. Each of those rows has count
   21 and default 10.0, which is the middle step "0". */
static const char *const C_TKF[21] = {
    "-10", "-9", "-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "0", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10"
};
/* FILTER MODE steps. The default 0 gives "LPF". */
static const char *const C_FMODE[3] = {
    "LPF", "BPF", "HPF"
};
static const char *const C_PANM[4] = {
    "PAN", "RND", "ALT-L", "ALT-R"
};
/* Steps of PAN KEY FOLLOW. The default 7.0 is the centre step "0", with seven steps on each side
   of it. */
static const char *const C_PANKF[15] = {
    "-100", "-70", "-50", "-40", "-30", "-20", "-10", "0", "+10", "+20", "+30", "+40", "+50", "+70", "+100"
};
/* BIAS DIRECTION steps. The default 1.0 gives "UPPER". */
static const char *const C_BDIR[3] = {
    "LOWER", "UPPER", "UP&LOW"
};
/* VELOCITY CURVE steps. The default 2.0 is the third step, "3": each text is one more than its
   stored index. */
static const char *const C_VC[7] = {
    "1", "2", "3", "4", "5", "6", "7"
};
/* Shared by LFO1 WAVEFORM and LFO2 WAVEFORM. Both default to index 0, "TRI". */
static const char *const C_LW[8] = {
    "TRI", "SIN", "SAW", "SQU", "TRP", "S&H", "RND", "CHS"
};
/* Shared by both LFO OFFSET rows. Their default 1.0 is the middle step, "0". */
static const char *const C_LOFS[3] = {
    "-", "0", "+"
};
/* Shared by all eight CTRL1 and CTRL2 DEST rows. Every one of them defaults to index 0, "OFF". */
static const char *const C_CD[13] = {
    "OFF", "PITCH", "CUTOFF", "RES", "LEVEL", "P-LFO1", "P-LFO2", "F-LFO1", "F-LFO2", "A-LFO1", "A-LFO2", "LFO1-R", "LFO2-R"
};
static const char *const C_VR[3] = {
    "ALL", "LOW", "HIGH"
};
static const char *const C_VP[2] = {
    "LAST", "LOUDEST"
};
/* Shared by TONE CTRL SRC1/SRC2 and FX CTRL1/CTRL2 SOURCE. SRC1 and FX CTRL1 default to index 0,
   "MOD"; the other two default to 1, "AFTER". */
static const char *const C_CS[6] = {
    "MOD", "AFTER", "EXP", "BREATH", "P.BEND", "FOOT"
};
static const char *const C_PMODE[2] = {
    "NORMAL", "LEGATO"
};
static const char *const C_PTYPE[2] = {
    "TIME", "RATE"
};
/* SOLO SYNC MASTER steps. Index 0 is "OFF", and indices 1 to 4 name the tones in the same order as
   C_TONE. */
static const char *const C_SYNCM[5] = {
    "OFF", "TONE A", "TONE B", "TONE C", "TONE D"
};
/* Shared by STRUCTURE A&B and STRUCTURE C&D. Both default to "TYPE 1". */
static const char *const C_ST[6] = {
    "TYPE 1", "TYPE 2", "TYPE 3", "TYPE 4", "TYPE 5", "TYPE 6"
};
/* OCTAVE steps. The default 1.0 is the middle step, "0". */
static const char *const C_OCT[3] = {
    "-1", "0", "+1"
};
/* EQ LOW FREQ has two steps and defaults to index 0, "200 Hz". EQ HIGH FREQ below defaults to
   index 1, "8 kHz". */
static const char *const C_EQLF[2] = {
    "200 Hz", "400 Hz"
};
/* EQ MID FREQ steps. The default 7.0 is "1 kHz". These texts are labels only; how a step becomes a
   filter frequency is not decided in this file. */
static const char *const C_EQMF[17] = {
    "200 Hz", "250 Hz", "315 Hz", "400 Hz", "500 Hz", "630 Hz", "800 Hz", "1 kHz", "1.25 kHz", "1.6 kHz", "2 kHz", "2.5 kHz", "3.15 kHz", "4 kHz", "5 kHz", "6.3 kHz", "8 kHz"
};
/* EQ MID Q steps. The default 1.0 selects the text "1.0". */
static const char *const C_EQQ[5] = {
    "0.5", "1.0", "2.0", "4.0", "9.0"
};
static const char *const C_EQHF[2] = {
    "4 kHz", "8 kHz"
};
/* Shared by FX CTRL1 DEST and FX CTRL2 DEST. Their defaults are 0 ("FX-BAL") and 10 ("CH-LVL"). */
static const char *const C_FXD[15] = {
    "FX-BAL", "DS-DRV", "PH-MAN", "PH-RAT", "PH-DPT", "PH-RES", "PH-MIX", "EN-MIX", "CH-RAT", "CH-FDB", "CH-LVL", "DL-FDB", "DL-LVL", "RV-TIM", "RV-LVL"
};
/* GROUP A SEQUENCE steps: all 24 orderings of the same four tags, six starting with each tag. Each
   step is one ordering. */
static const char *const C_ASEQ[24] = {
    "DS-PH-SP-EH", "DS-PH-EH-SP", "DS-SP-EH-PH", "DS-SP-PH-EH", "DS-EH-SP-PH", "DS-EH-PH-SP", "PH-DS-SP-EH", "PH-DS-EH-SP", "PH-SP-EH-DS", "PH-SP-DS-EH", "PH-EH-DS-SP", "PH-EH-SP-DS", "SP-PH-DS-EH", "SP-PH-EH-DS", "SP-DS-EH-PH", "SP-DS-PH-EH", "SP-EH-PH-DS", "SP-EH-DS-PH", "EH-PH-SP-DS", "EH-PH-DS-SP", "EH-SP-DS-PH", "EH-SP-PH-DS", "EH-DS-PH-SP", "EH-DS-SP-PH"
};
static const char *const C_DS[7] = {
    "MELLOW DRIVE", "OVERDRIVE", "CRY DRIVE", "MELLOW DIST", "LIGHT DIST", "FAT DIST", "FUZZ DIST"
};
/* SPECTRUM WIDTH steps. The default 3.0 gives "4". */
static const char *const C_SPW[5] = {
    "1", "2", "3", "4", "5"
};
/* GROUP B SEQUENCE steps: all six orderings of three tags. */
static const char *const C_BSEQ[6] = {
    "CH-DL-RV", "CH-RV-DL", "DL-CH-RV", "DL-RV-CH", "RV-CH-DL", "RV-DL-CH"
};
/* REVERB TYPE steps. The default 2.0 gives "HALL 1". */
static const char *const C_RV[10] = {
    "ROOM 1", "ROOM 2", "HALL 1", "HALL 2", "HALL 3", "HALL 4", "GATE", "REVERSE", "FLYING 1", "FLYING 2"
};
/* REVERB HF DAMP steps: sixteen frequencies in rising order, then "BYPASS" at index 16. The
   default 12.0 is "8 kHz". */
static const char *const C_HF[17] = {
    "500 Hz", "630 Hz", "800 Hz", "1 kHz", "1.25 kHz", "1.6 kHz", "2 kHz", "2.5 kHz", "3.15 kHz", "4 kHz", "5 kHz", "6.3 kHz", "8 kHz", "10 kHz", "12.5 kHz", "16 kHz", "BYPASS"
};
/* EDIT TONE steps. The letters agree with the 'A' + t prefix that build_table gives to tone t's
   names. */
static const char *const C_TONE[4] = {
    "A", "B", "C", "D"
};

/* Per-tone parameters, base names. WAVEFORM gets its 89 steps from
 * KV_WAVES when the table is built. */
static const kv_param_info KV_TONE_PARAMS[KV_NTONE_PARAMS] = {
    { "TONE SW",             KV_SWITCH,    2, 1.0f,        NULL },  /* 0 */
    { "WAVEFORM",            KV_CHOICE,    0, 0.0f,        NULL },  /* 1 */
    { "FXM COLOR",           KV_CHOICE,    8, 0.0f,        C_FXM },  /* 2 */
    { "FXM DEPTH",           KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 3 */
    { "SYNC SLAVE SW",       KV_SWITCH,    2, 0.0f,        NULL },  /* 4 */
    { "TONE DELAY MODE",     KV_CHOICE,    5, 0.0f,        C_TD },  /* 5 */
    { "TONE DELAY TIME",     KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 6 */
    { "PITCH COARSE",        KV_BIPOLAR,   0, 0.5f,        NULL },  /* 7 */
    { "PITCH FINE",          KV_BIPOLAR,   0, 0.5f,        NULL },  /* 8 */
    { "PITCH RANDOM",        KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 9 */
    { "PITCH KEY FOLLOW",    KV_CHOICE,   17, 12.0f,       C_PKF },  /* 10 */
    { "PITCH ENV DEPTH",     KV_CHOICE,   25, 24.0f,       C_PED },  /* 11 */
    { "BENDER SWITCH",       KV_SWITCH,    2, 1.0f,        NULL },  /* 12 */
    { "P-ENV VELO SENS",     KV_BIPOLAR,   0, 0.5f,        NULL },  /* 13 */
    { "P-ENV TIME VELO",     KV_BIPOLAR,   0, 0.5f,        NULL },  /* 14 */
    { "P-ENV TIME KF",       KV_CHOICE,   21, 10.0f,       C_TKF },  /* 15 */
    { "P-ENV T1",            KV_UNIPOLAR,  0, 0.3f,        NULL },  /* 16 */
    { "P-ENV T2",            KV_UNIPOLAR,  0, 0.4f,        NULL },  /* 17 */
    { "P-ENV T3",            KV_UNIPOLAR,  0, 0.4f,        NULL },  /* 18 */
    { "P-ENV L0",            KV_BIPOLAR,   0, 0.5f,        NULL },  /* 19 */
    { "P-ENV L1",            KV_BIPOLAR,   0, 0.5f,        NULL },  /* 20 */
    { "P-ENV LS",            KV_BIPOLAR,   0, 0.5f,        NULL },  /* 21 */
    { "P-ENV L3",            KV_BIPOLAR,   0, 0.5f,        NULL },  /* 22 */
    { "FILTER MODE",         KV_CHOICE,    3, 0.0f,        C_FMODE },  /* 23 */
    { "CUTOFF FREQ",         KV_UNIPOLAR,  0, 1.0f,        NULL },  /* 24 */
    { "RESONANCE",           KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 25 */
    { "CUTOFF KEY FOLLOW",   KV_UNIPOLAR,  0, 0.4f,        NULL },  /* 26 */
    { "TVF ENV DEPTH",       KV_BIPOLAR,   0, 0.5f,        NULL },  /* 27 */
    { "TVF VELO SENS",       KV_BIPOLAR,   0, 0.5f,        NULL },  /* 28 */
    { "TVF TIME VELO",       KV_BIPOLAR,   0, 0.5f,        NULL },  /* 29 */
    { "TVF TIME KF",         KV_CHOICE,   21, 10.0f,       C_TKF },  /* 30 */
    { "F-ENV T1",            KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 31 */
    { "F-ENV T2",            KV_UNIPOLAR,  0, 0.5f,        NULL },  /* 32 */
    { "F-ENV T3",            KV_UNIPOLAR,  0, 0.5f,        NULL },  /* 33 */
    { "F-ENV T4",            KV_UNIPOLAR,  0, 0.45f,       NULL },  /* 34 */
    { "F-ENV L1",            KV_UNIPOLAR,  0, 1.0f,        NULL },  /* 35 */
    { "F-ENV L2",            KV_UNIPOLAR,  0, 0.7f,        NULL },  /* 36 */
    { "F-ENV LS",            KV_UNIPOLAR,  0, 0.6f,        NULL },  /* 37 */
    { "F-ENV L4",            KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 38 */
    { "TVA LEVEL",           KV_UNIPOLAR,  0, 0.9f,        NULL },  /* 39 */
    { "PAN",                 KV_BIPOLAR,   0, 0.5f,        NULL },  /* 40 */
    { "PAN MODE",            KV_CHOICE,    4, 0.0f,        C_PANM },  /* 41 */
    { "PAN KEY FOLLOW",      KV_CHOICE,   15, 7.0f,        C_PANKF },  /* 42 */
    { "TVA VELO SENS",       KV_BIPOLAR,   0, 0.7f,        NULL },  /* 43 */
    { "TVA TIME VELO",       KV_BIPOLAR,   0, 0.5f,        NULL },  /* 44 */
    { "TVA TIME KF",         KV_CHOICE,   21, 10.0f,       C_TKF },  /* 45 */
    { "BIAS DIRECTION",      KV_CHOICE,    3, 1.0f,        C_BDIR },  /* 46 */
    { "BIAS POINT",          KV_UNIPOLAR,  0, 0.47244096f, NULL },  /* 47 */
    { "BIAS LEVEL",          KV_CHOICE,   21, 10.0f,       C_TKF },  /* 48 */
    { "A-ENV T1",            KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 49 */
    { "A-ENV T2",            KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 50 */
    { "A-ENV T3",            KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 51 */
    { "A-ENV T4",            KV_UNIPOLAR,  0, 0.25f,       NULL },  /* 52 */
    { "A-ENV L1",            KV_UNIPOLAR,  0, 1.0f,        NULL },  /* 53 */
    { "A-ENV L2",            KV_UNIPOLAR,  0, 1.0f,        NULL },  /* 54 */
    { "A-ENV LS",            KV_UNIPOLAR,  0, 1.0f,        NULL },  /* 55 */
    { "VELOCITY CURVE",      KV_CHOICE,    7, 2.0f,        C_VC },  /* 56 */
    { "HOLD CONTROL SW",     KV_SWITCH,    2, 1.0f,        NULL },  /* 57 */
    { "LFO1 WAVEFORM",       KV_CHOICE,    8, 0.0f,        C_LW },  /* 58 */
    { "LFO1 RATE",           KV_UNIPOLAR,  0, 0.55f,       NULL },  /* 59 */
    { "LFO1 DELAY",          KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 60 */
    { "LFO1 FADE",           KV_BIPOLAR,   0, 0.5f,        NULL },  /* 61 */
    { "LFO1 OFFSET",         KV_CHOICE,    3, 1.0f,        C_LOFS },  /* 62 */
    { "LFO1 KEY TRIG",       KV_SWITCH,    2, 1.0f,        NULL },  /* 63 */
    { "LFO1 PITCH DEPTH",    KV_BIPOLAR,   0, 0.5f,        NULL },  /* 64 */
    { "LFO1 TVF DEPTH",      KV_BIPOLAR,   0, 0.5f,        NULL },  /* 65 */
    { "LFO1 TVA DEPTH",      KV_BIPOLAR,   0, 0.5f,        NULL },  /* 66 */
    { "LFO2 WAVEFORM",       KV_CHOICE,    8, 0.0f,        C_LW },  /* 67 */
    { "LFO2 RATE",           KV_UNIPOLAR,  0, 0.45f,       NULL },  /* 68 */
    { "LFO2 DELAY",          KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 69 */
    { "LFO2 FADE",           KV_BIPOLAR,   0, 0.5f,        NULL },  /* 70 */
    { "LFO2 OFFSET",         KV_CHOICE,    3, 1.0f,        C_LOFS },  /* 71 */
    { "LFO2 KEY TRIG",       KV_SWITCH,    2, 0.0f,        NULL },  /* 72 */
    { "LFO2 PITCH DEPTH",    KV_BIPOLAR,   0, 0.5f,        NULL },  /* 73 */
    { "LFO2 TVF DEPTH",      KV_BIPOLAR,   0, 0.5f,        NULL },  /* 74 */
    { "LFO2 TVA DEPTH",      KV_BIPOLAR,   0, 0.5f,        NULL },  /* 75 */
    { "CTRL1 DEST 1",        KV_CHOICE,   13, 0.0f,        C_CD },  /* 76 */
    { "CTRL1 DEPTH 1",       KV_BIPOLAR,   0, 0.5f,        NULL },  /* 77 */
    { "CTRL1 DEST 2",        KV_CHOICE,   13, 0.0f,        C_CD },  /* 78 */
    { "CTRL1 DEPTH 2",       KV_BIPOLAR,   0, 0.5f,        NULL },  /* 79 */
    { "CTRL1 DEST 3",        KV_CHOICE,   13, 0.0f,        C_CD },  /* 80 */
    { "CTRL1 DEPTH 3",       KV_BIPOLAR,   0, 0.5f,        NULL },  /* 81 */
    { "CTRL1 DEST 4",        KV_CHOICE,   13, 0.0f,        C_CD },  /* 82 */
    { "CTRL1 DEPTH 4",       KV_BIPOLAR,   0, 0.5f,        NULL },  /* 83 */
    { "CTRL2 DEST 1",        KV_CHOICE,   13, 0.0f,        C_CD },  /* 84 */
    { "CTRL2 DEPTH 1",       KV_BIPOLAR,   0, 0.5f,        NULL },  /* 85 */
    { "CTRL2 DEST 2",        KV_CHOICE,   13, 0.0f,        C_CD },  /* 86 */
    { "CTRL2 DEPTH 2",       KV_BIPOLAR,   0, 0.5f,        NULL },  /* 87 */
    { "CTRL2 DEST 3",        KV_CHOICE,   13, 0.0f,        C_CD },  /* 88 */
    { "CTRL2 DEPTH 3",       KV_BIPOLAR,   0, 0.5f,        NULL },  /* 89 */
    { "CTRL2 DEST 4",        KV_CHOICE,   13, 0.0f,        C_CD },  /* 90 */
    { "CTRL2 DEPTH 4",       KV_BIPOLAR,   0, 0.5f,        NULL },  /* 91 */
    { "KEY RANGE LOW",       KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 92 */
    { "KEY RANGE HIGH",      KV_UNIPOLAR,  0, 1.0f,        NULL },  /* 93 */
    { "VELO RANGE",          KV_CHOICE,    3, 0.0f,        C_VR },  /* 94 */
    { "VELO POINT",          KV_UNIPOLAR,  0, 0.503937f,   NULL },  /* 95 */
    { "VELO FADE",           KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 96 */
};

/* Common parameters exist once, not once per tone. build_table copies these rows unchanged after
   all the tone blocks, and they keep their literal names. The trailing numbers are the positions
   these rows take in the built table, from KV_FIRST_COMMON on. */
static const kv_param_info KV_COMMON_PARAMS[KV_NCOMMON_PARAMS] = {
    { "PATCH LEVEL",         KV_UNIPOLAR,  0, 0.8f,        NULL },  /* 388 */
    { "PATCH PAN",           KV_BIPOLAR,   0, 0.5f,        NULL },  /* 389 */
    { "ANALOG FEEL",         KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 390 */
    { "VOICE PRIORITY",      KV_CHOICE,    2, 0.0f,        C_VP },  /* 391 */
    { "BEND RANGE DOWN",     KV_UNIPOLAR,  0, 0.041666668f, NULL },  /* 392 */
    { "BEND RANGE UP",       KV_UNIPOLAR,  0, 0.16666667f, NULL },  /* 393 */
    { "TONE CTRL SRC1",      KV_CHOICE,    6, 0.0f,        C_CS },  /* 394 */
    { "TONE CTRL SRC2",      KV_CHOICE,    6, 1.0f,        C_CS },  /* 395 */
    { "PORTAMENTO SW",       KV_SWITCH,    2, 0.0f,        NULL },  /* 396 */
    { "PORTAMENTO MODE",     KV_CHOICE,    2, 0.0f,        C_PMODE },  /* 397 */
    { "PORTAMENTO TYPE",     KV_CHOICE,    2, 0.0f,        C_PTYPE },  /* 398 */
    { "PORTAMENTO TIME",     KV_UNIPOLAR,  0, 0.3f,        NULL },  /* 399 */
    { "SOLO SW",             KV_SWITCH,    2, 0.0f,        NULL },  /* 400 */
    { "SOLO LEGATO",         KV_SWITCH,    2, 1.0f,        NULL },  /* 401 */
    { "SOLO SYNC MASTER",    KV_CHOICE,    5, 0.0f,        C_SYNCM },  /* 402 */
    { "STRUCTURE A&B",       KV_CHOICE,    6, 0.0f,        C_ST },  /* 403 */
    { "STRUCTURE C&D",       KV_CHOICE,    6, 0.0f,        C_ST },  /* 404 */
    { "OCTAVE",              KV_CHOICE,    3, 1.0f,        C_OCT },  /* 405 */
    { "EQ LOW FREQ",         KV_CHOICE,    2, 0.0f,        C_EQLF },  /* 406 */
    { "EQ LOW GAIN",         KV_BIPOLAR,   0, 0.5f,        NULL },  /* 407 */
    { "EQ MID FREQ",         KV_CHOICE,   17, 7.0f,        C_EQMF },  /* 408 */
    { "EQ MID Q",            KV_CHOICE,    5, 1.0f,        C_EQQ },  /* 409 */
    { "EQ MID GAIN",         KV_BIPOLAR,   0, 0.5f,        NULL },  /* 410 */
    { "EQ HIGH FREQ",        KV_CHOICE,    2, 1.0f,        C_EQHF },  /* 411 */
    { "EQ HIGH GAIN",        KV_BIPOLAR,   0, 0.5f,        NULL },  /* 412 */
    { "DRY/FX A:FX B",       KV_UNIPOLAR,  0, 0.5f,        NULL },  /* 413 */
    { "FX CTRL1 SOURCE",     KV_CHOICE,    6, 0.0f,        C_CS },  /* 414 */
    { "FX CTRL1 DEST",       KV_CHOICE,   15, 0.0f,        C_FXD },  /* 415 */
    { "FX CTRL1 DEPTH",      KV_BIPOLAR,   0, 0.5f,        NULL },  /* 416 */
    { "FX CTRL2 SOURCE",     KV_CHOICE,    6, 1.0f,        C_CS },  /* 417 */
    { "FX CTRL2 DEST",       KV_CHOICE,   15, 10.0f,       C_FXD },  /* 418 */
    { "FX CTRL2 DEPTH",      KV_BIPOLAR,   0, 0.5f,        NULL },  /* 419 */
    { "GROUP A SEQUENCE",    KV_CHOICE,   24, 0.0f,        C_ASEQ },  /* 420 */
    { "DISTORTION SW",       KV_SWITCH,    2, 0.0f,        NULL },  /* 421 */
    { "PHASER SW",           KV_SWITCH,    2, 0.0f,        NULL },  /* 422 */
    { "SPECTRUM SW",         KV_SWITCH,    2, 0.0f,        NULL },  /* 423 */
    { "ENHANCER SW",         KV_SWITCH,    2, 0.0f,        NULL },  /* 424 */
    { "DIST TYPE",           KV_CHOICE,    7, 0.0f,        C_DS },  /* 425 */
    { "DIST DRIVE",          KV_UNIPOLAR,  0, 0.5f,        NULL },  /* 426 */
    { "DIST LEVEL",          KV_UNIPOLAR,  0, 0.8f,        NULL },  /* 427 */
    { "PHASER MANUAL",       KV_UNIPOLAR,  0, 0.5f,        NULL },  /* 428 */
    { "PHASER RATE",         KV_UNIPOLAR,  0, 0.4f,        NULL },  /* 429 */
    { "PHASER DEPTH",        KV_UNIPOLAR,  0, 0.45f,       NULL },  /* 430 */
    { "PHASER RESONANCE",    KV_UNIPOLAR,  0, 0.5f,        NULL },  /* 431 */
    { "PHASER MIX",          KV_UNIPOLAR,  0, 0.75f,       NULL },  /* 432 */
    { "SPECTRUM 250 Hz",     KV_BIPOLAR,   0, 0.5f,        NULL },  /* 433 */
    { "SPECTRUM 500 Hz",     KV_BIPOLAR,   0, 0.5f,        NULL },  /* 434 */
    { "SPECTRUM 1 kHz",      KV_BIPOLAR,   0, 0.5f,        NULL },  /* 435 */
    { "SPECTRUM 2 kHz",      KV_BIPOLAR,   0, 0.5f,        NULL },  /* 436 */
    { "SPECTRUM 4 kHz",      KV_BIPOLAR,   0, 0.5f,        NULL },  /* 437 */
    { "SPECTRUM 8 kHz",      KV_BIPOLAR,   0, 0.5f,        NULL },  /* 438 */
    { "SPECTRUM WIDTH",      KV_CHOICE,    5, 3.0f,        C_SPW },  /* 439 */
    { "ENHANCER SENS",       KV_UNIPOLAR,  0, 0.5f,        NULL },  /* 440 */
    { "ENHANCER MIX",        KV_UNIPOLAR,  0, 0.5f,        NULL },  /* 441 */
    { "GROUP B SEQUENCE",    KV_CHOICE,    6, 0.0f,        C_BSEQ },  /* 442 */
    { "CHORUS SW",           KV_SWITCH,    2, 1.0f,        NULL },  /* 443 */
    { "DELAY SW",            KV_SWITCH,    2, 0.0f,        NULL },  /* 444 */
    { "REVERB SW",           KV_SWITCH,    2, 1.0f,        NULL },  /* 445 */
    { "CHORUS RATE",         KV_UNIPOLAR,  0, 0.3f,        NULL },  /* 446 */
    { "CHORUS DEPTH",        KV_UNIPOLAR,  0, 0.49f,       NULL },  /* 447 */
    { "CHORUS DELAY",        KV_UNIPOLAR,  0, 0.42f,       NULL },  /* 448 */
    { "CHORUS FEEDBACK",     KV_BIPOLAR,   0, 0.5f,        NULL },  /* 449 */
    { "CHORUS LEVEL",        KV_UNIPOLAR,  0, 0.4f,        NULL },  /* 450 */
    { "DELAY CENTER TAP",    KV_UNIPOLAR,  0, 0.365f,      NULL },  /* 451 */
    { "DELAY CENTER LVL",    KV_UNIPOLAR,  0, 0.5f,        NULL },  /* 452 */
    { "DELAY LEFT TAP",      KV_UNIPOLAR,  0, 0.258f,      NULL },  /* 453 */
    { "DELAY LEFT LVL",      KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 454 */
    { "DELAY RIGHT TAP",     KV_UNIPOLAR,  0, 0.4f,        NULL },  /* 455 */
    { "DELAY RIGHT LVL",     KV_UNIPOLAR,  0, 0.0f,        NULL },  /* 456 */
    { "DELAY FEEDBACK",      KV_BIPOLAR,   0, 0.75f,       NULL },  /* 457 */
    { "REVERB TYPE",         KV_CHOICE,   10, 2.0f,        C_RV },  /* 458 */
    { "REVERB PRE DELAY",    KV_UNIPOLAR,  0, 0.1f,        NULL },  /* 459 */
    { "REVERB EARLY REF",    KV_UNIPOLAR,  0, 0.3f,        NULL },  /* 460 */
    { "REVERB HF DAMP",      KV_CHOICE,   17, 12.0f,       C_HF },  /* 461 */
    { "REVERB TIME",         KV_UNIPOLAR,  0, 0.45f,       NULL },  /* 462 */
    { "REVERB LEVEL",        KV_UNIPOLAR,  0, 0.3f,        NULL },  /* 463 */
    { "MASTER TUNE",         KV_BIPOLAR,   0, 0.5f,        NULL },  /* 464 */
    { "VOLUME",              KV_UNIPOLAR,  0, 0.75f,       NULL },  /* 465 */
    { "EDIT TONE",           KV_CHOICE,    4, 0.0f,        C_TONE },  /* 466 */
};

/* NAME_LEN must hold a tone letter, a space, the base name and the terminator; the longest base
   name, "CUTOFF KEY FOLLOW", needs 20 of the 40 bytes. WAVEFORM_ROW must stay equal to WAVEFORM's
   row in KV_TONE_PARAMS, or build_table would give the wave list to another parameter. */
enum { NAME_LEN = 40, WAVEFORM_ROW = 1 };

/* The table kv_param hands out, shared by the whole process. Its tone rows are copies with the
   name replaced; its common rows are plain copies. Only build_table writes it. */
static kv_param_info table[KV_NPARAMS];
/* Storage for the prefixed tone names; the table's tone rows point here, so those pointers stay
   valid for the life of the process. The tone loop writes entries 0 to KV_NTONES x KV_NTONE_PARAMS
   - 1, and that range must fit below KV_FIRST_COMMON. */
static char names[KV_FIRST_COMMON][NAME_LEN];
/* Pointers to the wave names, shared by every tone's WAVEFORM row. Only the first KV_NWAVE slots
   are filled, so KV_NWAVE must not exceed 256. */
static const char *wave_names[256];
static kv_once built = KV_ONCE_INIT;

/* Fills wave_names first, so that the WAVEFORM rows point at a finished list. It then builds the
   tone blocks, then appends the common rows. */
static void build_table(void)
{
    for (int i = 0; i < KV_NWAVE; i++)
        wave_names[i] = KV_WAVES[i].name;
    for (int t = 0; t < KV_NTONES; t++) {
        for (int k = 0; k < KV_NTONE_PARAMS; k++) {
            /* Tone t's block starts at t x KV_NTONE_PARAMS. With the 97 rows above, tone B (t = 1)
               CUTOFF FREQ (k = 24) lands at 97 + 24 = 121. */
            int n = t * KV_NTONE_PARAMS + k;
            /* In that example the name is "B CUTOFF FREQ". snprintf cuts off anything past
               NAME_LEN - 1 characters instead of writing past the buffer. */
            snprintf(names[n], NAME_LEN, "%c %s", 'A' + t, KV_TONE_PARAMS[k].name);
            /* The whole row is copied first and its name replaced afterwards. So kind, count,
               default and choices come from the base row, while the name is per tone. */
            table[n] = KV_TONE_PARAMS[k];
            table[n].name = names[n];
            /* WAVEFORM's base row has count 0 and no list. Here each copy gets KV_NWAVE steps and
               the shared wave_names list, so kv_param_max gives KV_NWAVE - 1 for it. */
            if (k == WAVEFORM_ROW) {
                table[n].count = KV_NWAVE;
                table[n].choices = wave_names;
            }
        }
    }
    /* Common rows keep their own name pointers, so they carry no tone letter. */
    for (int c = 0; c < KV_NCOMMON_PARAMS; c++)
        table[KV_FIRST_COMMON + c] = KV_COMMON_PARAMS[c];
}

/* Returns the row for an index into the full table, building the table on first use. The row lives
   in static storage and reaches the caller as const. */
const kv_param_info *kv_param(int index)
{
    /* An out-of-range index returns NULL before the build step, so a bad index never triggers the
       build. */
    if (index < 0 || index >= KV_NPARAMS)
        return NULL;
    /* Every valid call passes through here, so the rows are filled before any of them is read. */
    kv_call_once(&built, build_table);
    return &table[index];
}

/* Reads the static rows directly and never builds the table. Tone parameters therefore come back
   without their tone letter, and an out-of-range index gives "?" rather than NULL. */
const char *kv_param_name(int index)
{
    if (index < 0 || index >= KV_NPARAMS)
        return "?";
    /* Example: index 121 gives 121 % 97 = 24 with the 97 tone rows, so the result is "CUTOFF FREQ"
       for every tone. */
    if (index < KV_FIRST_COMMON)
        return KV_TONE_PARAMS[index % KV_NTONE_PARAMS].name;
    /* Index KV_FIRST_COMMON maps to the first common row, "PATCH LEVEL". */
    return KV_COMMON_PARAMS[index - KV_FIRST_COMMON].name;
}

/* The upper end of a parameter's value: the last step index for a choice, and 1.0 for every other
   kind. Switches get 1.0 as well, which matches their two steps, 0 and 1. */
float kv_param_max(int index)
{
    /* Goes through kv_param, so calling this function also builds the table. */
    const kv_param_info *p = kv_param(index);
    /* An out-of-range index gets NULL here and falls through to 1.0. Example: REVERB TYPE, with 10
       steps, gives 9.0. */
    if (p != NULL && p->kind == KV_CHOICE)
        return (float)(p->count - 1);
    return 1.0f;
}
