#pragma once

#include <map>

#include "characters/costume/costume_part.h"
#include "engine/scene/component.h"

namespace mibbo::characters {

/// Every piece there is. The first one placed loads the database and lasts for the run; later ones destroy
/// themselves. If the load fails it is never ready. Of two pieces with one key, the first counts.
class CostumeRepository final : public Component {
public:
    static void Describe(Fields<CostumeRepository>& fields);
    static Ref<CostumeRepository> I();
    static Signal<>& OnReady();

    bool IsReady() const { return _initialized; }
    /// Logs an error when it has no such piece.
    CostumePart Get(CostumePartType type, int index) const;
    CostumePart FindById(int id) const;
    /// In `sort` order.
    std::vector<CostumePart> GetPartsByType(CostumePartType type) const;
    std::vector<CostumePart> GetDefaultSkin() const { return PartsWith(&CostumePartSO::isDefaultSkin); }
    std::vector<CostumePart> GetDefaultCostume() const { return PartsWith(&CostumePartSO::isDefaultCostume); }

    /// The key of a CostumeDatabaseSO.
    std::string databaseRef;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine Load();
    void BuildIndex(const CostumeDatabaseSO& database);
    std::vector<CostumePart> PartsWith(bool CostumePartSO::* flag) const;

    std::string _databaseKey;
    bool _initialized = false;
    /// As they first occur in the database.
    std::vector<CostumePartType> slotOrder;
    std::map<CostumePartType, std::vector<CostumePart>> _dic;
    std::map<std::pair<CostumePartType, int>, CostumePart> _byTypeIndex;
    std::map<int, CostumePart> _byId;
};

}  // namespace mibbo::characters
