/*
 * Takes picture files in as capes, keeps copies of their bytes in the data folder and remembers
 * which cape each skin wears. Import decodes the source as a check, writes the copy and then
 * stores the record, so the copy exists before a record names it. Delete takes the record out
 * first, then the skins' choices, then the file. Records and choices live in CollectionStore and
 * are read again on each call. A choice names an own cape by the text "own:" plus its number.
 */
#include "collections/OwnCapes.h"

#include "app/LocalizationManager.h"
#include "collections/CollectionStore.h"
#include "platform/assets/File.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Utf8.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path CapeFolder() {
    return fs::path(engine::Application::PersistentDataPath()) / OwnCapes::kFolder;
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Separates bytes that do not decode from a picture of the wrong size through the reason in
// CapeRefused; `path` serves the messages only. Import drops the texture, LoadPicture hands it on.
std::shared_ptr<engine::Texture2D> DecodeCape(const std::vector<uint8_t>& bytes, const std::string& path) {
    auto picture = std::make_shared<engine::Texture2D>(2, 2);
    try {
        picture->LoadImage(bytes);
    } catch (const std::exception& e) {
        throw CapeRefused(CapeRefused::Why::NotAPicture, path + " is not a picture that reads: " + e.what());
    }
    if (!OwnCapes::IsCapeSize(picture->width(), picture->height()))
        throw CapeRefused(CapeRefused::Why::NotACape, path + " is " +
                                                          SizeText(picture->width(), picture->height()) +
                                                          ", not a cape (64x32 or a multiple of it)");
    // Point filtering keeps the few pixels hard-edged when the cape is drawn enlarged.
    picture->SetFilterMode(engine::FilterMode::Point);
    return picture;
}

// Only the app's own copies are ever removed.
bool IsKeptCape(const std::string& path) {
    std::error_code ec;
    fs::path file(path);
    fs::path folder = fs::weakly_canonical(CapeFolder(), ec);
    if (ec) return false;
    // The parent is resolved rather than the file, so a link is judged by the folder it lies in,
    // and a data folder reached through a link still compares equal.
    fs::path parent = fs::weakly_canonical(file.parent_path(), ec);
    std::string name = file.filename().string();
    bool ownName = name.ends_with(".cape.png") || name.ends_with(".cape.jpg");
    return !ec && parent == folder && ownName;
}

// Delete calls this once the record is gone, so a failed removal is logged and leaves a stray file
// instead of failing the deletion.
void RemoveKept(const std::string& path) {
    if (!IsKeptCape(path)) return;
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) engine::Debug::Log("The cape picture " + path + " could not be removed: " + ec.message());
}

} // namespace

bool OwnCapes::IsCapeSize(int width, int height) {
    // 128x64 passes, 64x64 fails the ratio and 96x48 the multiple. The lower bound matters because
    // 0x0 would meet the other two conditions.
    return width >= 64 && width % 64 == 0 && width == 2 * height;
}

LocalCapeModel OwnCapes::Import(const std::string& path, const std::string& name) {
    std::vector<uint8_t> bytes;
    try {
        bytes = engine::File::ReadAllBytes(path, engine::File::PictureLimit);
    } catch (const std::exception& e) {
        throw CapeRefused(CapeRefused::Why::NotAPicture, e.what());
    }
    DecodeCape(bytes, path);

    fs::path copy;
    try {
        std::error_code ec;
        fs::create_directories(CapeFolder(), ec);
        auto stamp = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
        // The ending follows the bytes, so a JPEG named .png is kept as .cape.jpg. IsKeptCape must
        // accept each ending used here, or Delete would leave the copy behind.
        const char* ext = engine::ImageCodec::IsJpeg(bytes) ? ".cape.jpg" : ".cape.png";
        // WriteNewFile never replaces a file: another copy importing at the same moment gets the next.
        for (int n = 0;; ++n) {
            // With the stamp 1700 a PNG tries "1700.cape.png", then "1700-1.cape.png", and so on;
            // the import gives up once "1700-101.cape.png" is taken too.
            copy = CapeFolder() / (std::to_string(stamp) + (n ? "-" + std::to_string(n) : "") + ext);
            if (engine::File::WriteNewFile(copy, bytes)) break;
            if (n > 100)
                throw std::runtime_error("no free name for the cape's copy in " + CapeFolder().string());
        }
    } catch (const std::exception& e) {
        throw CapeRefused(CapeRefused::Why::NotKept, std::string("the cape could not be kept: ") + e.what());
    }

    LocalCapeModel record;
    record.pathToCape = copy.string();
    record.name = name.empty() ? fs::path(path).stem().string() : name;
    try {
        CollectionStore::ChangeLocalCapes([&](LocalCapesBase& list) {
            // One above the highest number listed, and at least 1: 1, 2 and 5 give 6. It is worked
            // out inside the change so that it fits the very list being stored.
            int32_t next = 1;
            for (const auto& c : list.LocalCapes)
                next = std::max(next, c.ID + 1);
            record.ID = next;
            list.LocalCapes.push_back(record);
        });
    } catch (const std::exception& e) {
        std::error_code ec;
        // No record names the copy now, so it is taken back before the refusal is reported.
        fs::remove(copy, ec);
        throw CapeRefused(CapeRefused::Why::NotKept,
                          std::string("the cape could not be stored: ") + e.what());
    }
    engine::Debug::Log("Cape added: " + record.name);
    return record;
}

OwnCapes::Imported OwnCapes::ImportForUser(const std::string& path) {
    auto fill = [](std::string text, const std::vector<std::string>& values) {
        for (size_t i = 0; i < values.size(); ++i) {
            std::string mark = "{" + std::to_string(i) + "}";
            // The search resumes behind the inserted text; otherwise a file named "{0}.png" would
            // be filled into itself without end.
            for (size_t at = text.find(mark); at != std::string::npos;
                 at = text.find(mark, at + values[i].size())) {
                text.replace(at, mark.size(), values[i]);
            }
        }
        return text;
    };
    std::string file = engine::ValidUtf8(fs::path(path).filename().string());
    Imported result;
    try {
        result.cape = Import(path, engine::ValidUtf8(fs::path(path).stem().string()));
        result.message =
            fill(LocalizationManager::TextOr("CapeAdded", "Cape added: {0}"), {result.cape->name});
    } catch (const CapeRefused& e) {
        engine::Debug::LogWarning(std::string("A cape was not added: ") + e.what());
        if (e.why == CapeRefused::Why::NotAPicture) {
            result.message = fill(
                LocalizationManager::TextOr("CapeNotPicture", "{0} is not a PNG or JPEG picture"), {file});
        } else if (e.why == CapeRefused::Why::NotACape) {
            result.message =
                fill(LocalizationManager::TextOr(
                         "CapeWrongSize",
                         "{0} is not a cape picture. A cape is 64 × 32 pixels or a multiple of it."),
                     {file});
        } else {
            result.message = LocalizationManager::TextOr("CapeNotKept", "The cape could not be saved");
        }
    }
    return result;
}

bool OwnCapes::Delete(int32_t id) {
    std::optional<LocalCapeModel> gone;
    CollectionStore::ChangeLocalCapes([&](LocalCapesBase& list) {
        // Cleared on each run, so that a repeated change cannot report a cape found only by an
        // earlier run.
        gone.reset();
        auto it = std::find_if(list.LocalCapes.begin(), list.LocalCapes.end(),
                               [id](const LocalCapeModel& c) { return c.ID == id; });
        if (it == list.LocalCapes.end()) return;
        gone = *it;
        list.LocalCapes.erase(it);
    });
    if (!gone) return false;
    // Import can hand out a number again: after 3, the highest, is deleted, the next cape is 3.
    // Choices of "own:3" left behind would put that new cape on the old skins.
    std::string key = "own:" + std::to_string(id);
    CollectionStore::ChangeSkinCapes([&](SkinCapesBase& worn) {
        std::erase_if(worn.SkinCapes, [&](const SkinCapeModel& s) { return s.cape == key; });
    });
    RemoveKept(gone->pathToCape);
    return true;
}

std::vector<LocalCapeModel> OwnCapes::List() {
    return CollectionStore::LoadLocalCapes().LocalCapes;
}

std::shared_ptr<engine::Texture2D> OwnCapes::LoadPicture(const LocalCapeModel& cape) {
    std::vector<uint8_t> bytes;
    try {
        bytes = engine::File::ReadAllBytes(cape.pathToCape, engine::File::PictureLimit);
    } catch (const std::exception& e) {
        throw CapeRefused(CapeRefused::Why::NotAPicture, e.what());
    }
    return DecodeCape(bytes, cape.pathToCape);
}

std::optional<SkinCapeModel> OwnCapes::CapeOf(const std::string& skin) {
    for (const auto& s : CollectionStore::LoadSkinCapes().SkinCapes)
        if (s.skin == skin) return s;
    return std::nullopt;
}

void OwnCapes::SetCapeOf(const std::string& skin, const std::string& cape, bool elytra) {
    CollectionStore::ChangeSkinCapes([&](SkinCapesBase& worn) {
        // Removing the old choice first keeps one entry per skin; with an empty `cape` the removal
        // is the whole change.
        std::erase_if(worn.SkinCapes, [&](const SkinCapeModel& s) { return s.skin == skin; });
        if (!cape.empty()) worn.SkinCapes.push_back({skin, cape, elytra});
    });
}
