/*
 * Lets the user pick pictures and choose where a picture is saved, without blocking the caller. A
 * pick is one pending request that moves down a ladder: the desktop portal, then a zenity or
 * kdialog process, then the in-app path field. Whatever answers it ends in Resolve, which queues
 * the callback with its paths and shuts the choosers still open; Poll then runs the queue. Saves
 * have their own portal dialog, held in _saving, and can fall back to the album folder. Poll has
 * to be called repeatedly, since it is what watches the portal and the dialog process.
 */
#include "platform/services/desktop/DesktopGallery.h"

#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/services/desktop/ChildProcess.h"
#include "platform/services/desktop/PortalFileChooser.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace services {

namespace fs = std::filesystem;

namespace {

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? separator : "") + parts[i];
    return out;
}

// A name that stays inside its folder.
void CheckPlainName(const std::string& name, const char* what) {
    // Callers append the name to a folder, so a slash or ".." could lead out of it, and a NUL
    // would cut the name short in the system's file calls. A name such as "a..b" passes.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos)
        throw std::invalid_argument(std::string("the ") + what + " '" + name + "' is not a plain file name");
}

} // namespace

DesktopGallery::DesktopGallery(Picker picker, fs::path picturesDir) {
    _options.picker = picker;
    _options.picturesDir = std::move(picturesDir);
}

DesktopGallery::DesktopGallery(Options options) : _options(std::move(options)) {}

// CloseChoosers moves a running dialog's pid into _closing, so it has to come before the reaping.
// The callback of a pick still pending is not run.
DesktopGallery::~DesktopGallery() {
    CloseChoosers();
    ReapClosedDialogs();
}

void DesktopGallery::GetImagesFromGallery(PicksCallback callback, const std::string& title,
                                          const std::string& mime) {
    if (!callback) throw std::invalid_argument("a gallery pick needs a callback");
    // Both checks throw before any member changes, so a refused call leaves the running pick as it
    // was.
    if (_pending) throw std::runtime_error("a picture is already being picked");
    _pending = PickRequest{title, mime, false};
    _callback = std::move(callback);
    // The outer optional says whether an answer was scripted, the inner one whether it is a path
    // or a cancel. It is taken out first, so it serves one pick only. _pending must already be set
    // here, because Resolve ignores answers without one.
    if (_scripted) {
        auto answer = std::move(*_scripted);
        _scripted.reset();
        Resolve(answer ? std::vector<std::string>{*answer} : std::vector<std::string>{});
        return;
    }
    // No chooser is started; the request waits for AnswerPaths, AnswerNext or Drop.
    if (_options.picker == Picker::InApp) {
        _pending->inApp = true;
        return;
    }
    if (_chooserTitle) {
        std::string shown = _chooserTitle();
        if (!shown.empty()) _pending->title = shown;
    }
    // Without a session bus there is no portal to wait for.
    if (_options.usePortal &&
        !(_options.portalBus.empty() && PortalFileChooser::SessionBusAddress().empty())) {
        // A portal that throws while being set up is only logged, and control falls through to
        // StartChooser below.
        try {
            PortalFileChooser::Request request;
            request.bus = _options.portalBus;
            request.title = _pending->title;
            if (_parentWindow) request.parentWindow = _parentWindow();
            request.patterns = PatternsFor(mime);
            // The portal may return several files, whereas the dialog programs are read as giving
            // one.
            request.multiple = true;
            _portal = std::make_unique<PortalFileChooser>(std::move(request));
            // PollPortal measures the portal's time to accept the request from here.
            _portalStarted = std::chrono::steady_clock::now();
            return;
        } catch (const std::exception& e) {
            engine::Debug::Log(std::string("The desktop portal could not be asked: ") + e.what());
        }
    }
    StartChooser();
}

// The choosers after the portal: a dialog program, else the in-app field.
void DesktopGallery::StartChooser() {
    if (!_pending) return;
    // Without a display no program is tried. The in-app field is switched on exactly when no
    // dialog was started.
    _pending->inApp = !(HasDisplay() && StartDialog(_pending->title, _pending->mime));
}

void DesktopGallery::PollPortal() {
    if (!_portal) return;
    switch (_portal->Poll()) {
    case PortalFileChooser::State::Waiting:
        // The timeout counts only until the portal accepts the request; after that the user may
        // take any time.
        if (!_portal->Accepted() &&
            std::chrono::steady_clock::now() - _portalStarted > _options.portalTimeout) {
            engine::Debug::Log("The desktop portal did not answer in time; another chooser is used");
            // The portal is dropped before the next chooser starts, so that two never ask at once.
            _portal.reset();
            StartChooser();
        }
        return;
    case PortalFileChooser::State::Chosen: {
        // The paths are copied out before the reset destroys the chooser that holds them.
        auto paths = _portal->Paths();
        _portal.reset();
        Resolve(std::move(paths));
        return;
    }
    case PortalFileChooser::State::Cancelled:
        _portal.reset();
        // An empty list is how a cancel is reported to the callback.
        Resolve({});
        return;
    case PortalFileChooser::State::Failed:
        engine::Debug::Log("The desktop portal cannot pick files: " + _portal->Error());
        _portal.reset();
        StartChooser();
        return;
    }
}

// Tries the programs in order and keeps the first that starts. One that is not found or cannot be
// spawned passes the turn to the next; false means neither runs.
bool DesktopGallery::StartDialog(const std::string& title, const std::string& mime) {
    for (const char* program : {"zenity", "kdialog"}) {
        std::string path = FindProgram(program);
        if (path.empty()) continue;
        auto args = DialogArguments(program, title, mime);
        // DialogArguments chooses the syntax by the bare program name, so the full path is put in
        // only afterwards.
        args[0] = path;
        try {
            auto child = SpawnChild(args, /*captureOutput=*/true);
            _pid = child.pid;
            _output = child.output;
            // Text left from an earlier dialog would otherwise be joined to this answer.
            _dialogText.clear();
            return true;
        } catch (const std::exception& e) {
            engine::Debug::Log(std::string("The file dialog could not be started: ") + e.what());
        }
    }
    return false;
}

// Takes whatever the dialog has written so far. Poll calls it while the dialog runs and once more
// after it has exited.
void DesktopGallery::ReadDialogOutput() {
    if (_output < 0) return;
    char buffer[4096];
    for (;;) {
        ssize_t got = ::read(_output, buffer, sizeof buffer);
        // Reading goes on even when the text has reached its limit and is no longer stored, so the
        // dialog cannot get stuck on a full pipe.
        if (got > 0) {
            // A path is short; anything far longer is not an answer.
            if (_dialogText.size() < 64 * 1024) _dialogText.append(buffer, static_cast<size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        break; // 0: the dialog closed its output; EAGAIN: nothing more yet
    }
}

// May be called at any time and repeatedly: each handle is cleared once it is closed. The pid is
// kept in _closing because a terminated child stays a zombie until it is reaped.
void DesktopGallery::CloseChoosers() {
    _portal.reset();
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        _closing.push_back(_pid);
        _pid = -1;
    }
    // Checked apart from the pid: when a dialog ends by itself, Poll has already cleared _pid and
    // the pipe is closed here.
    if (_output >= 0) {
        ::close(_output);
        _output = -1;
    }
}

void DesktopGallery::ReapClosedDialogs() {
    std::erase_if(_closing, [](int pid) {
        int status = 0;
        return TryReap(pid, &status);
    });
}

// Ends the pending pick without running the callback, which waits in _deliveries for Poll. With
// nothing pending the answer is ignored. Closing the choosers also ends those that did not answer:
// a file dropped while zenity is open terminates zenity.
void DesktopGallery::Resolve(std::vector<std::string> paths) {
    if (!_pending) return;
    _deliveries.push_back({std::move(_callback), std::move(paths)});
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _callback = nullptr;
    _pending.reset();
    CloseChoosers();
}

bool DesktopGallery::AnswerPaths(std::vector<std::string> paths) {
    if (!_pending) return false;
    Resolve(std::move(paths));
    return true;
}

void DesktopGallery::AnswerNext(std::optional<std::string> path) {
    // With no pick waiting, the answer is kept for the next one. An empty path is stored too, as a
    // scripted cancel: _scripted then holds a value whose inner optional is empty. A second call
    // before that pick replaces the first answer.
    if (_pending)
        Resolve(path ? std::vector<std::string>{*path} : std::vector<std::string>{});
    else
        _scripted = std::move(path);
}

// A waiting pick takes the file before the drop listener does. False means that neither wanted it.
bool DesktopGallery::Drop(const std::string& path) {
    if (_pending) {
        Resolve({path});
        return true;
    }
    if (!_dropListener) return false;
    _drops.push_back(path);
    return true;
}

void DesktopGallery::Poll() {
    ReapClosedDialogs();
    // A file dialog answers in its own time: look again soon while one is open.
    if (engine::Engine::HasCurrent()) {
        if (_pid > 0 || _portal || _saving) engine::RequestWakeIn(0.05);
        if (!_deliveries.empty() || _scripted) engine::RequestFrame();
    }
    // Answers found by PollPortal or by the dialog check below are queued before the deliveries
    // are taken, so they reach the callback within this same call.
    PollPortal();
    PollSave();
    if (_pid > 0) {
        ReadDialogOutput();
        int status = 0;
        if (TryReap(_pid, &status)) {
            // Cleared before Resolve, whose CloseChoosers would otherwise signal a pid that is
            // already reaped and may belong to another process.
            _pid = -1;
            // The dialog may have written its answer between the first read and its exit, so the
            // pipe is read again.
            ReadDialogOutput();
            std::string text = _dialogText;
            // The printed line "/home/a/x.png\n" becomes "/home/a/x.png". A line break left inside
            // the text makes the answer count as a cancel.
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.pop_back();
            // zenity and kdialog print the chosen file and exit with 0; anything else is a cancel.
            bool chosen = ExitedWithZero(status) && !text.empty() && text.find('\n') == std::string::npos;
            Resolve(chosen ? std::vector<std::string>{text} : std::vector<std::string>{});
        }
    }
    // The queue is moved out before the loop, because a callback may start or answer another pick.
    // What it queues waits for the next Poll instead of changing the vector being walked.
    auto deliveries = std::move(_deliveries);
    _deliveries.clear();
    for (auto& d : deliveries) {
        // Caught for each delivery, so one failing callback does not keep the others from theirs.
        try {
            d.callback(d.paths);
        } catch (const std::exception& e) {
            engine::Debug::Log(std::string("The gallery answer failed: ") + e.what());
        }
    }
    // All files dropped since the last Poll go to the listener in one call.
    auto drops = std::move(_drops);
    _drops.clear();
    if (!drops.empty() && _dropListener) {
        try {
            _dropListener(drops);
        } catch (const std::exception& e) {
            engine::Debug::Log(std::string("The dropped file failed: ") + e.what());
        }
    }
}

fs::path DesktopGallery::SaveImageToGallery(const engine::Texture2D& texture, const std::string& album,
                                            const std::string& fileName) {
    // Both names are checked before anything is created on disk. Failures here are thrown to the
    // caller, unlike those of SaveImageAs's album fallback, which go into its result.
    CheckPlainName(album, "album");
    CheckPlainName(fileName, "file name");
    fs::path folder = AlbumFolder(album);
    std::error_code ec;
    // A folder that already exists is not an error.
    fs::create_directories(folder, ec);
    if (ec)
        throw engine::FileError("cannot create the album " + folder.string() + ": " + ec.message(), folder,
                                ec.value());
    fs::path file = folder / fileName;
    engine::File::WriteAllBytes(file, texture.EncodeToPNG());
    return file;
}

void DesktopGallery::SaveImageAs(const engine::Texture2D& texture, const std::string& album,
                                 const std::string& fileName, const std::string& title,
                                 SaveAsCallback callback, NoDialog noDialog) {
    if (!callback) throw std::invalid_argument("a save needs a callback");
    // Without a portal to ask, the base class handles the save.
    if (_options.picker != Picker::Auto || !_options.usePortal)
        return Gallery::SaveImageAs(texture, album, fileName, title, std::move(callback), noDialog);
    // Needed although the user may choose another place, since SaveIntoAlbum builds its path from
    // these names.
    CheckPlainName(album, "album");
    CheckPlainName(fileName, "file name");
    // One dialog at a time: a second request replaces the first, which counts as cancelled.
    if (_saving) {
        // The callback is moved out first, because the reset destroys the struct that owns it.
        SaveAsCallback previous = std::move(_saving->callback);
        _saving.reset();
        if (previous) previous({});
    }
    Saving saving;
    // Encoded now: the texture may change while the user chooses.
    saving.png = texture.EncodeToPNG();
    saving.album = album;
    saving.fileName = fileName;
    saving.callback = std::move(callback);
    saving.noDialog = noDialog;
    saving.started = std::chrono::steady_clock::now();
    PortalFileChooser::Request request;
    request.bus = _options.portalBus;
    request.title = title;
    request.patterns = {"*.png", "*.PNG"};
    request.save = true;
    request.currentName = fileName;
    saving.portal = std::make_unique<PortalFileChooser>(std::move(request));
    // Stored last, with the portal already made: PollSave uses _saving->portal without a null
    // check.
    _saving = std::move(saving);
}

// The dialog could not ask: the picture goes where SaveImageToGallery puts it.
void DesktopGallery::SaveIntoAlbum() {
    // Taken out of the member before any callback runs, so the callback finds no save in progress
    // and can start a new one.
    Saving saving = std::move(*_saving);
    _saving.reset();
    SaveAsResult result;
    // In this mode nothing is written; the caller only learns where the picture would have gone.
    if (saving.noDialog == NoDialog::ToCaller) {
        result.unasked = AlbumFolder(saving.album) / saving.fileName;
        saving.callback(result);
        return;
    }
    result.intoAlbum = true;
    // This runs from Poll, far from the code that asked for the save, so a failure is reported
    // through result.error rather than thrown.
    try {
        fs::path folder = AlbumFolder(saving.album);
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec)
            throw engine::FileError("cannot create the album " + folder.string() + ": " + ec.message(),
                                    folder, ec.value());
        engine::File::WriteAllBytes(folder / saving.fileName, saving.png);
        result.path = folder / saving.fileName;
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    saving.callback(result);
}

void DesktopGallery::PollSave() {
    if (!_saving) return;
    // The reference is valid only while the chooser lives. Resetting _saving destroys it, so the
    // error text is read before SaveIntoAlbum is called.
    PortalFileChooser& portal = *_saving->portal;
    switch (portal.Poll()) {
    case PortalFileChooser::State::Waiting:
        if (!portal.Accepted() &&
            std::chrono::steady_clock::now() - _saving->started > _options.portalTimeout) {
            engine::Debug::Log("The desktop portal did not answer in time; the picture goes into the album");
            SaveIntoAlbum();
        }
        return;
    case PortalFileChooser::State::Chosen: {
        fs::path file = portal.Paths().front();
        // The local object now owns the chooser and the encoded picture, which keeps both alive
        // until the callback returns.
        Saving saving = std::move(*_saving);
        _saving.reset();
        SaveAsResult result;
        try {
            engine::File::WriteAllBytes(file, saving.png);
            result.path = file;
        } catch (const std::exception& e) {
            result.error = e.what();
        }
        saving.callback(result);
        return;
    }
    case PortalFileChooser::State::Cancelled: {
        SaveAsCallback callback = std::move(_saving->callback);
        _saving.reset();
        // A default result, with neither path nor error filled in, stands for a cancel.
        callback({});
        return;
    }
    case PortalFileChooser::State::Failed:
        engine::Debug::Log("The desktop portal cannot save files: " + portal.Error());
        SaveIntoAlbum();
        return;
    }
}

fs::path DesktopGallery::AlbumFolder(const std::string& album) const {
    return (_options.picturesDir.empty() ? PicturesDir() : _options.picturesDir) / album;
}

// Reads the text line by line; the last usable entry wins. With home "/home/a", the line
// XDG_PICTURES_DIR="$HOME/Bilder" loses its quotes, and the part after the five characters of
// $HOME is appended to home, giving /home/a/Bilder.
std::optional<fs::path> DesktopGallery::ParseUserDirs(std::string_view text, const std::string& home) {
    std::optional<fs::path> found;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        // On the last line, start moves one past the size, which ends the loop; a start equal to
        // the size still reads one empty line.
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        constexpr std::string_view key = "XDG_PICTURES_DIR=";
        if (line.substr(0, key.size()) != key) continue;
        std::string_view value = line.substr(key.size());
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
            value.remove_suffix(1);
        // Values without both quotes are skipped. The size check keeps a single quote character
        // from counting as both.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        std::string path;
        for (size_t i = 0; i < value.size(); ++i) {
            // A backslash is dropped and the character after it is taken literally; one at the
            // very end is kept.
            if (value[i] == '\\' && i + 1 < value.size()) ++i;
            path += value[i];
        }
        // $HOME must be the whole value or be followed by a slash, so "$HOMES/x" does not match.
        // Other relative values are ignored.
        if (path.rfind("$HOME", 0) == 0 && (path.size() == 5 || path[5] == '/'))
            found = fs::path(home + path.substr(5));
        else if (!path.empty() && path.front() == '/')
            found = fs::path(path);
    }
    return found;
}

fs::path DesktopGallery::PicturesDir() {
    if (const char* v = std::getenv("XDG_PICTURES_DIR"); v && *v) return fs::path(v);
    std::string home = HomeDir();
    fs::path config;
    if (const char* v = std::getenv("XDG_CONFIG_HOME"); v && *v)
        config = v;
    else
        config = fs::path(home) / ".config";
    try {
        // A file without a usable entry ends at the same default as a file that cannot be read.
        if (auto dir = ParseUserDirs(engine::File::ReadAllText(config / "user-dirs.dirs"), home)) return *dir;
    } catch (const engine::FileError&) {
        // No user-dirs file: the usual folder.
    }
    return fs::path(home) / "Pictures";
}

// A type not listed here gives no patterns, which the callers treat as no filter.
std::vector<std::string> DesktopGallery::PatternsFor(const std::string& mime) {
    std::vector<std::string> exts;
    if (mime == "image/*")
        exts = {"png", "jpg", "jpeg"};
    else if (mime == "image/png")
        exts = {"png"};
    else if (mime == "image/jpeg")
        exts = {"jpg", "jpeg"};
    std::vector<std::string> patterns;
    for (auto& e : exts)
        patterns.push_back("*." + e);
    // Glob matching is usually case-sensitive, so upper-case forms follow: image/jpeg gives *.jpg
    // *.jpeg *.JPG *.JPEG.
    for (auto& e : exts) {
        std::string upper = e;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        patterns.push_back("*." + upper);
    }
    return patterns;
}

std::vector<std::string> DesktopGallery::DialogArguments(const std::string& program, const std::string& title,
                                                         const std::string& mime) {
    auto patterns = PatternsFor(mime);
    // The two programs write a filter in opposite order: for image/png, kdialog gets "*.png
    // *.PNG|Pictures" and zenity gets "Pictures | *.png *.PNG". Each argument is its own element,
    // so spaces in the title need no quoting.
    if (program == "kdialog") {
        std::vector<std::string> args = {"kdialog", "--title", title, "--getopenfilename", HomeDir()};
        if (!patterns.empty()) args.push_back(Join(patterns, " ") + "|Pictures");
        return args;
    }
    std::vector<std::string> args = {"zenity", "--file-selection", "--title=" + title};
    if (!patterns.empty()) args.push_back("--file-filter=Pictures | " + Join(patterns, " "));
    return args;
}

} // namespace services
