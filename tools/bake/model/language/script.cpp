/*
 * Turns the text of a script into trees of statements, keeps them in a library that is searched by
 * name, and hashes what a definition depends on. Text becomes joined lines, then words, then
 * statements nested by indent or colon, which are sorted into constants and definitions.
 * Library::Add does all this before it touches the shared name index, whose bare pointers lead
 * into the stored scripts, so a stored script's definitions must not move afterwards. Find and
 * Fingerprint share one nearest-folder search: the first insists on a single match, the second
 * takes all that it returns.
 */
#include "bake/model/language/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "bake/yaml.h"

namespace mibbo::bake::shapes {
namespace {

/// Follows brackets and quotes through a text.
struct Nesting {
    int depth = 0;
    bool quoted = false;

    void Pass(char c) {
        if (c == '"') quoted = !quoted;
        if (quoted) return;
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
    }
    bool Outside() const { return depth <= 0 && !quoted; }
};

struct Line {
    int number = 0;
    std::size_t indent = 0;
    std::string text;
};

/// Drops comments and blank lines. An open bracket or quote carries a line on.
std::vector<Line> ReadLines(std::string_view path, std::string_view text) {
    std::vector<Line> lines;
    Line line{1, 0, {}};
    Nesting nesting;
    int number = 1;
    bool inComment = false;
    // Runs one step past the end, where a line break is supplied, so that a last line without one
    // is still stored.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const char c = at < text.size() ? text[at] : '\n';
        if (c != '\n') {
            // Only quotes protect a `//`. Within open brackets it still starts a comment, which
            // ends with its own row while the statement goes on.
            inComment = inComment || (!nesting.quoted && text.substr(at, 2) == "//");
            if (inComment) continue;
            nesting.Pass(c);
            // A tab becomes one blank, so it counts as a single column of indent.
            line.text += c == '\t' || c == '\r' ? ' ' : c;
            continue;
        }
        inComment = false;
        ++number;
        if (!nesting.Outside()) {
            line.text += ' ';
            continue;
        }
        line.indent = line.text.find_first_not_of(' ');
        if (line.indent != std::string::npos) lines.push_back(line);
        line = {number, 0, {}};
    }
    // Names the row where the unclosed statement began, since line.number is set only when a new
    // line starts.
    if (!nesting.Outside()) throw Refusal(path, line.number, "a bracket or quote is never closed");
    return lines;
}

/// Reads one line with all that is indented under it. "a: b" reads as b indented under a.
Statement ReadStatement(const Script& script, const std::vector<Line>& lines, std::size_t& next) {
    const Line& line = lines[next++];
    Statement outer{{}, {}, &script, line.number};
    Statement* inner = &outer;
    bool afterColon = false;
    for (std::string& word : SplitWords(line.text)) {
        // `a: b c: d` gives a, holding `b c`, which holds d. Lines indented below then go to the
        // innermost, d. A colon at the end of the line opens nothing by itself, so there they go
        // to the statement before it.
        if (afterColon) inner = &inner->block.emplace_back(Statement{{}, {}, &script, line.number});
        afterColon = word.ends_with(':');
        if (afterColon) word.pop_back();
        if (!word.empty()) inner->words.push_back(std::move(word));
        // Keeps the rule that a statement has at least one word; other code reads words[0]
        // unchecked.
        if (inner->words.empty()) outer.Refuse("nothing stands before the colon");
    }
    // Any deeper indent will do: under a line at 0, children at 4 and then 2 are siblings.
    while (next < lines.size() && lines[next].indent > line.indent) {
        inner->block.push_back(ReadStatement(script, lines, next));
    }
    return outer;
}

/// How many folders lie between two others, going up first. Going up weighs more than going down.
int FolderDistance(const std::string& from, const std::string& to) {
    // From `a/b` to `a/c/d` is one up and two down, so 102; to `e` it is two up and one down, so
    // 201.
    const std::filesystem::path a(from), b(to);
    const auto [up, down] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<int>(std::distance(up, a.end()) * 100 + std::distance(down, b.end()));
}

}  // namespace

void Statement::Refuse(std::string_view message) const {
    throw Refusal(script->path, line, message);
}

void Statement::RefuseBlock() const {
    if (!block.empty())
        block[0].Refuse(fmt::format("this is indented under '{}', which holds nothing", words[0]));
}

std::string Script::KeyOf(const Statement& definition) const {
    return folder.empty() ? definition.words[1] : folder + "/" + definition.words[1];
}

std::vector<std::string> SplitWords(std::string_view text) {
    // The last word is the one being filled. A blank opens a new one only if that has text, so
    // runs of blanks leave no empty words.
    std::vector<std::string> words(1);
    Nesting nesting;
    for (const char c : text) {
        nesting.Pass(c);
        if (c != ' ' || !nesting.Outside()) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

const Script& Library::Add(std::string_view path, std::string_view text) {
    auto script = std::make_unique<Script>();
    script->path = path;
    script->folder = std::filesystem::path(path).parent_path().string();
    const std::vector<Line> lines = ReadLines(path, text);
    std::set<std::string> names;
    for (std::size_t next = 0; next < lines.size();) {
        Statement statement = ReadStatement(*script, lines, next);
        const std::string& verb = statement.words[0];
        if (verb == "model" || verb == "part") {
            if (statement.words.size() < 2) statement.Refuse(fmt::format("the {} needs a name", verb));
            // Models and parts share one set of names within a file.
            if (!names.insert(statement.words[1]).second) {
                statement.Refuse(fmt::format("'{}' is defined twice", statement.words[1]));
            }
            script->definitions.push_back(std::move(statement));
        } else if (!script->definitions.empty()) {
            // A later line at the outer level, even a `let`, joins the body of the definition
            // above it, so bodies need no indent.
            script->definitions.back().block.push_back(std::move(statement));
        } else if (verb == "let") {
            script->constants.push_back(std::move(statement));
        } else {
            statement.Refuse("only 'let' may stand above the first 'model' or 'part'");
        }
    }
    // Pointers are taken only now that the vector has stopped growing, as growth would move the
    // statements. Moving the unique_ptr below leaves the Script itself in place.
    for (const Statement& definition : script->definitions) {
        definitionsByName.emplace(definition.words[1], &definition);
    }
    return *scripts.emplace_back(std::move(script));
}

std::vector<const Statement*> Library::Nearest(std::string_view tail, const Script& from) const {
    std::vector<const Statement*> nearest;
    int least = 0;
    const auto [first, last] = definitionsByName.equal_range(tail.substr(tail.rfind('/') + 1));
    for (auto entry = first; entry != last; ++entry) {
        const Script& script = *entry->second->script;
        // The slash in front of both makes whole folder names match: `hall/lamp` finds
        // `rooms/hall/lamp` but not `bighall/lamp`.
        if (!("/" + script.KeyOf(*entry->second)).ends_with("/" + std::string(tail))) continue;
        // -1 puts the asking file ahead of others in its own folder, which are at 0.
        const int distance = &script == &from ? -1 : FolderDistance(from.folder, script.folder);
        if (!nearest.empty() && distance > least) continue;
        if (distance < least) nearest.clear();
        least = distance;
        nearest.push_back(entry->second);
    }
    return nearest;
}

const Statement& Library::Find(std::string_view tail, const Statement& asker) const {
    const auto found = Nearest(tail, *asker.script);
    if (found.size() > 1) {
        asker.Refuse(fmt::format("'{}' is in both {} and {}; put its folder in front", tail,
                                 found[0]->script->path, found[1]->script->path));
    }
    if (found.empty()) {
        std::vector<std::string> known;
        for (const auto& [name, definition] : definitionsByName) known.push_back(name);
        asker.Refuse(fmt::format("there is no model or part '{}'{}", tail, Suggestion(tail, known)));
    }
    return *found[0];
}

void Library::Fingerprint(const Statement& definition, Hash& hash) const {
    std::set<const Statement*> seen;
    Fingerprint(definition, hash, seen);
}

void Library::Fingerprint(const Statement& statement, Hash& hash, std::set<const Statement*>& seen) const {
    const std::vector<std::string>& words = statement.words;
    if (words[0] == "model" || words[0] == "part") {
        // Ends the recursion when definitions use each other, and hashes a shared part once.
        if (!seen.insert(&statement).second) return;
        hash.Add(statement.script->path);
        for (const Statement& constant : statement.script->constants) Fingerprint(constant, hash, seen);
    }
    // The block size tells a nested statement from one that follows. Line numbers and comments
    // stay out, so editing those leaves the hash alone.
    hash.Add(fmt::format("{} {{{}", fmt::join(words, " "), statement.block.size()));
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i] != "use" && words[i] != "place") continue;
        // Nearest doesn't refuse, so an unknown or ambiguous name is no error here; all equally
        // near matches are hashed.
        for (const Statement* used : Nearest(words[i + 1], *statement.script)) Fingerprint(*used, hash, seen);
    }
    for (const Statement& inner : statement.block) Fingerprint(inner, hash, seen);
}

}  // namespace mibbo::bake::shapes
