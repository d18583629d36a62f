#include "programs/skinshelf/AppOptions.h"

#include <charconv>

namespace {

int ToInt(const std::string& option, const std::string& text) {
    int value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (err != std::errc() || end != text.data() + text.size())
        throw UsageError("option " + option + " needs a whole number, not '" + text + "'");
    return value;
}

} // namespace

const char* AppUsage() {
    return "Usage: skinshelf [options]\n"
           "\n"
           "A catalogue of Minecraft skins with a 3D preview, export, favourites, own skins,\n"
           "painting and an AR photo mode.\n"
           "\n"
           "Options:\n"
           "  --data DIR              data folder (default $XDG_DATA_HOME/skinshelf or\n"
           "                          ~/.local/share/skinshelf); created when missing\n"
           "  --resources DIR         packaged resources folder (default: next to the program)\n"
           "  --storage-root DIR      storage volume that holds games/com.mojang (default\n"
           "                          ~/.local/share/mcpelauncher)\n"
           "  --language ru|en        display language (default: from LANGUAGE, LC_ALL,\n"
           "                          LC_MESSAGES, LANG)\n"
           "  --size WxH              screen size in pixels (default 540x960)\n"
           "  --deny-permission NAME  a permission the user has not granted yet (repeatable),\n"
           "                          e.g. android.permission.WRITE_EXTERNAL_STORAGE\n"
           "  --ar-availability N     what the AR availability check answers (default 203)\n"
           "  --ar-status N           the AR session status (default 100, tracking)\n"
           "  --headless              no window; frames are stepped at 1/60 s\n"
           "  --script FILE           a scripted run (implies --headless unless a window exists)\n"
           "  --tour DIR              the offscreen tour: screenshots of every screen into DIR\n"
           "  --frames N              with --headless: stop after N frames\n"
           "  --quiet                 keep the log off standard error\n"
           "  --help                  this text\n";
}

AppOptions ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError("option " + a + " needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data") {
            o.dataDir = value();
        } else if (a == "--resources") {
            o.resourcesDir = value();
        } else if (a == "--storage-root") {
            o.storageRoot = value();
        } else if (a == "--language") {
            o.language = value();
            if (o.language != "ru" && o.language != "en")
                throw UsageError("option --language takes ru or en, not '" + o.language + "'");
        } else if (a == "--size") {
            const std::string& s = value();
            auto x = s.find('x');
            if (x == std::string::npos) throw UsageError("option --size takes WxH, e.g. 540x960, not '" + s + "'");
            o.width = ToInt("--size", s.substr(0, x));
            o.height = ToInt("--size", s.substr(x + 1));
            if (o.width < 64 || o.height < 64 || o.width > 16384 || o.height > 16384)
                throw UsageError("option --size needs sizes between 64 and 16384 pixels");
        } else if (a == "--deny-permission") {
            o.deniedPermissions.insert(value());
        } else if (a == "--ar-availability") {
            o.arAvailability = ToInt(a, value());
        } else if (a == "--ar-status") {
            o.arStatus = ToInt(a, value());
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            o.script = value();
        } else if (a == "--tour") {
            o.tourDir = value();
        } else if (a == "--frames") {
            o.frames = ToInt(a, value());
            if (o.frames < 0) throw UsageError("option --frames needs a number >= 0");
        } else if (a == "--quiet") {
            o.quiet = true;
        } else {
            throw UsageError("unknown option '" + a + "' (see --help)");
        }
    }
    return o;
}
