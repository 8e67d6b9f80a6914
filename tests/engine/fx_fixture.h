// Small helpers for the effects tests: engines, test signals, measurements.
#pragma once

#include "fx_internal.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace fxtest {

// Lets the unique_ptr below call kv_destroy itself, so an engine is released even when an ASSERT
// leaves a test early.
struct EngineDeleter { void operator()(kv_engine *e) const { kv_destroy(e); } };
using Engine = std::unique_ptr<kv_engine, EngineDeleter>;

// Parameter numbers the tests set.
enum {
    // Parameter numbers as kv_set_param takes them. The spectrum bands follow P_SP_250 and are
    // reached as P_SP_250 + k, as with the + 2 and + 4 in the tests.
    P_EQ_LOW_FREQ = 406, P_EQ_LOW_GAIN = 407, P_EQ_MID_FREQ = 408, P_EQ_MID_Q = 409,
    P_EQ_MID_GAIN = 410, P_EQ_HIGH_FREQ = 411, P_EQ_HIGH_GAIN = 412, P_BALANCE = 413,
    P_CTRL1_SRC = 414, P_CTRL1_DEST = 415, P_CTRL1_DEPTH = 416,
    P_CTRL2_SRC = 417, P_CTRL2_DEST = 418, P_CTRL2_DEPTH = 419,
    P_ASEQ = 420, P_DS_SW = 421, P_PH_SW = 422, P_SP_SW = 423, P_EH_SW = 424,
    P_DS_TYPE = 425, P_DS_DRIVE = 426, P_SP_250 = 433, P_SP_WIDTH = 439,
    P_BSEQ = 442, P_CH_SW = 443, P_DL_SW = 444, P_RV_SW = 445,
    P_DL_CENTER_TAP = 451, P_DL_CENTER_LVL = 452, P_DL_LEFT_TAP = 453, P_DL_LEFT_LVL = 454,
    P_DL_RIGHT_TAP = 455, P_DL_RIGHT_LVL = 456, P_DL_FEEDBACK = 457,
    P_RV_TYPE = 458, P_RV_PRE = 459, P_RV_EARLY = 460, P_RV_HF = 461, P_RV_TIME = 462,
    P_RV_LEVEL = 463,
};

using Params = std::vector<std::pair<int, float>>;

// Creates the engine, then applies the pairs in the order given, so a later pair for the same
// number is set after an earlier one.
inline Engine make_engine(float rate = 44100.0f, const Params &params = {})
{
    Engine e(kv_create(rate));
    for (const auto &p : params)
        kv_set_param(e.get(), p.first, p.second);
    return e;
}

// The effect settings the engine's parameters give now.
inline kv_fx_targets targets(kv_engine *e)
{
    // fx_setup runs first so that the copy returned reflects the parameters set so far. The copy
    // is by value, so a test can edit fields such as a_seq or dl_time without touching the engine.
    fx_setup(e);
    return e->fx_targets;
}

struct Stereo {
    std::vector<float> left, right;
    explicit Stereo(int n, float v = 0.0f) : left(n, v), right(n, v) {}
    int size() const { return (int)left.size(); }
};

// Both channels are identical: sample i is amp sin(2 pi freq i / rate). For example, 300 Hz at
// 44100 Hz repeats every 147 samples.
inline Stereo sine(float freq, float rate, int n, float amp = 0.5f)
{
    Stereo s(n);
    for (int i = 0; i < n; i++)
        s.left[i] = s.right[i] = amp * (float)std::sin(2.0 * M_PI * freq * i / rate);
    return s;
}

inline Stereo impulse(int n, float amp = 1.0f)
{
    Stereo s(n);
    s.left[0] = s.right[0] = amp;
    return s;
}

// The chain in blocks of 256, as a host would call it.
inline void process(kv_fx *fx, const kv_fx_targets &t, Stereo &s)
{
    // The last block is shorter. For example, 3000 samples give eleven blocks of 256 and one of
    // 184.
    for (int i = 0; i < s.size(); i += 256) {
        int n = s.size() - i < 256 ? s.size() - i : 256;
        fx_process(fx, &t, s.left.data() + i, s.right.data() + i, n);
    }
}

// Amplitude of the sine of freq in x[from..], by a least-squares fit of a
// sine and a cosine (exact for a steady sine, whatever the window).
inline double amplitude(const std::vector<float> &x, double freq, double rate, int from)
{
    double ss = 0, cc = 0, sc = 0, xs = 0, xc = 0;
    for (int i = from; i < (int)x.size(); i++) {
        double s = std::sin(2.0 * M_PI * freq * i / rate), c = std::cos(2.0 * M_PI * freq * i / rate);
        ss += s * s; cc += c * c; sc += s * c; xs += x[i] * s; xc += x[i] * c;
    }
    // Solves the two normal equations for x ≈ a sin + b cos. det is the determinant of their
    // matrix, and sqrt(a² + b²) is the amplitude. Starting at from leaves a filter's start-up
    // transient out of the fit.
    double det = ss * cc - sc * sc;
    double a = (xs * cc - xc * sc) / det, b = (xc * ss - xs * sc) / det;
    return std::sqrt(a * a + b * b);
}

// A ratio of 2 gives about 6.02 dB and a ratio of 0.5 about -6.02 dB.
inline double db(double ratio) { return 20.0 * std::log10(ratio); }

// Sums the squares of both channels over [from, to), with to excluded.
inline double energy(const Stereo &s, int from, int to)
{
    double e = 0;
    for (int i = from; i < to; i++)
        e += (double)s.left[i] * s.left[i] + (double)s.right[i] * s.right[i];
    return e;
}

// Largest absolute sample over both channels, 0 for silence. std::fmax returns its other argument
// when one is NaN, so NaN samples do not raise the result.
inline float peak(const Stereo &s)
{
    float p = 0;
    for (int i = 0; i < s.size(); i++)
        p = std::fmax(p, std::fmax(std::fabs(s.left[i]), std::fabs(s.right[i])));
    return p;
}

}  // namespace fxtest
