/*
 * Opens its own SQLite connection to a settings file, so that tests can check and change what is
 * on disk without going through the store. Rows and Count read the prefs table and Exec runs
 * whatever SQL it is given; a statement that does not compile throws. Each object holds one
 * connection until its destructor and cannot be copied.
 */
#pragma once
// Direct access to a settings file, as a second copy of the app (or a curious user) would see it.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

namespace settingstest {

struct Row {
    int type = -1;
    std::string value; // as text
    bool operator==(const Row&) const = default;
    friend void PrintTo(const Row& row, std::ostream* os) {
        *os << "{type " << row.type << ", " << row.value << "}";
    }
};

class SettingsFile {
public:
    explicit SettingsFile(const std::filesystem::path& file, bool create = false) {
        int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(file.c_str(), &_db, flags, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
        // Waits up to 5 seconds for a lock held by the store instead of failing at once.
        sqlite3_busy_timeout(_db, 5000);
    }
    ~SettingsFile() { sqlite3_close_v2(_db); }
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    std::map<std::string, Row> Rows() const {
        std::map<std::string, Row> rows;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(_db, "SELECT key, type, CAST(value AS TEXT) FROM prefs", -1, &stmt, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(_db));
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // A NULL value comes back as a null pointer and is kept as "". The pointers last only
            // until the next step, so both texts are copied into the map at once.
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
                Row{sqlite3_column_int(stmt, 1), text ? text : ""};
        }
        sqlite3_finalize(stmt);
        return rows;
    }

    // The number of rows of prefs that match an SQL condition.
    int Count(const std::string& where) const {
        sqlite3_stmt* stmt = nullptr;
        std::string sql = "SELECT count(*) FROM prefs WHERE " + where;
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(_db));
        // -1 marks a failed query, since a real count is 0 or more.
        int count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return count;
    }

    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // Copied before sqlite3_free releases SQLite's buffer.
            std::string message = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
    }

private:
    sqlite3* _db = nullptr;
};

} // namespace settingstest
