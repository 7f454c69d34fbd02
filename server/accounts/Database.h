#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "server/accounts/Account.h"

struct sqlite3;

namespace server {

/// The accounts on disk, a row for each. Every failure is a `std::runtime_error`.
class Database {
public:
    /// Opens or makes "accounts.db" in `folder`, and keeps other servers out of it. Without a folder it lies in memory.
    explicit Database(const std::filesystem::path& folder);

    std::vector<Account> LoadAll() const;
    /// Writes all of them or none.
    void Save(const std::vector<Account>& accounts);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Execute(const char* sql);
    void Expect(int expected, int status) const;

    const std::string m_path;
    std::unique_ptr<sqlite3, Closer> m_connection;
};

}  // namespace server
