#include "platform/settings/PlayerPrefs.h"

#include "platform/settings/PageSalvage.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <variant>

namespace engine {

namespace {

// The index of the alternative is the type stored in the file's `type` column.
using Value = std::variant<int, float, std::string>;

// Another copy of the app may hold the write lock for a moment; wait for it rather than fail.
constexpr int BusyTimeoutMs = 5000;

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// The file is not a database, or SQLite finds it damaged: it can be set aside and rebuilt.
class DamagedFile : public SettingsError {
public:
    using SettingsError::SettingsError;
};

bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// Only text keys are the store's; a BLOB or NULL key row of the same bytes is someone else's.
constexpr const char* SelectRows = "SELECT key, type, value FROM prefs WHERE typeof(key) = 'text'";

constexpr const char* UpsertRow =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* DeleteRow = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* SelectRow = "SELECT type, value FROM prefs WHERE key = ?1";

std::optional<Value> ValueOf(sqlite3_stmt* row, int typeColumn, int valueColumn) {
    switch (sqlite3_column_int(row, typeColumn)) {
    case 0:
        return Value(std::in_place_index<0>, sqlite3_column_int(row, valueColumn));
    case 1:
        return Value(std::in_place_index<1>, static_cast<float>(sqlite3_column_double(row, valueColumn)));
    case 2: {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, valueColumn));
        auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, valueColumn));
        return Value(std::in_place_index<2>, std::string(text ? text : "", size));
    }
    default:
        return std::nullopt; // a type this version does not know: left alone in the file
    }
}

std::string KeyOf(sqlite3_stmt* row) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
}

using Rows = std::map<std::string, Value, std::less<>>;

struct Salvaged {
    Rows rows;
    PageSalvage::Lost lost;
};

// SQLite's own reading of the mended image: forwards until the first unreadable page, then
// backwards from the end until the same.
void ReadWithSqlite(const std::string& image, Rows& rows) {
    sqlite3* db = nullptr;
    if (image.empty() || sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return;
    }
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (copy == nullptr) {
        sqlite3_close_v2(db);
        return;
    }
    std::memcpy(copy, image.data(), image.size());
    const auto size = static_cast<sqlite3_int64>(image.size());
    if (sqlite3_deserialize(db, "main", copy, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return;
    }
    for (const char* order : {" ORDER BY key", " ORDER BY key DESC"}) {
        Statement select;
        std::string sql = std::string(SelectRows) + order;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &select.stmt, nullptr) != SQLITE_OK) break;
        while (sqlite3_step(select.stmt) == SQLITE_ROW) {
            std::string key = KeyOf(select.stmt);
            if (rows.count(key)) break; // met the rows read the other way
            if (auto value = ValueOf(select.stmt, 1, 2)) rows.emplace(std::move(key), std::move(*value));
        }
    }
    sqlite3_close_v2(db);
}

// The keys of a damaged file that still read. Its log's committed frames are applied and it is
// padded to the size it declares; SQLite reads what its b-tree still reaches, and every page is
// searched for the rows that SQLite cannot reach (a page on the way to them is cut or damaged).
Salvaged ReadWhatStillReads(SettingsFolder& folder, const std::filesystem::path& file) {
    constexpr std::size_t Limit = std::size_t{1} << 30;
    Salvaged out;
    PageSalvage::Result found =
        PageSalvage::Read(folder.Read(file, Limit), folder.Read(file.string() + "-wal", Limit));
    ReadWithSqlite(found.image, out.rows);
    for (auto& row : found.rows) {
        if (out.rows.count(row.key)) continue;
        if (row.type == 0)
            out.rows.emplace(std::move(row.key), Value(std::in_place_index<0>,
                                                       static_cast<int>(std::get<std::int64_t>(row.value))));
        else if (row.type == 1)
            out.rows.emplace(std::move(row.key),
                             Value(std::in_place_index<1>, static_cast<float>(std::get<double>(row.value))));
        else
            out.rows.emplace(std::move(row.key),
                             Value(std::in_place_index<2>, std::get<std::string>(row.value)));
    }
    out.lost = PageSalvage::LostValues(found);
    return out;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

class Store {
public:
    ~Store() { CloseFile(); }

    std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
    // Keys changed since the last save: the new value, or none for a deleted key.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool deleteAll = false;

    std::optional<PlayerPrefs::Recovery> recovery;

    void Open(const std::filesystem::path& file, SettingsFolder& folder);
    void Save();
    std::string Update(std::string_view key, const PlayerPrefs::Updater& change);
    bool Refresh();
    void CloseFile();
    bool IsOpen() const { return _db != nullptr; }

    void Set(std::string_view key, Value value) {
        auto it = values.find(key);
        if (it == values.end()) {
            values.emplace(std::string(key), value);
        } else {
            it->second = value;
        }
        pending.insert_or_assign(std::string(key), std::move(value));
    }

private:
    // `systemError`: errno as the failed call left it, for when SQLite kept none (a write cut short
    // by a full disk comes back as a bare I/O error).
    [[noreturn]] void Fail(const std::string& what, int rc, int systemError = 0) const {
        std::string cause = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        int code = _db ? sqlite3_extended_errcode(_db) : rc;
        int kept = _db ? sqlite3_system_errno(_db) : 0;
        throw SettingsError(what + " " + _path.string() + ": " + cause, code ? code : rc,
                            kept ? kept : systemError);
    }
    void Exec(const char* sql, const char* what) {
        errno = 0;
        int rc = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
        int systemError = errno;
        if (rc == SQLITE_OK) return;
        if (IsDamage(sqlite3_extended_errcode(_db)))
            throw DamagedFile(what + (" " + _path.string()) + ": " + sqlite3_errmsg(_db));
        Fail(what, rc, systemError);
    }
    sqlite3_stmt* Prepare(const char* sql, const char* what) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        if (rc == SQLITE_OK) return stmt;
        // The file reads, but its settings table is not the one this app makes (another tool wrote it).
        if (rc == SQLITE_ERROR || IsDamage(sqlite3_extended_errcode(_db)))
            throw DamagedFile(what + (" " + _path.string()) + ": " + sqlite3_errmsg(_db));
        Fail(what, rc);
    }
    void OpenFile(const std::filesystem::path& file);
    void CheckAndLoad();
    void CheckShape();
    void ProbeWrite();
    void LoadValues();
    long long DataVersion();
    void WriteChanges();
    void Upsert(std::string_view key, const Value& value);
    void Recover(const std::filesystem::path& file, const std::string& cause);

    sqlite3* _db = nullptr;
    SettingsFolder* _folder = &SettingsFolder::Disk();
    std::filesystem::path _path;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _dataVersion = nullptr;
    long long _seenVersion = -1;
};

void Store::Open(const std::filesystem::path& file, SettingsFolder& folder) {
    recovery.reset();
    _folder = &folder;
    try {
        // A FIFO, a device or a socket in the file's place (or a link to one): SQLite would fail on it
        // every time, or wait on it for good. It is moved aside (a link, not what it points at). A
        // folder is left where it is, with a clear error: what it holds is not the app's to move.
        if (_folder->KindOf(file, true) == SettingsFolder::Kind::Other)
            throw DamagedFile("the settings file " + file.string() + " is not a regular file");
        OpenFile(file);
    } catch (const DamagedFile& e) {
        Recover(file, e.what());
    }
}

void Store::OpenFile(const std::filesystem::path& file) {
    _path = file;
    int rc = sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, _folder->Vfs());
    if (rc != SQLITE_OK) {
        std::string cause = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        CloseFile();
        if (IsDamage(rc)) throw DamagedFile("cannot open the settings file " + file.string() + ": " + cause);
        throw SettingsError("cannot open the settings file " + file.string() + ": " + cause, rc);
    }
    // Until the file has proved sound, closing it must not write its log into it: a damaged file
    // goes aside exactly as it was, log and all.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    try {
        CheckAndLoad();
        sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    } catch (...) {
        CloseFile();
        throw;
    }
}

// The damaged file and its log go aside untouched under one new name; a new file gets what reads.
void Store::Recover(const std::filesystem::path& file, const std::string& cause) {
    namespace fs = std::filesystem;
    using Kind = SettingsFolder::Kind;
    SettingsFolder& folder = *_folder;
    std::error_code ec;
    fs::path aside = file.string() + ".damaged-" + TimeStamp();
    for (int n = 2; folder.KindOf(aside, false) != Kind::Missing ||
                    folder.KindOf(aside.string() + "-wal", false) != Kind::Missing;
         ++n)
        aside = file.string() + ".damaged-" + TimeStamp() + "-" + std::to_string(n);
    folder.Rename(file, aside, ec);
    if (ec) throw SettingsError(cause + "; it cannot be moved aside: " + ec.message());
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path part = file.string() + suffix;
        if (folder.KindOf(part, false) != Kind::Missing) folder.Rename(part, aside.string() + suffix, ec);
    }

    Salvaged salvaged;
    if (folder.KindOf(aside, false) == Kind::Regular) salvaged = ReadWhatStillReads(folder, aside);
    const Rows& carried = salvaged.rows;
    OpenFile(file);
    if (!carried.empty()) {
        Exec("BEGIN IMMEDIATE", "cannot save the settings to");
        try {
            for (const auto& [key, value] : carried)
                Upsert(key, value);
            Exec("COMMIT", "cannot save the settings to");
        } catch (...) {
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
            CloseFile();
            throw;
        }
        LoadValues();
    }
    recovery = PlayerPrefs::Recovery{
        aside, carried.size(), cause, salvaged.lost.count, salvaged.lost.estimated, salvaged.lost.known};
}

void Store::CheckAndLoad() {
    sqlite3_busy_timeout(_db, BusyTimeoutMs);
    if (sqlite3_db_readonly(_db, "main") == 1)
        throw SettingsError("the settings file " + _path.string() + " cannot be written", SQLITE_READONLY);

    // Read before anything writes: a file that is not a database, or a damaged one, is refused
    // here and left exactly as it was.
    Exec("SELECT count(*) FROM sqlite_master", "cannot read the settings file");
    {
        Statement check{Prepare("PRAGMA quick_check", "cannot check the settings file")};
        int rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) {
            if (IsDamage(sqlite3_extended_errcode(_db)))
                throw DamagedFile("the settings file " + _path.string() +
                                  " is damaged: " + sqlite3_errmsg(_db));
            Fail("cannot check the settings file", rc);
        }
        auto verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (verdict == nullptr || std::string_view(verdict) != "ok")
            throw DamagedFile("the settings file " + _path.string() +
                              " is damaged: " + (verdict ? verdict : "no answer"));
    }

    CheckShape();
    ProbeWrite();

    // Write-ahead log: a commit is one append, readers never see half of it, and a crash at any
    // point leaves the last committed state. FULL syncs each commit, so a saved value survives a
    // power cut too.
    Exec("PRAGMA journal_mode=WAL", "cannot set up the settings file");
    Exec("PRAGMA synchronous=FULL", "cannot set up the settings file");
    Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
         "WITHOUT ROWID",
         "cannot set up the settings file");

    _upsert = Prepare(UpsertRow, "cannot set up the settings file");
    _delete = Prepare(DeleteRow, "cannot set up the settings file");
    _select = Prepare(SelectRow, "cannot set up the settings file");
    _dataVersion = Prepare("PRAGMA data_version", "cannot set up the settings file");
    LoadValues();
}

// Read only, before anything writes: a `prefs` that is not this app's table (another tool's, or
// a view) is refused while the file is still exactly as it was.
void Store::CheckShape() {
    Statement kind{
        Prepare("SELECT type FROM sqlite_master WHERE name = 'prefs'", "cannot read the settings file")};
    int rc = sqlite3_step(kind.stmt);
    if (rc == SQLITE_DONE) return; // a new file: the table is made next
    if (rc != SQLITE_ROW) Fail("cannot read the settings file", rc);
    auto type = reinterpret_cast<const char*>(sqlite3_column_text(kind.stmt, 0));
    if (type == nullptr || std::string_view(type) != "table")
        throw DamagedFile("the settings file " + _path.string() + " has a " + (type ? type : "thing") +
                          " named prefs, not the settings table");
    // A table of another shape: the statements do not prepare (Prepare calls that damage).
    for (const char* sql : {UpsertRow, DeleteRow, SelectRow, SelectRows})
        Statement check{Prepare(sql, "the settings table is not this app's in")};
}

// A write that is rolled back, before anything is written: a file that SQLite opens only for
// reading (its header names a newer write version) would show every value and refuse every save.
// That file is damaged; a file or folder without write access is not (its data is sound), it is
// a clear error and the file stays where it is.
void Store::ProbeWrite() {
    int rc = sqlite3_exec(_db, "BEGIN IMMEDIATE; CREATE TABLE skinshelf_write_probe (x)", nullptr, nullptr,
                          nullptr);
    const int extended = sqlite3_extended_errcode(_db);
    const std::string cause = sqlite3_errmsg(_db);
    if (sqlite3_get_autocommit(_db) == 0) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK || (rc & 0xff) == SQLITE_BUSY) return; // busy: another copy is writing it
    if (IsDamage(extended))
        throw DamagedFile("the settings file " + _path.string() + " is damaged: " + cause);
    const bool accessible = _folder->Writable(_path);
    if ((rc & 0xff) == SQLITE_READONLY && extended == SQLITE_READONLY && accessible)
        throw DamagedFile("the settings file " + _path.string() + " opens only for reading: " + cause);
    throw SettingsError("the settings file " + _path.string() + " cannot be written" +
                        (accessible ? "" : " (no write access to it or its folder)") + ": " + cause);
}

void Store::LoadValues() {
    values.clear();
    Statement rows{Prepare(SelectRows, "cannot read the settings file")};
    int rc;
    while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW)
        if (auto value = ValueOf(rows.stmt, 1, 2))
            values.insert_or_assign(KeyOf(rows.stmt), std::move(*value));
    if (rc != SQLITE_DONE) Fail("cannot read the settings file", rc);
    _seenVersion = DataVersion();
    // The values are held above: the pages the check and this read brought in need not stay cached.
    sqlite3_db_release_memory(_db);
}

long long Store::DataVersion() {
    int rc = sqlite3_step(_dataVersion);
    long long version = rc == SQLITE_ROW ? sqlite3_column_int64(_dataVersion, 0) : -1;
    sqlite3_reset(_dataVersion);
    if (rc != SQLITE_ROW) Fail("cannot read the settings file", rc);
    return version;
}

bool Store::Refresh() {
    if (_db == nullptr || DataVersion() == _seenVersion) return false;
    LoadValues();
    if (deleteAll) values.clear();
    for (const auto& [key, change] : pending) {
        if (change)
            values.insert_or_assign(key, *change);
        else if (auto it = values.find(key); it != values.end())
            values.erase(it);
    }
    return true;
}

void Store::Upsert(std::string_view key, const Value& value) {
    sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(_upsert, 2, static_cast<int>(value.index()));
    if (auto* i = std::get_if<0>(&value)) {
        sqlite3_bind_int(_upsert, 3, *i);
    } else if (auto* f = std::get_if<1>(&value)) {
        sqlite3_bind_double(_upsert, 3, *f);
    } else {
        const std::string& text = std::get<2>(value);
        sqlite3_bind_text(_upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    errno = 0;
    int rc = sqlite3_step(_upsert);
    int systemError = errno;
    sqlite3_reset(_upsert);
    sqlite3_clear_bindings(_upsert);
    if (rc != SQLITE_DONE) Fail("cannot save the settings to", rc, systemError);
}

void Store::WriteChanges() {
    if (deleteAll) Exec("DELETE FROM prefs WHERE typeof(key) = 'text'", "cannot save the settings to");
    for (const auto& [key, change] : pending) {
        if (change) {
            Upsert(key, *change);
            continue;
        }
        sqlite3_bind_text(_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        int rc = sqlite3_step(_delete);
        sqlite3_reset(_delete);
        sqlite3_clear_bindings(_delete);
        if (rc != SQLITE_DONE) Fail("cannot save the settings to", rc);
    }
}

void Store::Save() {
    if (_db == nullptr) {
        pending.clear();
        deleteAll = false;
        return;
    }
    if (pending.empty() && !deleteAll) return;
    // IMMEDIATE takes the write lock at once, so a busy second copy is waited for here.
    Exec("BEGIN IMMEDIATE", "cannot save the settings to");
    try {
        WriteChanges();
        Exec("COMMIT", "cannot save the settings to");
    } catch (...) {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    pending.clear();
    deleteAll = false;
}

std::string Store::Update(std::string_view key, const PlayerPrefs::Updater& change) {
    PlayerPrefs::Writes also;
    if (_db == nullptr) {
        std::optional<std::string> stored;
        if (auto it = values.find(key); it != values.end() && it->second.index() == 2)
            stored = std::get<2>(it->second);
        std::string result = change(stored, also);
        for (auto& [k, v] : also.strings)
            Set(k, Value(std::in_place_index<2>, std::move(v)));
        Set(key, Value(std::in_place_index<2>, result));
        pending.clear();
        deleteAll = false;
        return result;
    }
    // IMMEDIATE: the write lock is taken before the read, so no other copy writes in between.
    Exec("BEGIN IMMEDIATE", "cannot save the settings to");
    std::string result;
    try {
        WriteChanges();
        std::optional<std::string> stored;
        sqlite3_bind_text(_select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        int rc = sqlite3_step(_select);
        if (rc == SQLITE_ROW) {
            // A value of another type is handed over as its text, so what it held can be kept aside.
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(_select, 1));
            stored.emplace(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(_select, 1)));
        }
        sqlite3_reset(_select);
        sqlite3_clear_bindings(_select);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("cannot read the settings file", rc);
        result = change(stored, also);
        for (const auto& [k, v] : also.strings)
            Upsert(k, Value(std::in_place_index<2>, v));
        Upsert(key, Value(std::in_place_index<2>, result));
        Exec("COMMIT", "cannot save the settings to");
    } catch (...) {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    pending.clear();
    deleteAll = false;
    for (auto& [k, v] : also.strings)
        values.insert_or_assign(std::move(k), Value(std::in_place_index<2>, std::move(v)));
    values.insert_or_assign(std::string(key), Value(std::in_place_index<2>, result));
    return result;
}

void Store::CloseFile() {
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    sqlite3_finalize(_select);
    sqlite3_finalize(_dataVersion);
    _upsert = _delete = _select = _dataVersion = nullptr;
    _seenVersion = -1;
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

Store& TheStore() {
    static Store store;
    return store;
}

void CloseLocked(Store& store) {
    try {
        store.Save();
    } catch (...) {
        store.CloseFile();
        store.values.clear();
        store.pending.clear();
        store.deleteAll = false;
        throw;
    }
    store.CloseFile();
    store.values.clear();
    store.pending.clear();
    store.deleteAll = false;
}

template <std::size_t I, class T> T GetTyped(std::string_view key, T defaultValue) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    auto it = store.values.find(key);
    if (it == store.values.end() || it->second.index() != I) return defaultValue;
    return std::get<I>(it->second);
}

} // namespace

void PlayerPrefs::Open(const std::filesystem::path& file) {
    Open(file, SettingsFolder::Disk());
}

void PlayerPrefs::Open(const std::filesystem::path& file, SettingsFolder& folder) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    CloseLocked(store);
    store.Open(file, folder);
}

void PlayerPrefs::Close() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    CloseLocked(store);
}

bool PlayerPrefs::IsOpen() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.IsOpen();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return GetTyped<0>(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetTyped<1>(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return GetTyped<2>(key, std::string(defaultValue));
}

std::pair<std::size_t, std::size_t> PlayerPrefs::StringFingerprint(std::string_view key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    auto it = store.values.find(key);
    const std::string_view text =
        it == store.values.end() || it->second.index() != 2 ? std::string_view() : std::get<2>(it->second);
    return {text.size(), std::hash<std::string_view>{}(text)};
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Set(key, Value(std::in_place_index<0>, value));
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Set(key, Value(std::in_place_index<1>, value));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Set(key, Value(std::in_place_index<2>, std::string(value)));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.values.find(key) != store.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (auto it = store.values.find(key); it != store.values.end()) store.values.erase(it);
    store.pending.insert_or_assign(std::string(key), std::nullopt);
}

void PlayerPrefs::DeleteAll() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.values.clear();
    store.pending.clear();
    store.deleteAll = true;
}

void PlayerPrefs::Save() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Save();
}

std::string PlayerPrefs::Update(std::string_view key, const Updater& change) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.Update(key, change);
}

bool PlayerPrefs::Refresh() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.Refresh();
}

std::optional<PlayerPrefs::Recovery> PlayerPrefs::LastRecovery() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.recovery;
}

} // namespace engine
