// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Sine and exponential built from additions and multiplications only. The C library picks
// different code paths for these functions on different processors, which can change the last
// bit of a result; with these, and with fused multiply-adds disabled in the build, the
// generated files are the same bytes on every machine, and synthesis is faster too.

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace media {

namespace detail {
// Taylor coefficients 1/n!, computed at compile time with correctly rounded divisions.
constexpr double inverseFactorial(int n) {
    double f = 1.0;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return 1.0 / f;
}
}  // namespace detail

// sin(2 pi * turns), for any turns. Absolute error below 1e-9.
inline double sineTurns(double turns) {
    using detail::inverseFactorial;
    double p = turns - std::floor(turns);  // [0, 1)
    // Fold onto a quarter turn either side of zero, where the series converges quickly.
    if (p >= 0.75) {
        p -= 1.0;
    } else if (p >= 0.25) {
        p = 0.5 - p;
    }
    const double x = p * (2.0 * std::numbers::pi);
    const double x2 = x * x;
    double s = -inverseFactorial(15);
    s = s * x2 + inverseFactorial(13);
    s = s * x2 - inverseFactorial(11);
    s = s * x2 + inverseFactorial(9);
    s = s * x2 - inverseFactorial(7);
    s = s * x2 + inverseFactorial(5);
    s = s * x2 - inverseFactorial(3);
    s = s * x2 + 1.0;
    return s * x;
}

inline double cosineTurns(double turns) {
    return sineTurns(turns + 0.25);
}

// e^x with a relative error below 1e-14; underflows to 0 below -700.
inline double portableExp(double x) {
    using detail::inverseFactorial;
    if (x < -700.0)
        return 0.0;
    if (x > 700.0)
        return HUGE_VAL;
    // x = k ln2 + r with |r| <= ln2 / 2; ln2 split in two so that k ln2 is nearly exact.
    constexpr double kLn2High = 6.93147180369123816490e-01;
    constexpr double kLn2Low = 1.90821492927058770002e-10;
    const double k = std::floor(x * std::numbers::log2e + 0.5);
    const double r = (x - k * kLn2High) - k * kLn2Low;
    double e = inverseFactorial(13);
    for (int n = 12; n >= 1; --n)
        e = e * r + inverseFactorial(n);
    e = e * r + 1.0;
    // Scale by 2^k through the exponent bits; k stays within the normal range here.
    const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(k) + 1023) << 52;
    return e * std::bit_cast<double>(bits);
}

inline double portableExp2(double x) {
    return portableExp(x * std::numbers::ln2);
}

}  // namespace media
