// capes DIR: draws the capes the app ships (resources/capes) into DIR as 64 x 32 PNGs in the
// game's cape layout: the cape's net at (0, 0) and the elytra's at (22, 0).
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "programs/skinshelf-content/Subcommand.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <vector>

namespace content {

namespace {

using engine::Color32;

struct CapeLook {
    const char* name;
    // The colour of a texel of the cloth's outside, (x, y) from its top-left, w x h texels.
    std::function<Color32(int x, int y, int w, int h)> outside;
    Color32 inside;
    Color32 edge;
};

Color32 Shade(Color32 c, float f) {
    auto s = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
    return {s(c.r), s(c.g), s(c.b), 255};
}

// Paints the net of a box at (u, v), w x h x d texels: outside on the front (the face seen from
// behind the player), inside on the back, edges on the rest. Rows are counted from the top.
void PaintNet(engine::Texture2D& t, int u, int v, int w, int h, int d, const CapeLook& look) {
    auto put = [&t](int x, int yTop, Color32 c) { t.SetPixels32(x, t.height() - 1 - yTop, 1, 1, {&c, 1}); };
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < 2 * w; ++x)
            put(u + d + x, v + y, look.edge);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < d; ++x) {
            put(u + x, v + d + y, look.edge);
            put(u + d + w + x, v + d + y, look.edge);
        }
        for (int x = 0; x < w; ++x) {
            put(u + d + x, v + d + y, look.outside(x, y, w, h));
            put(u + 2 * d + w + x, v + d + y, look.inside);
        }
    }
}

Color32 Trimmed(Color32 cloth, Color32 trim, int x, int y, int w, int h) {
    bool border = x == 0 || x == w - 1 || y == h - 1;
    return border ? trim : Shade(cloth, 1.0f - 0.25f * static_cast<float>(y) / static_cast<float>(h));
}

const CapeLook kLooks[] = {
    {"crimson",
     [](int x, int y, int w, int h) {
         Color32 c = Trimmed({170, 24, 36, 255}, {238, 190, 60, 255}, x, y, w, h);
         // A gold diamond in the middle.
         if (std::abs(x * 2 + 1 - w) + std::abs(y * 2 + 1 - h / 2 * 2 + 6) <= 4) c = {238, 190, 60, 255};
         return c;
     },
     {110, 14, 22, 255},
     {130, 18, 28, 255}},
    {"ocean",
     [](int x, int y, int w, int h) {
         Color32 c = Trimmed({30, 90, 190, 255}, {235, 245, 255, 255}, x, y, w, h);
         // White wave crests.
         if (y > 2 && y < h - 2 && (y + static_cast<int>(std::lround(std::sin(x * 1.2) * 1.2))) % 5 == 0)
             c = {200, 230, 255, 255};
         return c;
     },
     {20, 55, 120, 255},
     {24, 70, 150, 255}},
    {"creeper",
     [](int x, int y, int, int) {
         // A creeper face on mottled green.
         static const char* face[] = {"..........", "..........", "..##..##..", "..##..##..", "....##....",
                                      "...####...", "...####...", "...#..#...", ".........."};
         Color32 c = ((x * 7 + y * 13) % 5 == 0) ? Color32{70, 160, 60, 255} : Color32{90, 190, 75, 255};
         if (y >= 3 && y - 3 < 9 && face[y - 3][x] == '#') c = {20, 30, 20, 255};
         return c;
     },
     {50, 120, 45, 255},
     {60, 140, 55, 255}},
};

int Run(const std::vector<std::string>& args) {
    if (args.size() != 1) throw UsageError("needs the folder to write the capes into");
    std::filesystem::create_directories(args[0]);
    for (const CapeLook& look : kLooks) {
        engine::Texture2D cape(64, 32);
        cape.SetPixels32(std::vector<Color32>(64 * 32, Color32{0, 0, 0, 0}));
        PaintNet(cape, 0, 0, 10, 16, 1, look);
        PaintNet(cape, 22, 0, 10, 20, 2, look);
        auto path = std::filesystem::path(args[0]) / (std::string(look.name) + ".png");
        engine::File::WriteAllBytes(path, cape.EncodeToPNG());
        std::cout << path.string() << "\n";
    }
    return 0;
}

const RegisterSubcommand kRegistration{
    {"capes", "DIR", "draws the packaged capes (64 x 32 PNGs) into DIR", &Run}};

} // namespace

} // namespace content
