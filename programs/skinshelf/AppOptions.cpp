/*
 * Turns the command line into an AppOptions value and supplies the help text. ParseAppOptions
 * copies the arguments into a writable argv, lets GNU getopt_long walk it against the kOptions
 * table, and checks or stores the value in a switch on the returned code; what is left over
 * becomes the list of pictures. Bad input leaves as a UsageError, so a caller gets either a
 * finished result or an exception. getopt keeps its position in process-wide variables, so two
 * parses must not run at the same time.
 */
#include "programs/skinshelf/AppOptions.h"

#include <charconv>
#include <getopt.h>

namespace {

// Accepts the text only when from_chars uses it up to the last character: "12x" stops at the x and
// is refused, as are an empty text, a leading space or plus sign, and a number that does not fit
// an int. A minus sign passes, so callers that need a lower bound test it themselves.
int ToInt(const std::string& option, const std::string& text) {
    int value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (err != std::errc() || end != text.data() + text.size())
        throw UsageError("option " + option + " needs a whole number, not '" + text + "'");
    return value;
}

// Long options without a short form get codes past the characters.
enum : int {
    // Starts at 256 because getopt_long returns these codes through the same int as the short
    // letters, and a code below that could equal a character such as 'v' or ':'. The values after
    // it count up by themselves, so the order here is free.
    kData = 256,
    kResources,
    kStorageRoot,
    kLanguage,
    kSize,
    kDenyPermission,
    kAllowPermission,
    kArAvailability,
    kArStatus,
    kHeadless,
    kOffscreen,
    kScript,
    kTour,
    kCape,
    kFrames,
    kQuiet,
    kManPage,
    kExportPack,
    kInstallPack,
    kPackName,
    kPackFrom,
    kNewInstance,
    kScale,
};

// The null third field makes getopt_long return the fourth as its result, which the switch in
// ParseAppOptions then handles; a new option needs an entry here, a case there and a line in
// AppUsage. Options with a short twin may return its letter, as verbose does with 'v'. The entry
// of zeros at the end must stay last, since getopt finds the table's end by it.
const option kOptions[] = {
    {"data", required_argument, nullptr, kData},
    {"resources", required_argument, nullptr, kResources},
    {"storage-root", required_argument, nullptr, kStorageRoot},
    {"language", required_argument, nullptr, kLanguage},
    {"size", required_argument, nullptr, kSize},
    {"deny-permission", required_argument, nullptr, kDenyPermission},
    {"allow-permission", required_argument, nullptr, kAllowPermission},
    {"ar-availability", required_argument, nullptr, kArAvailability},
    {"ar-status", required_argument, nullptr, kArStatus},
    {"headless", no_argument, nullptr, kHeadless},
    {"offscreen", no_argument, nullptr, kOffscreen},
    {"script", required_argument, nullptr, kScript},
    {"tour", required_argument, nullptr, kTour},
    {"cape", required_argument, nullptr, kCape},
    {"frames", required_argument, nullptr, kFrames},
    {"quiet", no_argument, nullptr, kQuiet},
    {"verbose", no_argument, nullptr, 'v'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"man-page", no_argument, nullptr, kManPage},
    {"export-pack", required_argument, nullptr, kExportPack},
    {"install-pack", no_argument, nullptr, kInstallPack},
    {"pack-name", required_argument, nullptr, kPackName},
    {"pack-from", required_argument, nullptr, kPackFrom},
    {"new-instance", no_argument, nullptr, kNewInstance},
    {"scale", required_argument, nullptr, kScale},
    {nullptr, 0, nullptr, 0},
};

// The option as the user wrote it, without "=value".
std::string Written(const char* arg) {
    std::string s = arg ? arg : "";
    // The cut applies to long options alone: "--size=10x20" becomes "--size", while a text without
    // the two dashes keeps its equals sign.
    if (auto eq = s.find('='); eq != std::string::npos && s.rfind("--", 0) == 0) s.resize(eq);
    return s;
}

// Compares whole names without the dashes, so "quiet" matches and "--quiet" does not.
// ParseAppOptions uses it to tell a misused option from a misspelt one.
bool KnownLong(const std::string& name) {
    // The loop also visits the closing entry, whose name is null; the test for that has to come
    // before the comparison.
    for (const option& o : kOptions)
        if (o.name && name == o.name) return true;
    return false;
}

// Splits at the first lowercase x and lets ToInt judge both halves. "540x960" gives 540 and 960;
// "540x960x2" leaves "960x2" as the height, which ToInt refuses, and "x960" fails on its empty
// width.
void ParseSize(AppOptions& o, const std::string& s) {
    auto x = s.find('x');
    if (x == std::string::npos) throw UsageError("option --size takes WxH, e.g. 540x960, not '" + s + "'");
    o.width = ToInt("--size", s.substr(0, x));
    o.height = ToInt("--size", s.substr(x + 1));
    // Both limits are inclusive, so 64x64 and 16384x16384 pass. The fields are already overwritten
    // here, which does no harm because the exception abandons the whole AppOptions.
    if (o.width < 64 || o.height < 64 || o.width > 16384 || o.height > 16384)
        throw UsageError("option --size needs sizes between 64 and 16384 pixels");
}

} // namespace

// The layout matters as well as the words, because ManPage splits this text by it. Entries are
// indented by exactly two spaces and their texts begin 24 characters after that indent;
// "--allow-permission NAME" is 23 characters long, so a single space before its text is still
// recognised. Continuation lines need a deeper indent, and section titles start at the margin with
// a capital and end with a colon.
std::string AppUsage() {
    std::string text = "Usage: skinshelf [OPTION]... [PICTURE]...\n"
                       "\n"
                       "A catalogue of Minecraft skins with a 3D preview, export, favourites, own skins,\n"
                       "painting and an AR photo mode. Each PICTURE (PNG or JPEG) becomes an own skin.\n"
                       "\n"
                       "Options:\n"
                       "  --data DIR              data folder (default $XDG_DATA_HOME/skinshelf or\n"
                       "                          ~/.local/share/skinshelf); created when missing\n"
                       "  --resources DIR         packaged resources folder (default: next to the program,\n"
                       "                          or ../share/skinshelf from it)\n"
                       "  --storage-root DIR      storage volume that holds games/com.mojang (default\n"
                       "                          ~/.local/share/mcpelauncher)\n"
                       "  --language ru|en        display language (default: from LANGUAGE, LC_ALL,\n"
                       "                          LC_MESSAGES, LANG)\n"
                       "  --size WxH              screen size in pixels (default 540x960)\n"
                       "  --scale N               the window's scale, 1 to 4 (default: the desktop's, from\n"
                       "                          GDK_SCALE, Xft.dpi or the display's DPI)\n"
                       "  --deny-permission NAME  a permission the user has not granted yet (repeatable),\n"
                       "                          e.g. android.permission.CAMERA\n"
                       "  --allow-permission NAME a permission granted without asking (repeatable); the\n"
                       "                          storage write permission (export into the game's\n"
                       "                          folder) is otherwise asked for at the first launch\n"
                       "  --ar-availability N     what the AR availability check answers (default 203)\n"
                       "  --ar-status N           the AR session status (default 100, tracking)\n"
                       "  --headless              no window and no drawing; frames are stepped at 1/60 s\n"
                       "  --offscreen             draw with OpenGL but show no window (also when\n"
                       "                          SDL_VIDEODRIVER=offscreen); no display needed\n"
                       "  --script FILE           a scripted run (implies --headless unless a window exists\n"
                       "                          or --offscreen is given)\n"
                       "  --tour DIR              the offscreen tour: screenshots of every screen into DIR\n"
                       "  --cape FILE             add a cape picture (64x32 or a multiple, PNG or JPEG) to\n"
                       "                          the own capes (repeatable)\n"
                       "  --frames N              with --headless: stop after N frames\n"
                       "  --export-pack FILE      write the stored collection as a skin pack (.mcpack)\n"
                       "                          to FILE and exit\n"
                       "  --install-pack          install the stored collection as a skin pack into\n"
                       "                          the game's games/com.mojang/skin_packs and exit\n"
                       "  --pack-name NAME        the pack's name (default \"My skins\"); a pack of the\n"
                       "                          same name is updated in place\n"
                       "  --pack-from WHICH       favourites, own or all (default all)\n"
                       "  --new-instance          a window of its own even when a copy already runs on\n"
                       "                          the data folder (otherwise a launch hands its PICTUREs\n"
                       "                          to that copy and ends)\n"
                       "  -q, --quiet             keep the log off standard error\n"
                       "  -v, --verbose           every log line on standard error, not only problems\n"
                       "  -h, --help              this text\n"
                       "  -V, --version           the version\n"
                       "\n"
                       "Options take their value as \"--opt value\" or \"--opt=value\".\n";
    // The script commands' section goes here, from the player's command table.
    text += "\n"
            "Files:\n"
            "  $XDG_STATE_HOME/skinshelf/skinshelf.log\n"
            "                          the log (default ~/.local/state/skinshelf/); one old copy\n"
            "                          is kept as skinshelf.log.1\n"
            "  $XDG_DATA_HOME/skinshelf/\n"
            "                          settings, own skins and the analytics events file\n"
            "\n"
            "Exit status:\n"
            "  0                       all went well\n"
            "  1                       a run failed (a script, the tour, missing resources, a\n"
            "                          skin pack with nothing in it or not written)\n"
            "  2                       a bad command line\n";
    return text;
}

AppOptions ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions o;
    std::vector<std::string> storage;
    storage.reserve(args.size() + 1);
    // getopt takes the first element for the program's name and skips it, so a placeholder stands
    // in front of the real arguments.
    storage.push_back("skinshelf");
    storage.insert(storage.end(), args.begin(), args.end());
    // getopt wants writable char pointers and may reorder them, so it works on the copies in
    // storage and args stays untouched. The pointers are taken after storage has its final size:
    // adding a string later could move the others and leave these dangling.
    std::vector<char*> argv;
    for (auto& s : storage)
        argv.push_back(s.data());
    // Ends the array the way main's argv ends. It is not counted in argc, which comes from
    // storage.
    argv.push_back(nullptr);
    const int argc = static_cast<int>(storage.size());

    // packFrom already holds "all" by default, so its value cannot show whether the option was
    // given; the check at the end needs to know.
    bool packFromGiven = false;
    // 0 restarts GNU getopt, so a second parse in one process starts clean.
    optind = 0;
    // Keeps getopt from printing its own messages; errors are reported through UsageError instead.
    opterr = 0;
    for (;;) {
        // The leading colon makes getopt return ':' for a missing value and '?' for an unknown
        // option, so the two get different messages. None of the short letters takes a value.
        int code = getopt_long(argc, argv.data(), ":hVvq", kOptions, nullptr);
        if (code == -1) break;
        // optarg is null for options without a value, and building a string from null is
        // undefined.
        std::string value = optarg ? optarg : "";
        switch (code) {
        case 'h':
            // Parsing goes on after this, so a bad option later on the line still throws even when
            // help was asked for.
            o.help = true;
            break;
        case 'V':
            o.version = true;
            break;
        case 'v':
            o.verbose = true;
            break;
        case 'q':
        case kQuiet:
            o.quiet = true;
            break;
        case kManPage:
            o.manPage = true;
            break;
        case kData:
            o.dataDir = value;
            break;
        case kResources:
            o.resourcesDir = value;
            break;
        case kStorageRoot:
            o.storageRoot = value;
            break;
        case kLanguage:
            o.language = value;
            if (o.language != "ru" && o.language != "en")
                throw UsageError("option --language takes ru or en, not '" + o.language + "'");
            break;
        case kSize:
            ParseSize(o, value);
            break;
        case kDenyPermission:
            // The last mention of a permission wins: denying a name also removes it from the
            // allowed set, and allowing it does the reverse. A name is therefore never in both
            // sets.
            o.deniedPermissions.insert(value);
            o.allowedPermissions.erase(value);
            break;
        case kAllowPermission:
            o.allowedPermissions.insert(value);
            o.deniedPermissions.erase(value);
            break;
        case kArAvailability:
            o.arAvailability = ToInt("--ar-availability", value);
            break;
        case kArStatus:
            o.arStatus = ToInt("--ar-status", value);
            break;
        case kHeadless:
            o.headless = true;
            break;
        case kOffscreen:
            o.offscreen = true;
            break;
        case kScale: {
            double scale = 0;
            auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), scale);
            // The range is written as a negated "inside" test so that "nan", which from_chars can
            // parse, is refused too: it fails both comparisons. 1 and 4 themselves are accepted.
            if (err != std::errc() || end != value.data() + value.size() || !(scale >= 1 && scale <= 4))
                throw UsageError("option --scale takes a number from 1 to 4, e.g. 1.5, not '" + value + "'");
            o.scale = scale;
            break;
        }
        case kNewInstance:
            o.newInstance = true;
            break;
        case kScript:
            o.script = value;
            break;
        case kTour:
            o.tourDir = value;
            break;
        case kExportPack:
            // An empty exportPack means that no export was asked for, so "--export-pack=" would
            // otherwise be silently ignored.
            if (value.empty()) throw UsageError("option --export-pack needs a file name");
            o.exportPack = value;
            break;
        case kInstallPack:
            o.installPack = true;
            break;
        case kPackName:
            o.packName = value;
            break;
        case kPackFrom:
            if (value != "favourites" && value != "own" && value != "all")
                throw UsageError("option --pack-from takes favourites, own or all, not '" + value + "'");
            o.packFrom = value;
            packFromGiven = true;
            break;
        case kCape:
            o.capes.push_back(value);
            break;
        case kFrames:
            o.frames = ToInt("--frames", value);
            // The default of -1 stands for no frame limit, and refusing negative input keeps that
            // meaning out of the user's reach. Zero is accepted.
            if (o.frames < 0) throw UsageError("option --frames needs a number >= 0");
            break;
        case ':':
            // getopt has already stepped past the option, so the element before optind is the one
            // that lacks its value.
            throw UsageError("option " + Written(argv[optind - 1]) + " needs a value");
        default: {
            std::string arg = argv[optind - 1];
            if (arg.rfind("--", 0) != 0)
                throw UsageError("unknown option '-" + std::string(1, char(optopt)) + "' (see --help)");
            // For "--quiet=1" the name becomes "--quiet", the table knows "quiet", and the message
            // says it takes no value. For "--bogus=1" the lookup fails and the option is reported
            // as unknown.
            std::string name = Written(arg.c_str());
            // getopt reports a value given to an option that takes none as unknown too.
            if (arg.find('=') != std::string::npos && KnownLong(name.substr(2)))
                throw UsageError("option " + name + " takes no value");
            throw UsageError("unknown option '" + name + "' (see --help)");
        }
        }
    }
    // By default GNU getopt moves plain arguments behind the options while it scans, so in "a.png
    // --quiet b.png" both pictures are found here, in their order. Arguments after a bare "--"
    // land here as well, even if they start with a dash.
    for (int i = optind; i < argc; ++i)
        o.pictures.emplace_back(argv[i]);
    // Alone they would start the app and be forgotten.
    if ((!o.packName.empty() || packFromGiven) && o.exportPack.empty() && !o.installPack)
        throw UsageError("--pack-name and --pack-from go with --export-pack or --install-pack");
    return o;
}
