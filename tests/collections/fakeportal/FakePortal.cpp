// A stand-in for the desktop portal's file chooser, for tests on a private session bus.
//   skinshelf-fake-portal ADDRESS pick URI...   answers OpenFile, then a Response with the URIs
//   skinshelf-fake-portal ADDRESS cancel        answers OpenFile, then a Response "cancelled" (1)
//   skinshelf-fake-portal ADDRESS silent        takes the call and never answers
// SaveFile is answered the same way. It prints "ready" once it owns the portal's name, and one
// line per call it receives: "OpenFile title=<title> multiple=<0|1> filters=<n> parent=<parent
// window>" or "SaveFile title=<title> current_name=<name>".
#include <dbus/dbus.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The object path that calls must be addressed to, and the prefix of the request handles built in
// main.
constexpr const char* kPath = "/org/freedesktop/portal/desktop";

// The defaults stand for whatever the caller left out. The strings are copies, so a Call stays
// valid after its message is released.
struct Call {
    std::string parent, title, token, currentName;
    bool multiple = false;
    int filters = 0;
};

Call ReadCall(DBusMessage* message) {
    Call call;
    DBusMessageIter it, dict;
    // A message without arguments gives no iterator to read from, so the caller gets a Call with
    // the defaults.
    if (!dbus_message_iter_init(message, &it)) return call;
    const char* parent = "";
    // For a string, libdbus hands back a pointer into the message, not a copy. An argument of
    // another type is stepped over and leaves the field empty.
    if (dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_STRING) dbus_message_iter_get_basic(&it, &parent);
    call.parent = parent;
    dbus_message_iter_next(&it);
    const char* title = "";
    if (dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_STRING) dbus_message_iter_get_basic(&it, &title);
    call.title = title;
    dbus_message_iter_next(&it);
    if (dbus_message_iter_get_arg_type(&it) != DBUS_TYPE_ARRAY) return call;
    dbus_message_iter_recurse(&it, &dict);
    // The options are a dictionary of string to variant. Each entry is opened to reach its key,
    // then the variant beside it is opened to reach the value. Unknown keys are passed over.
    for (; dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&dict)) {
        DBusMessageIter entry, variant;
        dbus_message_iter_recurse(&dict, &entry);
        const char* key = "";
        dbus_message_iter_get_basic(&entry, &key);
        dbus_message_iter_next(&entry);
        dbus_message_iter_recurse(&entry, &variant);
        std::string k = key;
        // The type is checked together with the key because dbus_message_iter_get_basic writes as
        // many bytes as the stored type has, whatever variable it is given.
        int type = dbus_message_iter_get_arg_type(&variant);
        if (k == "handle_token" && type == DBUS_TYPE_STRING) {
            const char* v = "";
            dbus_message_iter_get_basic(&variant, &v);
            call.token = v;
        } else if (k == "current_name" && type == DBUS_TYPE_STRING) {
            const char* v = "";
            dbus_message_iter_get_basic(&variant, &v);
            call.currentName = v;
        } else if (k == "multiple" && type == DBUS_TYPE_BOOLEAN) {
            // A D-Bus boolean is 32 bits wide, so it is read into dbus_bool_t first; a C++ bool
            // would be too small for it.
            dbus_bool_t b = FALSE;
            dbus_message_iter_get_basic(&variant, &b);
            call.multiple = b;
        } else if (k == "filters" && type == DBUS_TYPE_ARRAY) {
            // Filters are counted without being opened: an array of two structs gives filters=2.
            DBusMessageIter list;
            dbus_message_iter_recurse(&variant, &list);
            for (; dbus_message_iter_get_arg_type(&list) == DBUS_TYPE_STRUCT; dbus_message_iter_next(&list))
                ++call.filters;
        }
    }
    return call;
}

// Emits the signal from the request's own path, with a result code and a dictionary of results.
// Code 0 carries the "uris" entry, even when the list is empty; another code carries an empty
// dictionary, which still has to be there for the signature to stay the same.
void SendResponse(DBusConnection* c, const std::string& handle, const char* to, dbus_uint32_t code,
                  const std::vector<std::string>& uris) {
    DBusMessage* signal =
        dbus_message_new_signal(handle.c_str(), "org.freedesktop.portal.Request", "Response");
    // Addressed to the caller alone instead of being broadcast on the bus.
    dbus_message_set_destination(signal, to);
    DBusMessageIter it, dict, entry, variant, list;
    dbus_message_iter_init_append(signal, &it);
    dbus_message_iter_append_basic(&it, DBUS_TYPE_UINT32, &code);
    dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "{sv}", &dict);
    if (code == 0) {
        const char* key = "uris";
        // A dictionary entry takes no signature of its own, since the array around it was opened
        // with "{sv}".
        dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "as", &variant);
        dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "s", &list);
        for (const std::string& u : uris) {
            const char* s = u.c_str();
            dbus_message_iter_append_basic(&list, DBUS_TYPE_STRING, &s);
        }
        // Containers must be closed in the reverse order of opening: list, variant, entry, then
        // the dictionary.
        dbus_message_iter_close_container(&variant, &list);
        dbus_message_iter_close_container(&entry, &variant);
        dbus_message_iter_close_container(&dict, &entry);
    }
    dbus_message_iter_close_container(&it, &dict);
    // Sending only queues the signal and takes a reference, so this one can be dropped; main
    // flushes the queue afterwards.
    dbus_connection_send(c, signal, nullptr);
    dbus_message_unref(signal);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ADDRESS pick|cancel|silent [URI...]\n", argv[0]);
        return 2;
    }
    std::string mode = argv[2];
    std::vector<std::string> uris(argv + 3, argv + argc);
    DBusError error;
    dbus_error_init(&error);
    // A private connection belongs to this program alone, so it may be closed at the end.
    // Registering gives it its unique bus name and has to come before the well-known name is
    // requested.
    DBusConnection* c = dbus_connection_open_private(argv[1], &error);
    if (!c || !dbus_bus_register(c, &error)) {
        std::fprintf(stderr, "fake portal: %s\n", error.message ? error.message : "no bus");
        return 1;
    }
    // Without this flag a second instance would wait in the queue for the name; with it the
    // request fails at once.
    if (dbus_bus_request_name(c, "org.freedesktop.portal.Desktop", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
        DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
        std::fprintf(stderr, "fake portal: the name is taken\n");
        return 1;
    }
    std::printf("ready\n");
    // Output to a pipe is buffered, so a test waiting for the line would not see it without the
    // flush.
    std::fflush(stdout);
    std::vector<DBusMessage*> unanswered;
    // Waits up to 100 ms for traffic and turns false once the connection is lost, which is how the
    // program ends. One read may bring several messages, so the inner loop empties the queue.
    while (dbus_connection_read_write(c, 100)) {
        while (DBusMessage* m = dbus_connection_pop_message(c)) {
            bool save = dbus_message_is_method_call(m, "org.freedesktop.portal.FileChooser", "SaveFile");
            // The path is read only after the message is known to be one of the two calls: a
            // method return has no path, and a std::string cannot be built from null.
            if ((!save &&
                 !dbus_message_is_method_call(m, "org.freedesktop.portal.FileChooser", "OpenFile")) ||
                std::string(dbus_message_get_path(m)) != kPath) {
                dbus_message_unref(m);
                continue;
            }
            Call call = ReadCall(m);
            if (save)
                std::printf("SaveFile title=%s current_name=%s\n", call.title.c_str(),
                            call.currentName.c_str());
            else
                std::printf("OpenFile title=%s multiple=%d filters=%d parent=%s\n", call.title.c_str(),
                            call.multiple ? 1 : 0, call.filters, call.parent.c_str());
            std::fflush(stdout);
            if (mode == "silent") {
                // The reference moves into the list and is released after the loop.
                unanswered.push_back(m);
                continue;
            }
            std::string sender = dbus_message_get_sender(m);
            // Builds the handle from the caller's unique name and token: ":1.42" with token "t7"
            // gives "/org/freedesktop/portal/desktop/request/1_42/t7". The caller can work out the
            // same path and listen on it before the answer comes.
            std::string name = sender.substr(1);
            for (char& ch : name)
                if (ch == '.') ch = '_';
            std::string handle = std::string(kPath) + "/request/" + name + "/" + call.token;
            DBusMessage* reply = dbus_message_new_method_return(m);
            const char* h = handle.c_str();
            dbus_message_append_args(reply, DBUS_TYPE_OBJECT_PATH, &h, DBUS_TYPE_INVALID);
            // The reply is queued before the signal, and one connection keeps its order, so the
            // caller has the handle before the Response arrives.
            dbus_connection_send(c, reply, nullptr);
            dbus_message_unref(reply);
            SendResponse(c, handle, sender.c_str(), mode == "cancel" ? 1 : 0, uris);
            dbus_connection_flush(c);
            dbus_message_unref(m);
        }
    }
    for (DBusMessage* m : unanswered)
        dbus_message_unref(m);
    // libdbus requires a private connection to be closed before its last reference is dropped.
    dbus_connection_close(c);
    dbus_connection_unref(c);
    return 0;
}
