// One change of a 10,000-element list through the chain map -> filter ->
// sort, against building the same chain from scratch over the same list.
// Prints both times and how many single changes cost one rebuild.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/observable/MutableSeq.h"
#include "framework/observable/Observable.h"
#include "bench/RatioReporter.h"

namespace {

using LumEngine::observable::MutableSeq;
using LumEngine::observable::SeqPtr;
namespace Observable = LumEngine::observable::Observable;

constexpr std::int32_t elementCount = 10000;

// A fixed xorshift sequence, so every run sees the same values.
class Xorshift {
public:
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    std::int32_t below(std::int32_t bound) { return static_cast<std::int32_t>(next() % static_cast<std::uint32_t>(bound)); }

private:
    std::uint32_t state_ = 2463534242u;
};

std::shared_ptr<MutableSeq<std::int32_t>> makeSource() {
    Xorshift random;
    std::vector<std::int32_t> values;
    values.reserve(elementCount);
    for (std::int32_t i = 0; i < elementCount; ++i) values.push_back(random.below(1000000));
    return MutableSeq<std::int32_t>::create(values);
}

// A score per element, three quarters of them kept, ordered by score.
SeqPtr<std::int64_t> buildView(const std::shared_ptr<MutableSeq<std::int32_t>>& source) {
    const auto scored = Observable::map(source, [](std::int32_t v) { return std::int64_t{v} * 3 + 1; });
    const auto kept = Observable::filterBy(scored, [](std::int64_t score) { return score % 4 != 0; });
    return Observable::sortBy(kept, [](std::int64_t score) { return score; });
}

void OneChange(benchmark::State& state) {
    const auto source = makeSource();
    const auto view = buildView(source);
    Xorshift random;
    std::int32_t position = 0;
    for (auto _ : state) {
        source->update(position, random.below(1000000));
        position = (position + 7919) % elementCount;
        benchmark::DoNotOptimize(view->count());
    }
}
BENCHMARK(OneChange)->Unit(benchmark::kMicrosecond);

void Rebuild(benchmark::State& state) {
    const auto source = makeSource();
    for (auto _ : state) {
        const auto view = buildView(source);
        benchmark::DoNotOptimize(view->get(view->count() / 2));
    }
}
BENCHMARK(Rebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return LumBench::runWithSummary(argc, argv, [](const LumBench::RunSeconds& seconds) {
        const auto change = seconds.find("OneChange");
        const auto rebuild = seconds.find("Rebuild");
        if (change == seconds.end() || rebuild == seconds.end() || change->second <= 0) return;
        std::printf("\n%d elements, map -> filter -> sort\n", elementCount);
        std::printf("%-10s %12.2f us\n", "OneChange", change->second * 1e6);
        std::printf("%-10s %12.2f us\n", "Rebuild", rebuild->second * 1e6);
        std::printf("rebuild / one change: %.1f\n", rebuild->second / change->second);
    });
}
