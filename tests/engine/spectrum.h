// Spectra for the tests: a plain radix-2 FFT and peak reading.
#pragma once

#include <cmath>
#include <complex>
#include <vector>

namespace spectrum {

enum class Window { none, hann, kaiser };

// The zeroth-order modified Bessel function, by its series.
inline double bessel_i0(double x)
{
    double sum = 1, term = 1;
    for (int k = 1; k < 60; k++) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

// Amplitude spectrum of a block whose length is a power of two: a sine of
// amplitude A that fits the block a whole number of times reads A in its bin.
// Windowed blocks read peaks lower by the window's mean; the Kaiser window
// (beta 20) keeps leakage below -150 dB beyond about 7 bins from a peak.
inline std::vector<double> amplitudes(const std::vector<float> &x, Window window = Window::none)
{
    const size_t n = x.size();
    std::vector<std::complex<double>> a(n);
    const double beta = 20;
    for (size_t i = 0; i < n; i++) {
        double u = (double)i / (double)n, w = 1.0;
        if (window == Window::hann) w = 0.5 - 0.5 * std::cos(2 * M_PI * u);
        if (window == Window::kaiser) w = bessel_i0(beta * std::sqrt(1 - (2 * u - 1) * (2 * u - 1))) / bessel_i0(beta);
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

// The power-weighted mean frequency (Hz) of a spectrum between lo and hi Hz:
// where a formant sits, whatever the note's harmonics.
inline double centroid_hz(const std::vector<double> &mag, double rate, double lo, double hi)
{
    const double bin = rate / (2.0 * (double)(mag.size() - 1));
    double weighted = 0, power = 0;
    for (size_t k = 1; k < mag.size(); k++)
        if (k * bin > lo && k * bin < hi) {
            weighted += mag[k] * mag[k] * k * bin;
            power += mag[k] * mag[k];
        }
    return weighted / power;
}

}  // namespace spectrum
