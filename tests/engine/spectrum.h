// Spectra for the tests: a plain radix-2 FFT and peak reading.
#pragma once

#include <cmath>
#include <complex>
#include <vector>

namespace spectrum {

// Amplitude spectrum of a block whose length is a power of two: a sine of
// amplitude A that fits the block a whole number of times reads A in its bin.
// With hann = true the block is windowed first (peaks then read A / 2).
inline std::vector<double> amplitudes(const std::vector<float> &x, bool hann = false)
{
    const size_t n = x.size();
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < n; i++) {
        double w = hann ? 0.5 - 0.5 * std::cos(2 * M_PI * (double)i / (double)n) : 1.0;
        a[i] = x[i] * w;
    }
    for (size_t i = 1, j = 0; i < n; i++) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j |= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> step = std::polar(1.0, -2 * M_PI / (double)len);
        for (size_t s = 0; s < n; s += len) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < len / 2; k++, w *= step) {
                auto t = a[s + k + len / 2] * w;
                a[s + k + len / 2] = a[s + k] - t;
                a[s + k] += t;
            }
        }
    }
    std::vector<double> mag(n / 2 + 1);
    for (size_t k = 0; k <= n / 2; k++)
        mag[k] = std::abs(a[k]) * (k == 0 || k == n / 2 ? 1.0 : 2.0) / (double)n;
    return mag;
}

inline double db(double ratio) { return 20.0 * std::log10(ratio + 1e-300); }

// The frequency (Hz) of the strongest peak between lo and hi Hz of a Hann
// spectrum, refined by a parabola through the log magnitudes around it.
inline double peak_hz(const std::vector<double> &mag, double rate, double lo, double hi)
{
    const double bin = rate / (2.0 * (double)(mag.size() - 1));
    size_t best = (size_t)(lo / bin) + 1;
    for (size_t k = best; k < mag.size() - 1 && (double)k * bin <= hi; k++)
        if (mag[k] > mag[best]) best = k;
    double a = std::log(mag[best - 1]), b = std::log(mag[best]), c = std::log(mag[best + 1]);
    return ((double)best + 0.5 * (a - c) / (a - 2 * b + c)) * bin;
}

// The level of a frequency in a Hann spectrum, the strongest bin within
// two bins of it.
inline double level_at(const std::vector<double> &mag, double rate, double hz)
{
    const double bin = rate / (2.0 * (double)(mag.size() - 1));
    long k = std::lround(hz / bin);
    double best = 0;
    for (long i = k - 2; i <= k + 2; i++)
        if (i > 0 && i < (long)mag.size()) best = std::max(best, mag[i]);
    return best;
}

}  // namespace spectrum
