/*
 * Binds the cutting configuration to its field names and answers two questions: how an ingredient
 * is cut, and what face a given cut shows. Lookups by id go through a cache that fills as ids are
 * asked for, and the lookup by piece name builds on them. The cache holds pointers into
 * ingredientCutDatas, so that list must not change once lookups have begun.
 */
#include "games/cooking/cooking_game_data.h"

#include <set>

namespace mibbo::games::cooking {

MIBBO_REGISTER(CookingGameData);

void FragmentData::Describe(Fields<FragmentData>& fields) {
    fields("num", &FragmentData::num);
    fields("fragmentObj", &FragmentData::fragmentObj);
}

void CutNode::Describe(Fields<CutNode>& fields) {
    fields("_path", &CutNode::_path);
    fields("texture_CrossSection", &CutNode::texture_CrossSection);
    fields("tilling", &CutNode::tilling);
    fields("offset", &CutNode::offset);
}

void IngredientCutData::Describe(Fields<IngredientCutData>& fields) {
    fields("ingredientId", &IngredientCutData::ingredientId);
    fields("totalCutNum", &IngredientCutData::totalCutNum);
    fields("fragmentObjs", &IngredientCutData::fragmentObjs);
    fields("normal_cutTex", &IngredientCutData::normal_cutTex);
    fields("root", &IngredientCutData::root);
}

void CookingGameData::Describe(Fields<CookingGameData>& fields) {
    fields.Inherit<shell::GameData>();
    fields("loc_SoundData", &CookingGameData::loc_SoundData);
    fields("ingredientCutDatas", &CookingGameData::ingredientCutDatas);
}

// Stops at the first bad entry. With "carrot" listed twice, the second insert reports false and
// throws; a first-match search could never reach that second entry.
void CookingGameData::Check() const {
    std::set<std::string, std::less<>> seen;
    for (const IngredientCutData& data : ingredientCutDatas) {
        if (data.ingredientId.empty()) throw DataError("an ingredient needs its ingredientId");
        if (!seen.insert(data.ingredientId).second)
            throw DataError("ingredient " + data.ingredientId + " is listed twice");
    }
}

const IngredientCutData* CookingGameData::GetIngredientCutDataById(std::string_view id) const {
    if (id.empty()) return nullptr;
    if (const auto cached = _ingredientCutDataById.find(id); cached != _ingredientCutDataById.end())
        return cached->second;
    const IngredientCutData* found = FindInListById(id);
    // Only hits are kept, so an unknown id searches the list again at each call.
    if (found) _ingredientCutDataById.emplace(std::string(id), found);
    return found;
}

const IngredientCutData* CookingGameData::FindInListById(std::string_view id) const {
    for (const IngredientCutData& data : ingredientCutDatas) {
        if (!data.ingredientId.empty() && data.ingredientId == id) return &data;
    }
    return nullptr;
}

const CutNode* CookingGameData::GetCutNodeByPath(std::string_view id, std::string_view pieceName) const {
    const IngredientCutData* data = GetIngredientCutDataById(id);
    if (!data || data->root.empty() || pieceName.empty()) return nullptr;
    // "carrot.cut1.L" is looked up as "carrot.cut1", and "carrot.cut1.L.cut2.R" as
    // "carrot.cut1.L.cut2". A name without a dot is used whole.
    const std::size_t lastDot = pieceName.rfind('.');
    const std::string_view path =
        lastDot == std::string_view::npos ? pieceName : pieceName.substr(0, lastDot);
    for (const CutNode& node : data->root) {
        if (node._path == path) return &node;
    }
    return nullptr;
}

}  // namespace mibbo::games::cooking
