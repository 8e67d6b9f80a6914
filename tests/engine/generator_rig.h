// A tone driven the way the voices drive it: a fresh generator state, a fire,
// then control updates every 32 samples around per-sample steps, at a fixed
// frequency (no pitch modulation).
#pragma once

#include "engine_state.h"
#include "rng.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace rig {

inline int wave_index(const char *name)
{
    for (int i = 0; i < KV_NWAVE; i++)
        if (std::strcmp(KV_WAVES[i].name, name) == 0) return i;
    return -1;
}

// The wavetable level for a tone at f Hz, internal rate twice the host rate.
inline float table_level(float f, float rate)
{
    float level = 1.0f + std::log2(f / 40.0f);
    if (rate < 88200.0f) level += std::log2(88200.0f / rate);
    return std::fmin(std::fmax(level, 0.0f), 10.0f);
}

inline float note_hz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

struct Tone {
    std::unique_ptr<kv_tone> t = std::make_unique<kv_tone>();   // zeroed
    kv_wave wave;
    float rate, freq, velocity;
    int since_control = 0;

    Tone(const kv_wave &w, float hz, float internal_rate, float vel = 0.8f, uint32_t seed = 0x2545F491u)
        : wave(w), rate(internal_rate), freq(hz), velocity(vel)
    {
        reset(seed);
        fire();
    }

    // The generator reset of a tone that starts from silence.
    void reset(uint32_t seed)
    {
        std::memset(t.get(), 0, sizeof *t);
        t->rng = seed;
        t->op_phase[0] = 0.33f;
        t->op_phase[1] = 0.71f;
        for (int j = 0; j < KV_UNISON; j++) {
            t->uni_phase[j] = rng_unit(&t->rng);
            t->uni_vib_phase[j] = rng_unit(&t->rng);
            t->uni_vib_rate[j] = 3.8f + 2.4f * rng_unit(&t->rng);
            t->uni_spread[j] = rng_draw(&t->rng);
        }
        t->walk_from = rng_draw(&t->rng);
        t->walk_to = rng_draw(&t->rng);
    }

    void fire()
    {
        t->velocity = velocity;
        wave_fire(t.get(), &wave, freq, velocity, rate);
        since_control = 0;
    }

    float step()
    {
        const float dt = 32.0f / rate;
        if (since_control == 0) {
            wave_decay(t.get(), &wave, dt);
            wave_control(t.get(), &wave, freq, dt, rate);
        }
        since_control = (since_control + 1) % 32;
        int wrapped;
        return wave_step(t.get(), &wave, freq / rate, table_level(freq, rate), 0.0f, &wrapped, rate);
    }

    std::vector<float> run(int n)
    {
        std::vector<float> out(n);
        for (float &v : out) v = step();
        return out;
    }
};

inline double rms(const std::vector<float> &x, size_t from, size_t to)
{
    double s = 0;
    for (size_t i = from; i < to; i++) s += (double)x[i] * x[i];
    return std::sqrt(s / (double)(to - from));
}

inline float peak(const std::vector<float> &x, size_t from, size_t to)
{
    float p = 0;
    for (size_t i = from; i < to; i++) p = std::fmax(p, std::fabs(x[i]));
    return p;
}

}  // namespace rig
