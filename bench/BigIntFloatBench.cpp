// BigIntFloat's add, multiply and divide against the same fixed-point steps
// written with raw GMP, on operands of 64 to 512 bits at 6 decimals. Prints
// the time of each beside its reference and their ratio (goal: at most 1.5).
#include <benchmark/benchmark.h>

#include <gmpxx.h>

#include <cstdio>
#include <string>

#include "bench/RatioReporter.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace {

using Brask::Quarvel::BigIntFloat;

// Two positive operands of about `bits` bits each, the second a little smaller.
struct Operands {
    mpz_class a;
    mpz_class b;
};

Operands operands(int bits) {
    gmp_randclass random(gmp_randinit_default);
    random.seed(static_cast<unsigned long>(bits));
    Operands ops{random.get_z_bits(bits), random.get_z_bits(bits - 8)};
    mpz_setbit(ops.a.get_mpz_t(), static_cast<mp_bitcnt_t>(bits - 1));
    mpz_setbit(ops.b.get_mpz_t(), static_cast<mp_bitcnt_t>(bits - 9));
    return ops;
}

// Each iteration makes a fresh result, as a value type's operation does.
template <class Op>
void runRaw(benchmark::State& state, Op op) {
    const Operands ops = operands(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        mpz_class result = op(ops.a, ops.b);
        benchmark::DoNotOptimize(result.get_mpz_t());
    }
}

void runFixed(benchmark::State& state, BigIntFloat (*op)(const BigIntFloat&, const BigIntFloat&)) {
    const Operands ops = operands(static_cast<int>(state.range(0)));
    const BigIntFloat a(ops.a, 6);
    const BigIntFloat b(ops.b, 6);
    for (auto _ : state) {
        BigIntFloat result = op(a, b);
        benchmark::DoNotOptimize(result.bigInteger.get_mpz_t());
    }
}

void RawAdd(benchmark::State& state) {
    runRaw(state, [](const mpz_class& a, const mpz_class& b) { return mpz_class(a + b); });
}
void FixedAdd(benchmark::State& state) { runFixed(state, &BigIntFloat::Add); }

void RawMultiply(benchmark::State& state) {
    runRaw(state, [](const mpz_class& a, const mpz_class& b) { return mpz_class(a * b); });
}
void FixedMultiply(benchmark::State& state) { runFixed(state, &BigIntFloat::Multiply); }

// The dividend raised to 12 decimals, then the truncating quotient.
void RawDivide(benchmark::State& state) {
    runRaw(state, [](const mpz_class& a, const mpz_class& b) {
        mpz_class quotient;
        mpz_mul_ui(quotient.get_mpz_t(), a.get_mpz_t(), 1000000);
        mpz_tdiv_q(quotient.get_mpz_t(), quotient.get_mpz_t(), b.get_mpz_t());
        return quotient;
    });
}
void FixedDivide(benchmark::State& state) { runFixed(state, &BigIntFloat::Divide); }

BENCHMARK(RawAdd)->RangeMultiplier(2)->Range(64, 512);
BENCHMARK(FixedAdd)->RangeMultiplier(2)->Range(64, 512);
BENCHMARK(RawMultiply)->RangeMultiplier(2)->Range(64, 512);
BENCHMARK(FixedMultiply)->RangeMultiplier(2)->Range(64, 512);
BENCHMARK(RawDivide)->RangeMultiplier(2)->Range(64, 512);
BENCHMARK(FixedDivide)->RangeMultiplier(2)->Range(64, 512);

}  // namespace

int main(int argc, char** argv) {
    return LumBench::runWithSummary(argc, argv, [](const LumBench::RunSeconds& seconds) {
        std::printf("\n%-10s %6s %12s %12s %8s\n", "operation", "bits", "raw ns", "BigIntFloat", "ratio");
        for (const char* op : {"Add", "Multiply", "Divide"}) {
            for (int bits = 64; bits <= 512; bits *= 2) {
                const auto raw = seconds.find(std::string("Raw") + op + "/" + std::to_string(bits));
                const auto fixed = seconds.find(std::string("Fixed") + op + "/" + std::to_string(bits));
                if (raw == seconds.end() || fixed == seconds.end() || raw->second <= 0) continue;
                std::printf("%-10s %6d %12.1f %12.1f %8.2f\n", op, bits, raw->second * 1e9, fixed->second * 1e9,
                            fixed->second / raw->second);
            }
        }
    });
}
