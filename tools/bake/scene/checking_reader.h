#pragma once

#include <map>

#include "bake/compiler.h"
#include "engine/scene/field_reader.h"

namespace mibbo::bake {

/// Reads fields as the app will, refusing what would fail there, and learns on the way which
/// values are references and colours.
class CheckingReader final : public FieldReader {
public:
    explicit CheckingReader(Job& job) : job(job) {}

    std::shared_ptr<const AssetData> ReadAsset(const AssetKind& kind, const Json& reference) override;
    std::string ReadKeyStem(const AssetKind& kind, const Json& reference, std::string_view ending) override;
    Color ReadColor(const Json& text) override;
    void Refuse(const DataError& error) override { job.Report(error); }

    /// Scenes and games are named in plain text, so that they are not loaded along with whatever leads to
    /// them. Refuses such a name that means nothing; the field's own name tells which texts they are.
    void CheckDestinations(const Json& data);

    /// Gives `data`, which must be the very value that was read, full keys and plain colours.
    void Rewrite(Json& data) const;

private:
    void CheckDestination(const Json& text);

    Job& job;
    std::map<const Json*, std::string> rewritten;
};

}  // namespace mibbo::bake
