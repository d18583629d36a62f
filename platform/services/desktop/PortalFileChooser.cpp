/*
 * Asks the desktop portal over D-Bus for files and leaves the answer where another thread can poll
 * it. The constructor starts Run on a worker, which connects, subscribes to the Response signal,
 * sends the call and then pumps messages until an answer, a failure or a stop. Worker and owner
 * meet only in Shared: the worker writes results under its mutex, the getters copy them out, and
 * the destructor sets the stop flag and joins. The Append helpers build the options of the call;
 * UrisOf and PathFromUri turn the Response back into local paths.
 */
#include "platform/services/desktop/PortalFileChooser.h"

#include <dbus/dbus.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace services {

namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kFileChooser = "org.freedesktop.portal.FileChooser";
// Serves both the Close call and the Response signal. The match rule in Run spells the same name
// out in its text, so the two must change together.
constexpr const char* kRequest = "org.freedesktop.portal.Request";

// Gives 0 to 15 for a hex digit of either case ('b' is 'b' - 'a' + 10 = 11) and -1 for anything
// else, which PathFromUri takes as a broken escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends a{sv} entries to an open dict iterator.
void AppendBoolOption(DBusMessageIter* dict, const char* key, bool value) {
    DBusMessageIter entry, variant;
    // libdbus reads a boolean through a pointer to its own 32-bit dbus_bool_t; the address of a
    // one-byte C++ bool would make it read past the variable.
    dbus_bool_t b = value ? TRUE : FALSE;
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "b", &variant);
    dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &b);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

// Same nesting as AppendBoolOption, with a variant of type "s". libdbus wants the address of a
// char pointer, hence the local `v`, and copies the text into the message, so `value` need not
// outlive the call.
void AppendStringOption(DBusMessageIter* dict, const char* key, const std::string& value) {
    DBusMessageIter entry, variant;
    const char* v = value.c_str();
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &variant);
    dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &v);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

// "filters": a(sa(us)), one named filter of glob patterns (kind 0).
void AppendFilters(DBusMessageIter* dict, const std::vector<std::string>& patterns) {
    // One iterator per nesting level: entry, variant, array of filters, filter struct, array of
    // patterns, pattern struct. The patterns "*.png" and "*.jpg" become [("Pictures", [(0,
    // "*.png"), (0, "*.jpg")])].
    DBusMessageIter entry, variant, filters, filter, list, item;
    const char* key = "filters";
    const char* name = "Pictures";
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "a(sa(us))", &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "(sa(us))", &filters);
    dbus_message_iter_open_container(&filters, DBUS_TYPE_STRUCT, nullptr, &filter);
    dbus_message_iter_append_basic(&filter, DBUS_TYPE_STRING, &name);
    dbus_message_iter_open_container(&filter, DBUS_TYPE_ARRAY, "(us)", &list);
    for (const std::string& p : patterns) {
        dbus_uint32_t kind = 0;
        const char* glob = p.c_str();
        dbus_message_iter_open_container(&list, DBUS_TYPE_STRUCT, nullptr, &item);
        dbus_message_iter_append_basic(&item, DBUS_TYPE_UINT32, &kind);
        dbus_message_iter_append_basic(&item, DBUS_TYPE_STRING, &glob);
        dbus_message_iter_close_container(&list, &item);
    }
    // Containers close innermost first, each against the iterator that opened it; another order
    // corrupts the message being built.
    dbus_message_iter_close_container(&filter, &list);
    dbus_message_iter_close_container(&filters, &filter);
    dbus_message_iter_close_container(&variant, &filters);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

// The "uris" of a Response's results (a{sv}).
std::vector<std::string> UrisOf(DBusMessageIter* results) {
    std::vector<std::string> uris;
    // A Response without a results array yields an empty list, which Run treats as nothing picked.
    if (dbus_message_iter_get_arg_type(results) != DBUS_TYPE_ARRAY) return uris;
    DBusMessageIter dict;
    dbus_message_iter_recurse(results, &dict);
    for (; dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&dict)) {
        DBusMessageIter entry, variant, list;
        dbus_message_iter_recurse(&dict, &entry);
        if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING) continue;
        const char* key = nullptr;
        dbus_message_iter_get_basic(&entry, &key);
        // The step to the next element moves from the key onto its variant and fails if the entry
        // has no value; only then may the variant be entered.
        if (std::string_view(key) != "uris" || !dbus_message_iter_next(&entry)) continue;
        dbus_message_iter_recurse(&entry, &variant);
        if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY) continue;
        dbus_message_iter_recurse(&variant, &list);
        for (; dbus_message_iter_get_arg_type(&list) == DBUS_TYPE_STRING; dbus_message_iter_next(&list)) {
            const char* uri = nullptr;
            dbus_message_iter_get_basic(&list, &uri);
            // The string belongs to the message, which Run releases soon after, so it is copied
            // here.
            uris.emplace_back(uri);
        }
    }
    return uris;
}

// The Request object path the portal will use for our handle token.
std::string ExpectedHandle(const char* uniqueName, const std::string& token) {
    // The portal forms the path from the caller's unique bus name without its colon and with dots
    // as underscores: ":1.42" with the token "skinshelf1" gives
    // "/org/freedesktop/portal/desktop/request/1_42/skinshelf1".
    std::string sender = uniqueName ? uniqueName : "";
    if (!sender.empty() && sender.front() == ':') sender.erase(0, 1);
    for (char& c : sender)
        if (c == '.') c = '_';
    return std::string(kPortalPath) + "/request/" + sender + "/" + token;
}

} // namespace

// State held jointly by the chooser and its worker. The mutex guards every field but `stop`, which
// is atomic so that the loop in Run can test it without locking.
struct PortalFileChooser::Shared {
    std::mutex mutex;
    State state = State::Waiting;
    bool accepted = false;
    std::vector<std::string> paths;
    std::string error;
    std::atomic<bool> stop{false};

    // Moves from Waiting to a final state once; later calls change nothing. It takes the mutex
    // itself, and std::mutex is not recursive, so a caller must not already hold it.
    void Finish(State s, std::string why = {}) {
        std::lock_guard lock(mutex);
        if (state != State::Waiting) return;
        state = s;
        error = std::move(why);
    }
};

namespace {

struct Connection {
    DBusConnection* c = nullptr;
    // A private connection must be closed before its last reference is dropped. Doing it here
    // covers each early return in Run.
    ~Connection() {
        if (c) {
            dbus_connection_close(c);
            dbus_connection_unref(c);
        }
    }
};

// Frees the error on every way out of its scope. libdbus wants an unset error passed to each call;
// Run can reuse one object because it returns as soon as a call has filled it.
struct Error {
    DBusError e;
    Error() { dbus_error_init(&e); }
    ~Error() { dbus_error_free(&e); }
    bool IsSet() const { return dbus_error_is_set(&e); }
    std::string Text() const {
        return std::string(e.name ? e.name : "") + ": " + (e.message ? e.message : "");
    }
};

// Asks the portal to take the chooser down, without waiting for a reply. The flush matters: Run
// ends right after this and closes the connection, and a message still queued would be lost.
void CloseRequest(DBusConnection* connection, const std::string& handle) {
    DBusMessage* close = dbus_message_new_method_call(kPortalName, handle.c_str(), kRequest, "Close");
    if (!close) return;
    dbus_message_set_no_reply(close, TRUE);
    dbus_connection_send(connection, close, nullptr);
    dbus_connection_flush(connection);
    dbus_message_unref(close);
}

// Body of the worker thread. Each way out but a stop records a final state through Finish; after a
// stop the state stays Waiting, since the owner is being destroyed. The shared pointer is the
// worker's own, so the state lives as long as the thread needs it.
void Run(std::shared_ptr<PortalFileChooser::Shared> shared, PortalFileChooser::Request request) {
    using State = PortalFileChooser::State;
    std::string address = request.bus.empty() ? PortalFileChooser::SessionBusAddress() : request.bus;
    if (address.empty()) return shared->Finish(State::Failed, "no session bus");

    Connection connection;
    Error error;
    connection.c = dbus_connection_open_private(address.c_str(), &error.e);
    if (!connection.c) return shared->Finish(State::Failed, error.Text());
    // Losing the bus must not end the whole process; the loop below notices the loss and reports
    // Failed.
    dbus_connection_set_exit_on_disconnect(connection.c, FALSE);
    // Registering obtains the unique name that ExpectedHandle needs, and the bus accepts no other
    // calls before it.
    if (!dbus_bus_register(connection.c, &error.e)) return shared->Finish(State::Failed, error.Text());

    // Shared by the workers of all choosers, hence atomic. Each request gets a token of its own:
    // "skinshelf1", then "skinshelf2".
    static std::atomic<int> counter{0};
    std::string token = "skinshelf" + std::to_string(++counter);
    std::string handle = ExpectedHandle(dbus_bus_get_unique_name(connection.c), token);
    // Before the call: the answer may come as soon as the portal has replied.
    dbus_bus_add_match(
        connection.c, "type='signal',interface='org.freedesktop.portal.Request',member='Response'", &error.e);
    // Given an error to fill, libdbus waits for the bus to answer the match request, so the
    // subscription stands before the call goes out.
    if (error.IsSet()) return shared->Finish(State::Failed, error.Text());

    DBusMessage* call = dbus_message_new_method_call(kPortalName, kPortalPath, kFileChooser,
                                                     request.save ? "SaveFile" : "OpenFile");
    if (!call) return shared->Finish(State::Failed, "out of memory");
    DBusMessageIter args, dict;
    // The arguments follow the portal's signature in order: parent window, title, then the a{sv}
    // options.
    const char* parent = request.parentWindow.c_str();
    const char* title = request.title.c_str();
    dbus_message_iter_init_append(call, &args);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &parent);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &title);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &dict);
    AppendStringOption(&dict, "handle_token", token);
    // "multiple" belongs to OpenFile and "current_name" to SaveFile, so each is sent only with its
    // own method.
    if (!request.save) AppendBoolOption(&dict, "multiple", request.multiple);
    if (request.save && !request.currentName.empty())
        AppendStringOption(&dict, "current_name", request.currentName);
    AppendBoolOption(&dict, "modal", true);
    if (!request.patterns.empty()) AppendFilters(&dict, request.patterns);
    dbus_message_iter_close_container(&args, &dict);

    // The reply is picked out of the incoming messages by its serial, beside the signals.
    dbus_uint32_t serial = 0;
    bool sent = dbus_connection_send(connection.c, call, &serial);
    // The connection keeps its own reference to a queued message, so ours can go whether or not
    // the send worked.
    dbus_message_unref(call);
    if (!sent) return shared->Finish(State::Failed, "the request could not be sent");

    bool accepted = false;
    while (!shared->stop) {
        // Waits at most 50 ms for traffic, which bounds how long a stop request goes unseen. The
        // inner loop then empties the queue, as one read may bring several messages.
        dbus_connection_read_write(connection.c, 50);
        while (DBusMessage* message = dbus_connection_pop_message(connection.c)) {
            int type = dbus_message_get_type(message);
            if (!accepted && dbus_message_get_reply_serial(message) == serial &&
                (type == DBUS_MESSAGE_TYPE_METHOD_RETURN || type == DBUS_MESSAGE_TYPE_ERROR)) {
                if (type == DBUS_MESSAGE_TYPE_ERROR) {
                    const char* name = dbus_message_get_error_name(message);
                    // Copied before the unref, because the name points into the message.
                    std::string why = name ? name : "error";
                    dbus_message_unref(message);
                    return shared->Finish(State::Failed, why);
                }
                // Also points into the message, so the handle takes its copy before the unref. If
                // the reply holds no path, the predicted handle stays in use.
                const char* path = nullptr;
                if (dbus_message_get_args(message, nullptr, DBUS_TYPE_OBJECT_PATH, &path,
                                          DBUS_TYPE_INVALID) &&
                    path)
                    handle = path; // older portals choose their own path
                dbus_message_unref(message);
                accepted = true;
                std::lock_guard lock(shared->mutex);
                shared->accepted = true;
            } else if (dbus_message_is_signal(message, kRequest, "Response") &&
                       dbus_message_get_path(message) && handle == dbus_message_get_path(message)) {
                DBusMessageIter it;
                // Starts as 2, so a Response whose body lacks the leading number ends as
                // Cancelled. The match rule lets in Responses of any request; the path comparison
                // above keeps only ours.
                dbus_uint32_t response = 2;
                std::vector<std::string> uris;
                if (dbus_message_iter_init(message, &it) &&
                    dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_UINT32) {
                    dbus_message_iter_get_basic(&it, &response);
                    if (dbus_message_iter_next(&it)) uris = UrisOf(&it);
                }
                dbus_message_unref(message);
                // 1: the user cancelled; 2: the chooser ended some other way. Either way nothing
                // was picked, and asking another chooser would surprise the user.
                if (response != 0) return shared->Finish(State::Cancelled);
                // Addresses that are not local files are dropped one by one; if none is left, the
                // request ends as Cancelled rather than Chosen with an empty list.
                std::vector<std::string> paths;
                for (const std::string& uri : uris)
                    if (auto p = PortalFileChooser::PathFromUri(uri)) paths.push_back(*p);
                if (paths.empty()) return shared->Finish(State::Cancelled);
                {
                    // The paths go in before the state changes, so whoever polls Chosen finds them
                    // complete. The inner scope releases the mutex, which Finish takes again.
                    std::lock_guard lock(shared->mutex);
                    shared->paths = std::move(paths);
                }
                return shared->Finish(State::Chosen);
            } else {
                dbus_message_unref(message);
            }
        }
        // Checked after the queue is drained, so an answer that arrived just before the connection
        // dropped still counts.
        if (!dbus_connection_get_is_connected(connection.c))
            return shared->Finish(State::Failed, "the bus went away");
    }
    // Stopped from the main thread: another answer came first, or the portal took too long.
    if (accepted) CloseRequest(connection.c, handle);
}

} // namespace

// Returns at once; connecting and its failures happen on the worker and show up through Poll.
PortalFileChooser::PortalFileChooser(Request request) : _shared(std::make_shared<Shared>()) {
    _worker = std::thread(Run, _shared, std::move(request));
}

// The flag must be set before the join, or the join would wait for the user's answer. Destroying a
// std::thread that is still joinable would terminate the program.
PortalFileChooser::~PortalFileChooser() {
    _shared->stop = true;
    if (_worker.joinable()) _worker.join();
}

PortalFileChooser::State PortalFileChooser::Poll() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->state;
}

bool PortalFileChooser::Accepted() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->accepted;
}

std::vector<std::string> PortalFileChooser::Paths() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->paths;
}

std::string PortalFileChooser::Error() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->error;
}

std::optional<std::string> PortalFileChooser::PathFromUri(std::string_view uri) {
    constexpr std::string_view scheme = "file://";
    if (uri.substr(0, scheme.size()) != scheme) return std::nullopt;
    std::string_view rest = uri.substr(scheme.size());
    size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    std::string_view host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost") return std::nullopt;
    std::string_view encoded = rest.substr(slash);
    std::string path;
    for (size_t i = 0; i < encoded.size(); ++i) {
        char c = encoded[i];
        // A bare '?' or '#' starts a query or fragment, which a path cannot have. The test comes
        // before decoding, so "%3F" still yields a '?' in a file name.
        if (c == '?' || c == '#') return std::nullopt;
        if (c == '%') {
            // Both digits must exist: in "/a%2" the percent sign is at 2 and the size is 4, so 2 +
            // 2 >= 4 refuses it.
            if (i + 2 >= encoded.size()) return std::nullopt;
            int hi = HexValue(encoded[i + 1]), lo = HexValue(encoded[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // "%20" gives 2 * 16 + 0 = 32, a space. Decoding works on bytes, so a UTF-8 character
            // written as several escapes comes out whole.
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        // Tested after decoding to catch "%00" as well; a C file call would cut the path short
        // there.
        if (c == '\0') return std::nullopt;
        path += c;
    }
    return path;
}

std::string PortalFileChooser::SessionBusAddress() {
    // A variable that is set but empty counts as missing.
    if (const char* v = std::getenv("DBUS_SESSION_BUS_ADDRESS"); v && *v) return v;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        std::error_code ec;
        // With the error code, a missing or unreadable path gives false instead of an exception. A
        // runtime folder "/run/user/1000" gives "unix:path=/run/user/1000/bus".
        if (std::filesystem::is_socket(socket, ec)) return "unix:path=" + socket.string();
    }
    return {};
}

} // namespace services
