// The key-value store kept in an SQLite file: every write is committed before the call returns.
#pragma once

#include "Engine2D/KeyValueStore.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine2D {

// The store's file cannot be created or written (an unwritable folder, a read-only file). The message
// names the path so the player can fix it.
class StoreUnavailableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Not final: a test may watch the writes of the real file store by deriving from it.
class SqliteKeyValueStore : public KeyValueStore {
public:
    // Opens or creates the store at `path`. A file that is not a readable store of ours is moved aside
    // (`<path>.corrupt-<n>`) and the store starts empty; throws StoreUnavailableError when the file
    // cannot be opened for writing at all.
    explicit SqliteKeyValueStore(std::filesystem::path path);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;

protected:
    std::optional<Value> Read(std::string_view key) const override;
    // Throws std::runtime_error when the value could not be committed: a lost write is never silent.
    void Write(std::string_view key, const Value& value) override;
    // Throws std::runtime_error, with nothing of `entries` stored, when the transaction could not commit.
    void WriteTogether(const std::vector<Entry>& entries) override;

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    void Open();
    void OpenConnection();
    // True when the file holds no table yet; throws when it is not a store of this game.
    bool CheckSchema();
    void UseWriteAheadLog();
    void CreateSchema();
    void PrepareStatements();
    void Close();
    void MoveAside();
    Statement Prepare(const char* sql) const;
    void Execute(const char* sql) const;
    void RunWrite(sqlite3_stmt* statement, std::string_view verb, std::string_view key) const;
    void Upsert(std::string_view key, const Value& value) const;
    [[noreturn]] void Fail(std::string_view what) const;

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    Statement _select;
    Statement _upsert;
    Statement _delete;
    Statement _deleteAll;
    Statement _begin;
    Statement _commit;
    Statement _rollback;
    mutable std::mutex _mutex;
};

} // namespace Engine2D
