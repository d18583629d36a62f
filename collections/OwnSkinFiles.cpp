#include "collections/OwnSkinFiles.h"

#include "collections/CollectionStore.h"
#include "platform/assets/File.h"
#include "platform/assets/FileError.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Utf8.h"
#include "platform/settings/PlayerPrefs.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const std::regex kPreviewName(R"(-?[0-9]{1,10}\.png)");
const std::regex kKeptName(R"(-?[0-9]{1,10}(-[0-9]{1,6})?\.skin\.(png|jpg)|painted-?[0-9]{1,10}\.png)");

// The data folder with its links resolved, so paths through a link to it compare equal.
fs::path DataFolder() {
    std::error_code ec;
    fs::path folder = fs::weakly_canonical(fs::absolute(engine::Application::PersistentDataPath(), ec), ec);
    return ec ? fs::path(engine::Application::PersistentDataPath()) : folder;
}

// A stored path as the file it names: relative paths of older records resolved, the folder's
// links resolved; the file's own name is kept (it may be a link itself).
fs::path Located(const std::string& stored) {
    std::error_code ec;
    fs::path path = fs::absolute(OwnSkinFiles::ResolvePath(stored), ec).lexically_normal();
    if (ec || !path.has_filename()) return path;
    fs::path folder = fs::weakly_canonical(path.parent_path(), ec);
    return ec ? path : folder / path.filename();
}

bool IsDirectlyIn(const fs::path& located, const fs::path& folder) {
    return located.parent_path() == folder;
}

bool IsRegular(const fs::path& file) {
    std::error_code ec;
    return fs::symlink_status(file, ec).type() == fs::file_type::regular;
}

// Whether the file still holds a picture: an old record's file may have been replaced by another.
bool ReadsAsPicture(const fs::path& file, std::string& why) {
    try {
        engine::Texture2D picture(2, 2);
        picture.LoadImage(engine::File::ReadAllBytes(file, engine::File::PictureLimit));
        return true;
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
}

} // namespace

std::string OwnSkinFiles::ResolvePath(const std::string& path) {
    fs::path stored(path);
    if (path.empty() || stored.is_absolute()) return path;
    // Older records kept paths relative to the folder the app was started from.
    std::error_code ec;
    fs::path folder = engine::Application::PersistentDataPath();
    for (const fs::path& candidate : {folder / stored, folder / stored.filename()})
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    return path;
}

// Only the preview the app wrote for this record: "<ID>.png" directly in the data folder. The
// record's text may have been changed by hand, so nothing else there is ever removed (not the
// settings, their log, the events file), and nothing outside it (the picked pictures).
bool OwnSkinFiles::IsOwnPreviewFile(const LocalSkinModel& record) {
    const std::string resolved = ResolvePath(record.pathToPreview);
    if (resolved.empty()) return false;
    std::error_code ec;
    fs::path file = fs::absolute(resolved, ec).lexically_normal();
    if (ec || file.filename() != std::to_string(record.ID) + ".png") return false;
    if (!fs::equivalent(file.parent_path(), engine::Application::PersistentDataPath(), ec) || ec)
        return false;
    return fs::symlink_status(file, ec).type() == fs::file_type::regular;
}

bool OwnSkinFiles::IsKeptPicture(const std::string& path) {
    if (path.empty()) return false;
    fs::path located = Located(path);
    return IsDirectlyIn(located, DataFolder()) && std::regex_match(located.filename().string(), kKeptName) &&
           IsRegular(located);
}

bool OwnSkinFiles::IsInDataFolder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::path file = fs::weakly_canonical(Located(path), ec);
    if (ec) file = Located(path);
    fs::path folder = DataFolder();
    auto [f, p] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return f == folder.end();
}

OwnSkinFiles::Kept OwnSkinFiles::KeepPicture(const LocalSkinModel& record, engine::File::Flush flush) {
    const fs::path source = ResolvePath(record.pathToSkin);
    if (IsKeptPicture(source.string())) return {Located(source.string()).string(), false};
    std::vector<uint8_t> bytes;
    try {
        bytes = engine::File::ReadAllBytes(source, engine::File::PictureLimit);
    } catch (const std::exception& e) {
        // The cause (a full disk, a read-only folder) stays reachable for the failure pop-up.
        std::throw_with_nested(
            OwnSkinNotKept("the picture of the own skin cannot be read: " + engine::ValidUtf8(e.what())));
    }
    const fs::path folder = DataFolder();
    const std::string kind = engine::ImageCodec::IsJpeg(bytes) ? ".skin.jpg" : ".skin.png";
    // Two skins may share a number: the second copy takes the next free name.
    for (int n = 1; n <= 1000; ++n) {
        std::string name = std::to_string(record.ID) + (n > 1 ? "-" + std::to_string(n) : "") + kind;
        try {
            if (engine::File::WriteNewFile(folder / name, bytes, flush))
                return {(folder / name).string(), true};
        } catch (const std::exception& e) {
            std::throw_with_nested(
                OwnSkinNotKept("the picture of the own skin cannot be kept in the data folder: " +
                               engine::ValidUtf8(e.what())));
        }
    }
    throw OwnSkinNotKept("the picture of the own skin cannot be kept in the data folder: every name for the "
                         "number " +
                         std::to_string(record.ID) + " is taken");
}

void OwnSkinFiles::Discard(const Kept& kept) {
    if (!kept.made) return;
    std::error_code ec;
    fs::remove(kept.path, ec);
}

void OwnSkinFiles::RemoveFilesOf(const std::vector<LocalSkinModel>& gone,
                                 const std::vector<LocalSkinModel>& remaining) {
    auto usedByRemaining = [&](const fs::path& file, std::string LocalSkinModel::*field) {
        return std::any_of(remaining.begin(), remaining.end(), [&](const LocalSkinModel& r) {
            return !(r.*field).empty() && Located(r.*field) == file;
        });
    };
    for (const LocalSkinModel& g : gone) {
        std::vector<fs::path> doomed;
        // Two records may share one preview (same number) or one picture: kept while one shows it.
        if (IsOwnPreviewFile(g) && !usedByRemaining(Located(g.pathToPreview), &LocalSkinModel::pathToPreview))
            doomed.push_back(Located(g.pathToPreview));
        if (IsKeptPicture(g.pathToSkin) &&
            !usedByRemaining(Located(g.pathToSkin), &LocalSkinModel::pathToSkin))
            doomed.push_back(Located(g.pathToSkin));
        for (const fs::path& file : doomed) {
            std::error_code ec;
            fs::remove(file, ec);
            if (ec)
                engine::Debug::Log("The file " + file.string() + " could not be removed: " + ec.message());
        }
    }
}

OwnSkinFiles::Tidied OwnSkinFiles::TidyAtStart(bool settingsRebuilt) {
    Tidied tidied;
    if (settingsRebuilt) return tidied;
    engine::PlayerPrefs::Refresh();
    std::optional<std::string> text;
    if (engine::PlayerPrefs::HasKey(kLocalSkinsKey)) text = engine::PlayerPrefs::GetString(kLocalSkinsKey);
    auto reading = CollectionStore::ReadLocalSkins(text);
    if (reading.damaged) return tidied;
    std::vector<LocalSkinModel> records = std::move(reading.value.LocalSkins);

    // Records made before the pictures were kept: copy in what still reads.
    auto outside = [](const LocalSkinModel& r) {
        return !r.pathToSkin.empty() && !IsInDataFolder(r.pathToSkin);
    };
    if (std::any_of(records.begin(), records.end(), outside)) {
        std::map<fs::path, Kept> made; // by picture: records sharing one outside file share its copy
        std::set<fs::path> unreadable;
        std::set<fs::path> used;
        // The change may run again (another copy wrote meanwhile): copies are made once.
        auto copyIn = [&](LocalSkinsBase& stored) {
            used.clear();
            tidied.copied = 0;
            for (LocalSkinModel& r : stored.LocalSkins) {
                if (!outside(r)) continue;
                const fs::path source = Located(r.pathToSkin);
                if (unreadable.count(source)) continue;
                auto it = made.find(source);
                if (it == made.end()) {
                    std::string why;
                    if (!ReadsAsPicture(source, why)) {
                        unreadable.insert(source);
                        engine::Debug::Log("The picture of the own skin " + std::to_string(r.ID) +
                                           " is gone: " + why);
                        continue;
                    }
                    it = made.emplace(source, KeepPicture(r)).first;
                }
                engine::Debug::Log("The picture of the own skin " + std::to_string(r.ID) + " is kept as " +
                                   it->second.path);
                r.pathToSkin = it->second.path;
                used.insert(source);
                ++tidied.copied;
            }
        };
        try {
            records = CollectionStore::ChangeLocalSkins(copyIn).LocalSkins;
        } catch (const std::exception& e) {
            for (auto& [source, kept] : made)
                Discard(kept);
            engine::Debug::LogWarning(std::string("The own skins' pictures were not copied in: ") + e.what());
            return Tidied{};
        }
        for (auto& [source, kept] : made)
            if (!used.count(source)) Discard(kept);
    }

    // Files no record names: previews of namings that were cancelled or cut short, copies of
    // records gone. Only the app's own names, only regular files, only old enough ones.
    const fs::path folder = DataFolder();
    std::set<std::string> named;
    for (const LocalSkinModel& r : records)
        for (const std::string* path : {&r.pathToPreview, &r.pathToSkin}) {
            if (path->empty()) continue;
            fs::path located = Located(*path);
            if (IsDirectlyIn(located, folder)) named.insert(located.filename().string());
        }
    const auto oldEnough = fs::file_time_type::clock::now() - std::chrono::minutes(kOrphanAgeMinutes);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!std::regex_match(name, kPreviewName) && !std::regex_match(name, kKeptName)) continue;
        if (named.count(name) || !IsRegular(it->path())) continue;
        std::error_code timeError;
        auto written = fs::last_write_time(it->path(), timeError);
        if (timeError || written > oldEnough) continue;
        if (fs::remove(it->path(), timeError)) {
            ++tidied.removed;
            engine::Debug::Log("Removed " + engine::ValidUtf8(name) + ": no own skin uses it");
        }
    }
    return tidied;
}
