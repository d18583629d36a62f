// Reading the skin catalogue into records, against a plain copy of the same text.
#include "catalogue/Skin.h"
#include "platform/assets/Base64.h"
#include "platform/records/JsonUtility.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// 12 categories of 85 skins, each with about 3 KB of Base64: about 3 MB, like the packaged catalogue.
const std::string& CatalogueText() {
    // Built once, on the first call, and shared by the benchmarks and main. Each benchmark calls
    // this before its timing loop, so generating the text is never part of a measured time.
    static const std::string text = [] {
        // The fixed seed gives the same bytes on each run, which keeps results comparable.
        std::mt19937 random(1234);
        AllSkins all;
        std::int64_t id = 1000;
        for (int c = 0; c < 12; ++c) {
            Temperatures category{"Category " + std::to_string(c + 1), {}};
            for (int s = 0; s < 85; ++s) {
                // 2200 to 2399 bytes; Base64 writes 4 characters for 3 bytes, so each picture
                // becomes roughly 2,930 to 3,200 characters.
                std::vector<unsigned char> png(2200 + random() % 200);
                for (auto& b : png)
                    b = static_cast<unsigned char>(random());
                category.skins.push_back(Skin{id, "Skin number " + std::to_string(id),
                                              engine::Base64::Encode(png),
                                              "skin_" + std::to_string(id) + ".png"});
                // Declared outside both loops, so ids stay unique across categories: 1000 to 2019
                // for the 1,020 skins.
                ++id;
            }
            all.skins.push_back(std::move(category));
        }
        return engine::JsonUtility::ToJson(all);
    }();
    return text;
}

void BM_FromJsonCatalogue(benchmark::State& state) {
    const std::string& text = CatalogueText();
    for (auto _ : state) {
        // The records are also destroyed inside the loop, so freeing them counts towards the time.
        AllSkins all = engine::JsonUtility::FromJson<AllSkins>(text);
        benchmark::DoNotOptimize(all.skins.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FromJsonCatalogue)->Unit(benchmark::kMillisecond);

// The baseline: one allocation and one plain copy of the same bytes per iteration, the least that
// producing a separate text can cost.
void BM_CopyText(benchmark::State& state) {
    const std::string& text = CatalogueText();
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CopyText)->Unit(benchmark::kMillisecond);

void BM_ToJsonCatalogue(benchmark::State& state) {
    // Parsed once before the loop, so only writing is timed.
    AllSkins all = engine::JsonUtility::FromJson<AllSkins>(CatalogueText());
    for (auto _ : state) {
        std::string text = engine::JsonUtility::ToJson(all);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * CatalogueText().size()));
}
BENCHMARK(BM_ToJsonCatalogue)->Unit(benchmark::kMillisecond);

// The console report, plus the time of each benchmark so the ratio can be printed at the end:
// the median over repetitions, from the measured runs only (the aggregate rows of
// --benchmark_repetitions carry statistics, not times).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // A reporter of one's own does not follow --benchmark_color: colours only on a terminal.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_None) {}
    // Prints through the base class first, then keeps each measured run's seconds per iteration.
    // The accumulated time covers all iterations of a run, hence the division. Repetitions share a
    // function name and so collect in one list.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
                samples[run.run_name.function_name].push_back(run.real_accumulated_time /
                                                              static_cast<double>(run.iterations));
    }
    std::map<std::string, double> Seconds() const {
        std::map<std::string, double> out;
        // Takes each list by value, because sorting must not reorder `samples` in a const method.
        for (auto [name, v] : samples) {
            std::sort(v.begin(), v.end());
            // An odd count takes the middle value, an even one the mean of the middle two: 1, 3, 5
            // gives 3 and 1, 2, 4, 9 gives 3. A list is created by its first push_back, so it is
            // not empty here.
            out[name] = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
        }
        return out;
    }
    std::map<std::string, std::vector<double>> samples;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto seconds = reporter.Seconds();
    auto read = seconds.find("BM_FromJsonCatalogue");
    auto copy = seconds.find("BM_CopyText");
    // A --benchmark_filter can leave either benchmark out; the ratio line is then skipped.
    if (read != seconds.end() && copy != seconds.end()) {
        // Millions of bytes. For example, 3 MB read in 0.006 s prints 6 ms and 500 MB/s; against a
        // copy of 0.0003 s the ratio is 20x.
        double mb = static_cast<double>(CatalogueText().size()) / 1e6;
        std::printf(
            "catalogue %.2f MB: FromJson %.3f ms (%.0f MB/s), copy %.3f ms; FromJson takes %.1fx the copy\n",
            mb, read->second * 1e3, mb / read->second, copy->second * 1e3, read->second / copy->second);
    }
    benchmark::Shutdown();
    return 0;
}
