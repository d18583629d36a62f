// A keystroke's search over 10,000 skins: the packaged catalogue's titles (English and Russian)
// repeated with numbers over 30 categories, with the packaged skins' Base64, so both the title
// scan and the copy of the skins found are as large as a big catalogue's.
#include "catalogue/Skin.h"
#include "menu/SkinSearch.h"
#include "platform/records/JsonUtility.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int kSkins = 10000;
constexpr int kCategories = 30;

std::shared_ptr<const AllSkins> BigCatalogue() {
    static const std::shared_ptr<const AllSkins> catalogue = [] {
        std::ifstream file(std::string(SKINSHELF_BINARY_DIR) + "/resources/data.json", std::ios::binary);
        if (!file) throw std::runtime_error("build the resources first: resources/data.json is missing");
        std::stringstream text;
        text << file.rdbuf();
        AllSkins packaged = engine::JsonUtility::FromJson<AllSkins>(text.str());
        std::vector<const Skin*> source;
        for (const Temperatures& c : packaged.skins)
            for (const Skin& s : c.skins)
                source.push_back(&s);
        auto all = std::make_shared<AllSkins>();
        all->skins.resize(kCategories);
        for (int k = 0; k < kCategories; ++k) {
            const Temperatures& from = packaged.skins[k % packaged.skins.size()];
            all->skins[k].title = from.title + " " + std::to_string(k / packaged.skins.size() + 1);
            all->skins[k].title_ru = from.title_ru;
        }
        for (int i = 0; i < kSkins; ++i) {
            Skin skin = *source[i % source.size()];
            skin.id = i + 1;
            std::string round = " " + std::to_string(i / source.size() + 1);
            skin.title += round;
            if (!skin.title_ru.empty()) skin.title_ru += round;
            all->skins[i % kCategories].skins.push_back(std::move(skin));
        }
        return std::shared_ptr<const AllSkins>(std::move(all));
    }();
    return catalogue;
}

// What typing "pirat" and then "пират" sends, one keystroke at a time, and a two-word query.
const std::vector<std::string> kKeystrokes = {"p",  "pi",  "pir",  "pira",  "pirat",    "п",
                                              "пи", "пир", "пира", "пират", "knight re"};

void BM_SearchKeystroke(benchmark::State& state) {
    SkinSearch search(BigCatalogue());
    size_t next = 0, found = 0;
    for (auto _ : state) {
        auto skins = search.Find(kKeystrokes[next++ % kKeystrokes.size()]);
        found += skins.size();
        benchmark::DoNotOptimize(skins.data());
    }
    state.counters["skins"] = static_cast<double>(search.SkinCount());
    state.counters["found/keystroke"] = static_cast<double>(found) / state.iterations();
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

// The same with the skins found copied into the list the grid and the browsing category take.
void BM_SearchKeystrokeWithResults(benchmark::State& state) {
    SkinSearch search(BigCatalogue());
    size_t next = 0;
    for (auto _ : state) {
        SkinArray skins = search.FindSkins(kKeystrokes[next++ % kKeystrokes.size()]);
        benchmark::DoNotOptimize(skins.get());
    }
}
BENCHMARK(BM_SearchKeystrokeWithResults)->Unit(benchmark::kMicrosecond);

// Building the index: once each time the search opens.
void BM_SearchIndex(benchmark::State& state) {
    auto catalogue = BigCatalogue();
    for (auto _ : state) {
        SkinSearch search(catalogue);
        benchmark::DoNotOptimize(search.SkinCount());
    }
}
BENCHMARK(BM_SearchIndex)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
