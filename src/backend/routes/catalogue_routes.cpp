/*
 * Serves the site's film catalogue as two lists: the video zone of one language, and the films
 * linked to objects in every required language. A request reads the catalogue file, and a
 * RecordWriter turns its entries into records with texts in the chosen language, full addresses
 * and a signed grant for the stream. Series and single films share Entry for the common fields,
 * and Film adds what playing needs. The handlers wrap the result in the success, data and message
 * envelope.
 */
#include <algorithm>

#include "backend/routes/routes.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/replace_all.h"
#include "engine/storage/files.h"
#include "engine/text/terms.h"

namespace mibbo::backend {
namespace {

constexpr int64_t kGrantSeconds = 30 * 24 * 60 * 60;

/// Turns the entries of the site's catalogue file into the records that the app reads, in one language.
class RecordWriter final {
public:
    // The expiry is worked out once, so the records of one writer run out together. The language
    // is kept as a view, so its text has to outlive the writer.
    RecordWriter(ServiceState& state, const Request& request, std::string_view language)
        : signer(state.signer),
          origin(request.origin),
          language(language),
          expires(state.options.unixSeconds() + kGrantSeconds) {}

    Json VideoZone(const Json& catalogue) const {
        Json::Array series;
        // Order numbers start at 1 and follow the file: the size before the push, plus one.
        for (const Json& entry : catalogue["series"].Items())
            series.push_back(Series(entry, series.size() + 1));
        Json::Array singles;
        for (const Json& entry : catalogue["singles"].Items())
            singles.push_back(Film(entry, singles.size() + 1));
        return Json::Object{{"series", series},
                            {"totalSeries", series.size()},
                            {"objectLinkedContents", singles},
                            {"totalObjectLinkedContents", singles.size()}};
    }

    // A film gives one record for each of its object keys, so two keys make two records that
    // differ in key and order, and a film without keys makes none. The order goes on from what the
    // array already holds, so it runs through series, singles and languages without starting
    // again.
    void AppendObjectLinked(const Json& films, Json::Array& records) const {
        for (const Json& film : films.Items()) {
            for (const Json& key : film["objectKeys"].Items()) {
                records.push_back(Film(film, records.size() + 1));
                records.back().Set("objectKey", key);
            }
        }
    }

private:
    // A text in the catalogue has two forms. An object holds one text per language, and falls back
    // to English where this one is missing. A plain string is shared, with the language code put
    // in place of its marker: "img/{language}/a.png" becomes "img/xx/a.png" for the code "xx".
    std::string Text(const Json& value) const {
        if (value.IsObject()) return value[language].StringOr(value[Terms::kEnglish.code].StringOr());
        return ReplaceAll(value.StringOr(), "{language}", language);
    }

    Json Entry(const Json& entry, size_t order) const {
        return Json::Object{{"id", entry.At("id")},
                            {"title", Text(entry.At("title"))},
                            {"description", Text(entry["description"])},
                            {"thumbnail", origin + "/" + Text(entry.At("thumbnail"))},
                            {"language", language},
                            {"order", order},
                            {"isNew", entry["isNew"].BoolOr(false)}};
    }

    Json Series(const Json& entry, size_t order) const {
        Json::Array episodes;
        for (const Json& episode : entry.At("episodes").Items()) {
            // Taken before the record is added, so the first episode is 1.
            const size_t number = episodes.size() + 1;
            // The reference holds until the array next grows, so the record is finished within
            // this turn of the loop.
            Json& record = episodes.emplace_back(Film(episode, number));
            record.Set("episodeNumber", number);
            record.Set("episodeName", record["title"]);
        }
        Json record = Entry(entry, order);
        record.Set("episodes", std::move(episodes));
        return record;
    }

    // The stream's name is cut at its first slash and its last dot. "abc/main.m3u8" gives the
    // folder "abc/" for the grant, the path "abc/main" and the extension ".m3u8".
    Json Film(const Json& entry, size_t order) const {
        const std::string stream = Text(entry.At("stream"));
        const size_t slash = stream.find('/');
        const size_t dot = stream.rfind('.');
        if (slash == std::string::npos || dot == std::string::npos)
            throw DataError("a stream is FILM/NAME.m3u8, not " + stream);
        const StreamGrant grant =
            signer.Sign(std::string(kStreamsPath) + stream.substr(0, slash + 1), expires);
        const NamedValues query = {
            {"Policy", grant.policy}, {"Key-Pair-Id", grant.keyPairId}, {"Signature", grant.signature}};

        Json record = Entry(entry, order);
        // The same grant is given twice, in the address here and as cookie values below, so a
        // player can use either.
        record.Set("signedUrl", origin + std::string(kStreamsPath) + stream + "?" + Url::EncodeForm(query));
        record.Set("signedCookie", Json::Object{{"CloudFront_Policy", grant.policy},
                                                {"CloudFront_Key_Pair_Id", grant.keyPairId},
                                                {"CloudFront_Signature", grant.signature}});
        // The same moment that was signed into the grant, written as a date for the app.
        record.Set("expiresAt",
                   DateTime::FromUnixSeconds(static_cast<double>(expires)).Format("yyyy-MM-ddTHH:mm:ssK"));
        record.Set("content", Json::Object{{"id", record["id"]},
                                           {"title", record["title"]},
                                           {"languageCode", language},
                                           {"filePath", stream.substr(0, dot)},
                                           {"fileExtension", stream.substr(dot)},
                                           {"thumbnail", record["thumbnail"]}});
        return record;
    }

    StreamSigner& signer;
    std::string origin;
    std::string_view language;
    int64_t expires;
};

/// Read for each request, so that a new bake shows at once. A site without films has an empty catalogue.
Json ReadCatalogue(const ServiceState& state) {
    // An absent file is read as an empty object, whose lists have no items. A file that is there
    // but is not JSON is not covered by this fallback.
    return Json::Parse(ReadWholeFile(state.options.siteFolder / "video/catalogue.json").value_or("{}"));
}

/// The films are made in these, and so is the catalogue.
bool HasCatalogue(std::string_view language) {
    const auto found = std::ranges::find(Terms::kLanguages, language, &Terms::LanguageInfo::code);
    // A language that is listed but not required is refused like an unknown one.
    return found != Terms::kLanguages.end() && found->required;
}

Reply Success(Json data) {
    return Reply::OfJson(Json::Object{{"success", true}, {"data", std::move(data)}, {"message", ""}});
}

}  // namespace

void AddCatalogueRoutes(Router& router, ServiceState& state) {
    router.Get("/api/content/v1/videozone", [&state](const Request& request) {
        const std::string language = ValueOf(request.query, "language");
        // The refusal is an ordinary JSON reply with success set to false and no data, so a caller
        // has to look at that field.
        if (!HasCatalogue(language)) {
            return Reply::OfJson(
                Json::Object{{"success", false}, {"message", "There is no catalogue in this language."}});
        }
        return Success(RecordWriter(state, request, language).VideoZone(ReadCatalogue(state)));
    });
    router.Get("/api/content/v1/object-linked-content", [&state](const Request& request) {
        // Read once, before the loop, so that the languages are written from the same catalogue
        // even if a new bake lands meanwhile.
        const Json catalogue = ReadCatalogue(state);
        Json::Array records;
        for (const Terms::LanguageInfo& language : Terms::kLanguages) {
            // The same test as in HasCatalogue, so both routes cover the same languages.
            if (!language.required) continue;
            // A writer holds one language, so a new one is made for each, while the records gather
            // in one array.
            const RecordWriter writer(state, request, language.code);
            for (const Json& series : catalogue["series"].Items())
                writer.AppendObjectLinked(series["episodes"], records);
            writer.AppendObjectLinked(catalogue["singles"], records);
        }
        return Success(std::move(records));
    });
}

}  // namespace mibbo::backend
