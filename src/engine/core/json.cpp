/*
 * Holds JSON as one variant and uses the nlohmann library only at the edges: Parse builds the
 * library's tree and FromLibrary converts it, while Dump goes back through ToLibrary. The As
 * readers check the type and end in RefuseType, which throws DataError with this value's source
 * line; the Or readers return their fallback instead. Members are a plain vector searched from the
 * front, so order is kept and lookup time grows with their number. References to items or members
 * last only until the list that holds them changes.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

namespace mibbo {
namespace {

using LibraryJson = nlohmann::ordered_json;

// Replies come from outside; without a bound, deep nesting would overflow the stack.
constexpr int kMaxDepth = 200;

// Consumes `source`: strings are moved out of it. The root is depth 0, so values 200 levels below
// it pass and the next level throws.
Json FromLibrary(LibraryJson& source, int depth) {
    if (depth > kMaxDepth) throw DataError("JSON is nested too deeply");
    if (source.is_boolean()) return source.get<bool>();
    // Integers are tested first, because is_number is true for them too and would turn them into
    // doubles.
    if (source.is_number_integer()) return source.get<std::int64_t>();
    if (source.is_number()) return source.get<double>();
    if (source.is_string()) return std::move(source.get_ref<std::string&>());
    if (source.is_array()) {
        Json::Array items;
        items.reserve(source.size());
        for (auto& item : source) items.push_back(FromLibrary(item, depth + 1));
        return items;
    }
    if (source.is_object()) {
        Json::Object members;
        members.reserve(source.size());
        for (auto& [name, member] : source.get_ref<LibraryJson::object_t&>()) {
            members.emplace_back(name, FromLibrary(member, depth + 1));
        }
        return members;
    }
    return {};
}

LibraryJson ToLibrary(const Json& source) {
    if (source.IsBool()) return source.AsBool();
    if (source.IsInteger()) return source.AsInt64();
    if (source.IsNumber()) return source.AsDouble();
    if (source.IsString()) return source.AsString();
    if (source.IsArray()) {
        auto items = LibraryJson::array();
        for (const Json& item : source.Items()) items.push_back(ToLibrary(item));
        return items;
    }
    if (source.IsObject()) {
        auto members = LibraryJson::object();
        // A name that occurs twice is written once, in the first one's place with the last one's
        // value.
        for (const auto& [name, member] : source.Members()) members[name] = ToLibrary(member);
        return members;
    }
    return nullptr;
}

template <class Integer>
bool IsWhole(double number) {
    // The lowest value is a power of two and exact as a double, while the highest 64-bit one would
    // round up. So the upper bound is exclusive: for int, 2147483647 passes and 2147483648 does
    // not. NaN and infinity fail as well.
    constexpr auto kLimit = -static_cast<double>(std::numeric_limits<Integer>::min());
    return number == std::floor(number) && number >= -kLimit && number < kLimit;
}

// Gives one lasting copy per name. Set nodes do not move when others are added, so a SourceLine
// can keep the bare pointer.
const std::string* InternFileName(std::string_view file) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(mutex);
    const auto found = names.find(file);
    return found != names.end() ? &*found : &*names.emplace(file).first;
}

}  // namespace

SourceLine::SourceLine(std::string_view file, int line) : file(InternFileName(file)), line(line) {}

std::string SourceLine::Prefix(std::string_view message) const {
    return file ? fmt::format("{}:{}: {}", *file, line, message) : std::string(message);
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value(value) {}
Json::Json(Integer integer) : value(integer.value) {}
// By way of its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149.
Json::Json(float value) : value(std::strtod(fmt::format("{}", value).c_str(), nullptr)) {}
Json::Json(double value) : value(value) {}
// Without this overload a literal would convert to bool. The pointer must not be null.
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(std::string_view value) : value(std::string(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both assignments go through a temporary, because the source may be a part of this value.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    Json taken(std::move(other));
    value = std::move(taken.value);
    where = taken.where;
    return *this;
}

Json Json::Parse(std::string_view text) {
    try {
        auto parsed = LibraryJson::parse(text);
        return FromLibrary(parsed, 0);
    } catch (const LibraryJson::exception& error) {
        throw DataError(fmt::format("malformed JSON: {}", error.what()));
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // Replacing bad UTF-8 matters for RefuseType too, which would otherwise fail with a library
    // exception while building its message.
    return ToLibrary(*this).dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
}

bool Json::AsBool() const {
    if (!IsBool()) RefuseType("true or false");
    return std::get<bool>(value);
}

int Json::AsInt() const {
    // 3.0 reads as 3, but 3.5 is refused rather than cut. Going through double loses nothing here,
    // as it holds each int exactly.
    if (!IsNumber() || !IsWhole<int>(AsDouble())) RefuseType("a whole number");
    return static_cast<int>(AsDouble());
}

std::int64_t Json::AsInt64() const {
    // Returned directly, since a double cannot hold every 64-bit integer: 9007199254740993 would
    // come back as 9007199254740992.
    if (IsInteger()) return std::get<std::int64_t>(value);
    if (!IsNumber() || !IsWhole<std::int64_t>(AsDouble())) RefuseType("a whole number");
    return static_cast<std::int64_t>(AsDouble());
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const {
    if (!IsNumber()) RefuseType("a number");
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value)) : std::get<double>(value);
}

const std::string& Json::AsString() const {
    if (!IsString()) RefuseType("text");
    return std::get<std::string>(value);
}

bool Json::BoolOr(bool fallback) const {
    return IsBool() ? AsBool() : fallback;
}

int Json::IntOr(int fallback) const {
    return IsNumber() && IsWhole<int>(AsDouble()) ? AsInt() : fallback;
}

std::int64_t Json::Int64Or(std::int64_t fallback) const {
    return IsInteger() || (IsNumber() && IsWhole<std::int64_t>(AsDouble())) ? AsInt64() : fallback;
}

float Json::FloatOr(float fallback) const {
    return IsNumber() ? AsFloat() : fallback;
}

std::string Json::StringOr(std::string_view fallback) const {
    return IsString() ? AsString() : std::string(fallback);
}

const Json::Array& Json::Items() const {
    static const Array kNone;
    if (IsNull()) return kNone;
    if (!IsArray()) RefuseType("a list");
    return std::get<Array>(value);
}

Json::Array& Json::Items() {
    // Even a read through a non-const null value makes it an empty list.
    if (IsNull()) value = Array{};
    if (!IsArray()) RefuseType("a list");
    return std::get<Array>(value);
}

const Json::Object& Json::Members() const {
    static const Object kNone;
    if (IsNull()) return kNone;
    if (!IsObject()) RefuseType("a map");
    return std::get<Object>(value);
}

Json::Object& Json::Members() {
    if (IsNull()) value = Object{};
    if (!IsObject()) RefuseType("a map");
    return std::get<Object>(value);
}

const Json& Json::operator[](std::string_view name) const {
    static const Json kAbsent;
    const Json* member = Find(name);
    // Find gives nothing for a non-object, so lookups chain: `doc["a"]["b"].IntOr(5)` is 5 when
    // either name is missing. The shared null has no source line; At reports this value's line
    // instead.
    return member ? *member : kAbsent;
}

const Json& Json::At(std::string_view name) const {
    const Json* member = Find(name);
    if (!member) Refuse(fmt::format("'{}' is missing", name));
    return *member;
}

const Json& Json::At(std::size_t index) const {
    if (index >= Items().size()) Refuse(fmt::format("expected at least {} items", index + 1));
    return Items()[index];
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const auto& [memberName, member] : Members()) {
        if (memberName == name) return &member;
    }
    return nullptr;
}

Json* Json::Find(std::string_view name) {
    // as_const picks the other overload; without it this one would call itself forever.
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

std::size_t Json::Size() const {
    if (IsArray()) return Items().size();
    return IsObject() ? Members().size() : 0;
}

Json& Json::Set(std::string_view name, Json member) {
    // Assigning also takes over the new member's source line. For a new name, Members turns null
    // into an object and throws for other types.
    if (Json* existing = Find(name)) return *existing = std::move(member);
    return Members().emplace_back(name, std::move(member)).second;
}

Json& Json::Append(Json item) {
    return Items().emplace_back(std::move(item));
}

bool Json::Remove(std::string_view name) {
    // The type test comes first, so removing from null leaves it null.
    return IsObject() && std::erase_if(Members(), [&](const Member& member) { return member.first == name; });
}

void Json::Refuse(std::string_view message) const {
    throw DataError(message, where);
}

void Json::RefuseType(std::string_view expected) const {
    constexpr std::size_t kShownCharacters = 60;
    Refuse(fmt::format("expected {}, not {}", expected, Dump().substr(0, kShownCharacters)));
}

bool Json::operator==(const Json& other) const {
    // Needed because the variant counts 3 and 3.0 as different types. Two integers skip this and
    // compare exactly; objects are equal only with their members in the same order.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
        return AsDouble() == other.AsDouble();
    }
    return value == other.value;
}

}  // namespace mibbo
