/* Reading the effects' delay lines between their samples. Engine code and
 * its tests only. */
#ifndef KOVA_DELAY_LINE_H
#define KOVA_DELAY_LINE_H

#include "clamp.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A line read d samples behind pos, linearly interpolated. d is clamped to
 * 0 .. len - 4 (a NaN reads at 0), so the read stays inside the line. The
 * whole and fractional parts are split before the position is subtracted, so
 * the weights keep full precision however long the line. */
static inline float line_tap(const float *line, int len, int pos, int whole, float frac)
{
    int i = pos - whole;
    if (i < 0)
        i += len;
    int older = i > 0 ? i - 1 : len - 1;
    return line[i] + frac * (line[older] - line[i]);
}

static inline float line_read(const float *line, int len, int pos, float d)
{
    d = clampf(d, 0.0f, (float)(len - 4));
    int whole = (int)d;
    return line_tap(line, len, pos, whole, d - (float)whole);
}

/* A fixed read position split once, for line_tap. */
typedef struct line_at { int whole; float frac; } line_at;

static inline line_at line_split(int len, float d)
{
    d = clampf(d, 0.0f, (float)(len - 4));
    int whole = (int)d;
    return (line_at){ whole, d - (float)whole };
}

#ifdef __cplusplus
}
#endif

#endif
