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

// The length of a law without its trailing nils.
std::size_t Support(const std::vector<double>& law) {
  std::size_t length = law.size();
  while (length > 0 && law[length - 1] <= 0.0) --length;
  return length;
}

std::vector<std::pair<std::size_t, double>> NonZero(const std::vector<double>& law) {
  std::vector<std::pair<std::size_t, double>> entries;
  for (std::size_t v = 0; v < law.size(); ++v) {
    if (law[v] > 0.0) entries.emplace_back(v, law[v]);
  }
  return entries;
}

// Past this many products a transform is quicker than multiplying every pair.
constexpr double kDirectProducts = 4e6;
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

std::vector<double> Convolve(const std::vector<double>& a, const std::vector<double>& b,
                             std::size_t size) {
  std::vector<double> sum(size, 0.0);
  const auto sparse_a = NonZero(a);
  const auto sparse_b = NonZero(b);
  if (static_cast<double>(sparse_a.size()) * static_cast<double>(sparse_b.size()) <=
      kDirectProducts) {
    for (const auto& [va, pa] : sparse_a) {
      for (const auto& [vb, pb] : sparse_b) {
        if (va + vb < size) sum[va + vb] += pa * pb;
      }
    }
    return sum;
  }
  const std::size_t length_a = std::min(Support(a), size);
  const std::size_t length_b = std::min(Support(b), size);
  std::size_t n = 1;
  while (n < length_a + length_b) n <<= 1;
  std::vector<Complex> fa(n);
  std::copy(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(length_a), fa.begin());
  Transform(fa, false);
  if (&a == &b) {
    for (Complex& value : fa) value = Times(value, value);
  } else {
    std::vector<Complex> fb(n);
    std::copy(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(length_b), fb.begin());
    Transform(fb, false);
    for (std::size_t i = 0; i < n; ++i) fa[i] = Times(fa[i], fb[i]);
  }
  Transform(fa, true);
  for (std::size_t v = 0; v < size && v < n; ++v) {
    // Rounding leaves specks of about 1e-17 where the chance is nil; they are cleared, as
    // chances that small move no point of the law, and clear tails keep later transforms short.
    const double chance = fa[v].real() / static_cast<double>(n);
    sum[v] = chance > kSpeck ? chance : 0.0;
  }
  return sum;
}

std::vector<double> SumOfLaws(std::span<const SparseLaw> laws, std::size_t length,
                              std::size_t size) {
  std::vector<Complex> twiddles(length);
  const double step = -2.0 * std::numbers::pi / static_cast<double>(length);
  for (std::size_t j = 0; j < length; ++j)
    twiddles[j] = std::polar(1.0, step * static_cast<double>(j));
  // The laws are real, so the upper half of each transform mirrors the lower one. A law of
  // few entries is evaluated from them, a law of many by a transform of its own.
  std::vector<Complex> values(length, Complex(1.0));
  std::vector<Complex> dense;
  for (const SparseLaw& law : laws) {
    if (law.entries.size() > DenseEntries(length)) {
      dense.assign(length, Complex(0.0));
      for (const auto& [amount, chance] : law.entries) dense[amount % length] += chance;
      Transform(dense, false);
      for (std::size_t k = 0; k <= length / 2; ++k) {
        values[k] = Times(values[k], PowerOf(dense[k], law.count));
      }
      continue;
    }
    for (std::size_t k = 0; k <= length / 2; ++k) {
      Complex value = 0.0;
      for (const auto& [amount, chance] : law.entries) {
        value += chance * twiddles[(k * (amount % length)) % length];
      }
      values[k] = Times(values[k], PowerOf(value, law.count));
    }
  }
  for (std::size_t k = length / 2 + 1; k < length; ++k) values[k] = std::conj(values[length - k]);
  Transform(values, true);
  std::vector<double> sum(size, 0.0);
  for (std::size_t v = 0; v < size && v < length; ++v) {
    const double chance = values[v].real() / static_cast<double>(length);
    sum[v] = chance > kSpeck ? chance : 0.0;
  }
  return sum;
}

std::vector<double> PowerOfLaw(const std::vector<double>& one, int count, std::size_t length,
                               std::size_t size) {
  std::vector<Complex> values(length);
  for (std::size_t v = 0; v < one.size() && v < length; ++v) values[v] = one[v];
  Transform(values, false);
  for (Complex& value : values) {
    Complex power = 1.0;
    Complex base = value;
    for (unsigned left = static_cast<unsigned>(count); left > 0; left >>= 1) {
      if ((left & 1U) != 0) power = Times(power, base);
      base = Times(base, base);
    }
    value = power;
  }
  Transform(values, true);
  std::vector<double> sum(size, 0.0);
  for (std::size_t v = 0; v < size && v < length; ++v) {
    const double chance = values[v].real() / static_cast<double>(length);
    sum[v] = chance > kSpeck ? chance : 0.0;
  }
  return sum;
}

}  // namespace check
