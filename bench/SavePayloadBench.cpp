// Encoding and decoding a save-sized payload (a profile with 5 dictionaries
// of 200 entries and 1,000 inventory items of three classes), against copying
// its bytes. Prints the payload's size, each throughput and its ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/serialization/BinarySerializer.h"
#include "tests/platform/serialization/SaveFixtureTypes.h"

namespace {

using namespace SaveFixture;

struct SaveProfile {
    Dictionary<std::string, mpz_class> currency;
    Dictionary<std::string, std::int32_t> gacha;
    Dictionary<std::string, std::int32_t> dailyLimit;
    Dictionary<std::string, DateTime> purchaseTimes;
    Dictionary<std::string, Decimal> spent;
    std::vector<std::shared_ptr<Item>> inventory;
};
LUM_RECORD(SaveProfile, "Brask.Quarvel.SaveProfile", "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null",
           currency, gacha, dailyLimit, purchaseTimes, spent, inventory)

const SaveProfile& profile() {
    static const SaveProfile made = [] {
        SaveProfile p;
        for (int i = 0; i < 200; ++i) {
            const std::string key = "key_" + std::to_string(i);
            p.currency.emplace(key, mpz_class(i + 1) * mpz_class("1000000000000000000000000"));
            p.gacha.emplace(key, i * 7);
            p.dailyLimit.emplace(key, i % 5);
            p.purchaseTimes.emplace(key, DateTime(639138392031095348 + i, Platform::DateTimeKind::Utc));
            p.spent.emplace(key, *Decimal::tryParse(std::to_string(i) + ".99"));
        }
        for (int i = 0; i < 1000; ++i) {
            std::shared_ptr<Item> item;
            if (i % 3 == 0) {
                auto tower = std::make_shared<TowerItem>();
                tower->damage = static_cast<float>(i) / 4;
                tower->upgrades = std::vector<std::int32_t>{i, i + 1};
                tower->skin = "skin_" + std::to_string(i % 10);
                item = tower;
            } else if (i % 3 == 1) {
                auto manager = std::make_shared<ManagerItem>();
                manager->resource = Resource::Gems;
                manager->bonus = i * 0.5;
                item = manager;
            } else {
                item = std::make_shared<Item>();
            }
            item->level = i;
            item->id = "item_" + std::to_string(i);
            item->count = 1;
            p.inventory.push_back(std::move(item));
        }
        return p;
    }();
    return made;
}

const std::vector<std::uint8_t>& payload() {
    static const std::vector<std::uint8_t> bytes = Platform::BinarySerializer::serialize(profile());
    return bytes;
}

void CopyBytes(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::uint8_t> copy = payload();
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload().size()));
}
BENCHMARK(CopyBytes)->Unit(benchmark::kMicrosecond);

void Encode(benchmark::State& state) {
    for (auto _ : state) {
        const auto bytes = Platform::BinarySerializer::serialize(profile());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload().size()));
}
BENCHMARK(Encode)->Unit(benchmark::kMicrosecond);

void Decode(benchmark::State& state) {
    for (auto _ : state) {
        const auto back = Platform::BinarySerializer::deserialize<SaveProfile>(payload());
        if (back.inventory.size() != 1000) state.SkipWithError("wrong item count");
        benchmark::DoNotOptimize(back.inventory.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload().size()));
}
BENCHMARK(Decode)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return LumBench::runWithSummary(argc, argv, [](const LumBench::RunSeconds& seconds) {
        const auto copy = seconds.find("CopyBytes");
        if (copy == seconds.end() || copy->second <= 0) return;
        const double megabytes = static_cast<double>(payload().size()) / 1e6;
        std::printf("\npayload: %zu bytes\n%-10s %10s %10s %14s\n", payload().size(), "", "us", "MB/s", "time / copy");
        for (const auto& [name, time] : seconds) {
            std::printf("%-10s %10.1f %10.1f %14.1f\n", name.c_str(), time * 1e6, megabytes / time, time / copy->second);
        }
    });
}
