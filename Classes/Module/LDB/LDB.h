#pragma once

#include <memory>

#include "Module/Interface/ILDB.h"

struct sqlite3;

namespace game {

/// The picture cache, in the SQLite database "tankdb" in the writable directory.
class LDB final : public ILDB {
public:
    /// False, which stops the launch, when the database cannot be opened or its table not be made.
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore*) override { return true; }
    bool Destroy(tcore::ICore*) override { return true; }

    bool CachePngData(const char* url, const void* data, int len) override;
    bool GetPngDataCache(const char* url, DataCache& out) override;

    /// Runs `sql`, unless the table `name` exists. True when it ran and succeeded.
    bool CreateTable(const char* sql, const char* name);
    bool IsTableExit(const char* name);
    /// 0 when there is no such table.
    int GetTableRowCount(const char* name);
    /// The cache runs no statements but its own.
    bool RunSQL(const char* /*sql*/) { return false; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    std::unique_ptr<sqlite3, Closer> m_database;
};

}  // namespace game
