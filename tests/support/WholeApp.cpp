/*
 * Writes a small generated resource package to disk and boots the app's scenes on it. The
 * constructor builds the catalogue and the atlas text in one loop, lets the caller change the
 * catalogue, and writes both with one page image. Only then does it point the process-wide
 * resource root at the folder, store the launch flags and load the boot scene, so the app finds
 * everything in place. The destructor puts the default root back for whatever runs next in the
 * process.
 */
#include "tests/support/WholeApp.h"

#include "platform/assets/Base64.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "scenes/SceneRegistry.h"

#include <filesystem>
#include <fstream>

namespace testsupport {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Red is shifted by the seed and blue follows seed % 7, so seeds 0 and 64 share their red ramp but
// differ in blue.
std::string SkinPicture(int seed) {
    Texture2D skin(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            skin.SetPixel(x, y, {(x + seed) % 64 / 63.0f, y / 63.0f, (seed % 7) / 7.0f, 1});
    return Base64::Encode(skin.EncodeToPNG());
}

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

WholeApp::WholeApp(int categories, int skins, const std::function<void(AllSkins&)>& adjust,
                   const TestServices::Adjust& adjustServices)
    : AppWorld(adjustServices) {
    // The catalogue and its thumbnails: 64 x 64 pictures in rows of an atlas page.
    constexpr int kThumb = 64, kPerRow = 16;
    int total = categories * skins;
    // Rounds up to whole rows: 20 skins give (20 + 15) / 16 = 2 rows, a page 128 high.
    int pageHeight = ((total + kPerRow - 1) / kPerRow) * kThumb;
    std::string atlas =
        "page 0 " + std::to_string(kPerRow * kThumb) + " " + std::to_string(pageHeight) + " page0.png\n";
    int64_t id = 501;
    for (int c = 0; c < categories; ++c) {
        Temperatures category{"category " + std::to_string(c + 1), {}};
        // The id runs on across categories: with 3 skins each, the second category starts at 504.
        for (int s = 0; s < skins; ++s, ++id) {
            int n = static_cast<int>(id - 501);
            std::string name = "thumb" + std::to_string(id);
            category.skins.push_back({id, "Skin " + std::to_string(id), SkinPicture(n), name + ".png"});
            atlas += "sprite 0 " + std::to_string(n % kPerRow * kThumb) + " " +
                     std::to_string(n / kPerRow * kThumb) + " 64 64 " + name + "\n";
        }
        _catalogue.skins.push_back(std::move(category));
    }
    // The atlas text is already built here, so a skin added by the callback gets no sprite line.
    if (adjust) adjust(_catalogue);
    WriteFile(resources.Path() / "data.json", JsonUtility::ToJson(_catalogue));
    fs::create_directories(resources.Path() / "thumbnails");
    WriteFile(resources.Path() / "thumbnails" / "atlas.txt", atlas);
    WriteBytes(resources.Path() / "thumbnails" / "page0.png",
               Texture2D(kPerRow * kThumb, pageHeight).EncodeToPNG());
    fs::copy_file(fs::path(SKINSHELF_SOURCE_DIR) / "resources" / "strings" / "menu.json",
                  resources.Path() / "strings.json");
    Resources::SetRoot(resources.Path());

    engine().app().persistentDataPath = data.Str();
    // The consent and the one-time permission request belong to an earlier launch.
    PlayerPrefs::SetInt("FirstLounch", 1);
    PlayerPrefs::SetInt("FirstPremission", 1);
    PlayerPrefs::Save();

    EventSystem::Install(engine());
    scenes::RegisterScenes(engine());
    engine().LoadScene(scenes::kBootScene);
}

WholeApp::~WholeApp() {
    Resources::SetRoot(Resources::DefaultRoot());
}

std::vector<int64_t> WholeApp::Ids(const std::vector<Skin>& skins) {
    std::vector<int64_t> ids;
    for (const Skin& s : skins)
        ids.push_back(s.id);
    return ids;
}

} // namespace testsupport
