// Compares the fixed-point formatter with an exact decimal expansion of each double,
// rounded to 17 significant digits and then to the decimals asked (ties away from zero
// both times). The expansion is done here with plain big-number arithmetic, independent
// of the formatter's own shortcuts.
//
//   formatter_reference_check [count] [seed]
//
// Checks `count` random values (default 200000) plus a hand-picked set; prints the first
// mismatches and exits 1 if there are any.
#include "NumberFormatter.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Exact decimal digits of a positive finite double, and the position of the decimal
// point: value = 0.<digits> x 10^pointPosition... expressed as digits with `integerDigits`
// digits before the point (may be <= 0 for leading fractional zeros).
struct Expansion {
    std::string digits; // no leading zeros
    int integerDigits = 0;
};

// Little-endian base-1e9 big number.
using Big = std::vector<std::uint32_t>;

void multiply(Big& n, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : n) {
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product % 1000000000u);
        carry = product / 1000000000u;
    }
    while (carry != 0) {
        n.push_back(static_cast<std::uint32_t>(carry % 1000000000u));
        carry /= 1000000000u;
    }
}

std::string toDecimal(const Big& n) {
    std::string text = std::to_string(n.back());
    for (std::size_t i = n.size() - 1; i-- > 0;) {
        std::string limb = std::to_string(n[i]);
        text += std::string(9 - limb.size(), '0') + limb;
    }
    return text;
}

Expansion expand(double magnitude) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t mantissa = bits & ((1ull << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= 1ull << 52;
        exponent = biased - 1075;
    }
    Big n{static_cast<std::uint32_t>(mantissa % 1000000000u),
          static_cast<std::uint32_t>(mantissa / 1000000000u % 1000000000u),
          static_cast<std::uint32_t>(mantissa / 1000000000000000000u)};
    while (n.size() > 1 && n.back() == 0)
        n.pop_back();
    int fractionDigits = 0;
    if (exponent >= 0) {
        for (int i = 0; i < exponent; ++i)
            multiply(n, 2);
    } else {
        // m / 2^k = m * 5^k / 10^k
        for (int i = 0; i < -exponent; ++i)
            multiply(n, 5);
        fractionDigits = -exponent;
    }
    std::string digits = toDecimal(n);
    Expansion result;
    result.integerDigits = static_cast<int>(digits.size()) - fractionDigits;
    const auto first = digits.find_first_not_of('0');
    result.integerDigits -= static_cast<int>(first);
    result.digits = digits.substr(first);
    return result;
}

// Rounds a digit string to `keep` digits, ties away; returns true if it carried into a new digit.
bool roundDigits(std::string& digits, std::size_t keep) {
    if (digits.size() <= keep)
        return false;
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up)
        return false;
    for (std::size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

std::string reference(double value, int decimals) {
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0)
        return "0." + std::string(static_cast<std::size_t>(decimals), '0');
    Expansion e = expand(magnitude);
    if (roundDigits(e.digits, 17)) {
        e.digits.pop_back();
        ++e.integerDigits;
    }
    while (e.digits.size() > 1 && e.digits.back() == '0')
        e.digits.pop_back();
    std::string sign = negative ? "-" : "";
    if (e.integerDigits >= 18) {
        std::string text = sign + e.digits.substr(0, 1);
        if (e.digits.size() > 1)
            text += "." + e.digits.substr(1);
        const int power = e.integerDigits - 1;
        text += "E" + std::string(power < 10 ? "0" : "") + std::to_string(power);
        return text;
    }
    // Place the digits on a grid from 10^(integerDigits-1) down to 10^-decimals.
    std::string grid;
    int leading = 0;
    if (e.integerDigits <= 0) {
        leading = -e.integerDigits; // zeros right after the point
    }
    std::string all = std::string(static_cast<std::size_t>(leading), '0') + e.digits;
    const int gridIntegers = std::max(e.integerDigits, 0);
    const int wanted = gridIntegers + decimals;
    std::string kept = all;
    bool carried = false;
    if (static_cast<int>(kept.size()) > wanted) {
        if (wanted == 0) {
            kept = (all[0] >= '5') ? "1" : "";
            carried = kept == "1";
        } else {
            carried = roundDigits(kept, static_cast<std::size_t>(wanted));
        }
    }
    kept.resize(static_cast<std::size_t>(wanted + (carried ? 1 : 0)), '0');
    if (wanted == 0 && carried)
        kept = std::string("1") + std::string(static_cast<std::size_t>(decimals), '0');
    std::string integer = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
    std::string fraction = kept.substr(kept.size() - static_cast<std::size_t>(decimals));
    if (integer.empty())
        integer = "0";
    const bool zero = integer.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    if (zero)
        sign.clear();
    return sign + integer + (decimals > 0 ? "." + fraction : "");
}

int mismatches = 0;

void check(double value, int decimals) {
    const std::string expected = reference(value, decimals);
    const std::string actual = pelmora::formatFixed(value, decimals, ".");
    if (expected != actual && ++mismatches <= 20)
        std::printf("mismatch: %.17g with %d decimals: expected %s, got %s\n", value, decimals,
                    expected.c_str(), actual.c_str());
}

} // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 200000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 20261212u;
    std::mt19937_64 random(seed);

    const double handPicked[] = {0.125,
                                 -0.125,
                                 0.005,
                                 1.005,
                                 2.675,
                                 1.000065,
                                 0.5,
                                 99.995,
                                 1234567890123456.25,
                                 1.4411518807585587e17,
                                 1e17,
                                 9.5e16,
                                 4611686018427387904.0,
                                 2305843009213693952.0,
                                 1e-300,
                                 6e-6,
                                 0.7071067811865476,
                                 -2.4e-16,
                                 7.000000000000001,
                                 4e-324};
    for (double v : handPicked)
        for (int d : {0, 2, 5})
            check(v, d);

    std::uniform_int_distribution<int> powers(-60, 62);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (long i = 0; i < count; ++i) {
        const int d = (i & 1) ? 5 : 2;
        switch (i % 4) {
        case 0: // any magnitude up to 2^62
            check(std::ldexp(unit(random), powers(random)), d);
            break;
        case 1: // raw sines
            check(unit(random), d);
            break;
        case 2: { // halfway points at the last decimal, nudged by a few ulps
            const double scale = d == 2 ? 100.0 : 100000.0;
            const double base = (std::floor(unit(random) * 1e6) + 0.5) / scale;
            const int ulps = static_cast<int>(random() % 9) - 4;
            double v = base;
            for (int u = 0; u < std::abs(ulps); ++u)
                v = std::nextafter(v, ulps > 0 ? INFINITY : -INFINITY);
            check(v, d);
            break;
        }
        default: // dyadic values whose exact expansion is short: 17-digit ties live here
            check(std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 30)),
                  d);
            break;
        }
    }
    std::printf("%ld passed, %d failed\n",
                count + static_cast<long>(std::size(handPicked)) * 3 - mismatches, mismatches);
    return mismatches == 0 ? 0 : 1;
}
