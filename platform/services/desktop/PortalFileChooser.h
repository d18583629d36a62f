#pragma once
// One request to the desktop's file chooser through the XDG desktop portal
// (org.freedesktop.portal.FileChooser.OpenFile, or SaveFile for a file to write, over D-Bus). The bus is
// spoken to on a worker thread with a connection of its own, so the main thread never waits on it; the main
// thread polls the state.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace services {

class PortalFileChooser {
public:
    struct Request {
        // The bus address; empty: $DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus.
        std::string bus;
        std::string title;
        // The window the chooser belongs to ("x11:<xid in hex>"); empty: none.
        std::string parentWindow;
        // Glob patterns of one "Pictures" filter; empty: any file.
        std::vector<std::string> patterns;
        bool multiple = true;
        // SaveFile: where to write a new file, `currentName` proposed; one path comes back.
        bool save = false;
        std::string currentName;
    };
    // Waiting: no answer yet. Chosen: Paths() holds the files. Cancelled: the user closed the
    // chooser. Failed: no portal, or it refused (Error() says why); another chooser should ask.
    enum class State { Waiting, Chosen, Cancelled, Failed };

    explicit PortalFileChooser(Request request);
    // Closes the chooser if it is still open and ends the worker.
    ~PortalFileChooser();
    PortalFileChooser(const PortalFileChooser&) = delete;
    PortalFileChooser& operator=(const PortalFileChooser&) = delete;

    State Poll() const;
    // The portal took the request (it answered the call with its Request object); from then on
    // the answer is the user's and may take as long as the user likes.
    bool Accepted() const;
    std::vector<std::string> Paths() const;
    std::string Error() const;

    // The local path of a file:// address ("file:///a%20b.png" -> "/a b.png"; host empty or
    // "localhost"); none for other addresses and for encodings that are not a plain path.
    static std::optional<std::string> PathFromUri(std::string_view uri);
    // The session bus address from the environment; empty when there is none.
    static std::string SessionBusAddress();

    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
    std::thread _worker;
};

} // namespace services
