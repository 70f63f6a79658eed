// SQLite-backed key-value store: WAL journal, one committed transaction per write, bound parameters only.
#include "Engine2D/SqliteKeyValueStore.h"

#include "Engine2D/Log.h"

#include <cmath>
#include <limits>
#include <set>
#include <sqlite3.h>
#include <string>

namespace Engine2D {
namespace {

// The type tag stored next to each value, so a float 3.0 reads back as a float and not as an integer.
enum StoredType : int {
    // These numbers are written to the file as each row's type, so changing one would make
    // existing rows read as another type.
    STORED_INT = 0,
    STORED_FLOAT = 1,
    STORED_STRING = 2
};
// Upsert stores the variant's index as the tag, so the order of the alternatives must match the
// numbers above.
static_assert(std::is_same_v<std::variant_alternative_t<STORED_INT, KeyValueStore::Value>, std::int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<STORED_FLOAT, KeyValueStore::Value>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<STORED_STRING, KeyValueStore::Value>, std::string>);

// Kept in the file's user_version. CheckSchema refuses any other number, and Open then moves that
// file aside.
constexpr int SCHEMA_VERSION = 1;
// How long a statement waits for a lock another process holds before the store gives up on the file.
constexpr int BUSY_TIMEOUT_MS = 2000;

// The file exists but is not a store we can read: it gets moved aside rather than failing the game.
class UnreadableStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Extended codes carry the primary code in their low byte: 267, a special case of SQLITE_CORRUPT,
// masks to 11.
bool IsUnreadable(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsLocked(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Resets a shared prepared statement whichever way its use ends, so the next caller starts clean.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        // A reset also ends the read a SELECT left open on a row, but it keeps the bound values,
        // so these are cleared separately.
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may die before the statement runs.
    // The explicit length means no terminator is needed.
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
    // The byte count is asked for after the text, since fetching the text may convert the value
    // and change its length. Using it also keeps embedded zero bytes.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// The stored value, or nothing when the row does not hold a value of its own type tag (a file edited by
// hand or by another program): SQLite would coerce it in silence ("abc" as 0, 4294967373 as 77).
std::optional<KeyValueStore::Value> ColumnValue(sqlite3_stmt* statement, int typeColumn, int valueColumn) {
    // Taken before the value is read: once SQLite has converted a column, the type it reports is
    // undefined.
    const int column = sqlite3_column_type(statement, valueColumn);
    if (sqlite3_column_type(statement, typeColumn) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    switch (sqlite3_column_int64(statement, typeColumn)) {
    case STORED_INT: {
        const sqlite3_int64 value = sqlite3_column_int64(statement, valueColumn);
        // The range is checked in 64 bits before narrowing, so 2147483648 is refused instead of
        // wrapping to a negative number.
        if (column != SQLITE_INTEGER || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return KeyValueStore::Value{static_cast<std::int32_t>(value)};
    }
    case STORED_FLOAT: {
        // SQLite keeps a NaN as NULL; it is the only float that comes back that way.
        if (column == SQLITE_NULL) {
            return KeyValueStore::Value{std::numeric_limits<float>::quiet_NaN()};
        }
        const double value = sqlite3_column_double(statement, valueColumn);
        // Infinity converts to float, but a finite 1e39 is beyond the float range and is refused
        // before the cast.
        const bool fits = std::isinf(value) || std::abs(value) <= std::numeric_limits<float>::max();
        // A whole number is accepted as well, so a 3 under the float tag reads as 3.0, while text
        // is refused.
        if ((column != SQLITE_FLOAT && column != SQLITE_INTEGER) || !fits) {
            return std::nullopt;
        }
        return KeyValueStore::Value{static_cast<float>(value)};
    }
    case STORED_STRING:
        if (column != SQLITE_TEXT) {
            return std::nullopt;
        }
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

// Checks the file, replaces it if unreadable, creates the table if there is none, then prepares
// the statements. Only UnreadableStoreError leads to replacement: a locked file raises
// StoreUnavailableError, which passes to the caller and leaves the file where it is.
void SqliteKeyValueStore::Open() {
    bool empty = false;
    try {
        OpenConnection();
        // Checked before anything is written, so a file that is not ours is moved aside untouched.
        empty = CheckSchema();
        UseWriteAheadLog();
    } catch (const UnreadableStoreError& error) {
        // The connection must be gone before the file is renamed, so that it does not go on using
        // the moved file.
        Close();
        const std::string reason = error.what();
        MoveAside();
        Log::Warning("The store file \"" + _path.string() + "\" could not be read (" + reason +
                     "); starting with an empty store");
        // This second attempt is outside the try block, so a failure here reaches the caller and
        // no further file is moved.
        OpenConnection();
        UseWriteAheadLog();
        empty = true;
    }
    if (empty) {
        CreateSchema();
    }
    // Comes last because SQLite compiles these statements against the table, which must exist by
    // now.
    PrepareStatements();
}

void SqliteKeyValueStore::OpenConnection() {
    // NOMUTEX turns off SQLite's own locking of the connection; the public methods take `_mutex`
    // instead, and a new one that uses `_db` must do the same.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(_path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        // SQLite normally hands out a connection even when opening fails. Fail reads the error
        // from it and Close releases it later.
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
    // With a write-ahead log, NORMAL may lose the latest commits in a power cut but keeps the
    // database consistent.
    Execute("PRAGMA synchronous=NORMAL");
}

// Returns true for a row and false at the end of the results. A lock gets its own exception so
// that a sound file in use elsewhere is not taken for a damaged one.
bool SqliteKeyValueStore::StepAtOpen(sqlite3_stmt* statement) const {
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW || result == SQLITE_DONE) {
        return result == SQLITE_ROW;
    }
    if (IsLocked(result)) {
        throw StoreUnavailableError(LockedMessage());
    }
    Fail("cannot read");
}

// Returns true for a database without tables, which Open then fills, and false for a store with
// the expected layout. Anything else throws UnreadableStoreError and gets the file moved aside.
bool SqliteKeyValueStore::CheckSchema() {
    Statement check = Prepare("PRAGMA quick_check");
    // A sound file yields the single row "ok"; otherwise the first row already describes a
    // problem, so one step is enough.
    if (!StepAtOpen(check.get()) || ColumnText(check.get(), 0) != "ok") {
        throw UnreadableStoreError("its pages are damaged");
    }
    check.reset();

    Statement tables = Prepare("SELECT name FROM sqlite_schema WHERE type = 'table'");
    std::set<std::string> names;
    while (StepAtOpen(tables.get())) {
        names.insert(ColumnText(tables.get(), 0));
    }
    tables.reset();
    if (names.empty()) {
        return true;
    }
    // Tables beside ours (a tool's, a later version's) do no harm; only our own must read.
    if (!names.contains("kv")) {
        throw UnreadableStoreError("it is not a store of this game");
    }
    Statement version = Prepare("PRAGMA user_version");
    const bool versionMatches =
        StepAtOpen(version.get()) && sqlite3_column_int(version.get(), 0) == SCHEMA_VERSION;
    version.reset();
    Statement columns = Prepare("SELECT name FROM pragma_table_info('kv') ORDER BY cid");
    std::string columnList;
    while (StepAtOpen(columns.get())) {
        // Every name gets a comma, hence the trailing one in the expected "key,type,value,".
        // Ordering by cid makes a changed column order count as another layout.
        columnList += ColumnText(columns.get(), 0) + ",";
    }
    if (!versionMatches || columnList != "key,type,value,") {
        throw UnreadableStoreError("its table has another layout");
    }
    return false;
}

void SqliteKeyValueStore::CreateSchema() {
    // One transaction covers the table and its version. If the program died between them, the next
    // start would find a table with version 0 and move the store aside. `value` has no declared
    // type, so SQLite keeps each value in the form it was bound.
    Execute("BEGIN;"
            "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
            "PRAGMA user_version = 1;"
            "COMMIT;");
    static_assert(SCHEMA_VERSION == 1, "keep the schema text in step with its version");
}

void SqliteKeyValueStore::PrepareStatements() {
    // Read relies on this column order, type at 0 and value at 1, and Upsert on the parameter
    // numbers below.
    _select = Prepare("SELECT type, value FROM kv WHERE key = ?1");
    _upsert = Prepare("INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    _delete = Prepare("DELETE FROM kv WHERE key = ?1");
    _deleteAll = Prepare("DELETE FROM kv");
    // IMMEDIATE takes the write lock at the start, so a lock held by another process shows before
    // any entry is written.
    _begin = Prepare("BEGIN IMMEDIATE");
    _commit = Prepare("COMMIT");
    _rollback = Prepare("ROLLBACK");
}

// Statements go first, because sqlite3_close refuses a connection that still has some. Clearing
// `_db` makes a repeated call harmless, as when Open has closed the store and then fails again.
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
    // Takes the first free number: with ".corrupt-1" and ".corrupt-2" present, the file becomes
    // ".corrupt-3", so earlier copies are kept.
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
    // The -shm file is only an index SQLite rebuilds from the log, so it is dropped and not moved
    // along.
    std::filesystem::remove(WithSuffix(_path, "-shm"), error);
    Log::Warning("Moved the unreadable store file to \"" + aside.string() + "\"");
}

SqliteKeyValueStore::Statement SqliteKeyValueStore::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    // Damage often shows first here, since opening a file reads little of it; Fail then turns the
    // code into the exception that Open handles. PERSISTENT tells SQLite the statement will be
    // kept for long.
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

std::string SqliteKeyValueStore::LockedMessage() const {
    return "The store file \"" + _path.string() + "\" is locked by another process";
}

// Always throws, and the error code picks the type: unreadable for damage or a foreign file,
// unavailable for a lock and for everything else.
void SqliteKeyValueStore::Fail(std::string_view what) const {
    // No connection at all means SQLite could not allocate one, so there is no error code to ask
    // for.
    const int code = _db ? sqlite3_extended_errcode(_db) : SQLITE_CANTOPEN;
    const std::string message = "The store " + std::string(what) + " \"" + _path.string() +
                                "\": " + (_db ? sqlite3_errmsg(_db) : "out of memory");
    if (IsUnreadable(code)) {
        throw UnreadableStoreError(_db ? sqlite3_errmsg(_db) : "unreadable");
    }
    if (IsLocked(code)) {
        throw StoreUnavailableError(LockedMessage());
    }
    throw StoreUnavailableError(message);
}

// Returns true when done and false when the file is still locked after the busy timeout; other
// errors, such as a full disk, throw. The caller decides what a lock means: single writes move to
// memory, WriteTogether throws. The caller's StatementUse does the reset, after the error text has
// been read.
bool SqliteKeyValueStore::RunWrite(sqlite3_stmt* statement, std::string_view verb,
                                   std::string_view key) const {
    const int result = sqlite3_step(statement);
    if (result == SQLITE_DONE) {
        return true;
    }
    if (IsLocked(result)) {
        return false;
    }
    throw std::runtime_error("Cannot " + std::string(verb) + " \"" + std::string(key) + "\" in the store \"" +
                             _path.string() + "\": " + sqlite3_errmsg(_db));
}

// From here on writes and deletes go to `_unsaved` alone, even if the other process lets go of the
// file. Callers hold `_mutex`.
void SqliteKeyValueStore::KeepInMemory() {
    _inMemory = true;
    // The file stays locked by someone else: reads of it give up at once from now on.
    sqlite3_busy_timeout(_db, 0);
    Log::Warning(LockedMessage() + "; progress is kept in memory and lost on exit");
}

// A row whose value does not fit its type tag counts as absent, just as in Read.
bool SqliteKeyValueStore::Has(std::string_view key) const {
    return Read(key).has_value();
}

void SqliteKeyValueStore::Delete(std::string_view key) {
    std::lock_guard lock(_mutex);
    if (!_inMemory) {
        StatementUse use(_delete.get());
        BindText(_delete.get(), 1, key);
        if (RunWrite(_delete.get(), "delete", key)) {
            return;
        }
        KeepInMemory();
    }
    // The empty entry hides the row still on the file: with 5 stored there, Read finds this entry
    // first and returns nothing.
    _unsaved.insert_or_assign(std::string(key), std::nullopt);
}

void SqliteKeyValueStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    if (!_inMemory) {
        StatementUse use(_deleteAll.get());
        if (RunWrite(_deleteAll.get(), "delete", "every key")) {
            return;
        }
        KeepInMemory();
    }
    // Earlier unsaved entries are deleted too, and the flag hides every row on the file. A later
    // Write adds a new entry, which Read looks up before the flag.
    _unsaved.clear();
    _unsavedDeleteAll = true;
}

std::optional<KeyValueStore::Value> SqliteKeyValueStore::Read(std::string_view key) const {
    std::lock_guard lock(_mutex);
    if (_inMemory) {
        // The order matters: unsaved entries are newer than a delete of everything, which in turn
        // is newer than the file.
        if (const auto kept = _unsaved.find(key); kept != _unsaved.end()) {
            return kept->second;
        }
        if (_unsavedDeleteAll) {
            return std::nullopt;
        }
    }
    StatementUse use(_select.get());
    BindText(_select.get(), 1, key);
    const int result = sqlite3_step(_select.get());
    if (result == SQLITE_ROW) {
        auto value = ColumnValue(_select.get(), 0, 1);
        // `emplace` succeeds only the first time for a key, so each bad key is logged once.
        if (!value && _reportedKeys.emplace(key).second) {
            Log::Warning("Stored value of \"" + std::string(key) +
                         "\" is not of its type or out of its range; reading the default");
        }
        return value;
    }
    // A failed read, including one stopped by a lock, is logged and not thrown; the caller gets
    // nothing, as for an absent key.
    if (result != SQLITE_DONE) {
        Log::Error("Cannot read \"" + std::string(key) + "\" from the store \"" + _path.string() +
                   "\": " + sqlite3_errmsg(_db) + "; reading the default");
    }
    return std::nullopt;
}

void SqliteKeyValueStore::Write(std::string_view key, const Value& value) {
    std::lock_guard lock(_mutex);
    if (!_inMemory) {
        if (Upsert(key, value)) {
            return;
        }
        KeepInMemory();
    }
    _unsaved.insert_or_assign(std::string(key), value);
}

// Values stored together (a purchase and its grant) are never left in memory alone: a caller that cannot
// have them on the file must know, so the purchase comes again on a later run.
void SqliteKeyValueStore::WriteTogether(const std::vector<Entry>& entries) {
    std::lock_guard lock(_mutex);
    const auto requireStored = [this](bool stored) {
        if (!stored) {
            throw std::runtime_error(LockedMessage() + "; values that belong together were not stored");
        }
    };
    // Once the store runs in memory, a group is refused before anything is touched. A lock met
    // further down throws too, but does not switch the store to memory.
    requireStored(!_inMemory);
    {
        // Stands before the try block because a BEGIN that failed leaves no transaction to roll
        // back.
        StatementUse use(_begin.get());
        requireStored(RunWrite(_begin.get(), "begin storing", "several keys"));
    }
    try {
        for (const auto& [key, value] : entries) {
            // Inside the open transaction these writes become lasting only with the COMMIT. If the
            // third entry fails, the first two are rolled back as well; a key listed twice keeps
            // its last value.
            requireStored(Upsert(key, value));
        }
        StatementUse use(_commit.get());
        requireStored(RunWrite(_commit.get(), "commit", "several keys"));
    } catch (...) {
        // A failed COMMIT may leave the transaction open; a failed ROLLBACK means it is gone already.
        StatementUse use(_rollback.get());
        sqlite3_step(_rollback.get());
        throw;
    }
}

// Takes no lock itself: Write and WriteTogether already hold `_mutex`. Outside a transaction
// SQLite commits the statement by itself.
bool SqliteKeyValueStore::Upsert(std::string_view key, const Value& value) const {
    StatementUse use(_upsert.get());
    BindText(_upsert.get(), 1, key);
    sqlite3_bind_int(_upsert.get(), 2, static_cast<int>(value.index()));
    BindValue(_upsert.get(), 3, value);
    return RunWrite(_upsert.get(), "store", key);
}

} // namespace Engine2D
