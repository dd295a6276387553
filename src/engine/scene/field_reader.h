#pragma once

#include <functional>
#include <memory>

#include "engine/assets/asset.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace mibbo {

class SceneObject;

/// Resolves what field values refer to. This one serves the running app; the baker derives its own, to
/// check references and record them. Each function throws DataError for what it cannot resolve.
class FieldReader {
public:
    virtual ~FieldReader() = default;

    virtual std::shared_ptr<const AssetData> ReadAsset(const AssetKind& kind, const Json& reference);
    /// For a reference to a family of assets, such as "hello" for "hello_en" and "hello_ko": the start that
    /// their whole keys share. `ending` is that of one member that must exist.
    virtual std::string ReadKeyStem(const AssetKind& kind, const Json& reference, std::string_view ending);
    /// For colours given as text. The app knows only "#rrggbb"; the baker also knows the palette.
    virtual Color ReadColor(const Json& text);
    /// Hears of each mistake, after which reading goes on. Here it is a fault.
    virtual void Refuse(const DataError& error);

    /// The accepted object nearest to `owner` whose path ends in `reference`: the owner itself (also "."),
    /// then what is under it, then what is under its parent (".."), and so on outwards.
    SceneObject& ReadObject(const Json& reference, std::string_view wanted,
                            const std::function<bool(SceneObject&)>& accept) const;

    /// The object whose component is being read; null in a table.
    SceneObject* owner = nullptr;
};

}  // namespace mibbo
