// Speed of the skin texture decode: Base64 text to PNG bytes to a point-filtered texture.
#include "platform/assets/Base64.h"
#include "platform/assets/Texture2D.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace engine;

namespace {

// A 64 x 64 skin laid out like a real one: flat-coloured body parts with shading noise, and the
// transparent gaps and overlay areas a skin file has.
std::vector<uint8_t> MakeSkinPng() {
    Texture2D skin(64, 64);
    std::mt19937 random(42);
    auto part = [&](int x, int y, int w, int h, Color32 base) {
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) {
                const int shade = int(random() % 24) - 12;
                auto channel = [&](uint8_t v) { return uint8_t(std::clamp(int(v) + shade, 0, 255)); };
                // Texture rows count from the bottom; skin layouts are drawn from the top.
                skin.SetPixel(px, 63 - py,
                              ToColor(Color32{channel(base.r), channel(base.g), channel(base.b), base.a}));
            }
    };
    part(8, 0, 16, 8, {120, 80, 50, 255});   // head top and bottom
    part(0, 8, 32, 8, {200, 150, 110, 255}); // head sides and face
    part(10, 11, 2, 1, {255, 255, 255, 255});
    part(12, 11, 1, 1, {60, 60, 160, 255});
    part(40, 0, 16, 8, {90, 60, 40, 200}); // hat layer, partly transparent
    part(4, 16, 8, 4, {40, 40, 140, 255}); // legs, body, arms
    part(20, 16, 16, 4, {0, 150, 150, 255});
    part(44, 16, 8, 4, {200, 150, 110, 255});
    part(0, 20, 56, 12, {0, 160, 160, 255});
    part(16, 48, 32, 16, {40, 40, 140, 255});
    part(32, 48, 32, 16, {200, 150, 110, 255});
    return skin.EncodeToPNG();
}

void BM_Base64Decode(benchmark::State& state) {
    std::vector<uint8_t> bytes(3 << 20);
    std::mt19937 random(1);
    for (auto& b : bytes)
        b = uint8_t(random());
    const std::string text = Base64::Encode(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64::Decode(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Base64Decode)->Unit(benchmark::kMillisecond);

void BM_Base64Encode(benchmark::State& state) {
    std::vector<uint8_t> bytes(3 << 20);
    std::mt19937 random(2);
    for (auto& b : bytes)
        b = uint8_t(random());
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64::Encode(bytes));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_Base64Encode)->Unit(benchmark::kMillisecond);

// What a tap on a skin cell costs: the catalogue's Base64 text becomes the texture on display.
void BM_SkinTextureDecode(benchmark::State& state) {
    const std::string base64 = Base64::Encode(MakeSkinPng());
    state.counters["png_bytes"] = double(base64.size() / 4 * 3);
    for (auto _ : state) {
        Texture2D texture(64, 64);
        texture.LoadImage(Base64::Decode(base64));
        texture.SetFilterMode(FilterMode::Point);
        benchmark::DoNotOptimize(texture.Data());
    }
}
BENCHMARK(BM_SkinTextureDecode)->Unit(benchmark::kMicrosecond);

// The export and share paths: the texture on display written as PNG.
void BM_SkinEncodeToPng(benchmark::State& state) {
    Texture2D texture(64, 64);
    texture.LoadImage(MakeSkinPng());
    for (auto _ : state)
        benchmark::DoNotOptimize(texture.EncodeToPNG());
}
BENCHMARK(BM_SkinEncodeToPng)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
