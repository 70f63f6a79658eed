// SQLite-backed key-value store: WAL journal, one committed transaction per write, bound parameters only.
#include "Engine2D/SqliteKeyValueStore.h"

#include "Engine2D/Log.h"

#include <limits>
#include <set>
#include <sqlite3.h>
#include <string>

namespace Engine2D {
namespace {

// The type tag stored next to each value, so a float 3.0 reads back as a float and not as an integer.
enum StoredType : int {
    STORED_INT = 0,
    STORED_FLOAT = 1,
    STORED_STRING = 2
};
static_assert(std::is_same_v<std::variant_alternative_t<STORED_INT, KeyValueStore::Value>, std::int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<STORED_FLOAT, KeyValueStore::Value>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<STORED_STRING, KeyValueStore::Value>, std::string>);

constexpr int SCHEMA_VERSION = 1;
constexpr int BUSY_TIMEOUT_MS = 2000;

// The file exists but is not a store we can read: it gets moved aside rather than failing the game.
class UnreadableStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool IsUnreadable(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Resets a shared prepared statement whichever way its use ends, so the next caller starts clean.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const KeyValueStore::Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(statement, index, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, index, static_cast<double>(*f));
    } else {
        BindText(statement, index, std::get<std::string>(value));
    }
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

std::optional<KeyValueStore::Value> ColumnValue(sqlite3_stmt* statement, int typeColumn, int valueColumn) {
    switch (sqlite3_column_int(statement, typeColumn)) {
    case STORED_INT:
        return KeyValueStore::Value{static_cast<std::int32_t>(sqlite3_column_int(statement, valueColumn))};
    case STORED_FLOAT:
        // SQLite keeps a NaN as NULL; it is the only float that comes back that way.
        if (sqlite3_column_type(statement, valueColumn) == SQLITE_NULL) {
            return KeyValueStore::Value{std::numeric_limits<float>::quiet_NaN()};
        }
        return KeyValueStore::Value{static_cast<float>(sqlite3_column_double(statement, valueColumn))};
    case STORED_STRING:
        return KeyValueStore::Value{ColumnText(statement, valueColumn)};
    default:
        return std::nullopt;
    }
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.native() + std::string(suffix));
}

} // namespace

void SqliteKeyValueStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path path) : _path(std::move(path)) {
    try {
        Open();
    } catch (...) {
        Close(); // the destructor does not run for a constructor that throws
        throw;
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    Close();
}

void SqliteKeyValueStore::Open() {
    bool empty = false;
    try {
        OpenConnection();
        // Checked before anything is written, so a file that is not ours is moved aside untouched.
        empty = CheckSchema();
        UseWriteAheadLog();
    } catch (const UnreadableStoreError& error) {
        Close();
        const std::string reason = error.what();
        MoveAside();
        Log::Warning("The store file \"" + _path.string() + "\" could not be read (" + reason +
                     "); starting with an empty store");
        OpenConnection();
        UseWriteAheadLog();
        empty = true;
    }
    if (empty) {
        CreateSchema();
    }
    PrepareStatements();
}

void SqliteKeyValueStore::OpenConnection() {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(_path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        Fail("cannot open");
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
}

void SqliteKeyValueStore::UseWriteAheadLog() {
    Statement journal = Prepare("PRAGMA journal_mode=WAL");
    if (sqlite3_step(journal.get()) != SQLITE_ROW) {
        Fail("cannot set the journal mode of");
    }
    if (ColumnText(journal.get(), 0) != "wal") {
        Log::Warning("The store file \"" + _path.string() +
                     "\" cannot use a write-ahead log; writes are slower");
    }
    journal.reset();
    Execute("PRAGMA synchronous=NORMAL");
}

bool SqliteKeyValueStore::CheckSchema() {
    Statement check = Prepare("PRAGMA quick_check");
    if (sqlite3_step(check.get()) != SQLITE_ROW || ColumnText(check.get(), 0) != "ok") {
        throw UnreadableStoreError("its pages are damaged");
    }
    check.reset();

    Statement tables = Prepare("SELECT name FROM sqlite_schema WHERE type = 'table'");
    std::set<std::string> names;
    while (sqlite3_step(tables.get()) == SQLITE_ROW) {
        names.insert(ColumnText(tables.get(), 0));
    }
    tables.reset();
    if (names.empty()) {
        return true;
    }
    if (names != std::set<std::string>{"kv"}) {
        throw UnreadableStoreError("it holds other tables than a store of this game");
    }
    Statement version = Prepare("PRAGMA user_version");
    const bool versionMatches =
        sqlite3_step(version.get()) == SQLITE_ROW && sqlite3_column_int(version.get(), 0) == SCHEMA_VERSION;
    version.reset();
    Statement columns = Prepare("SELECT name FROM pragma_table_info('kv') ORDER BY cid");
    std::string columnList;
    while (sqlite3_step(columns.get()) == SQLITE_ROW) {
        columnList += ColumnText(columns.get(), 0) + ",";
    }
    if (!versionMatches || columnList != "key,type,value,") {
        throw UnreadableStoreError("its table has another layout");
    }
    return false;
}

void SqliteKeyValueStore::CreateSchema() {
    Execute("BEGIN;"
            "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
            "PRAGMA user_version = 1;"
            "COMMIT;");
    static_assert(SCHEMA_VERSION == 1, "keep the schema text in step with its version");
}

void SqliteKeyValueStore::PrepareStatements() {
    _select = Prepare("SELECT type, value FROM kv WHERE key = ?1");
    _upsert = Prepare("INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    _delete = Prepare("DELETE FROM kv WHERE key = ?1");
    _deleteAll = Prepare("DELETE FROM kv");
    _begin = Prepare("BEGIN IMMEDIATE");
    _commit = Prepare("COMMIT");
    _rollback = Prepare("ROLLBACK");
}

void SqliteKeyValueStore::Close() {
    _select.reset();
    _upsert.reset();
    _delete.reset();
    _deleteAll.reset();
    _begin.reset();
    _commit.reset();
    _rollback.reset();
    if (_db != nullptr) {
        sqlite3_close(_db);
        _db = nullptr;
    }
}

void SqliteKeyValueStore::MoveAside() {
    std::filesystem::path aside;
    for (int n = 1; aside.empty() || std::filesystem::exists(aside); ++n) {
        aside = WithSuffix(_path, ".corrupt-" + std::to_string(n));
    }
    std::error_code error;
    std::filesystem::rename(_path, aside, error);
    if (error) {
        throw StoreUnavailableError("Cannot move the unreadable store file \"" + _path.string() +
                                    "\" aside: " + error.message());
    }
    // A journal left next to a damaged file belongs with it, not with the fresh store.
    std::filesystem::rename(WithSuffix(_path, "-wal"), WithSuffix(aside, "-wal"), error);
    std::filesystem::remove(WithSuffix(_path, "-shm"), error);
    Log::Warning("Moved the unreadable store file to \"" + aside.string() + "\"");
}

SqliteKeyValueStore::Statement SqliteKeyValueStore::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        Fail("cannot read");
    }
    return Statement(statement);
}

void SqliteKeyValueStore::Execute(const char* sql) const {
    if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("cannot write to");
    }
}

void SqliteKeyValueStore::Fail(std::string_view what) const {
    const int code = _db ? sqlite3_extended_errcode(_db) : SQLITE_CANTOPEN;
    const std::string message = "The store " + std::string(what) + " \"" + _path.string() +
                                "\": " + (_db ? sqlite3_errmsg(_db) : "out of memory");
    if (IsUnreadable(code)) {
        throw UnreadableStoreError(_db ? sqlite3_errmsg(_db) : "unreadable");
    }
    throw StoreUnavailableError(message);
}

void SqliteKeyValueStore::RunWrite(sqlite3_stmt* statement, std::string_view verb,
                                   std::string_view key) const {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        throw std::runtime_error("Cannot " + std::string(verb) + " \"" + std::string(key) +
                                 "\" in the store \"" + _path.string() + "\": " + sqlite3_errmsg(_db));
    }
}

bool SqliteKeyValueStore::Has(std::string_view key) const {
    return Read(key).has_value();
}

void SqliteKeyValueStore::Delete(std::string_view key) {
    std::lock_guard lock(_mutex);
    StatementUse use(_delete.get());
    BindText(_delete.get(), 1, key);
    RunWrite(_delete.get(), "delete", key);
}

void SqliteKeyValueStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    StatementUse use(_deleteAll.get());
    RunWrite(_deleteAll.get(), "delete", "every key");
}

std::optional<KeyValueStore::Value> SqliteKeyValueStore::Read(std::string_view key) const {
    std::lock_guard lock(_mutex);
    StatementUse use(_select.get());
    BindText(_select.get(), 1, key);
    const int result = sqlite3_step(_select.get());
    if (result == SQLITE_ROW) {
        auto value = ColumnValue(_select.get(), 0, 1);
        if (!value) {
            Log::Warning("Stored value of \"" + std::string(key) +
                         "\" has an unknown type; reading the default");
        }
        return value;
    }
    if (result != SQLITE_DONE) {
        Log::Error("Cannot read \"" + std::string(key) + "\" from the store \"" + _path.string() +
                   "\": " + sqlite3_errmsg(_db) + "; reading the default");
    }
    return std::nullopt;
}

void SqliteKeyValueStore::Write(std::string_view key, const Value& value) {
    std::lock_guard lock(_mutex);
    Upsert(key, value);
}

void SqliteKeyValueStore::WriteTogether(const std::vector<Entry>& entries) {
    std::lock_guard lock(_mutex);
    {
        StatementUse use(_begin.get());
        RunWrite(_begin.get(), "begin storing", "several keys");
    }
    try {
        for (const auto& [key, value] : entries) {
            Upsert(key, value);
        }
        StatementUse use(_commit.get());
        RunWrite(_commit.get(), "commit", "several keys");
    } catch (...) {
        // A failed COMMIT may leave the transaction open; a failed ROLLBACK means it is gone already.
        StatementUse use(_rollback.get());
        sqlite3_step(_rollback.get());
        throw;
    }
}

void SqliteKeyValueStore::Upsert(std::string_view key, const Value& value) const {
    StatementUse use(_upsert.get());
    BindText(_upsert.get(), 1, key);
    sqlite3_bind_int(_upsert.get(), 2, static_cast<int>(value.index()));
    BindValue(_upsert.get(), 3, value);
    RunWrite(_upsert.get(), "store", key);
}

} // namespace Engine2D
