/* The velocity sensitivity of a tone's pitch envelope, filter envelope and
 * amplifier, inline: every control update asks it up to three times.
 * Engine code only. */
#ifndef KOVA_VELO_SENS_H
#define KOVA_VELO_SENS_H

#ifdef __cplusplus
extern "C" {
#endif

/* The factor of a bipolar SENS parameter at the curved velocity vc. */
static inline float velo_sens(float sens, float vc)
{
    float s = 2.0f * (sens - 0.5f);
    return s >= 0.0f ? (1.0f - s) + 1.1f * s * vc : 1.0f + s * vc;
}

#ifdef __cplusplus
}
#endif

#endif
