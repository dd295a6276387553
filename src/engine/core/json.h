#pragma once

// JSON values. Members keep their order, an absent member differs from an empty one, and a value that
// came from a content source remembers where. The parser stays in json.cpp, which keeps this header cheap.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace mibbo {

/// A line of a content source. Empty for values made at run time.
class SourceLine {
public:
    SourceLine() = default;
    SourceLine(std::string_view file, int line);

    explicit operator bool() const { return file != nullptr; }
    std::string_view File() const { return file ? std::string_view(*file) : std::string_view(); }
    int Line() const { return line; }
    /// "file:line: message", or just the message when there is no file.
    std::string Prefix(std::string_view message) const;

private:
    const std::string* file = nullptr;
    int line = 0;
};

/// Data that is not what its reader expects. The message starts with the file and line, where known.
class DataError : public std::runtime_error {
public:
    explicit DataError(std::string_view message, SourceLine where = {})
        : std::runtime_error(where.Prefix(message)) {}
};

class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    Json(T value) : Json(Integer{static_cast<std::int64_t>(value)}) {}
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array items);
    /// `Json::Object{{"name", "duck"}, {"count", 3}}`
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws DataError for malformed or too deeply nested text.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// One line unless `indent` is 0 or more. Invalid UTF-8 is replaced.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return value.index() == 0; }
    bool IsBool() const { return value.index() == 1; }
    bool IsInteger() const { return value.index() == 2; }
    bool IsNumber() const { return value.index() == 2 || value.index() == 3; }
    bool IsString() const { return value.index() == 4; }
    bool IsArray() const { return value.index() == 5; }
    bool IsObject() const { return value.index() == 6; }

    // These throw DataError for a value of another type.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;

    // These give the fallback for a value of another type, an absent one included.
    bool BoolOr(bool fallback) const;
    int IntOr(int fallback) const;
    std::int64_t Int64Or(std::int64_t fallback) const;
    float FloatOr(float fallback) const;
    std::string StringOr(std::string_view fallback = {}) const;

    // Null reads as empty, and becomes an array or object when written to. Other types throw DataError.
    const Array& Items() const;
    Array& Items();
    const Object& Members() const;
    Object& Members();

    /// The member, or null when it is absent or this is no object.
    const Json& operator[](std::string_view name) const;
    /// Throws DataError when the member is absent.
    const Json& At(std::string_view name) const;
    const Json& At(std::size_t index) const;
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// The number of items or members; 0 for anything else.
    std::size_t Size() const;

    /// Replaces the member in place, or adds it last. Returns the stored value.
    Json& Set(std::string_view name, Json member);
    Json& Append(Json item);
    bool Remove(std::string_view name);

    SourceLine Where() const { return where; }
    void SetWhere(SourceLine line) { where = line; }
    /// Throws DataError, pointing at this value's source.
    [[noreturn]] void Refuse(std::string_view message) const;

    /// Numbers compare by value; sources are ignored.
    bool operator==(const Json& other) const;

private:
    struct Integer {
        std::int64_t value;
    };
    explicit Json(Integer integer);
    [[noreturn]] void RefuseType(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
    SourceLine where;
};

}  // namespace mibbo
