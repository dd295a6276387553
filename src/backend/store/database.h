#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace mibbo::backend {

/// The service's SQLite file, readable by its owner only. It opens at the first query, so that start-up
/// does not wait for it; a file found damaged is set aside and begun anew. Safe from any thread.
class Database final {
public:
    using Value = std::variant<int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    explicit Database(std::filesystem::path file) : file(std::move(file)) {}
    ~Database();

    /// Runs one statement with a value for each "?". Throws std::runtime_error.
    std::vector<Row> Query(std::string_view sql, std::initializer_list<Value> values = {});

private:
    int Open();
    int Run(std::string_view sql, std::initializer_list<Value> values, std::vector<Row>& rows);
    void Close();

    std::filesystem::path file;
    std::mutex mutex;
    sqlite3* connection = nullptr;
};

}  // namespace mibbo::backend
