/*
 * Finds the resources folder and hands out its JSON texts and pictures. Each lookup starts from
 * Root(), which settles on a folder at first use unless SetRoot has chosen one. Pictures go
 * through LazyPicture: the header is read at once to learn the size, and the texture gets a
 * callback that reads the file again when its bytes are wanted.
 */
#include "platform/assets/Resources.h"

#include "platform/assets/File.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/Texture2D.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace engine {

namespace {

// A function-local static is built on the first call, so SetRoot and Root do not depend on the
// order in which other files' globals are initialised.
std::optional<std::filesystem::path>& ChosenRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

bool IsPicture(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

// The size of a picture file without decoding it. A PNG's size is in its first 24 bytes; a JPEG's
// size marker can sit anywhere before the image data, so a JPEG is read whole.
ImageHeader ReadPictureHeader(const std::filesystem::path& path) {
    std::vector<uint8_t> head(24);
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw FileError("cannot read " + path.string(), path);
        in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
        head.resize(static_cast<size_t>(in.gcount()));
    }
    try {
        // The size test comes first, so head[0] is not touched when the file is empty. The first
        // byte decides, not the extension: a JPEG named .png is still read whole.
        if (head.size() < 8 || head[0] != 0x89) head = File::ReadAllBytes(path);
        return ImageCodec::ReadHeader(head);
    } catch (const ImageError& e) {
        throw ImageError(path.string() + ": " + e.what());
    }
}

std::shared_ptr<Texture2D> LazyPicture(const std::filesystem::path& path) {
    const ImageHeader header = ReadPictureHeader(path);
    // The callback holds its own copy of the path, because it can run long after this function has
    // returned.
    auto texture = Texture2D::Lazy(header.width, header.height, [path] { return File::ReadAllBytes(path); });
    texture->SetName(path.stem().string());
    return texture;
}

} // namespace

void Resources::SetRoot(std::filesystem::path root) {
    ChosenRoot() = std::move(root);
}

const std::filesystem::path& Resources::Root() {
    auto& root = ChosenRoot();
    // The default is stored, so changing the environment variable after this point has no effect.
    if (!root) root = DefaultRoot();
    return *root;
}

std::filesystem::path Resources::DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("SKINSHELF_RESOURCES"); env && *env) return env;
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path dir = exe.parent_path();
        // For /opt/app/bin/tool the first candidate is /opt/app/bin/../resources, returned as
        // /opt/app/resources. The error-code overload makes a missing folder count as no match
        // instead of throwing.
        for (const auto& candidate :
             {dir / ".." / "resources", dir / "resources", dir / ".." / "share" / "skinshelf"})
            if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal();
    }
    return "/usr/share/skinshelf";
}

std::string Resources::LoadText(std::string_view name) {
    const std::filesystem::path path = Root() / (std::string(name) + ".json");
    try {
        return File::ReadAllText(path);
    } catch (const FileError& e) {
        throw FileError("no text resource \"" + std::string(name) + "\" (" + e.what() + ")", path);
    }
}

std::vector<std::shared_ptr<Texture2D>> Resources::LoadAll(std::string_view folder) {
    const std::filesystem::path dir = Root() / std::string(folder);
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) return {};
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file() && IsPicture(entry.path())) files.push_back(entry.path());
    // Directory iteration has no specified order, so sorting makes the result repeatable. Names
    // compare character by character: "10.png" comes before "2.png".
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });

    std::vector<std::shared_ptr<Texture2D>> textures;
    textures.reserve(files.size());
    // A picture whose header cannot be read throws out of the loop, so the caller gets no list at
    // all rather than a partial one.
    for (const auto& file : files)
        textures.push_back(LazyPicture(file));
    return textures;
}

std::shared_ptr<Texture2D> Resources::LoadTexture(std::string_view path) {
    const std::filesystem::path file = Root() / std::string(path);
    if (!std::filesystem::is_regular_file(file))
        throw FileError("no picture resource \"" + std::string(path) + "\" (" + file.string() + ")", file);
    return LazyPicture(file);
}

} // namespace engine
