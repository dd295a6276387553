// The text of *.shapes files, as trees of statements. Words are kept as written; they get their
// meaning when a model is run (interpreter.h).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/hash.h"

namespace mibbo::bake::shapes {

struct Script;

struct Statement {
    std::vector<std::string> words;
    std::vector<Statement> block;  ///< What is indented under it, or follows its colon.
    const Script* script = nullptr;
    int line = 0;

    [[noreturn]] void Refuse(std::string_view message) const;
    /// For a statement that holds nothing: refuses whatever is indented under it.
    void RefuseBlock() const;
};

struct Script {
    std::string path;
    std::string folder;
    std::vector<Statement> constants;    ///< The `let` lines above the first definition.
    std::vector<Statement> definitions;  ///< Each `model` and `part`, with its body as the block.

    std::string KeyOf(const Statement& definition) const;
};

/// Splits at blanks that are outside brackets and quotes.
std::vector<std::string> SplitWords(std::string_view text);

/// Every script of the content, so that one can use the models and parts of another.
class Library final {
public:
    /// Parses a file; `path` is under content/. A refused file adds nothing.
    const Script& Add(std::string_view path, std::string_view text);

    /// The definition whose key ends in `tail`: one in the asking file, else the nearest by folder.
    const Statement& Find(std::string_view tail, const Statement& asker) const;

    /// Adds all the text that can change what a definition makes.
    void Fingerprint(const Statement& definition, Hash& hash) const;

private:
    std::vector<const Statement*> Nearest(std::string_view tail, const Script& from) const;
    void Fingerprint(const Statement& statement, Hash& hash, std::set<const Statement*>& seen) const;

    std::vector<std::unique_ptr<Script>> scripts;
    std::multimap<std::string, const Statement*, std::less<>> definitionsByName;
};

}  // namespace mibbo::bake::shapes
