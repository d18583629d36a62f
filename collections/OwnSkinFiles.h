#pragma once
#include "collections/LocalSkinModel.h"
#include "platform/assets/File.h"

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// The files of the user's own skins in the data folder: a copy of each skin's picture, kept next
// to its preview so that the skin outlives the file it was made from, and the previews.
//
// The app's own names there, and the only files it ever removes:
// - "<ID>.png": a preview;
// - "<ID>.skin.png" or "<ID>.skin.jpg" (the picture's own bytes), "<ID>-<n>.skin.png" when two
//   skins share a number: a kept picture;
// - "painted<ID>.png": a picture the editor saved.
class OwnSkinFiles {
public:
    // Previews and kept pictures younger than this are left at start: another running copy may
    // have a naming screen open for one.
    static constexpr int kOrphanAgeMinutes = 60;

    // Whether `path` is one of the pictures the app keeps for own skins (directly in the data
    // folder, named as above, a regular file).
    static bool IsKeptPicture(const std::string& path);
    // A stored path as a file to open: relative paths of older records are looked for in the data
    // folder (by themselves, then by their file name) and otherwise left as they are.
    static std::string ResolvePath(const std::string& path);
    // Whether the record's preview is the file the app wrote for it, which deleting it may remove.
    static bool IsOwnPreviewFile(const LocalSkinModel& record);
    // Whether `path` lies in the data folder or below it.
    static bool IsInDataFolder(const std::string& path);

    struct Kept {
        std::string path;  // the picture the record should name
        bool made = false; // a new copy was written (the caller removes it if the record is not stored)
    };
    // Copies the record's picture into the data folder, bytes unchanged, and gives the copy's path;
    // a picture the app keeps already is given as it is. Throws OwnSkinNotKept when the picture
    // cannot be read or the copy cannot be written; nothing is left behind then. With
    // `Flush::Later` the caller flushes the data folder before the record is stored.
    static Kept KeepPicture(const LocalSkinModel& record,
                            engine::File::Flush flush = engine::File::Flush::Now);
    // Removes a copy made by KeepPicture whose record was not stored.
    static void Discard(const Kept& kept);

    // Removes the kept pictures and previews of `gone` records that none of `remaining` uses.
    static void RemoveFilesOf(const std::vector<LocalSkinModel>& gone,
                              const std::vector<LocalSkinModel>& remaining);

    struct Tidied {
        std::size_t copied = 0;  // records whose outside picture was copied in
        std::size_t removed = 0; // files no record names, removed
    };
    // Once at start: the records whose picture lies outside the data folder and still reads get a
    // copy (in one change of the stored list); then previews and kept pictures that no record names
    // are removed. Nothing is done while the stored list is damaged or the settings file was just
    // rebuilt, since records that did not read may still name files.
    static Tidied TidyAtStart(bool settingsRebuilt = false);
};

// An own skin's picture could not be kept in the data folder; nothing was stored.
class OwnSkinNotKept : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
