#pragma once
// The packaged resources folder: text resources and pictures found by name.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture2D;

// The packaged resources folder: text resources ("strings", "data") and pictures.
class Resources {
public:
    // The folder used from now on (the command line's --resources, tests).
    static void SetRoot(std::filesystem::path root);
    // The folder set with SetRoot, else DefaultRoot() (worked out once).
    static const std::filesystem::path& Root();
    // $SKINSHELF_RESOURCES when set; else the first existing of <exe dir>/../resources,
    // <exe dir>/resources, <exe dir>/../share/skinshelf, /usr/share/skinshelf (the last when none
    // exists). <exe dir> is the folder of the running program (/proc/self/exe).
    static std::filesystem::path DefaultRoot();

    // The text of <root>/<name>.json; a FileError naming the resource when it cannot be read.
    static std::string LoadText(std::string_view name);

    // The .png, .jpg and .jpeg pictures directly inside <root>/<folder>, sorted by file name, each
    // named by its file name without extension. Only the headers are read here; pixels decode on
    // first use. A folder that does not exist has no pictures.
    static std::vector<std::shared_ptr<Texture2D>> LoadAll(std::string_view folder);

    // One picture, `path` relative to the root with its extension; loaded lazily like LoadAll.
    static std::shared_ptr<Texture2D> LoadTexture(std::string_view path);
};

} // namespace engine
