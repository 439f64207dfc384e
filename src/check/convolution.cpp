#include "check/convolution.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace check {
namespace {

using Complex = std::complex<double>;

// The product written out: the library's operator checks for infinities at every call, which
// takes most of a transform's time, and no value here can be infinite.
Complex Times(const Complex& a, const Complex& b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// In-place iterative radix-2 transform of a power-of-two length; `inverse` without the 1/n.
void Transform(std::vector<Complex>& values, bool inverse) {
  const std::size_t n = values.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; (j & bit) != 0; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  // Each twiddle computed once from its angle, rather than by repeated products, keeps the
  // rounding small.
  std::vector<Complex> twiddles(n / 2);
  const double step = 2.0 * std::numbers::pi / static_cast<double>(n) * (inverse ? 1 : -1);
  for (std::size_t k = 0; k < n / 2; ++k)
    twiddles[k] = std::polar(1.0, step * static_cast<double>(k));
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const std::size_t half = length / 2;
    const std::size_t stride = n / length;
    for (std::size_t start = 0; start < n; start += length) {
      for (std::size_t k = 0; k < half; ++k) {
        const Complex odd = Times(values[start + k + half], twiddles[k * stride]);
        values[start + k + half] = values[start + k] - odd;
        values[start + k] += odd;
      }
    }
  }
}

// Rounding leaves specks of about 1e-17 where a chance is nil; they are cleared, as chances that
// small move no point of a law.
constexpr double kSpeck = 1e-15;

// `base` to the whole power `count`, by squaring.
Complex PowerOf(Complex base, long long count) {
  Complex power = 1.0;
  for (auto left = static_cast<unsigned long long>(count); left > 0; left >>= 1) {
    if ((left & 1U) != 0) power = Times(power, base);
    base = Times(base, base);
  }
  return power;
}

}  // namespace

std::size_t DenseEntries(std::size_t length) {
  std::size_t log = 0;
  while ((std::size_t{1} << log) < length) ++log;
  return 2 * log;
}

namespace {

// A sparse law's transform at the points 0..length/2, from its few entries: each entry's
// phase turned by its own step from one point to the next, and set afresh from its angle every
// kFreshPhase points so that rounding cannot build up. No table of every point's twiddle is
// kept, so that a long transform needs only its values.
constexpr std::size_t kFreshPhase = 1024;

void MultiplyBySparse(const SparseLaw& law, std::vector<Complex>& values, std::size_t length) {
  const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
  std::vector<Complex> phase(law.entries.size());
  std::vector<Complex> turn(law.entries.size());
  for (std::size_t e = 0; e < law.entries.size(); ++e) {
    turn[e] = std::polar(1.0, angle * static_cast<double>(law.entries[e].first % length));
  }
  for (std::size_t k = 0; k < values.size(); ++k) {
    Complex value = 0.0;
    for (std::size_t e = 0; e < law.entries.size(); ++e) {
      if (k % kFreshPhase == 0) {
        const std::size_t turns = (k * (law.entries[e].first % length)) % length;
        phase[e] = std::polar(1.0, angle * static_cast<double>(turns));
      } else {
        phase[e] = Times(phase[e], turn[e]);
      }
      value += law.entries[e].second * phase[e];
    }
    values[k] = Times(values[k], PowerOf(value, law.count));
  }
}

// The real law of `length` points whose transform at the points 0..length/2 is `spectrum`, by
// one inverse transform of half the length: the even points of the law as its real parts and
// the odd ones as its imaginary parts, the halves of the spectrum unmixed first.
std::vector<double> RealLawOf(std::vector<Complex> spectrum, std::size_t length) {
  const std::size_t half = length / 2;
  if (half == 0) return {spectrum[0].real()};
  const double angle = 2.0 * std::numbers::pi / static_cast<double>(length);
  const auto mixed = [&](const Complex& a, const Complex& b, std::size_t k) {
    const Complex even = 0.5 * (a + std::conj(b));
    const Complex odd =
        Times(0.5 * (a - std::conj(b)), std::polar(1.0, angle * static_cast<double>(k)));
    return even + Complex(-odd.imag(), odd.real());
  };
  for (std::size_t k = 0; k <= half / 2; ++k) {
    const Complex a = spectrum[k];
    const Complex b = spectrum[half - k];
    spectrum[k] = mixed(a, b, k);
    spectrum[half - k] = mixed(b, a, half - k);
  }
  spectrum.resize(half);
  Transform(spectrum, true);
  std::vector<double> law(length, 0.0);
  for (std::size_t n = 0; n < half; ++n) {
    law[2 * n] = spectrum[n].real() / static_cast<double>(half);
    law[2 * n + 1] = spectrum[n].imag() / static_cast<double>(half);
  }
  return law;
}

}  // namespace

std::vector<double> SumOfLaws(std::span<const SparseLaw> laws, std::size_t length,
                              std::size_t size) {
  // The laws are real, so the upper half of each transform mirrors the lower one: only the
  // points 0..length/2 are kept, and the law comes back by a transform of half the length. A
  // law of few entries is evaluated from them, a law of many by a transform of its own.
  const std::size_t half = length / 2;
  std::vector<Complex> values(half + 1, Complex(1.0));
  for (const SparseLaw& law : laws) {
    if (law.entries.size() <= DenseEntries(length)) {
      MultiplyBySparse(law, values, length);
      continue;
    }
    std::vector<Complex> dense(length, Complex(0.0));
    for (const auto& [amount, chance] : law.entries) dense[amount % length] += chance;
    Transform(dense, false);
    for (std::size_t k = 0; k <= half; ++k) {
      values[k] = Times(values[k], PowerOf(dense[k], law.count));
    }
  }
  std::vector<double> sum = RealLawOf(std::move(values), length);
  sum.resize(std::min(size, length));
  for (double& chance : sum) {
    if (chance <= kSpeck) chance = 0.0;
  }
  sum.resize(size, 0.0);
  return sum;
}

}  // namespace check
