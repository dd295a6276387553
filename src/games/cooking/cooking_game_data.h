#pragma once

// The cooking game's configuration: its sounds and voices, and how each ingredient is cut.

#include <map>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "framework/sound/loc_sound_data.h"
#include "shell/games/game_data.h"

namespace mibbo::games::cooking {

struct FragmentData {
    static void Describe(Fields<FragmentData>& fields);

    /// How many copies; 0 or less makes none.
    int num = 0;
    Asset<Template> fragmentObj;
};

/// The face that one cut shows.
struct CutNode {
    static void Describe(Fields<CutNode>& fields);

    /// A piece's name up to its last ".": "carrot.cut1", "carrot.cut1.L.cut2".
    std::string _path;
    Asset<Picture> texture_CrossSection;
    Vec2 tilling{1};
    Vec2 offset{0};
};

struct IngredientCutData {
    static void Describe(Fields<IngredientCutData>& fields);

    std::string ingredientId;
    /// Slices a piece takes; the cut after the last breaks it into fragments.
    int totalCutNum = 0;
    std::vector<FragmentData> fragmentObjs;
    Asset<Picture> normal_cutTex;
    std::vector<CutNode> root;
};

class CookingGameData final : public shell::GameData {
public:
    static void Describe(Fields<CookingGameData>& fields);

    /// Null for an empty id or one that is not listed.
    const IngredientCutData* GetIngredientCutDataById(std::string_view id) const;
    const IngredientCutData* FindInListById(std::string_view id) const;
    /// The node of a piece's cut path: its name without what follows the last ".". Null when there is none.
    const CutNode* GetCutNodeByPath(std::string_view id, std::string_view pieceName) const;

    Asset<framework::LocSoundData> loc_SoundData;
    std::vector<IngredientCutData> ingredientCutDatas;

private:
    void Check() const override;

    mutable std::map<std::string, const IngredientCutData*, std::less<>> _ingredientCutDataById;
};

}  // namespace mibbo::games::cooking
