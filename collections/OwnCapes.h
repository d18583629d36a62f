#pragma once
#include "collections/LocalCapeModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

// The user's own capes: pictures in the game's cape layout (64 x 32 or a multiple of it), each
// kept as a copy of the picture's own bytes in the data folder's "capes" folder under the app's
// own name ("<stamp>.cape.png" or ".cape.jpg"), listed under "LocalCapeBase" with a name, and
// removed with their copy. And which cape each skin is shown with ("SkinCapes").
class OwnCapes {
public:
    static constexpr const char* kFolder = "capes";

    // Whether a picture of this size is a cape: twice as wide as high, a multiple of 64 x 32.
    static bool IsCapeSize(int width, int height);

    // Reads the picture at `path`, checks it is a cape, keeps a copy and stores its record (named
    // `name`, or after the file without its extension). Throws CapeRefused (nothing stored, nothing
    // left behind) for a picture that does not read or is not a cape, or when the copy or the
    // record cannot be written.
    static LocalCapeModel Import(const std::string& path, const std::string& name = {});
    // Import for a road the user took (the view panel, a drop, the command line): the cape or none,
    // and what to tell the user in the display language ("Cape added: <name>", or why not).
    struct Imported {
        std::optional<LocalCapeModel> cape;
        std::string message;
    };
    static Imported ImportForUser(const std::string& path);
    // Removes the cape's record, its copy and every skin's choice of it; false when not listed.
    static bool Delete(int32_t id);
    static std::vector<LocalCapeModel> List();
    // The kept picture; CapeRefused when it no longer reads as a cape.
    static std::shared_ptr<engine::Texture2D> LoadPicture(const LocalCapeModel& cape);

    // The cape a skin is shown with; none when the skin has no cape.
    static std::optional<SkinCapeModel> CapeOf(const std::string& skin);
    // Remembers the skin's cape; an empty `cape` forgets it.
    static void SetCapeOf(const std::string& skin, const std::string& cape, bool elytra);
};

// A cape picture that was not taken, with the reason shown to the user.
class CapeRefused : public std::runtime_error {
public:
    enum class Why { NotAPicture, NotACape, NotKept };
    CapeRefused(Why reason, const std::string& what) : std::runtime_error(what), why(reason) {}
    Why why;
};
