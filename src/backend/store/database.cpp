/*
 * Runs SQL statements one at a time over a single connection that is opened when first needed.
 * Query takes the mutex and calls Run, which opens the file if there is no connection, binds the
 * values and collects the rows as text. Opening applies the schema and then the upgrades the file
 * still lacks. Open, Run and Close share the connection and do not lock, so they rely on Query
 * holding the mutex.
 */
#include "backend/store/database.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/storage/files.h"

namespace mibbo::backend {
namespace {

// Runs at every opening, so each statement must bear being repeated. A table that exists is left
// as it is: a new column belongs in the upgrades below, and adding it here as well would make that
// upgrade fail on a new file.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS history (
        id INTEGER PRIMARY KEY, route TEXT NOT NULL, received INTEGER NOT NULL, body TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE COLLATE NOCASE, salt TEXT NOT NULL,
        password_hash TEXT NOT NULL, created INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS sessions (
        refresh_hash TEXT PRIMARY KEY, refresh_expires INTEGER NOT NULL, access_hash TEXT NOT NULL,
        access_expires INTEGER NOT NULL, account INTEGER NOT NULL REFERENCES accounts);
    CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL);
)";

/// Each takes a file from the version that is its place in the list to the next. A new file is made at
/// version 0 by the schema above, and goes through them all.
constexpr const char* kUpgrades[] = {
    R"(ALTER TABLE history ADD COLUMN device TEXT NOT NULL DEFAULT '';
       CREATE INDEX history_of_device ON history (device, id);)",
};

int Upgrade(sqlite3* connection) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(connection, "PRAGMA user_version", -1, &statement, nullptr);
    const int version =
        result == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    // The change and the new version number are committed together, so a step that fails leaves
    // the file at its old version and is tried again at the next opening. A file at version 0 runs
    // step 0 and ends at version 1; one already there skips the loop.
    for (int step = version; result == SQLITE_OK && step < std::ssize(kUpgrades); ++step) {
        const std::string script = std::string("BEGIN; ") + kUpgrades[step] +
                                   "; PRAGMA user_version = " + std::to_string(step + 1) + "; COMMIT;";
        result = sqlite3_exec(connection, script.c_str(), nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return result;
}

}  // namespace

Database::~Database() {
    Close();
}

std::vector<Database::Row> Database::Query(std::string_view sql, std::initializer_list<Value> values) {
    const std::scoped_lock lock(mutex);
    std::vector<Row> rows;
    int result = Run(sql, values, rows);
    // Run has finalized its statement by now, which sqlite3_close needs in order to succeed. With
    // the connection gone, the second Run opens the file afresh. This is tried once; a second
    // failure is thrown.
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
        Close();
        SetDamagedFileAside(file, sqlite3_errstr(result));
        // Damage may show only after some rows were read, and those must not mix with the new
        // answer.
        rows.clear();
        result = Run(sql, values, rows);
    }
    if (result != SQLITE_DONE) throw std::runtime_error(std::string("database: ") + sqlite3_errstr(result));
    return rows;
}

int Database::Open() {
    // SQLite gives its side files the mode of this one.
    if (!std::filesystem::exists(file)) WriteWholeFile(file, "", FileAccess::OwnerOnly);
    int result = sqlite3_open(file.c_str(), &connection);
    if (result == SQLITE_OK) result = sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) result = Upgrade(connection);
    // SQLite can hand out a connection even when opening fails. Closing it also sets the pointer
    // to null, so that the next query tries to open again instead of using a half-prepared file.
    if (result != SQLITE_OK) Close();
    return result;
}

int Database::Run(std::string_view sql, std::initializer_list<Value> values, std::vector<Row>& rows) {
    int result = connection ? SQLITE_OK : Open();
    sqlite3_stmt* statement = nullptr;
    if (result == SQLITE_OK)
        result =
            sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (result != SQLITE_OK) return result;
    // Finalizes the statement on every way out, including an exception while rows are being added.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int position = 0;
    // SQLite numbers its parameters from 1, hence the increment before each use. Texts are bound
    // without a copy, which holds because the caller's values outlive the statement.
    for (const Value& value : values) {
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            // An empty view may point nowhere, which SQLite would take for NULL.
            sqlite3_bind_text(statement, ++position, text->empty() ? "" : text->data(),
                              static_cast<int>(text->size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_int64(statement, ++position, std::get<int64_t>(value));
        }
    }
    // Every column is read as text: a number arrives as its decimal digits and a NULL as an empty
    // string, so callers cannot tell NULL from "".
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const unsigned char* text = sqlite3_column_text(statement, column);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    return result;
}

void Database::Close() {
    sqlite3_close(connection);
    connection = nullptr;
}

}  // namespace mibbo::backend
