#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "bake/compiler.h"

namespace mibbo::bake {

/// The files under content/, each read when first needed. Thread-safe.
class SourceTree final : public Content {
public:
    explicit SourceTree(const std::filesystem::path& root);
    ~SourceTree() override;

    const Source* FindSource(std::string_view path) override;
    std::vector<const Source*> Sources(std::string_view suffix) override;
    std::optional<Color> FindColor(std::string_view text) override;

    /// Of the file's bytes; empty when there is no such file.
    std::string Fingerprint(std::string_view path) const;

private:
    class File;
    std::map<std::string, std::unique_ptr<File>, std::less<>> files;
};

}  // namespace mibbo::bake
