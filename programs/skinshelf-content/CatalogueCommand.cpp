// catalogue [--seed N] [--designs DIR] [--no-thumbnails] [--flat-thumbnails] OUT_DIR: paints the
// catalogue from its design data as the app's "data" document, OUT_DIR/data.json, and renders its
// thumbnails into atlas pages under OUT_DIR/thumbnails/.
#include "platform/assets/File.h"
#include "platform/records/JsonUtility.h"
#include "programs/skinshelf-content/AtlasWriter.h"
#include "programs/skinshelf-content/CatalogueGenerator.h"
#include "programs/skinshelf-content/Subcommand.h"
#include "programs/skinshelf-content/ThumbnailRenderer.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <vector>

namespace content {

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kDefaultSeed = 7;
// Pages of 24 thumbnails. The first skins of every category come first, so the menu's first screen
// (the first cells of the first strips, with the views the strips keep ready) needs few pages.
constexpr int kPageSize = 1024;
// With categories of 20 skins each, the first pass in Run queues skins 0 to 7 of every category
// and the second queues 8 to 19.
constexpr size_t kLeadingSkinsPerCategory = 8;

// Reads the whole text as an unsigned decimal number. from_chars skips no blanks and takes no sign
// here, so " 7", "+7" and "-7" fail. A number above the 64-bit range sets error, and "12x" stops
// before the end of the text, so both are refused as well.
uint64_t ParseSeed(const std::string& text) {
    uint64_t seed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw UsageError("the seed must be a whole number from 0 to 18446744073709551615, not '" + text +
                         "'");
    return seed;
}

// Pages of an earlier run that this run would not overwrite must not stay behind.
void RemoveOldPages(const fs::path& folder) {
    // On a first run the folder does not exist yet, and iterating over it would throw.
    if (!fs::is_directory(folder)) return;
    auto isPage = [](const std::string& name) {
        // "page.png" has 8 characters and no digits, so it is refused here. From 9 characters on,
        // as in "page0.png", the range checked below holds at least one character.
        if (name.size() <= 8 || name.rfind("page", 0) != 0 || name.substr(name.size() - 4) != ".png")
            return false;
        return std::all_of(name.begin() + 4, name.end() - 4, [](char c) { return c >= '0' && c <= '9'; });
    };
    // The matches are collected first because removing files during a directory iteration leaves
    // it unspecified whether the iterator still sees them.
    std::vector<fs::path> old;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && isPage(entry.path().filename().string())) old.push_back(entry.path());
    for (const fs::path& path : old)
        fs::remove(path);
}

// A failed OpenGL start costs a warning and not the run. With flat set, OpenGL is not tried at all
// and nothing is printed.
std::unique_ptr<ThumbnailRenderer> MakeRenderer(bool flat) {
    if (flat) return ThumbnailRenderer::Flat();
    try {
        return ThumbnailRenderer::Gl();
    } catch (const std::exception& e) {
        std::cerr << "skinshelf-content catalogue: no OpenGL offscreen context (" << e.what()
                  << "); the thumbnails fall back to the flat front view\n";
        return ThumbnailRenderer::Flat();
    }
}

int Run(const std::vector<std::string>& args) {
    uint64_t seed = kDefaultSeed;
    bool thumbnails = true, flat = false;
    fs::path designs = DefaultDesignsFolder();
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--seed") {
            if (i + 1 == args.size()) throw UsageError("--seed needs a number");
            // Stepping i here consumes the option's value, so the loop does not see it again as
            // the output folder. An option given twice keeps its last value.
            seed = ParseSeed(args[++i]);
        } else if (args[i] == "--designs") {
            if (i + 1 == args.size()) throw UsageError("--designs needs a folder");
            designs = args[++i];
        } else if (args[i] == "--no-thumbnails") {
            thumbnails = false;
        } else if (args[i] == "--flat-thumbnails") {
            flat = true;
        } else if (args[i].rfind("--", 0) == 0) {
            throw UsageError("unknown option " + args[i]);
        } else {
            rest.push_back(args[i]);
        }
    }
    if (rest.size() != 1) throw UsageError("needs the output folder");
    fs::path out = rest[0];
    fs::create_directories(out);

    // A design error throws here, before data.json is written, so an earlier data.json stays as it
    // was.
    GeneratedCatalogue catalogue = GenerateCatalogue(seed, designs, std::cerr);
    std::string json = engine::JsonUtility::ToJson(catalogue.document);
    engine::File::WriteAllText(out / "data.json", json);
    std::cout << "wrote " << catalogue.skins.size() << " skins in " << catalogue.document.skins.size()
              << " categories (seed " << seed << ") to " << (out / "data.json").string() << ", "
              << json.size() << " bytes\n";
    // Leaving here keeps any thumbnail pages of an earlier run in the folder.
    if (!thumbnails) return 0;

    std::unique_ptr<ThumbnailRenderer> renderer = MakeRenderer(flat);
    AtlasWriter atlas(kPageSize, kPageSize, ThumbnailRenderer::kWidth, ThumbnailRenderer::kHeight);
    // These pointers go into catalogue.skins, which must not grow or move until the last thumbnail
    // is rendered.
    std::vector<const GeneratedSkin*> order;
    for (bool leading : {true, false}) {
        // start is the index of the category's first skin in the flat skins list, which works
        // because that list is in document order. With categories of 10 and 12 skins, the first
        // pass queues 0-7 and 10-17, the second 8-9 and 18-21.
        size_t start = 0;
        for (const auto& category : catalogue.document.skins) {
            for (size_t i = 0; i < category.skins.size(); ++i)
                if ((i < kLeadingSkinsPerCategory) == leading) order.push_back(&catalogue.skins[start + i]);
            start += category.skins.size();
        }
    }
    for (const GeneratedSkin* skin : order)
        atlas.Add(skin->name, renderer->Render(skin->skin));
    fs::path folder = out / "thumbnails";
    // Old pages go once all thumbnails are rendered, so a failure while rendering leaves them in
    // place, and before Write, so the new pages are not removed.
    RemoveOldPages(folder);
    atlas.Write(folder);
    std::cout << "wrote " << atlas.PageCount() << " thumbnail pages to " << folder.string() << ": "
              << renderer->Description() << "\n";
    return 0;
}

// The help text spells out the default seed by hand, so it has to change together with
// kDefaultSeed.
const RegisterSubcommand kRegistration{
    {"catalogue", "[--seed N] [--designs DIR] [--no-thumbnails] [--flat-thumbnails] OUT_DIR",
     "paints the catalogue from a seed (default 7) and the design data in DIR (default: the sources' "
     "programs/skinshelf-content/designs): OUT_DIR/data.json and the thumbnail atlas "
     "OUT_DIR/thumbnails/ (rendered with OpenGL offscreen, the flat front view without it)",
     &Run}};

} // namespace

} // namespace content
