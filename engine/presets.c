/* The factory bank: 60 patches, each a name, a category and the list of
 * parameters in which it differs from the base (the catalogue defaults with
 * tones B, C and D switched off). A list ends with a negative number. */
#include "kova_engine.h"

#define END { -1, 0 }

/* 0 "INIT" (INIT) */
static const kv_override S0[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 388, 0.8f },      /* PATCH LEVEL */
    END
};

/* 1 "Dawn Sweep" (PAD) */
static const kv_override S1[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 3.0f },        /* A WAVEFORM ("Super Saw") */
    { 39, 0.8f },       /* A TVA LEVEL */
    { 40, 0.35f },      /* A PAN */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.41293f },   /* A CUTOFF FREQ */
    { 25, 0.35f },      /* A RESONANCE */
    { 26, 0.5f },       /* A CUTOFF KEY FOLLOW */
    { 27, 0.875f },     /* A TVF ENV DEPTH */
    { 31, 0.63946f },   /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.57132f },   /* A F-ENV T2 */
    { 36, 0.85f },      /* A F-ENV L2 */
    { 33, 0.57132f },   /* A F-ENV T3 */
    { 37, 0.7f },       /* A F-ENV LS */
    { 34, 0.57132f },   /* A F-ENV T4 */
    { 38, 0.2f },       /* A F-ENV L4 */
    { 49, 0.40882f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.47121f },   /* A A-ENV T2 */
    { 54, 0.975f },     /* A A-ENV L2 */
    { 51, 0.47121f },   /* A A-ENV T3 */
    { 55, 0.95f },      /* A A-ENV LS */
    { 52, 0.55051f },   /* A A-ENV T4 */
    { 58, 1.0f },       /* A LFO1 WAVEFORM ("SIN") */
    { 59, 0.72603f },   /* A LFO1 RATE */
    { 64, 0.54082f },   /* A LFO1 PITCH DEPTH */
    { 60, 0.53133f },   /* A LFO1 DELAY */
    { 61, 0.72361f },   /* A LFO1 FADE */
    { 67, 0.0f },       /* A LFO2 WAVEFORM ("TRI") */
    { 68, 0.13686f },   /* A LFO2 RATE */
    { 74, 0.625f },     /* A LFO2 TVF DEPTH */
    { 72, 0.0f },       /* A LFO2 KEY TRIG */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 31.0f },      /* B WAVEFORM ("Strings") */
    { 105, 0.56f },     /* B PITCH FINE */
    { 136, 0.75f },     /* B TVA LEVEL */
    { 137, 0.65f },     /* B PAN */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.69658f },  /* B CUTOFF FREQ */
    { 122, 0.0f },      /* B RESONANCE */
    { 123, 0.55f },     /* B CUTOFF KEY FOLLOW */
    { 146, 0.44287f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.47121f },  /* B A-ENV T2 */
    { 151, 0.95f },     /* B A-ENV L2 */
    { 148, 0.47121f },  /* B A-ENV T3 */
    { 152, 0.9f },      /* B A-ENV LS */
    { 149, 0.56324f },  /* B A-ENV T4 */
    { 155, 1.0f },      /* B LFO1 WAVEFORM ("SIN") */
    { 156, 0.7199f },   /* B LFO1 RATE */
    { 161, 0.53819f },  /* B LFO1 PITCH DEPTH */
    { 157, 0.5848f },   /* B LFO1 DELAY */
    { 158, 0.72361f },  /* B LFO1 FADE */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 23.0f },     /* C WAVEFORM ("Digi Pad") */
    { 201, 0.625f },    /* C PITCH COARSE */
    { 202, 0.43f },     /* C PITCH FINE */
    { 233, 0.6f },      /* C TVA LEVEL */
    { 234, 0.2f },      /* C PAN */
    { 217, 0.0f },      /* C FILTER MODE ("LPF") */
    { 218, 0.54919f },  /* C CUTOFF FREQ */
    { 219, 0.2f },      /* C RESONANCE */
    { 220, 0.4f },      /* C CUTOFF KEY FOLLOW */
    { 221, 0.8f },      /* C TVF ENV DEPTH */
    { 225, 0.69267f },  /* C F-ENV T1 */
    { 229, 1.0f },      /* C F-ENV L1 */
    { 226, 0.60787f },  /* C F-ENV T2 */
    { 230, 0.8f },      /* C F-ENV L2 */
    { 227, 0.60787f },  /* C F-ENV T3 */
    { 231, 0.6f },      /* C F-ENV LS */
    { 228, 0.60787f },  /* C F-ENV T4 */
    { 232, 0.0f },      /* C F-ENV L4 */
    { 243, 0.50137f },  /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.52743f },  /* C A-ENV T2 */
    { 248, 0.925f },    /* C A-ENV L2 */
    { 245, 0.52743f },  /* C A-ENV T3 */
    { 249, 0.85f },     /* C A-ENV LS */
    { 246, 0.59033f },  /* C A-ENV T4 */
    { 261, 0.0f },      /* C LFO2 WAVEFORM ("TRI") */
    { 262, 0.21671f },  /* C LFO2 RATE */
    { 269, 0.6f },      /* C LFO2 TVA DEPTH */
    { 291, 1.0f },      /* D TONE SW */
    { 292, 24.0f },     /* D WAVEFORM ("Voice Aah") */
    { 330, 0.55f },     /* D TVA LEVEL */
    { 331, 0.8f },      /* D PAN */
    { 314, 0.0f },      /* D FILTER MODE ("LPF") */
    { 315, 0.72288f },  /* D CUTOFF FREQ */
    { 316, 0.0f },      /* D RESONANCE */
    { 317, 0.4f },      /* D CUTOFF KEY FOLLOW */
    { 340, 0.52743f },  /* D A-ENV T1 */
    { 344, 1.0f },      /* D A-ENV L1 */
    { 341, 0.52743f },  /* D A-ENV T2 */
    { 345, 0.9f },      /* D A-ENV L2 */
    { 342, 0.52743f },  /* D A-ENV T3 */
    { 346, 0.8f },      /* D A-ENV LS */
    { 343, 0.57132f },  /* D A-ENV T4 */
    { 43, 0.6f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 41, 0.0f },       /* A PAN MODE ("PAN") */
    { 140, 0.6f },      /* B TVA VELO SENS */
    { 153, 3.0f },      /* B VELOCITY CURVE */
    { 138, 0.0f },      /* B PAN MODE ("PAN") */
    { 237, 0.6f },      /* C TVA VELO SENS */
    { 250, 3.0f },      /* C VELOCITY CURVE */
    { 235, 0.0f },      /* C PAN MODE ("PAN") */
    { 334, 0.6f },      /* D TVA VELO SENS */
    { 347, 3.0f },      /* D VELOCITY CURVE */
    { 332, 0.0f },      /* D PAN MODE ("PAN") */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.34949f },  /* CHORUS RATE */
    { 447, 0.6f },      /* CHORUS DEPTH */
    { 448, 0.48834f },  /* CHORUS DELAY */
    { 449, 0.6f },      /* CHORUS FEEDBACK */
    { 450, 0.5f },      /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 3.0f },      /* REVERB TYPE ("HALL 2") */
    { 459, 0.25f },     /* REVERB PRE DELAY */
    { 460, 0.4f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.71847f },  /* REVERB TIME */
    { 463, 0.38f },     /* REVERB LEVEL */
    { 390, 0.25f },     /* ANALOG FEEL */
    { 388, 0.62297f },  /* PATCH LEVEL */
    END
};

/* 2 "Night Pizz" (KEY) */
static const kv_override S2[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 36.0f },       /* A WAVEFORM ("Pizz") */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 40, 0.4f },       /* A PAN */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.76439f },   /* A CUTOFF FREQ */
    { 25, 0.0f },       /* A RESONANCE */
    { 26, 0.55f },      /* A CUTOFF KEY FOLLOW */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.3371f },    /* A A-ENV T2 */
    { 54, 0.4f },       /* A A-ENV L2 */
    { 51, 0.3371f },    /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.29008f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 37.0f },      /* B WAVEFORM ("Harp") */
    { 104, 0.625f },    /* B PITCH COARSE */
    { 136, 0.55f },     /* B TVA LEVEL */
    { 137, 0.675f },    /* B PAN */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.82288f },  /* B CUTOFF FREQ */
    { 122, 0.0f },      /* B RESONANCE */
    { 123, 0.4f },      /* B CUTOFF KEY FOLLOW */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.37738f },  /* B A-ENV T2 */
    { 151, 0.35f },     /* B A-ENV L2 */
    { 148, 0.37738f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.32041f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 36.0f },     /* C WAVEFORM ("Pizz") */
    { 202, 0.41f },     /* C PITCH FINE */
    { 233, 0.6f },      /* C TVA LEVEL */
    { 234, 0.75f },     /* C PAN */
    { 217, 0.0f },      /* C FILTER MODE ("LPF") */
    { 218, 0.67814f },  /* C CUTOFF FREQ */
    { 219, 0.0f },      /* C RESONANCE */
    { 220, 0.4f },      /* C CUTOFF KEY FOLLOW */
    { 243, 0.1034f },   /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.32041f },  /* C A-ENV T2 */
    { 248, 0.3f },      /* C A-ENV L2 */
    { 245, 0.32041f },  /* C A-ENV T3 */
    { 249, 0.0f },      /* C A-ENV LS */
    { 246, 0.27787f },  /* C A-ENV T4 */
    { 43, 0.85f },      /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 28, 0.7f },       /* A TVF VELO SENS */
    { 140, 0.85f },     /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 125, 0.7f },      /* B TVF VELO SENS */
    { 237, 0.85f },     /* C TVA VELO SENS */
    { 250, 2.0f },      /* C VELOCITY CURVE */
    { 222, 0.7f },      /* C TVF VELO SENS */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 2.0f },      /* REVERB TYPE ("HALL 1") */
    { 459, 0.16667f },  /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.5834f },   /* REVERB TIME */
    { 463, 0.35f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

/* 3 "Neun Strings" (PAD) */
static const kv_override S3[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 31.0f },       /* A WAVEFORM ("Strings") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 40, 0.375f },     /* A PAN */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.74512f },   /* A CUTOFF FREQ */
    { 25, 0.0f },       /* A RESONANCE */
    { 26, 0.6f },       /* A CUTOFF KEY FOLLOW */
    { 49, 0.29008f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.3886f },    /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.3886f },    /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.42673f },   /* A A-ENV T4 */
    { 58, 1.0f },       /* A LFO1 WAVEFORM ("SIN") */
    { 59, 0.7348f },    /* A LFO1 RATE */
    { 64, 0.54564f },   /* A LFO1 PITCH DEPTH */
    { 60, 0.39149f },   /* A LFO1 DELAY */
    { 61, 0.69365f },   /* A LFO1 FADE */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 32.0f },      /* B WAVEFORM ("Str Ensemble") */
    { 105, 0.58f },     /* B PITCH FINE */
    { 136, 0.75f },     /* B TVA LEVEL */
    { 137, 0.625f },    /* B PAN */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.72288f },  /* B CUTOFF FREQ */
    { 122, 0.0f },      /* B RESONANCE */
    { 123, 0.6f },      /* B CUTOFF KEY FOLLOW */
    { 146, 0.31114f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.40882f },  /* B A-ENV T2 */
    { 151, 0.95f },     /* B A-ENV L2 */
    { 148, 0.40882f },  /* B A-ENV T3 */
    { 152, 0.9f },      /* B A-ENV LS */
    { 149, 0.43499f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 33.0f },     /* C WAVEFORM ("Violin") */
    { 201, 0.625f },    /* C PITCH COARSE */
    { 233, 0.5f },      /* C TVA LEVEL */
    { 234, 0.75f },     /* C PAN */
    { 217, 0.0f },      /* C FILTER MODE ("LPF") */
    { 218, 0.79658f },  /* C CUTOFF FREQ */
    { 219, 0.0f },      /* C RESONANCE */
    { 220, 0.4f },      /* C CUTOFF KEY FOLLOW */
    { 243, 0.32041f },  /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.40882f },  /* C A-ENV T2 */
    { 248, 0.925f },    /* C A-ENV L2 */
    { 245, 0.40882f },  /* C A-ENV T3 */
    { 249, 0.85f },     /* C A-ENV LS */
    { 246, 0.40882f },  /* C A-ENV T4 */
    { 252, 1.0f },      /* C LFO1 WAVEFORM ("SIN") */
    { 253, 0.7431f },   /* C LFO1 RATE */
    { 258, 0.5559f },   /* C LFO1 PITCH DEPTH */
    { 254, 0.43089f },  /* C LFO1 DELAY */
    { 255, 0.65811f },  /* C LFO1 FADE */
    { 291, 1.0f },      /* D TONE SW */
    { 292, 34.0f },     /* D WAVEFORM ("Cello") */
    { 298, 0.375f },    /* D PITCH COARSE */
    { 330, 0.7f },      /* D TVA LEVEL */
    { 331, 0.25f },     /* D PAN */
    { 314, 0.0f },      /* D FILTER MODE ("LPF") */
    { 315, 0.67814f },  /* D CUTOFF FREQ */
    { 316, 0.0f },      /* D RESONANCE */
    { 317, 0.4f },      /* D CUTOFF KEY FOLLOW */
    { 340, 0.30109f },  /* D A-ENV T1 */
    { 344, 1.0f },      /* D A-ENV L1 */
    { 341, 0.3886f },   /* D A-ENV T2 */
    { 345, 0.95f },     /* D A-ENV L2 */
    { 342, 0.3886f },   /* D A-ENV T3 */
    { 346, 0.9f },      /* D A-ENV LS */
    { 343, 0.41802f },  /* D A-ENV T4 */
    { 384, 0.56693f },  /* D KEY RANGE HIGH */
    { 286, 0.37795f },  /* C KEY RANGE LOW */
    { 43, 0.55f },      /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 44, 0.7f },       /* A TVA TIME VELO */
    { 140, 0.55f },     /* B TVA VELO SENS */
    { 153, 3.0f },      /* B VELOCITY CURVE */
    { 141, 0.7f },      /* B TVA TIME VELO */
    { 237, 0.55f },     /* C TVA VELO SENS */
    { 250, 3.0f },      /* C VELOCITY CURVE */
    { 238, 0.7f },      /* C TVA TIME VELO */
    { 334, 0.55f },     /* D TVA VELO SENS */
    { 347, 3.0f },      /* D VELOCITY CURVE */
    { 335, 0.7f },      /* D TVA TIME VELO */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.30103f },  /* CHORUS RATE */
    { 447, 0.4f },      /* CHORUS DEPTH */
    { 448, 0.44542f },  /* CHORUS DELAY */
    { 449, 0.5f },      /* CHORUS FEEDBACK */
    { 450, 0.35f },     /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 4.0f },      /* REVERB TYPE ("HALL 3") */
    { 459, 0.20833f },  /* REVERB PRE DELAY */
    { 460, 0.45f },     /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.65412f },  /* REVERB TIME */
    { 463, 0.35f },     /* REVERB LEVEL */
    { 388, 0.70789f },  /* PATCH LEVEL */
    END
};

/* 4 "Deep Crystal" (PAD) */
static const kv_override S4[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 72.0f },       /* A WAVEFORM ("Crystal") */
    { 39, 0.7f },       /* A TVA LEVEL */
    { 40, 0.35f },      /* A PAN */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.57132f },   /* A A-ENV T2 */
    { 54, 0.3f },       /* A A-ENV L2 */
    { 51, 0.57132f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.52743f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 78.0f },      /* B WAVEFORM ("Glass Wave") */
    { 104, 0.375f },    /* B PITCH COARSE */
    { 136, 0.6f },      /* B TVA LEVEL */
    { 137, 0.65f },     /* B PAN */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.64919f },  /* B CUTOFF FREQ */
    { 122, 0.2f },      /* B RESONANCE */
    { 123, 0.4f },      /* B CUTOFF KEY FOLLOW */
    { 124, 0.65f },     /* B TVF ENV DEPTH */
    { 128, 0.52743f },  /* B F-ENV T1 */
    { 132, 1.0f },      /* B F-ENV L1 */
    { 129, 0.52743f },  /* B F-ENV T2 */
    { 133, 0.75f },     /* B F-ENV L2 */
    { 130, 0.52743f },  /* B F-ENV T3 */
    { 134, 0.5f },      /* B F-ENV LS */
    { 131, 0.52743f },  /* B F-ENV T4 */
    { 135, 0.0f },      /* B F-ENV L4 */
    { 146, 0.43499f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.47121f },  /* B A-ENV T2 */
    { 151, 0.925f },    /* B A-ENV L2 */
    { 148, 0.47121f },  /* B A-ENV T3 */
    { 152, 0.85f },     /* B A-ENV LS */
    { 149, 0.55051f },  /* B A-ENV T4 */
    { 155, 0.0f },      /* B LFO1 WAVEFORM ("TRI") */
    { 156, 0.2801f },   /* B LFO1 RATE */
    { 162, 0.6f },      /* B LFO1 TVF DEPTH */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 35.0f },     /* C WAVEFORM ("Bowed Glass") */
    { 202, 0.55f },     /* C PITCH FINE */
    { 233, 0.5f },      /* C TVA LEVEL */
    { 234, 0.8f },      /* C PAN */
    { 243, 0.50137f },  /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.52743f },  /* C A-ENV T2 */
    { 248, 0.9f },      /* C A-ENV L2 */
    { 245, 0.52743f },  /* C A-ENV T3 */
    { 249, 0.8f },      /* C A-ENV LS */
    { 246, 0.57132f },  /* C A-ENV T4 */
    { 261, 1.0f },      /* C LFO2 WAVEFORM ("SIN") */
    { 262, 0.70343f },  /* C LFO2 RATE */
    { 267, 0.53536f },  /* C LFO2 PITCH DEPTH */
    { 263, 0.5848f },   /* C LFO2 DELAY */
    { 264, 0.77386f },  /* C LFO2 FADE */
    { 291, 1.0f },      /* D TONE SW */
    { 292, 23.0f },     /* D WAVEFORM ("Digi Pad") */
    { 298, 0.25f },     /* D PITCH COARSE */
    { 330, 0.45f },     /* D TVA LEVEL */
    { 331, 0.2f },      /* D PAN */
    { 314, 0.0f },      /* D FILTER MODE ("LPF") */
    { 315, 0.51293f },  /* D CUTOFF FREQ */
    { 316, 0.0f },      /* D RESONANCE */
    { 317, 0.4f },      /* D CUTOFF KEY FOLLOW */
    { 340, 0.47121f },  /* D A-ENV T1 */
    { 344, 1.0f },      /* D A-ENV L1 */
    { 341, 0.52743f },  /* D A-ENV T2 */
    { 345, 0.95f },     /* D A-ENV L2 */
    { 342, 0.52743f },  /* D A-ENV T3 */
    { 346, 0.9f },      /* D A-ENV LS */
    { 343, 0.57132f },  /* D A-ENV T4 */
    { 43, 0.6f },       /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 140, 0.6f },      /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 237, 0.6f },      /* C TVA VELO SENS */
    { 250, 2.0f },      /* C VELOCITY CURVE */
    { 334, 0.6f },      /* D TVA VELO SENS */
    { 347, 2.0f },      /* D VELOCITY CURVE */
    { 444, 1.0f },      /* DELAY SW */
    { 451, 0.38726f },  /* DELAY CENTER TAP */
    { 452, 0.25f },     /* DELAY CENTER LVL */
    { 453, 0.31618f },  /* DELAY LEFT TAP */
    { 454, 0.2f },      /* DELAY LEFT LVL */
    { 455, 0.44718f },  /* DELAY RIGHT TAP */
    { 456, 0.2f },      /* DELAY RIGHT LVL */
    { 457, 0.675f },    /* DELAY FEEDBACK */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 4.0f },      /* REVERB TYPE ("HALL 3") */
    { 459, 0.33333f },  /* REVERB PRE DELAY */
    { 460, 0.35f },     /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.73835f },  /* REVERB TIME */
    { 463, 0.4f },      /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.90046f },  /* PATCH LEVEL */
    END
};

/* 5 "Fourth Dimension" (PAD) */
static const kv_override S5[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 22.0f },       /* A WAVEFORM ("Digi Wave 3") */
    { 39, 0.7f },       /* A TVA LEVEL */
    { 40, 0.3f },       /* A PAN */
    { 49, 0.3371f },    /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.47121f },   /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.47121f },   /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.52743f },   /* A A-ENV T4 */
    { 58, 7.0f },       /* A LFO1 WAVEFORM ("CHS") */
    { 59, 0.38845f },   /* A LFO1 RATE */
    { 65, 0.675f },     /* A LFO1 TVF DEPTH */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.62288f },   /* A CUTOFF FREQ */
    { 25, 0.3f },       /* A RESONANCE */
    { 26, 0.4f },       /* A CUTOFF KEY FOLLOW */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 16.0f },      /* B WAVEFORM ("Spectrum 2") */
    { 104, 0.55208f },  /* B PITCH COARSE */
    { 136, 0.65f },     /* B TVA LEVEL */
    { 137, 0.7f },      /* B PAN */
    { 146, 0.36521f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.47121f },  /* B A-ENV T2 */
    { 151, 0.95f },     /* B A-ENV L2 */
    { 148, 0.47121f },  /* B A-ENV T3 */
    { 152, 0.9f },      /* B A-ENV LS */
    { 149, 0.52743f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 22.0f },     /* C WAVEFORM ("Digi Wave 3") */
    { 201, 0.42708f },  /* C PITCH COARSE */
    { 202, 0.54f },     /* C PITCH FINE */
    { 233, 0.5f },      /* C TVA LEVEL */
    { 234, 0.85f },     /* C PAN */
    { 243, 0.40882f },  /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.47121f },  /* C A-ENV T2 */
    { 248, 0.925f },    /* C A-ENV L2 */
    { 245, 0.47121f },  /* C A-ENV T3 */
    { 249, 0.85f },     /* C A-ENV LS */
    { 246, 0.52743f },  /* C A-ENV T4 */
    { 291, 1.0f },      /* D TONE SW */
    { 292, 16.0f },     /* D WAVEFORM ("Spectrum 2") */
    { 298, 0.625f },    /* D PITCH COARSE */
    { 330, 0.45f },     /* D TVA LEVEL */
    { 331, 0.15f },     /* D PAN */
    { 340, 0.44287f },  /* D A-ENV T1 */
    { 344, 1.0f },      /* D A-ENV L1 */
    { 341, 0.47121f },  /* D A-ENV T2 */
    { 345, 0.9f },      /* D A-ENV L2 */
    { 342, 0.47121f },  /* D A-ENV T3 */
    { 346, 0.8f },      /* D A-ENV LS */
    { 343, 0.52743f },  /* D A-ENV T4 */
    { 358, 0.0f },      /* D LFO2 WAVEFORM ("TRI") */
    { 359, 0.2516f },   /* D LFO2 RATE */
    { 366, 0.7f },      /* D LFO2 TVA DEPTH */
    { 422, 1.0f },      /* PHASER SW */
    { 429, 0.19897f },  /* PHASER RATE */
    { 430, 0.6f },      /* PHASER DEPTH */
    { 431, 0.55f },     /* PHASER RESONANCE */
    { 432, 0.6f },      /* PHASER MIX */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.23856f },  /* CHORUS RATE */
    { 447, 0.5f },      /* CHORUS DEPTH */
    { 448, 0.52779f },  /* CHORUS DELAY */
    { 449, 0.55f },     /* CHORUS FEEDBACK */
    { 450, 0.4f },      /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 3.0f },      /* REVERB TYPE ("HALL 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.69624f },  /* REVERB TIME */
    { 463, 0.35f },     /* REVERB LEVEL */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

/* 6 "Nasty Reso" (BASS) */
static const kv_override S6[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 0.0f },        /* A WAVEFORM ("Syn Saw 1") */
    { 7, 0.375f },      /* A PITCH COARSE */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.3f },       /* A CUTOFF FREQ */
    { 25, 0.82f },      /* A RESONANCE */
    { 26, 0.55f },      /* A CUTOFF KEY FOLLOW */
    { 27, 0.925f },     /* A TVF ENV DEPTH */
    { 31, 0.0f },       /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.26407f },   /* A F-ENV T2 */
    { 36, 0.3f },       /* A F-ENV L2 */
    { 33, 0.26407f },   /* A F-ENV T3 */
    { 37, 0.1f },       /* A F-ENV LS */
    { 34, 0.21498f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 28, 0.8f },       /* A TVF VELO SENS */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.27787f },   /* A A-ENV T2 */
    { 54, 0.9f },       /* A A-ENV L2 */
    { 51, 0.27787f },   /* A A-ENV T3 */
    { 55, 0.85f },      /* A A-ENV LS */
    { 52, 0.21498f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 4.0f },       /* B WAVEFORM ("Syn Square") */
    { 104, 0.375f },    /* B PITCH COARSE */
    { 105, 0.44f },     /* B PITCH FINE */
    { 136, 0.6f },      /* B TVA LEVEL */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.34594f },  /* B CUTOFF FREQ */
    { 122, 0.6f },      /* B RESONANCE */
    { 123, 0.55f },     /* B CUTOFF KEY FOLLOW */
    { 124, 0.85f },     /* B TVF ENV DEPTH */
    { 128, 0.0f },      /* B F-ENV T1 */
    { 132, 1.0f },      /* B F-ENV L1 */
    { 129, 0.24089f },  /* B F-ENV T2 */
    { 133, 0.2f },      /* B F-ENV L2 */
    { 130, 0.24089f },  /* B F-ENV T3 */
    { 134, 0.05f },     /* B F-ENV LS */
    { 131, 0.20421f },  /* B F-ENV T4 */
    { 135, 0.0f },      /* B F-ENV L4 */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.27787f },  /* B A-ENV T2 */
    { 151, 0.85f },     /* B A-ENV L2 */
    { 148, 0.27787f },  /* B A-ENV T3 */
    { 152, 0.8f },      /* B A-ENV LS */
    { 149, 0.21498f },  /* B A-ENV T4 */
    { 43, 0.65f },      /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 29, 0.65f },      /* A TVF TIME VELO */
    { 140, 0.65f },     /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 125, 0.8f },      /* B TVF VELO SENS */
    { 126, 0.65f },     /* B TVF TIME VELO */
    { 421, 1.0f },      /* DISTORTION SW */
    { 425, 3.0f },      /* DIST TYPE ("MELLOW DIST") */
    { 426, 0.35f },     /* DIST DRIVE */
    { 427, 0.4f },      /* DIST LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 445, 0.0f },      /* REVERB SW */
    { 407, 0.6f },      /* EQ LOW GAIN */
    { 388, 0.43774f },  /* PATCH LEVEL */
    END
};

/* 7 "Slow Sync" (LEAD) */
static const kv_override S7[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 0.0f },        /* A WAVEFORM ("Syn Saw 1") */
    { 39, 0.0f },       /* A TVA LEVEL */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.32041f },   /* A A-ENV T2 */
    { 54, 1.0f },       /* A A-ENV L2 */
    { 51, 0.32041f },   /* A A-ENV T3 */
    { 55, 1.0f },       /* A A-ENV LS */
    { 52, 0.27787f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 0.0f },       /* B WAVEFORM ("Syn Saw 1") */
    { 136, 0.9f },      /* B TVA LEVEL */
    { 101, 1.0f },      /* B SYNC SLAVE SW */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.79658f },  /* B CUTOFF FREQ */
    { 122, 0.15f },     /* B RESONANCE */
    { 123, 0.55f },     /* B CUTOFF KEY FOLLOW */
    { 108, 24.0f },     /* B PITCH ENV DEPTH ("+12") */
    { 116, 0.5f },      /* B P-ENV L0 */
    { 113, 0.45761f },  /* B P-ENV T1 */
    { 117, 1.0f },      /* B P-ENV L1 */
    { 114, 0.50137f },  /* B P-ENV T2 */
    { 118, 0.775f },    /* B P-ENV LS */
    { 115, 0.36521f },  /* B P-ENV T3 */
    { 119, 0.65f },     /* B P-ENV L3 */
    { 146, 0.1034f },   /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.36521f },  /* B A-ENV T2 */
    { 151, 0.95f },     /* B A-ENV L2 */
    { 148, 0.36521f },  /* B A-ENV T3 */
    { 152, 0.9f },      /* B A-ENV LS */
    { 149, 0.29008f },  /* B A-ENV T4 */
    { 155, 1.0f },      /* B LFO1 WAVEFORM ("SIN") */
    { 156, 0.73762f },  /* B LFO1 RATE */
    { 161, 0.56124f },  /* B LFO1 PITCH DEPTH */
    { 157, 0.3684f },   /* B LFO1 DELAY */
    { 158, 0.65811f },  /* B LFO1 FADE */
    { 164, 0.0f },      /* B LFO2 WAVEFORM ("TRI") */
    { 165, 0.2801f },   /* B LFO2 RATE */
    { 173, 1.0f },      /* B CTRL1 DEST 1 ("PITCH") */
    { 174, 0.5f },      /* B CTRL1 DEPTH 1 */
    { 175, 5.0f },      /* B CTRL1 DEST 2 ("P-LFO1") */
    { 176, 0.8f },      /* B CTRL1 DEPTH 2 */
    { 400, 1.0f },      /* SOLO SW */
    { 401, 1.0f },      /* SOLO LEGATO */
    { 396, 1.0f },      /* PORTAMENTO SW */
    { 397, 1.0f },      /* PORTAMENTO MODE ("LEGATO") */
    { 399, 0.25f },     /* PORTAMENTO TIME */
    { 402, 1.0f },      /* SOLO SYNC MASTER ("TONE A") */
    { 398, 0.0f },      /* PORTAMENTO TYPE ("TIME") */
    { 43, 0.5f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 140, 0.5f },      /* B TVA VELO SENS */
    { 153, 3.0f },      /* B VELOCITY CURVE */
    { 444, 1.0f },      /* DELAY SW */
    { 451, 0.34637f },  /* DELAY CENTER TAP */
    { 452, 0.3f },      /* DELAY CENTER LVL */
    { 453, 0.29995f },  /* DELAY LEFT TAP */
    { 454, 0.2f },      /* DELAY LEFT LVL */
    { 455, 0.38726f },  /* DELAY RIGHT TAP */
    { 456, 0.2f },      /* DELAY RIGHT LVL */
    { 457, 0.65f },     /* DELAY FEEDBACK */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 2.0f },      /* REVERB TYPE ("HALL 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.54553f },  /* REVERB TIME */
    { 463, 0.22f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.78382f },  /* PATCH LEVEL */
    END
};

/* 8 "Fantasy Bells" (BELL) */
static const kv_override S8[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 74.0f },       /* A WAVEFORM ("FM Bell") */
    { 39, 0.8f },       /* A TVA LEVEL */
    { 40, 0.35f },      /* A PAN */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.52743f },   /* A A-ENV T2 */
    { 54, 0.45f },      /* A A-ENV L2 */
    { 51, 0.52743f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.50137f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 30.0f },      /* B WAVEFORM ("Vox Bell") */
    { 105, 0.57f },     /* B PITCH FINE */
    { 136, 0.55f },     /* B TVA LEVEL */
    { 137, 0.65f },     /* B PAN */
    { 146, 0.12834f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.55051f },  /* B A-ENV T2 */
    { 151, 0.5f },      /* B A-ENV L2 */
    { 148, 0.55051f },  /* B A-ENV T3 */
    { 152, 0.2f },      /* B A-ENV LS */
    { 149, 0.52743f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 65.0f },     /* C WAVEFORM ("Glocken") */
    { 201, 0.625f },    /* C PITCH COARSE */
    { 233, 0.45f },     /* C TVA LEVEL */
    { 234, 0.8f },      /* C PAN */
    { 243, 0.0f },      /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.47121f },  /* C A-ENV T2 */
    { 248, 0.3f },      /* C A-ENV L2 */
    { 245, 0.47121f },  /* C A-ENV T3 */
    { 249, 0.0f },      /* C A-ENV LS */
    { 246, 0.43499f },  /* C A-ENV T4 */
    { 291, 1.0f },      /* D TONE SW */
    { 292, 23.0f },     /* D WAVEFORM ("Digi Pad") */
    { 330, 0.35f },     /* D TVA LEVEL */
    { 331, 0.2f },      /* D PAN */
    { 314, 0.0f },      /* D FILTER MODE ("LPF") */
    { 315, 0.62288f },  /* D CUTOFF FREQ */
    { 316, 0.0f },      /* D RESONANCE */
    { 317, 0.4f },      /* D CUTOFF KEY FOLLOW */
    { 340, 0.43499f },  /* D A-ENV T1 */
    { 344, 1.0f },      /* D A-ENV L1 */
    { 341, 0.47121f },  /* D A-ENV T2 */
    { 345, 0.85f },     /* D A-ENV L2 */
    { 342, 0.47121f },  /* D A-ENV T3 */
    { 346, 0.7f },      /* D A-ENV LS */
    { 343, 0.52743f },  /* D A-ENV T4 */
    { 43, 0.75f },      /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 140, 0.75f },     /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 237, 0.75f },     /* C TVA VELO SENS */
    { 250, 2.0f },      /* C VELOCITY CURVE */
    { 334, 0.75f },     /* D TVA VELO SENS */
    { 347, 2.0f },      /* D VELOCITY CURVE */
    { 444, 1.0f },      /* DELAY SW */
    { 451, 0.37413f },  /* DELAY CENTER TAP */
    { 452, 0.25f },     /* DELAY CENTER LVL */
    { 453, 0.30546f },  /* DELAY LEFT TAP */
    { 454, 0.2f },      /* DELAY LEFT LVL */
    { 455, 0.43202f },  /* DELAY RIGHT TAP */
    { 456, 0.2f },      /* DELAY RIGHT LVL */
    { 457, 0.65f },     /* DELAY FEEDBACK */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 3.0f },      /* REVERB TYPE ("HALL 2") */
    { 459, 0.25f },     /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.69624f },  /* REVERB TIME */
    { 463, 0.4f },      /* REVERB LEVEL */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.38908f },  /* CHORUS RATE */
    { 447, 0.4f },      /* CHORUS DEPTH */
    { 448, 0.44542f },  /* CHORUS DELAY */
    { 449, 0.5f },      /* CHORUS FEEDBACK */
    { 450, 0.3f },      /* CHORUS LEVEL */
    { 388, 0.87794f },  /* PATCH LEVEL */
    END
};

/* 9 "Angel Choir" (CHOIR) */
static const kv_override S9[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 28.0f },       /* A WAVEFORM ("Choir") */
    { 39, 0.8f },       /* A TVA LEVEL */
    { 40, 0.375f },     /* A PAN */
    { 49, 0.35189f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.43499f },   /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.43499f },   /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.47121f },   /* A A-ENV T4 */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.78138f },   /* A CUTOFF FREQ */
    { 25, 0.0f },       /* A RESONANCE */
    { 26, 0.4f },       /* A CUTOFF KEY FOLLOW */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 24.0f },      /* B WAVEFORM ("Voice Aah") */
    { 105, 0.55f },     /* B PITCH FINE */
    { 136, 0.7f },      /* B TVA LEVEL */
    { 137, 0.625f },    /* B PAN */
    { 146, 0.36521f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.43499f },  /* B A-ENV T2 */
    { 151, 0.95f },     /* B A-ENV L2 */
    { 148, 0.43499f },  /* B A-ENV T3 */
    { 152, 0.9f },      /* B A-ENV LS */
    { 149, 0.48386f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 25.0f },     /* C WAVEFORM ("Voice Ooh") */
    { 201, 0.625f },    /* C PITCH COARSE */
    { 233, 0.55f },     /* C TVA LEVEL */
    { 234, 0.8f },      /* C PAN */
    { 243, 0.40882f },  /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.43499f },  /* C A-ENV T2 */
    { 248, 0.925f },    /* C A-ENV L2 */
    { 245, 0.43499f },  /* C A-ENV T3 */
    { 249, 0.85f },     /* C A-ENV LS */
    { 246, 0.47121f },  /* C A-ENV T4 */
    { 217, 0.0f },      /* C FILTER MODE ("LPF") */
    { 218, 0.72288f },  /* C CUTOFF FREQ */
    { 219, 0.0f },      /* C RESONANCE */
    { 220, 0.4f },      /* C CUTOFF KEY FOLLOW */
    { 291, 1.0f },      /* D TONE SW */
    { 292, 29.0f },     /* D WAVEFORM ("Breath Vox") */
    { 330, 0.35f },     /* D TVA LEVEL */
    { 331, 0.2f },      /* D PAN */
    { 340, 0.37738f },  /* D A-ENV T1 */
    { 344, 1.0f },      /* D A-ENV L1 */
    { 341, 0.3886f },   /* D A-ENV T2 */
    { 345, 0.85f },     /* D A-ENV L2 */
    { 342, 0.3886f },   /* D A-ENV T3 */
    { 346, 0.7f },      /* D A-ENV LS */
    { 343, 0.45761f },  /* D A-ENV T4 */
    { 58, 1.0f },       /* A LFO1 WAVEFORM ("SIN") */
    { 59, 0.72603f },   /* A LFO1 RATE */
    { 64, 0.54082f },   /* A LFO1 PITCH DEPTH */
    { 60, 0.43089f },   /* A LFO1 DELAY */
    { 61, 0.69365f },   /* A LFO1 FADE */
    { 155, 1.0f },      /* B LFO1 WAVEFORM ("SIN") */
    { 156, 0.72603f },  /* B LFO1 RATE */
    { 161, 0.54082f },  /* B LFO1 PITCH DEPTH */
    { 157, 0.43089f },  /* B LFO1 DELAY */
    { 158, 0.69365f },  /* B LFO1 FADE */
    { 252, 1.0f },      /* C LFO1 WAVEFORM ("SIN") */
    { 253, 0.72603f },  /* C LFO1 RATE */
    { 258, 0.54082f },  /* C LFO1 PITCH DEPTH */
    { 254, 0.43089f },  /* C LFO1 DELAY */
    { 255, 0.69365f },  /* C LFO1 FADE */
    { 349, 1.0f },      /* D LFO1 WAVEFORM ("SIN") */
    { 350, 0.72603f },  /* D LFO1 RATE */
    { 355, 0.54082f },  /* D LFO1 PITCH DEPTH */
    { 351, 0.43089f },  /* D LFO1 DELAY */
    { 352, 0.69365f },  /* D LFO1 FADE */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.34949f },  /* CHORUS RATE */
    { 447, 0.5f },      /* CHORUS DEPTH */
    { 448, 0.48834f },  /* CHORUS DELAY */
    { 449, 0.55f },     /* CHORUS FEEDBACK */
    { 450, 0.45f },     /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 4.0f },      /* REVERB TYPE ("HALL 3") */
    { 459, 0.29167f },  /* REVERB PRE DELAY */
    { 460, 0.45f },     /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.70544f },  /* REVERB TIME */
    { 463, 0.42f },     /* REVERB LEVEL */
    { 388, 0.85352f },  /* PATCH LEVEL */
    END
};

/* 10 "Analog Brass" (BRASS) */
static const kv_override S10[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 10.0f },       /* A WAVEFORM ("Analog Saw") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 40, 0.35f },      /* A PAN */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.46439f },   /* A CUTOFF FREQ */
    { 25, 0.15f },      /* A RESONANCE */
    { 26, 0.6f },       /* A CUTOFF KEY FOLLOW */
    { 27, 0.775f },     /* A TVF ENV DEPTH */
    { 31, 0.19174f },   /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.32041f },   /* A F-ENV T2 */
    { 36, 0.775f },     /* A F-ENV L2 */
    { 33, 0.32041f },   /* A F-ENV T3 */
    { 37, 0.55f },      /* A F-ENV LS */
    { 34, 0.27787f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 28, 0.75f },      /* A TVF VELO SENS */
    { 49, 0.16773f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.30109f },   /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.30109f },   /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.27787f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 10.0f },      /* B WAVEFORM ("Analog Saw") */
    { 105, 0.59f },     /* B PITCH FINE */
    { 136, 0.8f },      /* B TVA LEVEL */
    { 137, 0.65f },     /* B PAN */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.47004f },  /* B CUTOFF FREQ */
    { 122, 0.15f },     /* B RESONANCE */
    { 123, 0.6f },      /* B CUTOFF KEY FOLLOW */
    { 124, 0.775f },    /* B TVF ENV DEPTH */
    { 128, 0.19823f },  /* B F-ENV T1 */
    { 132, 1.0f },      /* B F-ENV L1 */
    { 129, 0.32041f },  /* B F-ENV T2 */
    { 133, 0.775f },    /* B F-ENV L2 */
    { 130, 0.32041f },  /* B F-ENV T3 */
    { 134, 0.55f },     /* B F-ENV LS */
    { 131, 0.27787f },  /* B F-ENV T4 */
    { 135, 0.0f },      /* B F-ENV L4 */
    { 125, 0.75f },     /* B TVF VELO SENS */
    { 146, 0.16773f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.30109f },  /* B A-ENV T2 */
    { 151, 0.95f },     /* B A-ENV L2 */
    { 148, 0.30109f },  /* B A-ENV T3 */
    { 152, 0.9f },      /* B A-ENV LS */
    { 149, 0.27787f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 45.0f },     /* C WAVEFORM ("Syn Brass") */
    { 201, 0.375f },    /* C PITCH COARSE */
    { 233, 0.55f },     /* C TVA LEVEL */
    { 217, 0.0f },      /* C FILTER MODE ("LPF") */
    { 218, 0.53219f },  /* C CUTOFF FREQ */
    { 219, 0.0f },      /* C RESONANCE */
    { 220, 0.5f },      /* C CUTOFF KEY FOLLOW */
    { 221, 0.7f },      /* C TVF ENV DEPTH */
    { 225, 0.20421f },  /* C F-ENV T1 */
    { 229, 1.0f },      /* C F-ENV L1 */
    { 226, 0.3371f },   /* C F-ENV T2 */
    { 230, 0.75f },     /* C F-ENV L2 */
    { 227, 0.3371f },   /* C F-ENV T3 */
    { 231, 0.5f },      /* C F-ENV LS */
    { 228, 0.27787f },  /* C F-ENV T4 */
    { 232, 0.0f },      /* C F-ENV L4 */
    { 243, 0.1767f },   /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.32041f },  /* C A-ENV T2 */
    { 248, 0.925f },    /* C A-ENV L2 */
    { 245, 0.32041f },  /* C A-ENV T3 */
    { 249, 0.85f },     /* C A-ENV LS */
    { 246, 0.27787f },  /* C A-ENV T4 */
    { 11, 14.0f },      /* A PITCH ENV DEPTH ("+2") */
    { 19, 0.2f },       /* A P-ENV L0 */
    { 16, 0.19174f },   /* A P-ENV T1 */
    { 20, 0.5f },       /* A P-ENV L1 */
    { 17, 0.0f },       /* A P-ENV T2 */
    { 21, 0.5f },       /* A P-ENV LS */
    { 18, 0.0f },       /* A P-ENV T3 */
    { 22, 0.5f },       /* A P-ENV L3 */
    { 43, 0.6f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 108, 14.0f },     /* B PITCH ENV DEPTH ("+2") */
    { 116, 0.2f },      /* B P-ENV L0 */
    { 113, 0.19174f },  /* B P-ENV T1 */
    { 117, 0.5f },      /* B P-ENV L1 */
    { 114, 0.0f },      /* B P-ENV T2 */
    { 118, 0.5f },      /* B P-ENV LS */
    { 115, 0.0f },      /* B P-ENV T3 */
    { 119, 0.5f },      /* B P-ENV L3 */
    { 140, 0.6f },      /* B TVA VELO SENS */
    { 153, 3.0f },      /* B VELOCITY CURVE */
    { 205, 14.0f },     /* C PITCH ENV DEPTH ("+2") */
    { 213, 0.2f },      /* C P-ENV L0 */
    { 210, 0.19174f },  /* C P-ENV T1 */
    { 214, 0.5f },      /* C P-ENV L1 */
    { 211, 0.0f },      /* C P-ENV T2 */
    { 215, 0.5f },      /* C P-ENV LS */
    { 212, 0.0f },      /* C P-ENV T3 */
    { 216, 0.5f },      /* C P-ENV L3 */
    { 237, 0.6f },      /* C TVA VELO SENS */
    { 250, 3.0f },      /* C VELOCITY CURVE */
    { 222, 0.75f },     /* C TVF VELO SENS */
    { 390, 0.35f },     /* ANALOG FEEL */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.42255f },  /* CHORUS RATE */
    { 447, 0.45f },     /* CHORUS DEPTH */
    { 448, 0.39789f },  /* CHORUS DELAY */
    { 449, 0.5f },      /* CHORUS FEEDBACK */
    { 450, 0.4f },      /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 2.0f },      /* REVERB TYPE ("HALL 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.56541f },  /* REVERB TIME */
    { 463, 0.25f },     /* REVERB LEVEL */
    { 388, 0.6512f },   /* PATCH LEVEL */
    END
};

/* 11 "Bell Strings" (PAD) */
static const kv_override S11[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 76.0f },       /* A WAVEFORM ("Bell Wave") */
    { 7, 0.625f },      /* A PITCH COARSE */
    { 39, 0.55f },      /* A TVA LEVEL */
    { 40, 0.35f },      /* A PAN */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.50137f },   /* A A-ENV T2 */
    { 54, 0.35f },      /* A A-ENV L2 */
    { 51, 0.50137f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.47121f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 31.0f },      /* B WAVEFORM ("Strings") */
    { 136, 0.8f },      /* B TVA LEVEL */
    { 137, 0.6f },      /* B PAN */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.73219f },  /* B CUTOFF FREQ */
    { 122, 0.0f },      /* B RESONANCE */
    { 123, 0.6f },      /* B CUTOFF KEY FOLLOW */
    { 146, 0.32041f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.43499f },  /* B A-ENV T2 */
    { 151, 0.95f },     /* B A-ENV L2 */
    { 148, 0.43499f },  /* B A-ENV T3 */
    { 152, 0.9f },      /* B A-ENV LS */
    { 149, 0.45761f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 32.0f },     /* C WAVEFORM ("Str Ensemble") */
    { 202, 0.42f },     /* C PITCH FINE */
    { 233, 0.6f },      /* C TVA LEVEL */
    { 234, 0.8f },      /* C PAN */
    { 243, 0.35189f },  /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.43499f },  /* C A-ENV T2 */
    { 248, 0.925f },    /* C A-ENV L2 */
    { 245, 0.43499f },  /* C A-ENV T3 */
    { 249, 0.85f },     /* C A-ENV LS */
    { 246, 0.47121f },  /* C A-ENV T4 */
    { 155, 1.0f },      /* B LFO1 WAVEFORM ("SIN") */
    { 156, 0.73193f },  /* B LFO1 RATE */
    { 161, 0.54082f },  /* B LFO1 PITCH DEPTH */
    { 157, 0.41213f },  /* B LFO1 DELAY */
    { 158, 0.69365f },  /* B LFO1 FADE */
    { 43, 0.6f },       /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 140, 0.6f },      /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 237, 0.6f },      /* C TVA VELO SENS */
    { 250, 2.0f },      /* C VELOCITY CURVE */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.32661f },  /* CHORUS RATE */
    { 447, 0.45f },     /* CHORUS DEPTH */
    { 448, 0.46737f },  /* CHORUS DELAY */
    { 449, 0.5f },      /* CHORUS FEEDBACK */
    { 450, 0.4f },      /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 3.0f },      /* REVERB TYPE ("HALL 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.67103f },  /* REVERB TIME */
    { 463, 0.35f },     /* REVERB LEVEL */
    { 388, 0.803f },    /* PATCH LEVEL */
    END
};

/* 12 "Starfield" (PAD) */
static const kv_override S12[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 78.0f },       /* A WAVEFORM ("Glass Wave") */
    { 39, 0.65f },      /* A TVA LEVEL */
    { 40, 0.35f },      /* A PAN */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.59069f },   /* A CUTOFF FREQ */
    { 25, 0.55f },      /* A RESONANCE */
    { 26, 0.6f },       /* A CUTOFF KEY FOLLOW */
    { 58, 5.0f },       /* A LFO1 WAVEFORM ("S&H") */
    { 59, 0.7484f },    /* A LFO1 RATE */
    { 65, 0.775f },     /* A LFO1 TVF DEPTH */
    { 49, 0.36521f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.47121f },   /* A A-ENV T2 */
    { 54, 0.9f },       /* A A-ENV L2 */
    { 51, 0.47121f },   /* A A-ENV T3 */
    { 55, 0.8f },       /* A A-ENV LS */
    { 52, 0.52743f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 66.0f },      /* B WAVEFORM ("Celesta") */
    { 104, 0.75f },     /* B PITCH COARSE */
    { 136, 0.45f },     /* B TVA LEVEL */
    { 137, 0.75f },     /* B PAN */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.43499f },  /* B A-ENV T2 */
    { 151, 0.3f },      /* B A-ENV L2 */
    { 148, 0.43499f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.40882f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 23.0f },     /* C WAVEFORM ("Digi Pad") */
    { 233, 0.5f },      /* C TVA LEVEL */
    { 234, 0.6f },      /* C PAN */
    { 217, 0.0f },      /* C FILTER MODE ("LPF") */
    { 218, 0.56439f },  /* C CUTOFF FREQ */
    { 219, 0.0f },      /* C RESONANCE */
    { 220, 0.4f },      /* C CUTOFF KEY FOLLOW */
    { 243, 0.47121f },  /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.47121f },  /* C A-ENV T2 */
    { 248, 0.925f },    /* C A-ENV L2 */
    { 245, 0.47121f },  /* C A-ENV T3 */
    { 249, 0.85f },     /* C A-ENV LS */
    { 246, 0.55051f },  /* C A-ENV T4 */
    { 291, 1.0f },      /* D TONE SW */
    { 292, 82.0f },     /* D WAVEFORM ("Wind") */
    { 330, 0.3f },      /* D TVA LEVEL */
    { 331, 0.2f },      /* D PAN */
    { 340, 0.50137f },  /* D A-ENV T1 */
    { 344, 1.0f },      /* D A-ENV L1 */
    { 341, 0.47121f },  /* D A-ENV T2 */
    { 345, 0.85f },     /* D A-ENV L2 */
    { 342, 0.47121f },  /* D A-ENV T3 */
    { 346, 0.7f },      /* D A-ENV LS */
    { 343, 0.52743f },  /* D A-ENV T4 */
    { 41, 1.0f },       /* A PAN MODE ("RND") */
    { 138, 2.0f },      /* B PAN MODE ("ALT-L") */
    { 43, 0.5f },       /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 140, 0.5f },      /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 237, 0.5f },      /* C TVA VELO SENS */
    { 250, 2.0f },      /* C VELOCITY CURVE */
    { 334, 0.5f },      /* D TVA VELO SENS */
    { 347, 2.0f },      /* D VELOCITY CURVE */
    { 444, 1.0f },      /* DELAY SW */
    { 451, 0.40821f },  /* DELAY CENTER TAP */
    { 452, 0.3f },      /* DELAY CENTER LVL */
    { 453, 0.35351f },  /* DELAY LEFT TAP */
    { 454, 0.25f },     /* DELAY LEFT LVL */
    { 455, 0.45641f },  /* DELAY RIGHT TAP */
    { 456, 0.25f },     /* DELAY RIGHT LVL */
    { 457, 0.725f },    /* DELAY FEEDBACK */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 5.0f },      /* REVERB TYPE ("HALL 4") */
    { 459, 0.41667f },  /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.75634f },  /* REVERB TIME */
    { 463, 0.4f },      /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

/* 13 "Flange Vox" (CHOIR) */
static const kv_override S13[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 24.0f },       /* A WAVEFORM ("Voice Aah") */
    { 39, 0.8f },       /* A TVA LEVEL */
    { 40, 0.4f },       /* A PAN */
    { 49, 0.30109f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.3886f },    /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.3886f },    /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.43499f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 27.0f },      /* B WAVEFORM ("Solo Vox") */
    { 105, 0.56f },     /* B PITCH FINE */
    { 136, 0.6f },      /* B TVA LEVEL */
    { 137, 0.6f },      /* B PAN */
    { 146, 0.32041f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.3886f },   /* B A-ENV T2 */
    { 151, 0.925f },    /* B A-ENV L2 */
    { 148, 0.3886f },   /* B A-ENV T3 */
    { 152, 0.85f },     /* B A-ENV LS */
    { 149, 0.43499f },  /* B A-ENV T4 */
    { 422, 1.0f },      /* PHASER SW */
    { 428, 0.43566f },  /* PHASER MANUAL */
    { 429, 0.23856f },  /* PHASER RATE */
    { 430, 0.8f },      /* PHASER DEPTH */
    { 431, 0.7f },      /* PHASER RESONANCE */
    { 432, 0.8f },      /* PHASER MIX */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 2.0f },      /* REVERB TYPE ("HALL 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.60753f },  /* REVERB TIME */
    { 463, 0.3f },      /* REVERB LEVEL */
    { 388, 0.88913f },  /* PATCH LEVEL */
    END
};

/* 14 "Clear Bells" (BELL) */
static const kv_override S14[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 67.0f },       /* A WAVEFORM ("Bell") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.60787f },   /* A A-ENV T2 */
    { 54, 0.5f },       /* A A-ENV L2 */
    { 51, 0.60787f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.57132f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 65.0f },      /* B WAVEFORM ("Glocken") */
    { 104, 0.625f },    /* B PITCH COARSE */
    { 136, 0.4f },      /* B TVA LEVEL */
    { 137, 0.7f },      /* B PAN */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.50137f },  /* B A-ENV T2 */
    { 151, 0.3f },      /* B A-ENV L2 */
    { 148, 0.50137f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.47121f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 68.0f },     /* C WAVEFORM ("Tubular") */
    { 233, 0.5f },      /* C TVA LEVEL */
    { 234, 0.3f },      /* C PAN */
    { 243, 0.0f },      /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.57132f },  /* C A-ENV T2 */
    { 248, 0.4f },      /* C A-ENV L2 */
    { 245, 0.57132f },  /* C A-ENV T3 */
    { 249, 0.0f },      /* C A-ENV LS */
    { 246, 0.52743f },  /* C A-ENV T4 */
    { 43, 0.8f },       /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 140, 0.8f },      /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 237, 0.8f },      /* C TVA VELO SENS */
    { 250, 2.0f },      /* C VELOCITY CURVE */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 4.0f },      /* REVERB TYPE ("HALL 3") */
    { 459, 0.25f },     /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.71847f },  /* REVERB TIME */
    { 463, 0.38f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.67837f },  /* PATCH LEVEL */
    END
};

/* 15 "S&H Lab" (FX) */
static const kv_override S15[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 0.0f },        /* A WAVEFORM ("Syn Saw 1") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 40, 0.4f },       /* A PAN */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.54919f },   /* A CUTOFF FREQ */
    { 25, 0.75f },      /* A RESONANCE */
    { 26, 0.55f },      /* A CUTOFF KEY FOLLOW */
    { 58, 5.0f },       /* A LFO1 WAVEFORM ("S&H") */
    { 59, 0.7725f },    /* A LFO1 RATE */
    { 65, 0.9f },       /* A LFO1 TVF DEPTH */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.32041f },   /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.32041f },   /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.30109f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 4.0f },       /* B WAVEFORM ("Syn Square") */
    { 104, 0.625f },    /* B PITCH COARSE */
    { 136, 0.6f },      /* B TVA LEVEL */
    { 137, 0.65f },     /* B PAN */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.62288f },  /* B CUTOFF FREQ */
    { 122, 0.6f },      /* B RESONANCE */
    { 123, 0.4f },      /* B CUTOFF KEY FOLLOW */
    { 155, 5.0f },      /* B LFO1 WAVEFORM ("S&H") */
    { 156, 0.7725f },   /* B LFO1 RATE */
    { 162, 0.15f },     /* B LFO1 TVF DEPTH */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.32041f },  /* B A-ENV T2 */
    { 151, 0.9f },      /* B A-ENV L2 */
    { 148, 0.32041f },  /* B A-ENV T3 */
    { 152, 0.8f },      /* B A-ENV LS */
    { 149, 0.30109f },  /* B A-ENV T4 */
    { 76, 11.0f },      /* A CTRL1 DEST 1 ("LFO1-R") */
    { 77, 0.85f },      /* A CTRL1 DEPTH 1 */
    { 444, 1.0f },      /* DELAY SW */
    { 451, 0.37856f },  /* DELAY CENTER TAP */
    { 452, 0.35f },     /* DELAY CENTER LVL */
    { 453, 0.31086f },  /* DELAY LEFT TAP */
    { 454, 0.3f },      /* DELAY LEFT LVL */
    { 455, 0.43586f },  /* DELAY RIGHT TAP */
    { 456, 0.3f },      /* DELAY RIGHT LVL */
    { 457, 0.725f },    /* DELAY FEEDBACK */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 1.0f },      /* REVERB TYPE ("ROOM 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.469f },    /* REVERB TIME */
    { 463, 0.2f },      /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.72022f },  /* PATCH LEVEL */
    END
};

/* 16 "Golden Sand" (PAD) */
static const kv_override S16[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 23.0f },       /* A WAVEFORM ("Digi Pad") */
    { 39, 0.8f },       /* A TVA LEVEL */
    { 40, 0.35f },      /* A PAN */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.61293f },   /* A CUTOFF FREQ */
    { 25, 0.2f },       /* A RESONANCE */
    { 26, 0.4f },       /* A CUTOFF KEY FOLLOW */
    { 27, 0.65f },      /* A TVF ENV DEPTH */
    { 31, 0.47121f },   /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.52743f },   /* A F-ENV T2 */
    { 36, 0.8f },       /* A F-ENV L2 */
    { 33, 0.52743f },   /* A F-ENV T3 */
    { 37, 0.6f },       /* A F-ENV LS */
    { 34, 0.52743f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 49, 0.3371f },    /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.47121f },   /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.47121f },   /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.51741f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 16.0f },      /* B WAVEFORM ("Spectrum 2") */
    { 105, 0.57f },     /* B PITCH FINE */
    { 136, 0.6f },      /* B TVA LEVEL */
    { 137, 0.65f },     /* B PAN */
    { 146, 0.37738f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.47121f },  /* B A-ENV T2 */
    { 151, 0.925f },    /* B A-ENV L2 */
    { 148, 0.47121f },  /* B A-ENV T3 */
    { 152, 0.85f },     /* B A-ENV LS */
    { 149, 0.52743f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 81.0f },     /* C WAVEFORM ("Breath") */
    { 233, 0.35f },     /* C TVA LEVEL */
    { 234, 0.8f },      /* C PAN */
    { 217, 2.0f },      /* C FILTER MODE ("HPF") */
    { 218, 0.79658f },  /* C CUTOFF FREQ */
    { 219, 0.0f },      /* C RESONANCE */
    { 220, 0.4f },      /* C CUTOFF KEY FOLLOW */
    { 243, 0.40882f },  /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.47121f },  /* C A-ENV T2 */
    { 248, 0.8f },      /* C A-ENV L2 */
    { 245, 0.47121f },  /* C A-ENV T3 */
    { 249, 0.6f },      /* C A-ENV LS */
    { 246, 0.50137f },  /* C A-ENV T4 */
    { 67, 0.0f },       /* A LFO2 WAVEFORM ("TRI") */
    { 68, 0.17174f },   /* A LFO2 RATE */
    { 74, 0.6f },       /* A LFO2 TVF DEPTH */
    { 72, 0.0f },       /* A LFO2 KEY TRIG */
    { 43, 0.5f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 140, 0.5f },      /* B TVA VELO SENS */
    { 153, 3.0f },      /* B VELOCITY CURVE */
    { 237, 0.5f },      /* C TVA VELO SENS */
    { 250, 3.0f },      /* C VELOCITY CURVE */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.27203f },  /* CHORUS RATE */
    { 447, 0.55f },     /* CHORUS DEPTH */
    { 448, 0.50845f },  /* CHORUS DELAY */
    { 449, 0.575f },    /* CHORUS FEEDBACK */
    { 450, 0.45f },     /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 3.0f },      /* REVERB TYPE ("HALL 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.68655f },  /* REVERB TIME */
    { 463, 0.35f },     /* REVERB LEVEL */
    { 388, 0.93695f },  /* PATCH LEVEL */
    END
};

/* 17 "Killer Pad" (PAD) */
static const kv_override S17[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 3.0f },        /* A WAVEFORM ("Super Saw") */
    { 39, 0.75f },      /* A TVA LEVEL */
    { 40, 0.3f },       /* A PAN */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.67814f },   /* A CUTOFF FREQ */
    { 25, 0.2f },       /* A RESONANCE */
    { 26, 0.55f },      /* A CUTOFF KEY FOLLOW */
    { 49, 0.27787f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.43499f },   /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.43499f },   /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.45761f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 3.0f },       /* B WAVEFORM ("Super Saw") */
    { 105, 0.4f },      /* B PITCH FINE */
    { 136, 0.75f },     /* B TVA LEVEL */
    { 137, 0.7f },      /* B PAN */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.67814f },  /* B CUTOFF FREQ */
    { 122, 0.2f },      /* B RESONANCE */
    { 123, 0.55f },     /* B CUTOFF KEY FOLLOW */
    { 146, 0.27787f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.43499f },  /* B A-ENV T2 */
    { 151, 0.95f },     /* B A-ENV L2 */
    { 148, 0.43499f },  /* B A-ENV T3 */
    { 152, 0.9f },      /* B A-ENV LS */
    { 149, 0.45761f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 2.0f },      /* C WAVEFORM ("Fat Saw") */
    { 201, 0.625f },    /* C PITCH COARSE */
    { 233, 0.6f },      /* C TVA LEVEL */
    { 217, 0.0f },      /* C FILTER MODE ("LPF") */
    { 218, 0.72288f },  /* C CUTOFF FREQ */
    { 219, 0.0f },      /* C RESONANCE */
    { 220, 0.4f },      /* C CUTOFF KEY FOLLOW */
    { 243, 0.30109f },  /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.43499f },  /* C A-ENV T2 */
    { 248, 0.925f },    /* C A-ENV L2 */
    { 245, 0.43499f },  /* C A-ENV T3 */
    { 249, 0.85f },     /* C A-ENV LS */
    { 246, 0.45761f },  /* C A-ENV T4 */
    { 291, 1.0f },      /* D TONE SW */
    { 292, 10.0f },     /* D WAVEFORM ("Analog Saw") */
    { 298, 0.375f },    /* D PITCH COARSE */
    { 330, 0.6f },      /* D TVA LEVEL */
    { 314, 0.0f },      /* D FILTER MODE ("LPF") */
    { 315, 0.54919f },  /* D CUTOFF FREQ */
    { 316, 0.0f },      /* D RESONANCE */
    { 317, 0.55f },     /* D CUTOFF KEY FOLLOW */
    { 340, 0.2481f },   /* D A-ENV T1 */
    { 344, 1.0f },      /* D A-ENV L1 */
    { 341, 0.43499f },  /* D A-ENV T2 */
    { 345, 0.95f },     /* D A-ENV L2 */
    { 342, 0.43499f },  /* D A-ENV T3 */
    { 346, 0.9f },      /* D A-ENV LS */
    { 343, 0.44287f },  /* D A-ENV T4 */
    { 27, 0.675f },     /* A TVF ENV DEPTH */
    { 31, 0.32041f },   /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.47121f },   /* A F-ENV T2 */
    { 36, 0.7f },       /* A F-ENV L2 */
    { 33, 0.47121f },   /* A F-ENV T3 */
    { 37, 0.4f },       /* A F-ENV LS */
    { 34, 0.43499f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 124, 0.675f },    /* B TVF ENV DEPTH */
    { 128, 0.32041f },  /* B F-ENV T1 */
    { 132, 1.0f },      /* B F-ENV L1 */
    { 129, 0.47121f },  /* B F-ENV T2 */
    { 133, 0.7f },      /* B F-ENV L2 */
    { 130, 0.47121f },  /* B F-ENV T3 */
    { 134, 0.4f },      /* B F-ENV LS */
    { 131, 0.43499f },  /* B F-ENV T4 */
    { 135, 0.0f },      /* B F-ENV L4 */
    { 43, 0.5f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 140, 0.5f },      /* B TVA VELO SENS */
    { 153, 3.0f },      /* B VELOCITY CURVE */
    { 237, 0.5f },      /* C TVA VELO SENS */
    { 250, 3.0f },      /* C VELOCITY CURVE */
    { 334, 0.5f },      /* D TVA VELO SENS */
    { 347, 3.0f },      /* D VELOCITY CURVE */
    { 390, 0.3f },      /* ANALOG FEEL */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.38908f },  /* CHORUS RATE */
    { 447, 0.6f },      /* CHORUS DEPTH */
    { 448, 0.44542f },  /* CHORUS DELAY */
    { 449, 0.575f },    /* CHORUS FEEDBACK */
    { 450, 0.5f },      /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 3.0f },      /* REVERB TYPE ("HALL 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.67103f },  /* REVERB TIME */
    { 463, 0.32f },     /* REVERB LEVEL */
    { 388, 0.66365f },  /* PATCH LEVEL */
    END
};

/* 18 "Pure Glass" (BELL) */
static const kv_override S18[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 75.0f },       /* A WAVEFORM ("Glass Bell") */
    { 39, 0.8f },       /* A TVA LEVEL */
    { 40, 0.375f },     /* A PAN */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.52743f },   /* A A-ENV T2 */
    { 54, 0.4f },       /* A A-ENV L2 */
    { 51, 0.52743f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.50137f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 72.0f },      /* B WAVEFORM ("Crystal") */
    { 104, 0.625f },    /* B PITCH COARSE */
    { 136, 0.55f },     /* B TVA LEVEL */
    { 137, 0.65f },     /* B PAN */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.50137f },  /* B A-ENV T2 */
    { 151, 0.3f },      /* B A-ENV L2 */
    { 148, 0.50137f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.47121f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 78.0f },     /* C WAVEFORM ("Glass Wave") */
    { 233, 0.4f },      /* C TVA LEVEL */
    { 234, 0.75f },     /* C PAN */
    { 243, 0.30109f },  /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.50137f },  /* C A-ENV T2 */
    { 248, 0.75f },     /* C A-ENV L2 */
    { 245, 0.50137f },  /* C A-ENV T3 */
    { 249, 0.5f },      /* C A-ENV LS */
    { 246, 0.50137f },  /* C A-ENV T4 */
    { 43, 0.75f },      /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 140, 0.75f },     /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 237, 0.75f },     /* C TVA VELO SENS */
    { 250, 2.0f },      /* C VELOCITY CURVE */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 3.0f },      /* REVERB TYPE ("HALL 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.69624f },  /* REVERB TIME */
    { 463, 0.38f },     /* REVERB LEVEL */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.23856f },  /* CHORUS RATE */
    { 447, 0.3f },      /* CHORUS DEPTH */
    { 448, 0.48834f },  /* CHORUS DELAY */
    { 449, 0.5f },      /* CHORUS FEEDBACK */
    { 450, 0.3f },      /* CHORUS LEVEL */
    { 388, 0.7572f },   /* PATCH LEVEL */
    END
};

/* 19 "Crystal Tines" (KEY) */
static const kv_override S19[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 56.0f },       /* A WAVEFORM ("Crystal EP") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 40, 0.4f },       /* A PAN */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.50137f },   /* A A-ENV T2 */
    { 54, 0.5f },       /* A A-ENV L2 */
    { 51, 0.50137f },   /* A A-ENV T3 */
    { 55, 0.2f },       /* A A-ENV LS */
    { 52, 0.36521f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 54.0f },      /* B WAVEFORM ("Tine") */
    { 136, 0.6f },      /* B TVA LEVEL */
    { 137, 0.625f },    /* B PAN */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.47121f },  /* B A-ENV T2 */
    { 151, 0.4f },      /* B A-ENV L2 */
    { 148, 0.47121f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.35189f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 66.0f },     /* C WAVEFORM ("Celesta") */
    { 201, 0.625f },    /* C PITCH COARSE */
    { 233, 0.35f },     /* C TVA LEVEL */
    { 234, 0.75f },     /* C PAN */
    { 243, 0.0f },      /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.40882f },  /* C A-ENV T2 */
    { 248, 0.25f },     /* C A-ENV L2 */
    { 245, 0.40882f },  /* C A-ENV T3 */
    { 249, 0.0f },      /* C A-ENV LS */
    { 246, 0.3371f },   /* C A-ENV T4 */
    { 43, 0.8f },       /* A TVA VELO SENS */
    { 56, 1.0f },       /* A VELOCITY CURVE */
    { 140, 0.8f },      /* B TVA VELO SENS */
    { 153, 1.0f },      /* B VELOCITY CURVE */
    { 237, 0.8f },      /* C TVA VELO SENS */
    { 250, 1.0f },      /* C VELOCITY CURVE */
    { 67, 1.0f },       /* A LFO2 WAVEFORM ("SIN") */
    { 68, 0.70343f },   /* A LFO2 RATE */
    { 75, 0.575f },     /* A LFO2 TVA DEPTH */
    { 72, 0.0f },       /* A LFO2 KEY TRIG */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.47712f },  /* CHORUS RATE */
    { 447, 0.5f },      /* CHORUS DEPTH */
    { 448, 0.39789f },  /* CHORUS DELAY */
    { 449, 0.5f },      /* CHORUS FEEDBACK */
    { 450, 0.45f },     /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 1.0f },      /* REVERB TYPE ("ROOM 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.5233f },   /* REVERB TIME */
    { 463, 0.28f },     /* REVERB LEVEL */
    { 388, 0.70302f },  /* PATCH LEVEL */
    END
};

/* 20 "Thunder Reso" (FX) */
static const kv_override S20[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 80.0f },       /* A WAVEFORM ("Pink Noise") */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.2585f },    /* A CUTOFF FREQ */
    { 25, 0.7f },       /* A RESONANCE */
    { 26, 0.6f },       /* A CUTOFF KEY FOLLOW */
    { 27, 0.8f },       /* A TVF ENV DEPTH */
    { 31, 0.16773f },   /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.50137f },   /* A F-ENV T2 */
    { 36, 0.6f },       /* A F-ENV L2 */
    { 33, 0.50137f },   /* A F-ENV T3 */
    { 37, 0.2f },       /* A F-ENV LS */
    { 34, 0.52743f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 28, 0.8f },       /* A TVF VELO SENS */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.52743f },   /* A A-ENV T2 */
    { 54, 0.7f },       /* A A-ENV L2 */
    { 51, 0.52743f },   /* A A-ENV T3 */
    { 55, 0.4f },       /* A A-ENV LS */
    { 52, 0.55051f },   /* A A-ENV T4 */
    { 58, 6.0f },       /* A LFO1 WAVEFORM ("RND") */
    { 59, 0.53169f },   /* A LFO1 RATE */
    { 65, 0.725f },     /* A LFO1 TVF DEPTH */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 79.0f },      /* B WAVEFORM ("White Noise") */
    { 136, 0.5f },      /* B TVA LEVEL */
    { 137, 0.75f },     /* B PAN */
    { 120, 1.0f },      /* B FILTER MODE ("BPF") */
    { 121, 0.43219f },  /* B CUTOFF FREQ */
    { 122, 0.5f },      /* B RESONANCE */
    { 123, 0.4f },      /* B CUTOFF KEY FOLLOW */
    { 155, 7.0f },      /* B LFO1 WAVEFORM ("CHS") */
    { 156, 0.43342f },  /* B LFO1 RATE */
    { 162, 0.75f },     /* B LFO1 TVF DEPTH */
    { 146, 0.27787f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.47121f },  /* B A-ENV T2 */
    { 151, 0.65f },     /* B A-ENV L2 */
    { 148, 0.47121f },  /* B A-ENV T3 */
    { 152, 0.3f },      /* B A-ENV LS */
    { 149, 0.52743f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 13.0f },     /* C WAVEFORM ("Syn Bass") */
    { 201, 0.25f },     /* C PITCH COARSE */
    { 233, 0.7f },      /* C TVA LEVEL */
    { 217, 0.0f },      /* C FILTER MODE ("LPF") */
    { 218, 0.33219f },  /* C CUTOFF FREQ */
    { 219, 0.0f },      /* C RESONANCE */
    { 220, 0.4f },      /* C CUTOFF KEY FOLLOW */
    { 243, 0.0f },      /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.50137f },  /* C A-ENV T2 */
    { 248, 0.4f },      /* C A-ENV L2 */
    { 245, 0.50137f },  /* C A-ENV T3 */
    { 249, 0.0f },      /* C A-ENV LS */
    { 246, 0.50137f },  /* C A-ENV T4 */
    { 205, 0.0f },      /* C PITCH ENV DEPTH ("-12") */
    { 213, 0.75f },     /* C P-ENV L0 */
    { 210, 0.43499f },  /* C P-ENV T1 */
    { 214, 0.5f },      /* C P-ENV L1 */
    { 211, 0.0f },      /* C P-ENV T2 */
    { 215, 0.5f },      /* C P-ENV LS */
    { 212, 0.0f },      /* C P-ENV T3 */
    { 216, 0.5f },      /* C P-ENV L3 */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 5.0f },      /* REVERB TYPE ("HALL 4") */
    { 459, 0.16667f },  /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.77276f },  /* REVERB TIME */
    { 463, 0.45f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.84293f },  /* PATCH LEVEL */
    END
};

/* 21 "Grand Piano" (KEY) */
static const kv_override S21[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 52.0f },       /* A WAVEFORM ("Piano") */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.78138f },   /* A CUTOFF FREQ */
    { 25, 0.0f },       /* A RESONANCE */
    { 26, 0.65f },      /* A CUTOFF KEY FOLLOW */
    { 27, 0.65f },      /* A TVF ENV DEPTH */
    { 31, 0.0f },       /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.50137f },   /* A F-ENV T2 */
    { 36, 0.65f },      /* A F-ENV L2 */
    { 33, 0.50137f },   /* A F-ENV T3 */
    { 37, 0.3f },       /* A F-ENV LS */
    { 34, 0.30109f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 28, 0.9f },       /* A TVF VELO SENS */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.55051f },   /* A A-ENV T2 */
    { 54, 0.35f },      /* A A-ENV L2 */
    { 51, 0.71571f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.31114f },   /* A A-ENV T4 */
    { 45, 14.0f },      /* A TVA TIME KF ("+4") */
    { 30, 14.0f },      /* A TVF TIME KF ("+4") */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 85.0f },      /* B WAVEFORM ("Hammer") */
    { 136, 0.45f },     /* B TVA LEVEL */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.2481f },   /* B A-ENV T2 */
    { 151, 0.1f },      /* B A-ENV L2 */
    { 148, 0.2481f },   /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.20421f },  /* B A-ENV T4 */
    { 42, 10.0f },      /* A PAN KEY FOLLOW ("+30") */
    { 43, 0.85f },      /* A TVA VELO SENS */
    { 56, 1.0f },       /* A VELOCITY CURVE */
    { 140, 0.85f },     /* B TVA VELO SENS */
    { 153, 1.0f },      /* B VELOCITY CURVE */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 1.0f },      /* REVERB TYPE ("ROOM 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.5233f },   /* REVERB TIME */
    { 463, 0.22f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

/* 22 "Tine Piano" (KEY) */
static const kv_override S22[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 53.0f },       /* A WAVEFORM ("E.Piano") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.52743f },   /* A A-ENV T2 */
    { 54, 0.5f },       /* A A-ENV L2 */
    { 51, 0.52743f },   /* A A-ENV T3 */
    { 55, 0.15f },      /* A A-ENV LS */
    { 52, 0.32041f },   /* A A-ENV T4 */
    { 45, 13.0f },      /* A TVA TIME KF ("+3") */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 54.0f },      /* B WAVEFORM ("Tine") */
    { 136, 0.5f },      /* B TVA LEVEL */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.43499f },  /* B A-ENV T2 */
    { 151, 0.3f },      /* B A-ENV L2 */
    { 148, 0.43499f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.30109f },  /* B A-ENV T4 */
    { 43, 0.85f },      /* A TVA VELO SENS */
    { 56, 1.0f },       /* A VELOCITY CURVE */
    { 58, 1.0f },       /* A LFO1 WAVEFORM ("SIN") */
    { 59, 0.71352f },   /* A LFO1 RATE */
    { 66, 0.65f },      /* A LFO1 TVA DEPTH */
    { 63, 0.0f },       /* A LFO1 KEY TRIG */
    { 140, 0.85f },     /* B TVA VELO SENS */
    { 153, 1.0f },      /* B VELOCITY CURVE */
    { 155, 1.0f },      /* B LFO1 WAVEFORM ("SIN") */
    { 156, 0.71352f },  /* B LFO1 RATE */
    { 163, 0.65f },     /* B LFO1 TVA DEPTH */
    { 160, 0.0f },      /* B LFO1 KEY TRIG */
    { 41, 2.0f },       /* A PAN MODE ("ALT-L") */
    { 138, 3.0f },      /* B PAN MODE ("ALT-R") */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.45154f },  /* CHORUS RATE */
    { 447, 0.45f },     /* CHORUS DEPTH */
    { 448, 0.39789f },  /* CHORUS DELAY */
    { 449, 0.5f },      /* CHORUS FEEDBACK */
    { 450, 0.4f },      /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 0.0f },      /* REVERB TYPE ("ROOM 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.43459f },  /* REVERB TIME */
    { 463, 0.2f },      /* REVERB LEVEL */
    { 388, 0.7451f },   /* PATCH LEVEL */
    END
};

/* 23 "Clavinet Dano" (KEY) */
static const kv_override S23[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 57.0f },       /* A WAVEFORM ("Clav") */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.59069f },   /* A CUTOFF FREQ */
    { 25, 0.35f },      /* A RESONANCE */
    { 26, 0.6f },       /* A CUTOFF KEY FOLLOW */
    { 27, 0.775f },     /* A TVF ENV DEPTH */
    { 31, 0.0f },       /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.26407f },   /* A F-ENV T2 */
    { 36, 0.6f },       /* A F-ENV L2 */
    { 33, 0.26407f },   /* A F-ENV T3 */
    { 37, 0.2f },       /* A F-ENV LS */
    { 34, 0.19174f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 28, 0.9f },       /* A TVF VELO SENS */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.40882f },   /* A A-ENV T2 */
    { 54, 0.6f },       /* A A-ENV L2 */
    { 51, 0.40882f },   /* A A-ENV T3 */
    { 55, 0.3f },       /* A A-ENV LS */
    { 52, 0.19174f },   /* A A-ENV T4 */
    { 43, 0.8f },       /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 422, 1.0f },      /* PHASER SW */
    { 429, 0.38908f },  /* PHASER RATE */
    { 430, 0.4f },      /* PHASER DEPTH */
    { 432, 0.5f },      /* PHASER MIX */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 0.0f },      /* REVERB TYPE ("ROOM 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.39247f },  /* REVERB TIME */
    { 463, 0.15f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

/* 24 "Orgel Dano" (KEY) */
static const kv_override S24[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 59.0f },       /* A WAVEFORM ("Organ 1") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.20421f },   /* A A-ENV T2 */
    { 54, 1.0f },       /* A A-ENV L2 */
    { 51, 0.20421f },   /* A A-ENV T3 */
    { 55, 1.0f },       /* A A-ENV LS */
    { 52, 0.1767f },    /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 60.0f },      /* B WAVEFORM ("Organ 2") */
    { 104, 0.625f },    /* B PITCH COARSE */
    { 136, 0.55f },     /* B TVA LEVEL */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.30109f },  /* B A-ENV T2 */
    { 151, 0.8f },      /* B A-ENV L2 */
    { 148, 0.30109f },  /* B A-ENV T3 */
    { 152, 0.6f },      /* B A-ENV LS */
    { 149, 0.1767f },   /* B A-ENV T4 */
    { 58, 1.0f },       /* A LFO1 WAVEFORM ("SIN") */
    { 59, 0.76092f },   /* A LFO1 RATE */
    { 64, 0.53227f },   /* A LFO1 PITCH DEPTH */
    { 66, 0.56f },      /* A LFO1 TVA DEPTH */
    { 63, 0.0f },       /* A LFO1 KEY TRIG */
    { 43, 0.5f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 155, 1.0f },      /* B LFO1 WAVEFORM ("SIN") */
    { 156, 0.76092f },  /* B LFO1 RATE */
    { 161, 0.53227f },  /* B LFO1 PITCH DEPTH */
    { 163, 0.56f },     /* B LFO1 TVA DEPTH */
    { 160, 0.0f },      /* B LFO1 KEY TRIG */
    { 140, 0.5f },      /* B TVA VELO SENS */
    { 153, 3.0f },      /* B VELOCITY CURVE */
    { 173, 11.0f },     /* B CTRL1 DEST 1 ("LFO1-R") */
    { 174, 0.725f },    /* B CTRL1 DEPTH 1 */
    { 76, 11.0f },      /* A CTRL1 DEST 1 ("LFO1-R") */
    { 77, 0.725f },     /* A CTRL1 DEPTH 1 */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.87018f },  /* CHORUS RATE */
    { 447, 0.35f },     /* CHORUS DEPTH */
    { 448, 0.27956f },  /* CHORUS DELAY */
    { 449, 0.5f },      /* CHORUS FEEDBACK */
    { 450, 0.5f },      /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 1.0f },      /* REVERB TYPE ("ROOM 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.49809f },  /* REVERB TIME */
    { 463, 0.2f },      /* REVERB LEVEL */
    { 388, 0.71193f },  /* PATCH LEVEL */
    END
};

/* 25 "Cathedral" (KEY) */
static const kv_override S25[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 61.0f },       /* A WAVEFORM ("Pipe Organ") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 49, 0.16773f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.2481f },    /* A A-ENV T2 */
    { 54, 1.0f },       /* A A-ENV L2 */
    { 51, 0.2481f },    /* A A-ENV T3 */
    { 55, 1.0f },       /* A A-ENV LS */
    { 52, 0.32041f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 61.0f },      /* B WAVEFORM ("Pipe Organ") */
    { 104, 0.625f },    /* B PITCH COARSE */
    { 136, 0.5f },      /* B TVA LEVEL */
    { 137, 0.65f },     /* B PAN */
    { 146, 0.18462f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.2481f },   /* B A-ENV T2 */
    { 151, 1.0f },      /* B A-ENV L2 */
    { 148, 0.2481f },   /* B A-ENV T3 */
    { 152, 1.0f },      /* B A-ENV LS */
    { 149, 0.32041f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 86.0f },     /* C WAVEFORM ("Chiff") */
    { 233, 0.4f },      /* C TVA LEVEL */
    { 234, 0.35f },     /* C PAN */
    { 243, 0.0f },      /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.2481f },   /* C A-ENV T2 */
    { 248, 0.2f },      /* C A-ENV L2 */
    { 245, 0.2481f },   /* C A-ENV T3 */
    { 249, 0.0f },      /* C A-ENV LS */
    { 246, 0.20421f },  /* C A-ENV T4 */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 5.0f },      /* REVERB TYPE ("HALL 4") */
    { 459, 0.5f },      /* REVERB PRE DELAY */
    { 460, 0.5f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.78787f },  /* REVERB TIME */
    { 463, 0.45f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.57768f },  /* PATCH LEVEL */
    END
};

/* 26 "Harpsichord" (KEY) */
static const kv_override S26[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 58.0f },       /* A WAVEFORM ("Harpsichord") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.50137f },   /* A A-ENV T2 */
    { 54, 0.4f },       /* A A-ENV L2 */
    { 51, 0.50137f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.26407f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 58.0f },      /* B WAVEFORM ("Harpsichord") */
    { 104, 0.625f },    /* B PITCH COARSE */
    { 136, 0.45f },     /* B TVA LEVEL */
    { 137, 0.65f },     /* B PAN */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.47121f },  /* B A-ENV T2 */
    { 151, 0.35f },     /* B A-ENV L2 */
    { 148, 0.47121f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.2481f },   /* B A-ENV T4 */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 1.0f },      /* REVERB TYPE ("ROOM 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.51112f },  /* REVERB TIME */
    { 463, 0.22f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

/* 27 "Mallet Mix" (BELL) */
static const kv_override S27[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 62.0f },       /* A WAVEFORM ("Marimba") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 40, 0.4f },       /* A PAN */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.43499f },   /* A A-ENV T2 */
    { 54, 0.4f },       /* A A-ENV L2 */
    { 51, 0.43499f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.32041f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 63.0f },      /* B WAVEFORM ("Vibes") */
    { 136, 0.6f },      /* B TVA LEVEL */
    { 137, 0.625f },    /* B PAN */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.52743f },  /* B A-ENV T2 */
    { 151, 0.5f },      /* B A-ENV L2 */
    { 148, 0.52743f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.3886f },   /* B A-ENV T4 */
    { 155, 1.0f },      /* B LFO1 WAVEFORM ("SIN") */
    { 156, 0.7199f },   /* B LFO1 RATE */
    { 163, 0.7f },      /* B LFO1 TVA DEPTH */
    { 160, 0.0f },      /* B LFO1 KEY TRIG */
    { 43, 0.8f },       /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 140, 0.8f },      /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 1.0f },      /* REVERB TYPE ("ROOM 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.54553f },  /* REVERB TIME */
    { 463, 0.25f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.66457f },  /* PATCH LEVEL */
    END
};

/* 28 "Steel Drums" (BELL) */
static const kv_override S28[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 69.0f },       /* A WAVEFORM ("Steel Drum") */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.43499f },   /* A A-ENV T2 */
    { 54, 0.4f },       /* A A-ENV L2 */
    { 51, 0.43499f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.3371f },    /* A A-ENV T4 */
    { 43, 0.8f },       /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.34949f },  /* CHORUS RATE */
    { 447, 0.3f },      /* CHORUS DEPTH */
    { 448, 0.39789f },  /* CHORUS DELAY */
    { 449, 0.5f },      /* CHORUS FEEDBACK */
    { 450, 0.3f },      /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 1.0f },      /* REVERB TYPE ("ROOM 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.49809f },  /* REVERB TIME */
    { 463, 0.25f },     /* REVERB LEVEL */
    { 388, 0.76656f },  /* PATCH LEVEL */
    END
};

/* 29 "Gamelan" (BELL) */
static const kv_override S29[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 71.0f },       /* A WAVEFORM ("Gamelan") */
    { 39, 0.8f },       /* A TVA LEVEL */
    { 40, 0.325f },     /* A PAN */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.57132f },   /* A A-ENV T2 */
    { 54, 0.5f },       /* A A-ENV L2 */
    { 51, 0.57132f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.50137f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 71.0f },      /* B WAVEFORM ("Gamelan") */
    { 105, 0.62f },     /* B PITCH FINE */
    { 136, 0.7f },      /* B TVA LEVEL */
    { 137, 0.675f },    /* B PAN */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.57132f },  /* B A-ENV T2 */
    { 151, 0.5f },      /* B A-ENV L2 */
    { 148, 0.57132f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.50137f },  /* B A-ENV T4 */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 3.0f },      /* REVERB TYPE ("HALL 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.67103f },  /* REVERB TIME */
    { 463, 0.35f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.64449f },  /* PATCH LEVEL */
    END
};

/* 30 "Pizz & Harp" (KEY) */
static const kv_override S30[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 36.0f },       /* A WAVEFORM ("Pizz") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 40, 0.35f },      /* A PAN */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.36521f },   /* A A-ENV T2 */
    { 54, 0.4f },       /* A A-ENV L2 */
    { 51, 0.36521f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.30109f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 37.0f },      /* B WAVEFORM ("Harp") */
    { 136, 0.7f },      /* B TVA LEVEL */
    { 137, 0.65f },     /* B PAN */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.47121f },  /* B A-ENV T2 */
    { 151, 0.45f },     /* B A-ENV L2 */
    { 148, 0.47121f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.36521f },  /* B A-ENV T4 */
    { 43, 0.8f },       /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 140, 0.8f },      /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 2.0f },      /* REVERB TYPE ("HALL 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.59982f },  /* REVERB TIME */
    { 463, 0.32f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

/* 31 "Nylon Guitar" (KEY) */
static const kv_override S31[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 38.0f },       /* A WAVEFORM ("Nylon Gtr") */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.52743f },   /* A A-ENV T2 */
    { 54, 0.5f },       /* A A-ENV L2 */
    { 51, 0.52743f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.30109f },   /* A A-ENV T4 */
    { 43, 0.85f },      /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 1.0f },      /* REVERB TYPE ("ROOM 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.51112f },  /* REVERB TIME */
    { 463, 0.22f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

/* 32 "Koto Garden" (KEY) */
static const kv_override S32[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 40.0f },       /* A WAVEFORM ("Koto") */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.50137f },   /* A A-ENV T2 */
    { 54, 0.45f },      /* A A-ENV L2 */
    { 51, 0.50137f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.32041f },   /* A A-ENV T4 */
    { 43, 0.8f },       /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 58, 1.0f },       /* A LFO1 WAVEFORM ("SIN") */
    { 59, 0.7199f },    /* A LFO1 RATE */
    { 64, 0.55f },      /* A LFO1 PITCH DEPTH */
    { 60, 0.342f },     /* A LFO1 DELAY */
    { 61, 0.62247f },   /* A LFO1 FADE */
    { 444, 1.0f },      /* DELAY SW */
    { 451, 0.40821f },  /* DELAY CENTER TAP */
    { 452, 0.3f },      /* DELAY CENTER LVL */
    { 453, 0.35351f },  /* DELAY LEFT TAP */
    { 454, 0.25f },     /* DELAY LEFT LVL */
    { 455, 0.49997f },  /* DELAY RIGHT TAP */
    { 456, 0.25f },     /* DELAY RIGHT LVL */
    { 457, 0.675f },    /* DELAY FEEDBACK */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 2.0f },      /* REVERB TYPE ("HALL 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.62892f },  /* REVERB TIME */
    { 463, 0.3f },      /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

/* 33 "Sync Bass" (BASS) */
static const kv_override S33[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 0.0f },        /* A WAVEFORM ("Syn Saw 1") */
    { 7, 0.375f },      /* A PITCH COARSE */
    { 39, 0.0f },       /* A TVA LEVEL */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.27787f },   /* A A-ENV T2 */
    { 54, 1.0f },       /* A A-ENV L2 */
    { 51, 0.27787f },   /* A A-ENV T3 */
    { 55, 1.0f },       /* A A-ENV LS */
    { 52, 0.20421f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 0.0f },       /* B WAVEFORM ("Syn Saw 1") */
    { 104, 0.375f },    /* B PITCH COARSE */
    { 136, 0.9f },      /* B TVA LEVEL */
    { 101, 1.0f },      /* B SYNC SLAVE SW */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.69658f },  /* B CUTOFF FREQ */
    { 122, 0.2f },      /* B RESONANCE */
    { 123, 0.4f },      /* B CUTOFF KEY FOLLOW */
    { 108, 24.0f },     /* B PITCH ENV DEPTH ("+12") */
    { 116, 0.95f },     /* B P-ENV L0 */
    { 113, 0.0f },      /* B P-ENV T1 */
    { 117, 0.95f },     /* B P-ENV L1 */
    { 114, 0.26407f },  /* B P-ENV T2 */
    { 118, 0.6f },      /* B P-ENV LS */
    { 115, 0.20421f },  /* B P-ENV T3 */
    { 119, 0.6f },      /* B P-ENV L3 */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.30109f },  /* B A-ENV T2 */
    { 151, 0.925f },    /* B A-ENV L2 */
    { 148, 0.30109f },  /* B A-ENV T3 */
    { 152, 0.85f },     /* B A-ENV LS */
    { 149, 0.20421f },  /* B A-ENV T4 */
    { 400, 1.0f },      /* SOLO SW */
    { 401, 1.0f },      /* SOLO LEGATO */
    { 402, 1.0f },      /* SOLO SYNC MASTER ("TONE A") */
    { 140, 0.6f },      /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 443, 0.0f },      /* CHORUS SW */
    { 445, 0.0f },      /* REVERB SW */
    { 388, 0.81793f },  /* PATCH LEVEL */
    END
};

/* 34 "Fat Sub" (BASS) */
static const kv_override S34[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 11.0f },       /* A WAVEFORM ("Analog Square") */
    { 7, 0.375f },      /* A PITCH COARSE */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.41293f },   /* A CUTOFF FREQ */
    { 25, 0.15f },      /* A RESONANCE */
    { 26, 0.55f },      /* A CUTOFF KEY FOLLOW */
    { 27, 0.65f },      /* A TVF ENV DEPTH */
    { 31, 0.0f },       /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.27787f },   /* A F-ENV T2 */
    { 36, 0.6f },       /* A F-ENV L2 */
    { 33, 0.27787f },   /* A F-ENV T3 */
    { 37, 0.2f },       /* A F-ENV LS */
    { 34, 0.20421f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.27787f },   /* A A-ENV T2 */
    { 54, 0.975f },     /* A A-ENV L2 */
    { 51, 0.27787f },   /* A A-ENV T3 */
    { 55, 0.95f },      /* A A-ENV LS */
    { 52, 0.21498f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 9.0f },       /* B WAVEFORM ("Sine") */
    { 104, 0.25f },     /* B PITCH COARSE */
    { 136, 0.8f },      /* B TVA LEVEL */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.27787f },  /* B A-ENV T2 */
    { 151, 1.0f },      /* B A-ENV L2 */
    { 148, 0.27787f },  /* B A-ENV T3 */
    { 152, 1.0f },      /* B A-ENV LS */
    { 149, 0.21498f },  /* B A-ENV T4 */
    { 43, 0.5f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 140, 0.5f },      /* B TVA VELO SENS */
    { 153, 3.0f },      /* B VELOCITY CURVE */
    { 443, 0.0f },      /* CHORUS SW */
    { 445, 0.0f },      /* REVERB SW */
    { 407, 0.63333f },  /* EQ LOW GAIN */
    { 388, 0.48052f },  /* PATCH LEVEL */
    END
};

/* 35 "Ring Bass" (BASS) */
static const kv_override S35[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 9.0f },        /* A WAVEFORM ("Sine") */
    { 7, 0.375f },      /* A PITCH COARSE */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.30109f },   /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.30109f },   /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.21498f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 0.0f },       /* B WAVEFORM ("Syn Saw 1") */
    { 104, 0.57292f },  /* B PITCH COARSE */
    { 136, 0.8f },      /* B TVA LEVEL */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.54919f },  /* B CUTOFF FREQ */
    { 122, 0.3f },      /* B RESONANCE */
    { 123, 0.4f },      /* B CUTOFF KEY FOLLOW */
    { 124, 0.75f },     /* B TVF ENV DEPTH */
    { 128, 0.0f },      /* B F-ENV T1 */
    { 132, 1.0f },      /* B F-ENV L1 */
    { 129, 0.29008f },  /* B F-ENV T2 */
    { 133, 0.6f },      /* B F-ENV L2 */
    { 130, 0.29008f },  /* B F-ENV T3 */
    { 134, 0.2f },      /* B F-ENV LS */
    { 131, 0.21498f },  /* B F-ENV T4 */
    { 135, 0.0f },      /* B F-ENV L4 */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.30109f },  /* B A-ENV T2 */
    { 151, 0.9f },      /* B A-ENV L2 */
    { 148, 0.30109f },  /* B A-ENV T3 */
    { 152, 0.8f },      /* B A-ENV LS */
    { 149, 0.21498f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 13.0f },     /* C WAVEFORM ("Syn Bass") */
    { 201, 0.375f },    /* C PITCH COARSE */
    { 233, 0.7f },      /* C TVA LEVEL */
    { 243, 0.0f },      /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.30109f },  /* C A-ENV T2 */
    { 248, 0.95f },     /* C A-ENV L2 */
    { 245, 0.30109f },  /* C A-ENV T3 */
    { 249, 0.9f },      /* C A-ENV LS */
    { 246, 0.21498f },  /* C A-ENV T4 */
    { 217, 0.0f },      /* C FILTER MODE ("LPF") */
    { 218, 0.49069f },  /* C CUTOFF FREQ */
    { 219, 0.0f },      /* C RESONANCE */
    { 220, 0.4f },      /* C CUTOFF KEY FOLLOW */
    { 403, 2.0f },      /* STRUCTURE A&B ("TYPE 3") */
    { 43, 0.6f },       /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 140, 0.6f },      /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 237, 0.6f },      /* C TVA VELO SENS */
    { 250, 2.0f },      /* C VELOCITY CURVE */
    { 443, 0.0f },      /* CHORUS SW */
    { 445, 0.0f },      /* REVERB SW */
    { 388, 0.81183f },  /* PATCH LEVEL */
    END
};

/* 36 "Pluck Bass" (BASS) */
static const kv_override S36[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 41.0f },       /* A WAVEFORM ("Syn Pluck") */
    { 7, 0.375f },      /* A PITCH COARSE */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.40882f },   /* A A-ENV T2 */
    { 54, 0.5f },       /* A A-ENV L2 */
    { 51, 0.40882f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.22888f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 13.0f },      /* B WAVEFORM ("Syn Bass") */
    { 104, 0.375f },    /* B PITCH COARSE */
    { 136, 0.65f },     /* B TVA LEVEL */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.43219f },  /* B CUTOFF FREQ */
    { 122, 0.3f },      /* B RESONANCE */
    { 123, 0.4f },      /* B CUTOFF KEY FOLLOW */
    { 124, 0.75f },     /* B TVF ENV DEPTH */
    { 128, 0.0f },      /* B F-ENV T1 */
    { 132, 1.0f },      /* B F-ENV L1 */
    { 129, 0.2481f },   /* B F-ENV T2 */
    { 133, 0.55f },     /* B F-ENV L2 */
    { 130, 0.2481f },   /* B F-ENV T3 */
    { 134, 0.1f },      /* B F-ENV LS */
    { 131, 0.20421f },  /* B F-ENV T4 */
    { 135, 0.0f },      /* B F-ENV L4 */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.36521f },  /* B A-ENV T2 */
    { 151, 0.6f },      /* B A-ENV L2 */
    { 148, 0.36521f },  /* B A-ENV T3 */
    { 152, 0.3f },      /* B A-ENV LS */
    { 149, 0.21498f },  /* B A-ENV T4 */
    { 43, 0.75f },      /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 140, 0.75f },     /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 443, 0.0f },      /* CHORUS SW */
    { 445, 0.0f },      /* REVERB SW */
    { 388, 0.97211f },  /* PATCH LEVEL */
    END
};

/* 37 "Digi Bass" (BASS) */
static const kv_override S37[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 20.0f },       /* A WAVEFORM ("Digi Wave 1") */
    { 7, 0.375f },      /* A PITCH COARSE */
    { 39, 0.8f },       /* A TVA LEVEL */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.51293f },   /* A CUTOFF FREQ */
    { 25, 0.45f },      /* A RESONANCE */
    { 26, 0.4f },       /* A CUTOFF KEY FOLLOW */
    { 27, 0.775f },     /* A TVF ENV DEPTH */
    { 31, 0.0f },       /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.27787f },   /* A F-ENV T2 */
    { 36, 0.6f },       /* A F-ENV L2 */
    { 33, 0.27787f },   /* A F-ENV T3 */
    { 37, 0.2f },       /* A F-ENV LS */
    { 34, 0.20421f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.32041f },   /* A A-ENV T2 */
    { 54, 0.9f },       /* A A-ENV L2 */
    { 51, 0.32041f },   /* A A-ENV T3 */
    { 55, 0.8f },       /* A A-ENV LS */
    { 52, 0.20421f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 13.0f },      /* B WAVEFORM ("Syn Bass") */
    { 104, 0.375f },    /* B PITCH COARSE */
    { 136, 0.75f },     /* B TVA LEVEL */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.32041f },  /* B A-ENV T2 */
    { 151, 0.95f },     /* B A-ENV L2 */
    { 148, 0.32041f },  /* B A-ENV T3 */
    { 152, 0.9f },      /* B A-ENV LS */
    { 149, 0.20421f },  /* B A-ENV T4 */
    { 43, 0.7f },       /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 140, 0.7f },      /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 443, 0.0f },      /* CHORUS SW */
    { 445, 0.0f },      /* REVERB SW */
    { 388, 0.78112f },  /* PATCH LEVEL */
    END
};

/* 38 "Split Bass/Pad" (SPLIT) */
static const kv_override S38[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 13.0f },       /* A WAVEFORM ("Syn Bass") */
    { 92, 0.0f },       /* A KEY RANGE LOW */
    { 93, 0.46457f },   /* A KEY RANGE HIGH */
    { 24, 0.53219f },   /* A CUTOFF FREQ */
    { 25, 0.3f },       /* A RESONANCE */
    { 27, 0.575f },     /* A TVF ENV DEPTH */
    { 31, 0.0f },       /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.26407f },   /* A F-ENV T2 */
    { 36, 0.3f },       /* A F-ENV L2 */
    { 33, 0.3371f },    /* A F-ENV T3 */
    { 37, 0.25f },      /* A F-ENV LS */
    { 34, 0.20421f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.32041f },   /* A A-ENV T2 */
    { 54, 0.97059f },   /* A A-ENV L2 */
    { 51, 0.3886f },    /* A A-ENV T3 */
    { 55, 0.95962f },   /* A A-ENV LS */
    { 52, 0.20421f },   /* A A-ENV T4 */
    { 7, 0.375f },      /* A PITCH COARSE */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 31.0f },      /* B WAVEFORM ("Strings") */
    { 189, 0.47244f },  /* B KEY RANGE LOW */
    { 190, 1.0f },      /* B KEY RANGE HIGH */
    { 121, 0.74512f },  /* B CUTOFF FREQ */
    { 146, 0.32041f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.43499f },  /* B A-ENV T2 */
    { 151, 0.98093f },  /* B A-ENV L2 */
    { 148, 0.47121f },  /* B A-ENV T3 */
    { 152, 0.97687f },  /* B A-ENV LS */
    { 149, 0.43499f },  /* B A-ENV T4 */
    { 136, 0.75f },     /* B TVA LEVEL */
    { 137, 0.35f },     /* B PAN */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 23.0f },     /* C WAVEFORM ("Digi Pad") */
    { 286, 0.47244f },  /* C KEY RANGE LOW */
    { 287, 1.0f },      /* C KEY RANGE HIGH */
    { 202, 0.56f },     /* C PITCH FINE */
    { 218, 0.69658f },  /* C CUTOFF FREQ */
    { 243, 0.36521f },  /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.43499f },  /* C A-ENV T2 */
    { 248, 0.98093f },  /* C A-ENV L2 */
    { 245, 0.47121f },  /* C A-ENV T3 */
    { 249, 0.97687f },  /* C A-ENV LS */
    { 246, 0.45761f },  /* C A-ENV T4 */
    { 233, 0.55f },     /* C TVA LEVEL */
    { 234, 0.65f },     /* C PAN */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 3.0f },      /* REVERB TYPE ("HALL 2") */
    { 459, 0.16667f },  /* REVERB PRE DELAY */
    { 460, 0.5f },      /* REVERB EARLY REF */
    { 462, 0.64194f },  /* REVERB TIME */
    { 461, 11.0f },     /* REVERB HF DAMP ("6.3 kHz") */
    { 463, 0.3f },      /* REVERB LEVEL */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.30103f },  /* CHORUS RATE */
    { 447, 0.5f },      /* CHORUS DEPTH */
    { 448, 0.44542f },  /* CHORUS DELAY */
    { 449, 0.5f },      /* CHORUS FEEDBACK */
    { 450, 0.45f },     /* CHORUS LEVEL */
    { 388, 0.73583f },  /* PATCH LEVEL */
    END
};

/* 39 "Square Lead" (LEAD) */
static const kv_override S39[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 4.0f },        /* A WAVEFORM ("Syn Square") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.72288f },   /* A CUTOFF FREQ */
    { 25, 0.2f },       /* A RESONANCE */
    { 26, 0.4f },       /* A CUTOFF KEY FOLLOW */
    { 49, 0.1034f },    /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.32041f },   /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.32041f },   /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.27787f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 5.0f },       /* B WAVEFORM ("Fat Square") */
    { 104, 0.625f },    /* B PITCH COARSE */
    { 105, 0.54f },     /* B PITCH FINE */
    { 136, 0.55f },     /* B TVA LEVEL */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.69658f },  /* B CUTOFF FREQ */
    { 122, 0.0f },      /* B RESONANCE */
    { 123, 0.4f },      /* B CUTOFF KEY FOLLOW */
    { 146, 0.12834f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.32041f },  /* B A-ENV T2 */
    { 151, 0.925f },    /* B A-ENV L2 */
    { 148, 0.32041f },  /* B A-ENV T3 */
    { 152, 0.85f },     /* B A-ENV LS */
    { 149, 0.27787f },  /* B A-ENV T4 */
    { 58, 0.0f },       /* A LFO1 WAVEFORM ("TRI") */
    { 59, 0.73762f },   /* A LFO1 RATE */
    { 64, 0.56455f },   /* A LFO1 PITCH DEPTH */
    { 60, 0.35569f },   /* A LFO1 DELAY */
    { 61, 0.64142f },   /* A LFO1 FADE */
    { 43, 0.5f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 155, 0.0f },      /* B LFO1 WAVEFORM ("TRI") */
    { 156, 0.73762f },  /* B LFO1 RATE */
    { 161, 0.56455f },  /* B LFO1 PITCH DEPTH */
    { 157, 0.35569f },  /* B LFO1 DELAY */
    { 158, 0.64142f },  /* B LFO1 FADE */
    { 140, 0.5f },      /* B TVA VELO SENS */
    { 153, 3.0f },      /* B VELOCITY CURVE */
    { 76, 5.0f },       /* A CTRL1 DEST 1 ("P-LFO1") */
    { 77, 0.8f },       /* A CTRL1 DEPTH 1 */
    { 173, 5.0f },      /* B CTRL1 DEST 1 ("P-LFO1") */
    { 174, 0.8f },      /* B CTRL1 DEPTH 1 */
    { 400, 1.0f },      /* SOLO SW */
    { 401, 1.0f },      /* SOLO LEGATO */
    { 396, 1.0f },      /* PORTAMENTO SW */
    { 397, 1.0f },      /* PORTAMENTO MODE ("LEGATO") */
    { 399, 0.22f },     /* PORTAMENTO TIME */
    { 444, 1.0f },      /* DELAY SW */
    { 451, 0.35586f },  /* DELAY CENTER TAP */
    { 452, 0.25f },     /* DELAY CENTER LVL */
    { 453, 0.30546f },  /* DELAY LEFT TAP */
    { 454, 0.2f },      /* DELAY LEFT LVL */
    { 455, 0.39996f },  /* DELAY RIGHT TAP */
    { 456, 0.2f },      /* DELAY RIGHT LVL */
    { 457, 0.65f },     /* DELAY FEEDBACK */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 2.0f },      /* REVERB TYPE ("HALL 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.56541f },  /* REVERB TIME */
    { 463, 0.22f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.63784f },  /* PATCH LEVEL */
    END
};

/* 40 "Ring Lead" (LEAD) */
static const kv_override S40[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 9.0f },        /* A WAVEFORM ("Sine") */
    { 7, 0.625f },      /* A PITCH COARSE */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.32041f },   /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.32041f },   /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.27787f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 0.0f },       /* B WAVEFORM ("Syn Saw 1") */
    { 104, 0.55208f },  /* B PITCH COARSE */
    { 136, 0.75f },     /* B TVA LEVEL */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.76439f },  /* B CUTOFF FREQ */
    { 122, 0.2f },      /* B RESONANCE */
    { 123, 0.4f },      /* B CUTOFF KEY FOLLOW */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.32041f },  /* B A-ENV T2 */
    { 151, 0.925f },    /* B A-ENV L2 */
    { 148, 0.32041f },  /* B A-ENV T3 */
    { 152, 0.85f },     /* B A-ENV LS */
    { 149, 0.27787f },  /* B A-ENV T4 */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 0.0f },      /* C WAVEFORM ("Syn Saw 1") */
    { 202, 0.56f },     /* C PITCH FINE */
    { 233, 0.65f },     /* C TVA LEVEL */
    { 217, 0.0f },      /* C FILTER MODE ("LPF") */
    { 218, 0.72288f },  /* C CUTOFF FREQ */
    { 219, 0.0f },      /* C RESONANCE */
    { 220, 0.4f },      /* C CUTOFF KEY FOLLOW */
    { 243, 0.1034f },   /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.32041f },  /* C A-ENV T2 */
    { 248, 0.925f },    /* C A-ENV L2 */
    { 245, 0.32041f },  /* C A-ENV T3 */
    { 249, 0.85f },     /* C A-ENV LS */
    { 246, 0.27787f },  /* C A-ENV T4 */
    { 403, 3.0f },      /* STRUCTURE A&B ("TYPE 4") */
    { 58, 1.0f },       /* A LFO1 WAVEFORM ("SIN") */
    { 59, 0.32507f },   /* A LFO1 RATE */
    { 64, 0.60206f },   /* A LFO1 PITCH DEPTH */
    { 43, 0.5f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 140, 0.5f },      /* B TVA VELO SENS */
    { 153, 3.0f },      /* B VELOCITY CURVE */
    { 237, 0.5f },      /* C TVA VELO SENS */
    { 250, 3.0f },      /* C VELOCITY CURVE */
    { 400, 1.0f },      /* SOLO SW */
    { 401, 1.0f },      /* SOLO LEGATO */
    { 396, 1.0f },      /* PORTAMENTO SW */
    { 397, 1.0f },      /* PORTAMENTO MODE ("LEGATO") */
    { 399, 0.15f },     /* PORTAMENTO TIME */
    { 444, 1.0f },      /* DELAY SW */
    { 451, 0.34152f },  /* DELAY CENTER TAP */
    { 452, 0.25f },     /* DELAY CENTER LVL */
    { 453, 0.29434f },  /* DELAY LEFT TAP */
    { 454, 0.2f },      /* DELAY LEFT LVL */
    { 455, 0.38293f },  /* DELAY RIGHT TAP */
    { 456, 0.2f },      /* DELAY RIGHT LVL */
    { 457, 0.65f },     /* DELAY FEEDBACK */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 2.0f },      /* REVERB TYPE ("HALL 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.54553f },  /* REVERB TIME */
    { 463, 0.2f },      /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.89067f },  /* PATCH LEVEL */
    END
};

/* 41 "Fuzz Lead" (LEAD) */
static const kv_override S41[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 0.0f },        /* A WAVEFORM ("Syn Saw 1") */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.69658f },   /* A CUTOFF FREQ */
    { 25, 0.25f },      /* A RESONANCE */
    { 26, 0.4f },       /* A CUTOFF KEY FOLLOW */
    { 27, 0.65f },      /* A TVF ENV DEPTH */
    { 31, 0.0f },       /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.3371f },    /* A F-ENV T2 */
    { 36, 0.7f },       /* A F-ENV L2 */
    { 33, 0.3371f },    /* A F-ENV T3 */
    { 37, 0.4f },       /* A F-ENV LS */
    { 34, 0.27787f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.32041f },   /* A A-ENV T2 */
    { 54, 0.975f },     /* A A-ENV L2 */
    { 51, 0.32041f },   /* A A-ENV T3 */
    { 55, 0.95f },      /* A A-ENV LS */
    { 52, 0.26407f },   /* A A-ENV T4 */
    { 58, 1.0f },       /* A LFO1 WAVEFORM ("SIN") */
    { 59, 0.7431f },    /* A LFO1 RATE */
    { 64, 0.57217f },   /* A LFO1 PITCH DEPTH */
    { 60, 0.3684f },    /* A LFO1 DELAY */
    { 61, 0.62247f },   /* A LFO1 FADE */
    { 76, 5.0f },       /* A CTRL1 DEST 1 ("P-LFO1") */
    { 77, 0.8f },       /* A CTRL1 DEPTH 1 */
    { 43, 0.4f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 400, 1.0f },      /* SOLO SW */
    { 401, 1.0f },      /* SOLO LEGATO */
    { 396, 1.0f },      /* PORTAMENTO SW */
    { 397, 1.0f },      /* PORTAMENTO MODE ("LEGATO") */
    { 399, 0.12f },     /* PORTAMENTO TIME */
    { 421, 1.0f },      /* DISTORTION SW */
    { 425, 6.0f },      /* DIST TYPE ("FUZZ DIST") */
    { 426, 0.6f },      /* DIST DRIVE */
    { 427, 0.3f },      /* DIST LEVEL */
    { 444, 1.0f },      /* DELAY SW */
    { 451, 0.34637f },  /* DELAY CENTER TAP */
    { 452, 0.2f },      /* DELAY CENTER LVL */
    { 453, 0.29995f },  /* DELAY LEFT TAP */
    { 454, 0.15f },     /* DELAY LEFT LVL */
    { 455, 0.38726f },  /* DELAY RIGHT TAP */
    { 456, 0.15f },     /* DELAY RIGHT LVL */
    { 457, 0.65f },     /* DELAY FEEDBACK */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 2.0f },      /* REVERB TYPE ("HALL 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.54553f },  /* REVERB TIME */
    { 463, 0.18f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.37344f },  /* PATCH LEVEL */
    END
};

/* 42 "Feedback Lead" (LEAD) */
static const kv_override S42[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 14.0f },       /* A WAVEFORM ("Feedback") */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.74512f },   /* A CUTOFF FREQ */
    { 25, 0.3f },       /* A RESONANCE */
    { 26, 0.4f },       /* A CUTOFF KEY FOLLOW */
    { 49, 0.12834f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.32041f },   /* A A-ENV T2 */
    { 54, 0.975f },     /* A A-ENV L2 */
    { 51, 0.32041f },   /* A A-ENV T3 */
    { 55, 0.95f },      /* A A-ENV LS */
    { 52, 0.27787f },   /* A A-ENV T4 */
    { 58, 1.0f },       /* A LFO1 WAVEFORM ("SIN") */
    { 59, 0.7484f },    /* A LFO1 RATE */
    { 64, 0.57906f },   /* A LFO1 PITCH DEPTH */
    { 60, 0.31072f },   /* A LFO1 DELAY */
    { 61, 0.65811f },   /* A LFO1 FADE */
    { 43, 0.4f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 421, 1.0f },      /* DISTORTION SW */
    { 425, 1.0f },      /* DIST TYPE ("OVERDRIVE") */
    { 426, 0.55f },     /* DIST DRIVE */
    { 427, 0.55f },     /* DIST LEVEL */
    { 400, 1.0f },      /* SOLO SW */
    { 401, 1.0f },      /* SOLO LEGATO */
    { 396, 1.0f },      /* PORTAMENTO SW */
    { 397, 1.0f },      /* PORTAMENTO MODE ("LEGATO") */
    { 399, 0.18f },     /* PORTAMENTO TIME */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 2.0f },      /* REVERB TYPE ("HALL 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.56541f },  /* REVERB TIME */
    { 463, 0.22f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.56231f },  /* PATCH LEVEL */
    END
};

/* 43 "Breathy Flute" (LEAD) */
static const kv_override S43[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 47.0f },       /* A WAVEFORM ("Flute") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 49, 0.1767f },    /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.30109f },   /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.30109f },   /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.26407f },   /* A A-ENV T4 */
    { 58, 1.0f },       /* A LFO1 WAVEFORM ("SIN") */
    { 59, 0.7199f },    /* A LFO1 RATE */
    { 64, 0.5559f },    /* A LFO1 PITCH DEPTH */
    { 60, 0.342f },     /* A LFO1 DELAY */
    { 61, 0.64142f },   /* A LFO1 FADE */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 81.0f },      /* B WAVEFORM ("Breath") */
    { 136, 0.35f },     /* B TVA LEVEL */
    { 120, 1.0f },      /* B FILTER MODE ("BPF") */
    { 121, 0.72288f },  /* B CUTOFF FREQ */
    { 122, 0.0f },      /* B RESONANCE */
    { 123, 0.4f },      /* B CUTOFF KEY FOLLOW */
    { 146, 0.15731f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.27787f },  /* B A-ENV T2 */
    { 151, 0.7f },      /* B A-ENV L2 */
    { 148, 0.27787f },  /* B A-ENV T3 */
    { 152, 0.4f },      /* B A-ENV LS */
    { 149, 0.2481f },   /* B A-ENV T4 */
    { 76, 5.0f },       /* A CTRL1 DEST 1 ("P-LFO1") */
    { 77, 0.75f },      /* A CTRL1 DEPTH 1 */
    { 43, 0.6f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 140, 0.6f },      /* B TVA VELO SENS */
    { 153, 3.0f },      /* B VELOCITY CURVE */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 2.0f },      /* REVERB TYPE ("HALL 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.5834f },   /* REVERB TIME */
    { 463, 0.28f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.80439f },  /* PATCH LEVEL */
    END
};

/* 44 "Pan Flute" (LEAD) */
static const kv_override S44[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 48.0f },       /* A WAVEFORM ("Pan Pipe") */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.79658f },   /* A CUTOFF FREQ */
    { 25, 0.0f },       /* A RESONANCE */
    { 26, 0.4f },       /* A CUTOFF KEY FOLLOW */
    { 49, 0.16773f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.30109f },   /* A A-ENV T2 */
    { 54, 0.925f },     /* A A-ENV L2 */
    { 51, 0.30109f },   /* A A-ENV T3 */
    { 55, 0.85f },      /* A A-ENV LS */
    { 52, 0.27787f },   /* A A-ENV T4 */
    { 11, 13.0f },      /* A PITCH ENV DEPTH ("+1") */
    { 19, 0.25f },      /* A P-ENV L0 */
    { 16, 0.1767f },    /* A P-ENV T1 */
    { 20, 0.5f },       /* A P-ENV L1 */
    { 17, 0.0f },       /* A P-ENV T2 */
    { 21, 0.5f },       /* A P-ENV LS */
    { 18, 0.0f },       /* A P-ENV T3 */
    { 22, 0.5f },       /* A P-ENV L3 */
    { 58, 1.0f },       /* A LFO1 WAVEFORM ("SIN") */
    { 59, 0.72603f },   /* A LFO1 RATE */
    { 64, 0.55f },      /* A LFO1 PITCH DEPTH */
    { 60, 0.3684f },    /* A LFO1 DELAY */
    { 61, 0.65811f },   /* A LFO1 FADE */
    { 43, 0.6f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 3.0f },      /* REVERB TYPE ("HALL 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.62892f },  /* REVERB TIME */
    { 463, 0.3f },      /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.76465f },  /* PATCH LEVEL */
    END
};

/* 45 "Shakuhachi" (LEAD) */
static const kv_override S45[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 49.0f },       /* A WAVEFORM ("Shakuhachi") */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 49, 0.19174f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.32041f },   /* A A-ENV T2 */
    { 54, 0.9f },       /* A A-ENV L2 */
    { 51, 0.32041f },   /* A A-ENV T3 */
    { 55, 0.8f },       /* A A-ENV LS */
    { 52, 0.27787f },   /* A A-ENV T4 */
    { 11, 14.0f },      /* A PITCH ENV DEPTH ("+2") */
    { 19, 0.2f },       /* A P-ENV L0 */
    { 16, 0.21498f },   /* A P-ENV T1 */
    { 20, 0.5f },       /* A P-ENV L1 */
    { 17, 0.0f },       /* A P-ENV T2 */
    { 21, 0.5f },       /* A P-ENV LS */
    { 18, 0.0f },       /* A P-ENV T3 */
    { 22, 0.5f },       /* A P-ENV L3 */
    { 58, 1.0f },       /* A LFO1 WAVEFORM ("SIN") */
    { 59, 0.70343f },   /* A LFO1 RATE */
    { 64, 0.56455f },   /* A LFO1 PITCH DEPTH */
    { 60, 0.39149f },   /* A LFO1 DELAY */
    { 61, 0.67321f },   /* A LFO1 FADE */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 3.0f },      /* REVERB TYPE ("HALL 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.64194f },  /* REVERB TIME */
    { 463, 0.32f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.77262f },  /* PATCH LEVEL */
    END
};

/* 46 "Sax Solo" (LEAD) */
static const kv_override S46[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 46.0f },       /* A WAVEFORM ("Sax") */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.64919f },   /* A CUTOFF FREQ */
    { 25, 0.0f },       /* A RESONANCE */
    { 26, 0.6f },       /* A CUTOFF KEY FOLLOW */
    { 27, 0.675f },     /* A TVF ENV DEPTH */
    { 31, 0.15731f },   /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.32041f },   /* A F-ENV T2 */
    { 36, 0.75f },      /* A F-ENV L2 */
    { 33, 0.32041f },   /* A F-ENV T3 */
    { 37, 0.5f },       /* A F-ENV LS */
    { 34, 0.2481f },    /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 28, 0.8f },       /* A TVF VELO SENS */
    { 49, 0.1447f },    /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.30109f },   /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.30109f },   /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.2481f },    /* A A-ENV T4 */
    { 58, 1.0f },       /* A LFO1 WAVEFORM ("SIN") */
    { 59, 0.72901f },   /* A LFO1 RATE */
    { 64, 0.56124f },   /* A LFO1 PITCH DEPTH */
    { 60, 0.35569f },   /* A LFO1 DELAY */
    { 61, 0.64142f },   /* A LFO1 FADE */
    { 11, 13.0f },      /* A PITCH ENV DEPTH ("+1") */
    { 19, 0.15f },      /* A P-ENV L0 */
    { 16, 0.19174f },   /* A P-ENV T1 */
    { 20, 0.5f },       /* A P-ENV L1 */
    { 17, 0.0f },       /* A P-ENV T2 */
    { 21, 0.5f },       /* A P-ENV LS */
    { 18, 0.0f },       /* A P-ENV T3 */
    { 22, 0.5f },       /* A P-ENV L3 */
    { 43, 0.7f },       /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 400, 1.0f },      /* SOLO SW */
    { 401, 1.0f },      /* SOLO LEGATO */
    { 396, 1.0f },      /* PORTAMENTO SW */
    { 397, 1.0f },      /* PORTAMENTO MODE ("LEGATO") */
    { 399, 0.1f },      /* PORTAMENTO TIME */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 1.0f },      /* REVERB TYPE ("ROOM 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.5233f },   /* REVERB TIME */
    { 463, 0.22f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.89529f },  /* PATCH LEVEL */
    END
};

/* 47 "Kova Brass" (BRASS) */
static const kv_override S47[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 42.0f },       /* A WAVEFORM ("Brass") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.61293f },   /* A CUTOFF FREQ */
    { 25, 0.0f },       /* A RESONANCE */
    { 26, 0.6f },       /* A CUTOFF KEY FOLLOW */
    { 27, 0.7f },       /* A TVF ENV DEPTH */
    { 31, 0.16773f },   /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.32041f },   /* A F-ENV T2 */
    { 36, 0.8f },       /* A F-ENV L2 */
    { 33, 0.32041f },   /* A F-ENV T3 */
    { 37, 0.6f },       /* A F-ENV LS */
    { 34, 0.26407f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 28, 0.8f },       /* A TVF VELO SENS */
    { 49, 0.15731f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.32041f },   /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.32041f },   /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.26407f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 45.0f },      /* B WAVEFORM ("Syn Brass") */
    { 105, 0.56f },     /* B PITCH FINE */
    { 136, 0.6f },      /* B TVA LEVEL */
    { 137, 0.65f },     /* B PAN */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.59069f },  /* B CUTOFF FREQ */
    { 122, 0.0f },      /* B RESONANCE */
    { 123, 0.6f },      /* B CUTOFF KEY FOLLOW */
    { 124, 0.725f },    /* B TVF ENV DEPTH */
    { 128, 0.19174f },  /* B F-ENV T1 */
    { 132, 1.0f },      /* B F-ENV L1 */
    { 129, 0.32041f },  /* B F-ENV T2 */
    { 133, 0.775f },    /* B F-ENV L2 */
    { 130, 0.32041f },  /* B F-ENV T3 */
    { 134, 0.55f },     /* B F-ENV LS */
    { 131, 0.26407f },  /* B F-ENV T4 */
    { 135, 0.0f },      /* B F-ENV L4 */
    { 146, 0.1767f },   /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.32041f },  /* B A-ENV T2 */
    { 151, 0.925f },    /* B A-ENV L2 */
    { 148, 0.32041f },  /* B A-ENV T3 */
    { 152, 0.85f },     /* B A-ENV LS */
    { 149, 0.26407f },  /* B A-ENV T4 */
    { 11, 13.0f },      /* A PITCH ENV DEPTH ("+1") */
    { 19, 0.1f },       /* A P-ENV L0 */
    { 16, 0.18462f },   /* A P-ENV T1 */
    { 20, 0.5f },       /* A P-ENV L1 */
    { 17, 0.0f },       /* A P-ENV T2 */
    { 21, 0.5f },       /* A P-ENV LS */
    { 18, 0.0f },       /* A P-ENV T3 */
    { 22, 0.5f },       /* A P-ENV L3 */
    { 43, 0.7f },       /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 108, 13.0f },     /* B PITCH ENV DEPTH ("+1") */
    { 116, 0.1f },      /* B P-ENV L0 */
    { 113, 0.18462f },  /* B P-ENV T1 */
    { 117, 0.5f },      /* B P-ENV L1 */
    { 114, 0.0f },      /* B P-ENV T2 */
    { 118, 0.5f },      /* B P-ENV LS */
    { 115, 0.0f },      /* B P-ENV T3 */
    { 119, 0.5f },      /* B P-ENV L3 */
    { 140, 0.7f },      /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 125, 0.8f },      /* B TVF VELO SENS */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.38908f },  /* CHORUS RATE */
    { 447, 0.4f },      /* CHORUS DEPTH */
    { 448, 0.42232f },  /* CHORUS DELAY */
    { 449, 0.5f },      /* CHORUS FEEDBACK */
    { 450, 0.35f },     /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 2.0f },      /* REVERB TYPE ("HALL 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.56541f },  /* REVERB TIME */
    { 463, 0.25f },     /* REVERB LEVEL */
    { 388, 0.9467f },   /* PATCH LEVEL */
    END
};

/* 48 "Horn Section" (BRASS) */
static const kv_override S48[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 44.0f },       /* A WAVEFORM ("French Horn") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 40, 0.4f },       /* A PAN */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.56439f },   /* A CUTOFF FREQ */
    { 25, 0.0f },       /* A RESONANCE */
    { 26, 0.55f },      /* A CUTOFF KEY FOLLOW */
    { 49, 0.19174f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.32041f },   /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.32041f },   /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.29008f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 42.0f },      /* B WAVEFORM ("Brass") */
    { 105, 0.45f },     /* B PITCH FINE */
    { 136, 0.55f },     /* B TVA LEVEL */
    { 137, 0.625f },    /* B PAN */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.54919f },  /* B CUTOFF FREQ */
    { 122, 0.0f },      /* B RESONANCE */
    { 123, 0.4f },      /* B CUTOFF KEY FOLLOW */
    { 146, 0.20421f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.32041f },  /* B A-ENV T2 */
    { 151, 0.925f },    /* B A-ENV L2 */
    { 148, 0.32041f },  /* B A-ENV T3 */
    { 152, 0.85f },     /* B A-ENV LS */
    { 149, 0.29008f },  /* B A-ENV T4 */
    { 43, 0.65f },      /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 140, 0.65f },     /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 3.0f },      /* REVERB TYPE ("HALL 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.62892f },  /* REVERB TIME */
    { 463, 0.3f },      /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.81511f },  /* PATCH LEVEL */
    END
};

/* 49 "Glass Cathedral" (PAD) */
static const kv_override S49[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 78.0f },       /* A WAVEFORM ("Glass Wave") */
    { 39, 0.7f },       /* A TVA LEVEL */
    { 40, 0.325f },     /* A PAN */
    { 49, 0.3371f },    /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.47121f },   /* A A-ENV T2 */
    { 54, 0.925f },     /* A A-ENV L2 */
    { 51, 0.47121f },   /* A A-ENV T3 */
    { 55, 0.85f },      /* A A-ENV LS */
    { 52, 0.55051f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 61.0f },      /* B WAVEFORM ("Pipe Organ") */
    { 104, 0.625f },    /* B PITCH COARSE */
    { 136, 0.55f },     /* B TVA LEVEL */
    { 137, 0.675f },    /* B PAN */
    { 146, 0.3886f },   /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.47121f },  /* B A-ENV T2 */
    { 151, 0.925f },    /* B A-ENV L2 */
    { 148, 0.47121f },  /* B A-ENV T3 */
    { 152, 0.85f },     /* B A-ENV LS */
    { 149, 0.55051f },  /* B A-ENV T4 */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.72288f },  /* B CUTOFF FREQ */
    { 122, 0.0f },      /* B RESONANCE */
    { 123, 0.4f },      /* B CUTOFF KEY FOLLOW */
    { 194, 1.0f },      /* C TONE SW */
    { 195, 35.0f },     /* C WAVEFORM ("Bowed Glass") */
    { 201, 0.375f },    /* C PITCH COARSE */
    { 233, 0.5f },      /* C TVA LEVEL */
    { 243, 0.42673f },  /* C A-ENV T1 */
    { 247, 1.0f },      /* C A-ENV L1 */
    { 244, 0.47121f },  /* C A-ENV T2 */
    { 248, 0.925f },    /* C A-ENV L2 */
    { 245, 0.47121f },  /* C A-ENV T3 */
    { 249, 0.85f },     /* C A-ENV LS */
    { 246, 0.57132f },  /* C A-ENV T4 */
    { 252, 1.0f },      /* C LFO1 WAVEFORM ("SIN") */
    { 253, 0.71352f },  /* C LFO1 RATE */
    { 258, 0.53819f },  /* C LFO1 PITCH DEPTH */
    { 254, 0.53133f },  /* C LFO1 DELAY */
    { 255, 0.72361f },  /* C LFO1 FADE */
    { 43, 0.5f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 140, 0.5f },      /* B TVA VELO SENS */
    { 153, 3.0f },      /* B VELOCITY CURVE */
    { 237, 0.5f },      /* C TVA VELO SENS */
    { 250, 3.0f },      /* C VELOCITY CURVE */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 5.0f },      /* REVERB TYPE ("HALL 4") */
    { 459, 0.5f },      /* REVERB PRE DELAY */
    { 460, 0.5f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.80186f },  /* REVERB TIME */
    { 463, 0.45f },     /* REVERB LEVEL */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.23856f },  /* CHORUS RATE */
    { 447, 0.4f },      /* CHORUS DEPTH */
    { 448, 0.48834f },  /* CHORUS DELAY */
    { 449, 0.5f },      /* CHORUS FEEDBACK */
    { 450, 0.3f },      /* CHORUS LEVEL */
    { 388, 0.79655f },  /* PATCH LEVEL */
    END
};

/* 50 "Warm Blanket" (PAD) */
static const kv_override S50[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 10.0f },       /* A WAVEFORM ("Analog Saw") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 40, 0.35f },      /* A PAN */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.49069f },   /* A CUTOFF FREQ */
    { 25, 0.1f },       /* A RESONANCE */
    { 26, 0.55f },      /* A CUTOFF KEY FOLLOW */
    { 49, 0.32041f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.47121f },   /* A A-ENV T2 */
    { 54, 0.95f },      /* A A-ENV L2 */
    { 51, 0.47121f },   /* A A-ENV T3 */
    { 55, 0.9f },       /* A A-ENV LS */
    { 52, 0.50137f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 32.0f },      /* B WAVEFORM ("Str Ensemble") */
    { 136, 0.6f },      /* B TVA LEVEL */
    { 137, 0.65f },     /* B PAN */
    { 120, 0.0f },      /* B FILTER MODE ("LPF") */
    { 121, 0.59069f },  /* B CUTOFF FREQ */
    { 122, 0.0f },      /* B RESONANCE */
    { 123, 0.4f },      /* B CUTOFF KEY FOLLOW */
    { 146, 0.35189f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.47121f },  /* B A-ENV T2 */
    { 151, 0.925f },    /* B A-ENV L2 */
    { 148, 0.47121f },  /* B A-ENV T3 */
    { 152, 0.85f },     /* B A-ENV LS */
    { 149, 0.51741f },  /* B A-ENV T4 */
    { 390, 0.4f },      /* ANALOG FEEL */
    { 43, 0.4f },       /* A TVA VELO SENS */
    { 56, 3.0f },       /* A VELOCITY CURVE */
    { 140, 0.4f },      /* B TVA VELO SENS */
    { 153, 3.0f },      /* B VELOCITY CURVE */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.30103f },  /* CHORUS RATE */
    { 447, 0.55f },     /* CHORUS DEPTH */
    { 448, 0.48834f },  /* CHORUS DELAY */
    { 449, 0.55f },     /* CHORUS FEEDBACK */
    { 450, 0.45f },     /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 3.0f },      /* REVERB TYPE ("HALL 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.67103f },  /* REVERB TIME */
    { 463, 0.3f },      /* REVERB LEVEL */
    { 388, 0.71732f },  /* PATCH LEVEL */
    END
};

/* 51 "Reverse Pad" (FX) */
static const kv_override S51[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 23.0f },       /* A WAVEFORM ("Digi Pad") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 49, 0.36521f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.20421f },   /* A A-ENV T2 */
    { 54, 0.0f },       /* A A-ENV L2 */
    { 51, 0.20421f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.16773f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 31.0f },      /* B WAVEFORM ("Strings") */
    { 136, 0.6f },      /* B TVA LEVEL */
    { 137, 0.7f },      /* B PAN */
    { 146, 0.3886f },   /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.20421f },  /* B A-ENV T2 */
    { 151, 0.0f },      /* B A-ENV L2 */
    { 148, 0.20421f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.16773f },  /* B A-ENV T4 */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 7.0f },      /* REVERB TYPE ("REVERSE") */
    { 459, 0.83333f },  /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 1.0f },      /* REVERB TIME */
    { 463, 0.55f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

/* 52 "Noise Storm" (FX) */
static const kv_override S52[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 79.0f },       /* A WAVEFORM ("White Noise") */
    { 39, 0.8f },       /* A TVA LEVEL */
    { 40, 0.35f },      /* A PAN */
    { 23, 1.0f },       /* A FILTER MODE ("BPF") */
    { 24, 0.62288f },   /* A CUTOFF FREQ */
    { 25, 0.6f },       /* A RESONANCE */
    { 26, 0.4f },       /* A CUTOFF KEY FOLLOW */
    { 58, 6.0f },       /* A LFO1 WAVEFORM ("RND") */
    { 59, 0.38845f },   /* A LFO1 RATE */
    { 65, 0.85f },      /* A LFO1 TVF DEPTH */
    { 49, 0.32041f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.47121f },   /* A A-ENV T2 */
    { 54, 0.9f },       /* A A-ENV L2 */
    { 51, 0.47121f },   /* A A-ENV T3 */
    { 55, 0.8f },       /* A A-ENV LS */
    { 52, 0.50137f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 82.0f },      /* B WAVEFORM ("Wind") */
    { 136, 0.8f },      /* B TVA LEVEL */
    { 137, 0.65f },     /* B PAN */
    { 155, 7.0f },      /* B LFO1 WAVEFORM ("CHS") */
    { 156, 0.32507f },  /* B LFO1 RATE */
    { 163, 0.75f },     /* B LFO1 TVA DEPTH */
    { 146, 0.36521f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.47121f },  /* B A-ENV T2 */
    { 151, 0.9f },      /* B A-ENV L2 */
    { 148, 0.47121f },  /* B A-ENV T3 */
    { 152, 0.8f },      /* B A-ENV LS */
    { 149, 0.52743f },  /* B A-ENV T4 */
    { 422, 1.0f },      /* PHASER SW */
    { 429, 0.08805f },  /* PHASER RATE */
    { 430, 0.7f },      /* PHASER DEPTH */
    { 431, 0.6f },      /* PHASER RESONANCE */
    { 432, 0.7f },      /* PHASER MIX */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 5.0f },      /* REVERB TYPE ("HALL 4") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.73835f },  /* REVERB TIME */
    { 463, 0.4f },      /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

/* 53 "Space Ship" (FX) */
static const kv_override S53[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 77.0f },       /* A WAVEFORM ("Metal Wave") */
    { 39, 0.8f },       /* A TVA LEVEL */
    { 58, 7.0f },       /* A LFO1 WAVEFORM ("CHS") */
    { 59, 0.2801f },    /* A LFO1 RATE */
    { 64, 0.70412f },   /* A LFO1 PITCH DEPTH */
    { 49, 0.22888f },   /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.47121f },   /* A A-ENV T2 */
    { 54, 0.9f },       /* A A-ENV L2 */
    { 51, 0.47121f },   /* A A-ENV T3 */
    { 55, 0.8f },       /* A A-ENV LS */
    { 52, 0.52743f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 9.0f },       /* B WAVEFORM ("Sine") */
    { 104, 0.69792f },  /* B PITCH COARSE */
    { 136, 0.8f },      /* B TVA LEVEL */
    { 155, 0.0f },      /* B LFO1 WAVEFORM ("TRI") */
    { 156, 0.17174f },  /* B LFO1 RATE */
    { 161, 0.75f },     /* B LFO1 PITCH DEPTH */
    { 160, 0.0f },      /* B LFO1 KEY TRIG */
    { 146, 0.22888f },  /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.47121f },  /* B A-ENV T2 */
    { 151, 0.9f },      /* B A-ENV L2 */
    { 148, 0.47121f },  /* B A-ENV T3 */
    { 152, 0.8f },      /* B A-ENV LS */
    { 149, 0.52743f },  /* B A-ENV T4 */
    { 403, 4.0f },      /* STRUCTURE A&B ("TYPE 5") */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.72288f },   /* A CUTOFF FREQ */
    { 25, 0.4f },       /* A RESONANCE */
    { 26, 0.4f },       /* A CUTOFF KEY FOLLOW */
    { 67, 1.0f },       /* A LFO2 WAVEFORM ("SIN") */
    { 68, 0.21671f },   /* A LFO2 RATE */
    { 74, 0.75f },      /* A LFO2 TVF DEPTH */
    { 444, 1.0f },      /* DELAY SW */
    { 451, 0.42814f },  /* DELAY CENTER TAP */
    { 452, 0.35f },     /* DELAY CENTER LVL */
    { 453, 0.36511f },  /* DELAY LEFT TAP */
    { 454, 0.3f },      /* DELAY LEFT LVL */
    { 455, 0.48302f },  /* DELAY RIGHT TAP */
    { 456, 0.3f },      /* DELAY RIGHT LVL */
    { 457, 0.775f },    /* DELAY FEEDBACK */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 8.0f },      /* REVERB TYPE ("FLYING 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 1.0f },      /* REVERB TIME */
    { 463, 0.4f },      /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

/* 54 "Gated Hit" (FX) */
static const kv_override S54[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 2.0f },        /* A WAVEFORM ("Fat Saw") */
    { 39, 0.8f },       /* A TVA LEVEL */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.69658f },   /* A CUTOFF FREQ */
    { 25, 0.0f },       /* A RESONANCE */
    { 26, 0.4f },       /* A CUTOFF KEY FOLLOW */
    { 27, 0.7f },       /* A TVF ENV DEPTH */
    { 31, 0.0f },       /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.2481f },    /* A F-ENV T2 */
    { 36, 0.5f },       /* A F-ENV L2 */
    { 33, 0.2481f },    /* A F-ENV T3 */
    { 37, 0.0f },       /* A F-ENV LS */
    { 34, 0.20421f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.26407f },   /* A A-ENV T2 */
    { 54, 0.4f },       /* A A-ENV L2 */
    { 51, 0.26407f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.20421f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 88.0f },      /* B WAVEFORM ("Clap") */
    { 136, 0.9f },      /* B TVA LEVEL */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.27787f },  /* B A-ENV T2 */
    { 151, 0.5f },      /* B A-ENV L2 */
    { 148, 0.27787f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.20421f },  /* B A-ENV T4 */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 6.0f },      /* REVERB TYPE ("GATE") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.6f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.84949f },  /* REVERB TIME */
    { 463, 0.6f },      /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

/* 55 "Tin Can Rhythm" (FX) */
static const kv_override S55[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 73.0f },       /* A WAVEFORM ("Can") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 40, 0.35f },      /* A PAN */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.3371f },    /* A A-ENV T2 */
    { 54, 0.3f },       /* A A-ENV L2 */
    { 51, 0.3371f },    /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.27787f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 83.0f },      /* B WAVEFORM ("Metal Noise") */
    { 136, 0.45f },     /* B TVA LEVEL */
    { 137, 0.7f },      /* B PAN */
    { 120, 2.0f },      /* B FILTER MODE ("HPF") */
    { 121, 0.79658f },  /* B CUTOFF FREQ */
    { 122, 0.0f },      /* B RESONANCE */
    { 123, 0.4f },      /* B CUTOFF KEY FOLLOW */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.21498f },  /* B A-ENV T2 */
    { 151, 0.2f },      /* B A-ENV L2 */
    { 148, 0.21498f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.20421f },  /* B A-ENV T4 */
    { 444, 1.0f },      /* DELAY SW */
    { 451, 0.35351f },  /* DELAY CENTER TAP */
    { 452, 0.45f },     /* DELAY CENTER LVL */
    { 453, 0.28862f },  /* DELAY LEFT TAP */
    { 454, 0.4f },      /* DELAY LEFT LVL */
    { 455, 0.40821f },  /* DELAY RIGHT TAP */
    { 456, 0.4f },      /* DELAY RIGHT LVL */
    { 457, 0.775f },    /* DELAY FEEDBACK */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 0.0f },      /* REVERB TYPE ("ROOM 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.4147f },   /* REVERB TIME */
    { 463, 0.2f },      /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.80639f },  /* PATCH LEVEL */
    END
};

/* 56 "Pulse Seq" (SEQ) */
static const kv_override S56[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 7.0f },        /* A WAVEFORM ("Syn Pulse 2") */
    { 24, 0.64919f },   /* A CUTOFF FREQ */
    { 25, 0.45f },      /* A RESONANCE */
    { 26, 0.6f },       /* A CUTOFF KEY FOLLOW */
    { 28, 0.9f },       /* A TVF VELO SENS */
    { 27, 0.625f },     /* A TVF ENV DEPTH */
    { 31, 0.0f },       /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.21498f },   /* A F-ENV T2 */
    { 36, 0.1f },       /* A F-ENV L2 */
    { 33, 0.27787f },   /* A F-ENV T3 */
    { 37, 0.0f },       /* A F-ENV LS */
    { 34, 0.19174f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.26407f },   /* A A-ENV T2 */
    { 54, 0.78213f },   /* A A-ENV L2 */
    { 51, 0.32041f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.20421f },   /* A A-ENV T4 */
    { 43, 0.8f },       /* A TVA VELO SENS */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 444, 1.0f },      /* DELAY SW */
    { 451, 0.35351f },  /* DELAY CENTER TAP */
    { 452, 0.45f },     /* DELAY CENTER LVL */
    { 453, 0.24994f },  /* DELAY LEFT TAP */
    { 454, 0.35f },     /* DELAY LEFT LVL */
    { 455, 0.43298f },  /* DELAY RIGHT TAP */
    { 456, 0.35f },     /* DELAY RIGHT LVL */
    { 457, 0.725f },    /* DELAY FEEDBACK */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 1.0f },      /* REVERB TYPE ("ROOM 2") */
    { 459, 0.08333f },  /* REVERB PRE DELAY */
    { 460, 0.5f },      /* REVERB EARLY REF */
    { 462, 0.469f },    /* REVERB TIME */
    { 461, 11.0f },     /* REVERB HF DAMP ("6.3 kHz") */
    { 463, 0.18f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 0.99984f },  /* PATCH LEVEL */
    END
};

/* 57 "Velocity Layer" (KEY) */
static const kv_override S57[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 53.0f },       /* A WAVEFORM ("E.Piano") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 94, 1.0f },       /* A VELO RANGE ("LOW") */
    { 95, 0.70866f },   /* A VELO POINT */
    { 96, 0.15748f },   /* A VELO FADE */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.52743f },   /* A A-ENV T2 */
    { 54, 0.5f },       /* A A-ENV L2 */
    { 51, 0.52743f },   /* A A-ENV T3 */
    { 55, 0.1f },       /* A A-ENV LS */
    { 52, 0.32041f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 52.0f },      /* B WAVEFORM ("Piano") */
    { 136, 0.9f },      /* B TVA LEVEL */
    { 191, 2.0f },      /* B VELO RANGE ("HIGH") */
    { 192, 0.55118f },  /* B VELO POINT */
    { 193, 0.15748f },  /* B VELO FADE */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.55051f },  /* B A-ENV T2 */
    { 151, 0.4f },      /* B A-ENV L2 */
    { 148, 0.55051f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.31114f },  /* B A-ENV T4 */
    { 43, 0.75f },      /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 140, 0.75f },     /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.42255f },  /* CHORUS RATE */
    { 447, 0.35f },     /* CHORUS DEPTH */
    { 448, 0.39789f },  /* CHORUS DELAY */
    { 449, 0.5f },      /* CHORUS FEEDBACK */
    { 450, 0.3f },      /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 1.0f },      /* REVERB TYPE ("ROOM 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.5233f },   /* REVERB TIME */
    { 463, 0.22f },     /* REVERB LEVEL */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

/* 58 "Spectrum Keys" (KEY) */
static const kv_override S58[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 15.0f },       /* A WAVEFORM ("Spectrum 1") */
    { 39, 0.9f },       /* A TVA LEVEL */
    { 23, 0.0f },       /* A FILTER MODE ("LPF") */
    { 24, 0.74512f },   /* A CUTOFF FREQ */
    { 25, 0.0f },       /* A RESONANCE */
    { 26, 0.6f },       /* A CUTOFF KEY FOLLOW */
    { 27, 0.65f },      /* A TVF ENV DEPTH */
    { 31, 0.0f },       /* A F-ENV T1 */
    { 35, 1.0f },       /* A F-ENV L1 */
    { 32, 0.3886f },    /* A F-ENV T2 */
    { 36, 0.65f },      /* A F-ENV L2 */
    { 33, 0.3886f },    /* A F-ENV T3 */
    { 37, 0.3f },       /* A F-ENV LS */
    { 34, 0.27787f },   /* A F-ENV T4 */
    { 38, 0.0f },       /* A F-ENV L4 */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.47121f },   /* A A-ENV T2 */
    { 54, 0.6f },       /* A A-ENV L2 */
    { 51, 0.47121f },   /* A A-ENV T3 */
    { 55, 0.3f },       /* A A-ENV LS */
    { 52, 0.30109f },   /* A A-ENV T4 */
    { 43, 0.75f },      /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 423, 1.0f },      /* SPECTRUM SW */
    { 433, 0.3f },      /* SPECTRUM 250 Hz */
    { 434, 0.63333f },  /* SPECTRUM 500 Hz */
    { 435, 0.4f },      /* SPECTRUM 1 kHz */
    { 436, 0.7f },      /* SPECTRUM 2 kHz */
    { 437, 0.36667f },  /* SPECTRUM 4 kHz */
    { 438, 0.6f },      /* SPECTRUM 8 kHz */
    { 439, 2.0f },      /* SPECTRUM WIDTH */
    { 443, 1.0f },      /* CHORUS SW */
    { 446, 0.38908f },  /* CHORUS RATE */
    { 447, 0.4f },      /* CHORUS DEPTH */
    { 448, 0.42232f },  /* CHORUS DELAY */
    { 449, 0.5f },      /* CHORUS FEEDBACK */
    { 450, 0.35f },     /* CHORUS LEVEL */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 1.0f },      /* REVERB TYPE ("ROOM 2") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.5233f },   /* REVERB TIME */
    { 463, 0.22f },     /* REVERB LEVEL */
    { 388, 0.71663f },  /* PATCH LEVEL */
    END
};

/* 59 "Enhanced Pluck" (KEY) */
static const kv_override S59[] = {
    { 0, 1.0f },        /* A TONE SW */
    { 1, 41.0f },       /* A WAVEFORM ("Syn Pluck") */
    { 39, 0.85f },      /* A TVA LEVEL */
    { 40, 0.375f },     /* A PAN */
    { 49, 0.0f },       /* A A-ENV T1 */
    { 53, 1.0f },       /* A A-ENV L1 */
    { 50, 0.43499f },   /* A A-ENV T2 */
    { 54, 0.4f },       /* A A-ENV L2 */
    { 51, 0.43499f },   /* A A-ENV T3 */
    { 55, 0.0f },       /* A A-ENV LS */
    { 52, 0.30109f },   /* A A-ENV T4 */
    { 97, 1.0f },       /* B TONE SW */
    { 98, 39.0f },      /* B WAVEFORM ("Steel Gtr") */
    { 104, 0.625f },    /* B PITCH COARSE */
    { 136, 0.65f },     /* B TVA LEVEL */
    { 137, 0.65f },     /* B PAN */
    { 146, 0.0f },      /* B A-ENV T1 */
    { 150, 1.0f },      /* B A-ENV L1 */
    { 147, 0.47121f },  /* B A-ENV T2 */
    { 151, 0.4f },      /* B A-ENV L2 */
    { 148, 0.47121f },  /* B A-ENV T3 */
    { 152, 0.0f },      /* B A-ENV LS */
    { 149, 0.32041f },  /* B A-ENV T4 */
    { 43, 0.8f },       /* A TVA VELO SENS */
    { 56, 2.0f },       /* A VELOCITY CURVE */
    { 140, 0.8f },      /* B TVA VELO SENS */
    { 153, 2.0f },      /* B VELOCITY CURVE */
    { 424, 1.0f },      /* ENHANCER SW */
    { 440, 0.7f },      /* ENHANCER SENS */
    { 441, 0.6f },      /* ENHANCER MIX */
    { 444, 1.0f },      /* DELAY SW */
    { 451, 0.36511f },  /* DELAY CENTER TAP */
    { 452, 0.25f },     /* DELAY CENTER LVL */
    { 453, 0.31618f },  /* DELAY LEFT TAP */
    { 454, 0.2f },      /* DELAY LEFT LVL */
    { 455, 0.40821f },  /* DELAY RIGHT TAP */
    { 456, 0.2f },      /* DELAY RIGHT LVL */
    { 457, 0.65f },     /* DELAY FEEDBACK */
    { 445, 1.0f },      /* REVERB SW */
    { 458, 2.0f },      /* REVERB TYPE ("HALL 1") */
    { 459, 0.1f },      /* REVERB PRE DELAY */
    { 460, 0.3f },      /* REVERB EARLY REF */
    { 461, 12.0f },     /* REVERB HF DAMP ("8 kHz") */
    { 462, 0.56541f },  /* REVERB TIME */
    { 463, 0.25f },     /* REVERB LEVEL */
    { 443, 0.0f },      /* CHORUS SW */
    { 388, 1.0f },      /* PATCH LEVEL */
    END
};

const kv_preset KV_PRESETS[KV_NPRESETS] = {
    { "INIT", "INIT", S0 },
    { "Dawn Sweep", "PAD", S1 },
    { "Night Pizz", "KEY", S2 },
    { "Neun Strings", "PAD", S3 },
    { "Deep Crystal", "PAD", S4 },
    { "Fourth Dimension", "PAD", S5 },
    { "Nasty Reso", "BASS", S6 },
    { "Slow Sync", "LEAD", S7 },
    { "Fantasy Bells", "BELL", S8 },
    { "Angel Choir", "CHOIR", S9 },
    { "Analog Brass", "BRASS", S10 },
    { "Bell Strings", "PAD", S11 },
    { "Starfield", "PAD", S12 },
    { "Flange Vox", "CHOIR", S13 },
    { "Clear Bells", "BELL", S14 },
    { "S&H Lab", "FX", S15 },
    { "Golden Sand", "PAD", S16 },
    { "Killer Pad", "PAD", S17 },
    { "Pure Glass", "BELL", S18 },
    { "Crystal Tines", "KEY", S19 },
    { "Thunder Reso", "FX", S20 },
    { "Grand Piano", "KEY", S21 },
    { "Tine Piano", "KEY", S22 },
    { "Clavinet Dano", "KEY", S23 },
    { "Orgel Dano", "KEY", S24 },
    { "Cathedral", "KEY", S25 },
    { "Harpsichord", "KEY", S26 },
    { "Mallet Mix", "BELL", S27 },
    { "Steel Drums", "BELL", S28 },
    { "Gamelan", "BELL", S29 },
    { "Pizz & Harp", "KEY", S30 },
    { "Nylon Guitar", "KEY", S31 },
    { "Koto Garden", "KEY", S32 },
    { "Sync Bass", "BASS", S33 },
    { "Fat Sub", "BASS", S34 },
    { "Ring Bass", "BASS", S35 },
    { "Pluck Bass", "BASS", S36 },
    { "Digi Bass", "BASS", S37 },
    { "Split Bass/Pad", "SPLIT", S38 },
    { "Square Lead", "LEAD", S39 },
    { "Ring Lead", "LEAD", S40 },
    { "Fuzz Lead", "LEAD", S41 },
    { "Feedback Lead", "LEAD", S42 },
    { "Breathy Flute", "LEAD", S43 },
    { "Pan Flute", "LEAD", S44 },
    { "Shakuhachi", "LEAD", S45 },
    { "Sax Solo", "LEAD", S46 },
    { "Kova Brass", "BRASS", S47 },
    { "Horn Section", "BRASS", S48 },
    { "Glass Cathedral", "PAD", S49 },
    { "Warm Blanket", "PAD", S50 },
    { "Reverse Pad", "FX", S51 },
    { "Noise Storm", "FX", S52 },
    { "Space Ship", "FX", S53 },
    { "Gated Hit", "FX", S54 },
    { "Tin Can Rhythm", "FX", S55 },
    { "Pulse Seq", "SEQ", S56 },
    { "Velocity Layer", "KEY", S57 },
    { "Spectrum Keys", "KEY", S58 },
    { "Enhanced Pluck", "KEY", S59 },
};

void kv_preset_values(int preset, float out[KV_NPARAMS])
{
    for (int i = 0; i < KV_NPARAMS; i++)
        out[i] = kv_param(i)->def;
    for (int t = 1; t < KV_NTONES; t++)
        out[t * KV_NTONE_PARAMS] = 0.0f;   /* TONE SW of B, C and D */
    if (preset < 0 || preset >= KV_NPRESETS)
        return;
    for (const kv_override *o = KV_PRESETS[preset].overrides; o->index >= 0; o++)
        if (o->index < KV_NPARAMS)
            out[o->index] = o->value;
}
