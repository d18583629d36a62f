/*
 * Writes gathered skins as a skin pack for the game, either into one .mcpack archive or as loose
 * files in the game's own folder. Both ways refuse an empty gathering, settle the target, take an
 * identity from SkinPack::NextIdentity, build the files in memory and then write them. Refusals
 * found here are thrown as PackError, whose key and detail one Report turns into the user's text;
 * a finished export returns a PackOutcome for the other Report.
 */
#include "export/PackExport.h"

#include "app/LocalizationManager.h"
#include "export/SkinSaver.h"
#include "platform/assets/File.h"
#include "platform/services/Permissions.h"
#include "platform/services/StorageVolumes.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Fills the first occurrence of the marker; a text without it stays as it is, so a translation may
// leave a marker out.
void Replace(std::string& text, std::string_view marker, const std::string& value) {
    if (auto at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), value);
}

bool LooksLikeZip(const fs::path& file) {
    char head[4] = {};
    std::ifstream in(file, std::ios::binary);
    // These four bytes open a zip archive that has at least one entry. A file shorter than that
    // fails the read and counts as no zip.
    return in.read(head, 4) && head[0] == 'P' && head[1] == 'K' && head[2] == 3 && head[3] == 4;
}

void RefuseEmpty(const PackGathering& gathered) {
    if (!gathered.skins.empty()) return;
    std::string message = "there is nothing to export: no favourites or own skins";
    // Tells an empty collection from one whose skins all failed; the first problem stands for the
    // rest.
    if (!gathered.problems.empty()) message += " that can be read (" + gathered.problems.front() + ")";
    throw PackError("PackNothing", message);
}

PackOutcome Outcome(std::string_view name, const std::string& folder, const PackGathering& gathered,
                    const PackIdentity& identity) {
    PackOutcome o;
    o.count = gathered.skins.size();
    o.name = SkinPack::CleanName(name);
    // A name with nothing left after cleaning falls back to the folder name, so the pack still has
    // a title.
    if (o.name.empty()) o.name = folder;
    o.folder = folder;
    o.revision = identity.revision;
    o.leftOut = gathered.problems;
    return o;
}

} // namespace

PackOutcome PackExport::SaveMcpack(const std::string& file, std::string_view name, PackGathering gathered) {
    RefuseEmpty(gathered);
    std::string folder = SkinPack::FolderName(name);
    // A folder gets the pack named after it; a file that is no zip (so no earlier pack) is the
    // user's and is not written over.
    std::error_code ec;
    // An existing folder "/home/a" and the folder name "My" give "/home/a/My.mcpack"; a path that
    // does not exist yet is taken as the file itself.
    fs::path target = fs::is_directory(file, ec) ? fs::path(file) / (folder + ".mcpack") : fs::path(file);
    if (fs::exists(target, ec) && !LooksLikeZip(target))
        throw PackError("PackWriteFailed", "the file " + target.string() + " exists and is not a skin pack",
                        target.string() + ": exists and is not a skin pack");
    // The empty identity is a placeholder: the name is needed for building the files, and the
    // revision is filled in once the identity is known.
    PackOutcome o = Outcome(name, folder, gathered, {});
    // Asked for after the target is accepted, so a refused file does not use up a revision.
    PackIdentity identity = SkinPack::NextIdentity(folder);
    o.revision = identity.revision;
    auto bytes = SkinPack::Mcpack(SkinPack::Files(o.name, gathered.skins, identity));
    try {
        engine::File::WriteAllBytes(target, bytes);
    } catch (const std::exception& e) {
        // The cause goes in twice: in the English line for what(), and alone as the detail that
        // the user's text shows.
        throw PackError("PackWriteFailed", std::string("the pack cannot be written: ") + e.what(), e.what());
    }
    o.path = target.string();
    return o;
}

std::string PackExport::StorageRoot() {
    // The volume the single skin's export writes to.
    const std::string dir = SkinSaver::GetAndroidExternalFilesDir();
    // Cuts the app's folder back to its volume: "/storage/emulated/0/Android/data/app/files" gives
    // "/storage/emulated/0". A path without the marker, an empty one included, means no volume.
    auto marker = dir.find("/Android");
    if (marker == std::string::npos)
        throw PackError("PackNoGame", "there is no storage volume to install into", "(no volume)");
    return dir.substr(0, marker);
}

PackOutcome PackExport::Install(std::string_view name, PackGathering gathered) {
    RefuseEmpty(gathered);
    // Checked before any folder is touched, so a missing permission is told as such and not as a
    // missing game or a failed write.
    if (!services::Permissions::Instance().HasUserAuthorizedPermission(
            services::StorageVolumes::kWritePermission))
        throw PackError("PackNoPermission",
                        "writing into the game's folder is not allowed: the storage write permission is "
                        "not granted");
    const std::string root = StorageRoot();
    const fs::path game = fs::path(root) / "games/com.mojang";
    std::error_code ec;
    // As for custom.png: without the game's folder the game is not there.
    if (!fs::is_directory(game, ec))
        throw PackError("PackNoGame", "the game's folder " + game.string() + " does not exist",
                        game.string());

    std::string folder = SkinPack::FolderName(name);
    // The strings are joined before they become a path: kPacksFolder starts with a slash, and the
    // path operator would drop the root in front of an absolute part.
    const fs::path target = fs::path(root + kPacksFolder) / folder;
    // Makes the pack's own folder along with "texts"; folders that already exist are no error,
    // which lets an update run over an earlier install.
    fs::create_directories(target / "texts", ec);
    if (ec)
        throw PackError("PackWriteFailed",
                        "the folder " + (target / "texts").string() + " cannot be made: " + ec.message(),
                        (target / "texts").string() + ": " + ec.message());
    // A pack already there keeps its UUIDs even when the settings no longer know it.
    std::optional<PackIdentity> there;
    if (engine::File::Exists(target / "manifest.json")) {
        try {
            there = SkinPack::ReadManifest(engine::File::ReadAllText(target / "manifest.json"), folder);
        } catch (const std::exception&) {
            // An unreadable manifest is written over with a new identity.
        }
    }
    // With no readable manifest `there` is empty, and the identity comes from the folder name and
    // what is stored for it.
    PackIdentity identity = SkinPack::NextIdentity(folder, there);
    PackOutcome o = Outcome(name, folder, gathered, identity);
    auto files = SkinPack::Files(o.name, gathered.skins, identity);
    try {
        for (const SkinPack::File& f : files)
            services::StorageVolumes::Instance().WriteFile((target / f.path).string(), f.bytes);
    } catch (const std::exception& e) {
        throw PackError("PackWriteFailed", std::string("the pack cannot be written: ") + e.what(), e.what());
    }
    // Pictures of skins an earlier export held and this one does not.
    for (size_t n = gathered.skins.size() + 1;; ++n) {
        // The pictures are numbered from 1, so a pack of 3 skins starts at skin4.png and goes up
        // until a number has no file to remove.
        fs::path stale = target / ("skin" + std::to_string(n) + ".png");
        if (!fs::remove(stale, ec)) break;
    }
    o.path = target.string();
    // Makes Report choose the installed wording, which does not show the path.
    o.installed = true;
    return o;
}

std::string PackExport::Report(const PackOutcome& outcome) {
    // One skin has a text of its own ("1 skin in the pack ...").
    const bool one = outcome.count == 1;
    std::string text =
        outcome.installed
            ? (one ? LocalizationManager::TextOr(
                         "PackInstalledOne", "{count} skin in the pack \"{name}\" — installed for the game")
                   : LocalizationManager::TextOr(
                         "PackInstalled", "{count} skins in the pack \"{name}\" — installed for the game"))
            : (one ? LocalizationManager::TextOr("PackSavedOne",
                                                 "{count} skin in the pack \"{name}\" — saved as {path}")
                   : LocalizationManager::TextOr("PackSaved",
                                                 "{count} skins in the pack \"{name}\" — saved as {path}"));
    // The count is filled in for the singular texts too, as they carry the same marker.
    Replace(text, "{count}", std::to_string(outcome.count));
    Replace(text, "{name}", outcome.name);
    Replace(text, "{path}", outcome.path);
    if (!outcome.leftOut.empty()) {
        std::string more = LocalizationManager::TextOr("PackLeftOut", "{count} left out: {reason}");
        Replace(more, "{count}", std::to_string(outcome.leftOut.size()));
        // Gives the first reason as a sample, while the count covers all that were left out.
        Replace(more, "{reason}", outcome.leftOut.front());
        text += "\n" + more;
    }
    return text;
}

std::string PackExport::Report(const PackError& error) {
    // The English text for a key without a translation; the last branch serves "PackWriteFailed"
    // and any other key.
    std::string fallback =
        error.key == "PackNothing" ? "There is nothing to put in the pack: no favourites or own skins."
        : error.key == "PackNoPermission"
            ? "Allow storage access (side menu, \"Storage access\") to install the pack."
        : error.key == "PackNoGame" ? "The game's folder {detail} was not found. Is Minecraft installed?"
                                    : "The pack could not be written: {detail}";
    std::string text = LocalizationManager::TextOr(error.key, fallback);
    Replace(text, "{detail}", error.detail);
    return text;
}
