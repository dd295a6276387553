#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_file.h"

namespace mibbo::framework {

/// Rows of comma-separated fields, with no quoting. A line is a row only if it has two fields or more and
/// the first is an id above 0, so headers and comments drop out.
class CSVFile final {
public:
    using Row = std::vector<std::string>;

    /// Both append.
    void Load(std::string_view text);
    void Load(const DataFile& asset) { Load(asset.bytes); }
    const std::vector<Row>& Data() const { return m_data; }

private:
    std::vector<Row> m_data;
};

/// Both give nothing, with an error logged, when there is no data file at the path.
namespace BaseCSVHelper {

std::optional<CSVFile> LoadInResource(const std::string& csvPath);
/// Throws CryptoError for a file that is damaged or under another key.
std::optional<CSVFile> LoadEncInResource(const std::string& csvPath);

}  // namespace BaseCSVHelper

}  // namespace mibbo::framework
