#include "characters/costume/character_costume.h"

#include "characters/costume/costume_repository.h"
#include "characters/costume/costume_save_manager.h"
#include "engine/assets/assets.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/storage/stored_settings.h"
#include "support/app_test.h"

namespace mibbo::characters {
namespace {

using enum CostumePartType;
using Names = std::vector<std::string>;

CostumePart Piece(const std::string& name) {
    return Assets::Load<CostumePartSO>("costume_" + name);
}

// Hidden children count too, so a part cannot look cheaper by having pieces switched off. A
// renderer without a mesh adds nothing.
std::size_t Triangles(const SceneObject& part) {
    std::size_t triangles = 0;
    for (const auto& renderer : part.GetAllInChildren<MeshRenderer>(Inactive::Include))
        triangles += renderer->GetMesh() ? renderer->GetMesh()->TriangleCount() : 0;
    return triangles;
}

// The names come in slot order, not in the order of dressing, and empty slots are skipped.
// Expected lists must follow the slots: the crown stands before the everyday set whichever was put
// on first.
Names Worn(const CharacterCostume& costume) {
    Names names;
    for (int slot = 0; slot < kCostumeSlotCount; ++slot) {
        if (const auto part = costume.BuiltPart(static_cast<CostumePartType>(slot)))
            names.push_back(part->Name());
    }
    return names;
}

class CharacterCostumeTest : public AppTest {
protected:
    void SetUp() override {
        options.scene = "LivingRoom_Space_Scene";
        Launch();
        app->Start();
        // The player may not exist in the first frames, so the search is repeated and a missing
        // one counts as not yet dressed.
        ASSERT_TRUE(RunUntil([&] {
            const auto player = Scenes::FindWithTag("Player");
            costume = player ? player->Get<CharacterCostume>() : nullptr;
            return costume && costume->IsDressed();
        }));
    }

    Ref<CharacterCostume> costume;
};

TEST_F(CharacterCostumeTest, FirstRunWearsAndStoresTheEverydaySetInPlaceOfTheModelsClothes) {
    EXPECT_EQ(Worn(*costume), Names{"worn_everyday_set"});
    EXPECT_FALSE(costume->Object().FindChild("ch_mibi/top")->IsActive());

    const std::string text = StoredSettings::GetString("PlayerCostume");
    // Compares the raw text, so the indentation and the order of the keys are part of what is
    // checked. The next line compares parsed values, where spacing plays no part.
    EXPECT_TRUE(text.starts_with("{\n    \"slots\": [\n        {\n            \"partType\": 0,"));
    // The entry's place in the list equals its partType, so index 6 is the slot of the set.
    EXPECT_EQ(Json::Parse(text)["slots"].At(6), Json::Parse(R"({"partType": 6, "costumeId": 1000})"));
}

TEST_F(CharacterCostumeTest, SkipsWhatIsDamagedInTheStoredCostume) {
    // The first four texts are cut off, hold a number for the list, have a list at the top, or
    // name an unknown id, and each ends in the everyday set. In the last one the entries of types
    // 8 and -1 and the bare 7 are passed over without giving up the rest of the list.
    const std::pair<std::string, Names> cases[] = {
        {R"({"slots": [{"partT)", {"worn_everyday_set"}},
        {R"({"slots": 3})", {"worn_everyday_set"}},
        {R"([])", {"worn_everyday_set"}},
        {R"({"slots": [{"partType": 3, "costumeId": 9999}]})", {"worn_everyday_set"}},
        {R"({"slots": [{"partType": 8, "costumeId": 101}, {"partType": -1, "costumeId": 101}, 7,
                       {"partType": 4, "costumeId": 302}, {"partType": 5, "costumeId": 501}]})",
         {"worn_vest", "worn_underpants", "worn_sneakers"}},
    };
    for (const auto& [stored, worn] : cases) {
        StoredSettings::SetString("PlayerCostume", stored);
        // The same costume serves each case, so loading has to replace what the case before left
        // on him.
        costume->LoadCostume();
        costume->ApplyCostume();
        EXPECT_EQ(Worn(*costume), worn) << stored;
    }
}

TEST_F(CharacterCostumeTest, ASetHidesClothesAndClothesReplaceASet) {
    costume->SetCostume(Piece("sailor_top"), true);
    // Taking off the underpants leaves them on, since the slot falls back to them. The outfit
    // still counts as incomplete.
    costume->SetCostume(Piece("underpants"), false);
    EXPECT_EQ(Worn(*costume), (Names{"worn_sailor_top", "worn_underpants"}));
    EXPECT_TRUE(costume->IsAnyClothingMissing());

    costume->SetCostume(Piece("bee_set"), true);
    EXPECT_EQ(Worn(*costume), Names{"worn_bee_set"});
    EXPECT_FALSE(costume->IsAnyClothingMissing());

    // The top chosen before the set comes back, so a set covers the single clothes without
    // forgetting them.
    costume->SetCostume(Piece("bee_set"), false);
    EXPECT_EQ(Worn(*costume), (Names{"worn_sailor_top", "worn_underpants"}));
    costume->ApplyDefaultIndividualItems();
    EXPECT_FALSE(costume->IsAnyClothingMissing());
}

TEST_F(CharacterCostumeTest, HandPartsAndTheirIdleFollowWhatIsWorn) {
    // The two steps give the animator time to take up the idle that suits the new hand part.
    const auto idle = [&] {
        Step(2);
        return std::string(costume->m_Animator->CurrentState().clip->Name());
    };
    costume->SetCostume(Piece("balloon"), true);
    // This reference turns empty when the part is destroyed, which is how the check after the cap
    // notices a rebuild of the hands.
    const auto balloon = costume->BuiltPart(Hands);
    costume->SetCostume(Piece("cap"), true);
    EXPECT_TRUE(balloon) << "an unchanged slot was rebuilt";
    EXPECT_TRUE(costume->HasHandParts());
    EXPECT_EQ(idle(), "balloon_idle");

    rooms::ShowHandParts(costume->Object(), false);
    // Hiding switches off the renderer, while the part stays built in its slot.
    EXPECT_FALSE(balloon->GetInChildren<Renderer>()->IsEnabled());

    costume->SetCostume(Piece("wand"), true);
    EXPECT_EQ(idle(), "wand_idle");
    costume->SetCostume(Piece("wand"), false);
    EXPECT_FALSE(costume->HasHandParts());
    EXPECT_EQ(idle(), "ch_baby_idle_ani_v02");
}

TEST_F(CharacterCostumeTest, EveryPieceMovesWithTheBody) {
    SceneObject& hips = *costume->Object().FindDescendant("hips");
    for (const CostumePart& piece : Assets::Load<CostumeDatabaseSO>("CostumeDatabaseSO")->parts) {
        // If two pieces shared an id, the lookup would give the same one for both and the
        // comparison would fail for the other.
        EXPECT_EQ(CostumeRepository::I()->FindById(piece->id), piece) << "its id is taken";
        costume->SetCostume(piece, true);
        const auto renderer = costume->BuiltPart(piece->partType)->GetInChildren<Renderer>();
        const float before = renderer->WorldBounds().min.y;
        // The hips climb by one unit for each piece and are not put back, so `before` is read anew
        // each time. A lowest point of 0.4 must become 1.4; a piece that is not tied to the body
        // would stay at 0.4.
        hips.SetPosition(hips.Position() + kUp);
        EXPECT_NEAR(renderer->WorldBounds().min.y, before + 1, 0.01) << piece->key;
    }
}

TEST_F(CharacterCostumeTest, AStandInIsDressedAsItAppearsAndKeepsItsPawsFree) {
    costume->SetCostume(Piece("crown"), true);
    costume->SetCostume(Piece("balloon"), true);
    costume->SaveCostume();

    SceneObject& standIn = Assets::Load<Template>("rooms/shared/stand_in")->Instantiate();
    standIn.SetActive(true);
    // No step lies between activation and this check, so he is never seen undressed. The saved
    // balloon is missing from the names because his hands stay empty.
    EXPECT_EQ(Worn(*standIn.Get<CharacterCostume>()), (Names{"worn_crown", "worn_everyday_set"}));
}

// The rooms draw Mibbo and his stand-in from afar; a dressed Mibbo elsewhere is seen from close by. Each
// piece must match the body that wears it. A far form that saves nothing only costs memory, and a lower
// detail does not always give fewer triangles, so each piece is counted.
TEST_F(CharacterCostumeTest, AFarFigureWearsEveryPieceInItsFarFormAndACloseOneInItsCloseForm) {
    SceneObject& standIn = Assets::Load<Template>("rooms/shared/stand_in")->Instantiate();
    standIn.SetActive(true);
    const auto farStandIn = standIn.Get<CharacterCostume>();
    SceneObject& dressed = Assets::Load<Template>("characters/costume/dressed_mibbo")->Instantiate();
    const auto close = dressed.Get<CharacterCostume>();
    ASSERT_TRUE(farStandIn->IsDressed() && close->IsDressed());
    std::size_t farTriangles = 0, closeTriangles = 0;
    for (const CostumePart& piece : Assets::Load<CostumeDatabaseSO>("CostumeDatabaseSO")->parts) {
        // An untouched copy of the piece's template gives the close count to measure against.
        SceneObject& model = piece->pieceTemplate->Instantiate();
        const std::size_t closeForm = Triangles(model);
        model.DestroyNow();
        costume->SetCostume(piece, true);
        const SceneObject& far = *costume->BuiltPart(piece->partType);
        // The far form carries the same object name as the close one, so code that looks parts up
        // by name works with both.
        EXPECT_EQ(far.Name(), piece->pieceTemplate->ObjectName()) << piece->key;
        const std::size_t farForm = Triangles(far);
        EXPECT_LT(farForm, closeForm) << piece->key;
        farTriangles += farForm;
        closeTriangles += closeForm;
        // Their paws are free, so they hold nothing.
        if (piece->partType == Hands) continue;
        farStandIn->SetCostume(piece, true);
        EXPECT_EQ(Triangles(*farStandIn->BuiltPart(piece->partType)), farForm) << piece->key;
        close->SetCostume(piece, true);
        EXPECT_EQ(Triangles(*close->BuiltPart(piece->partType)), closeForm) << piece->key;
    }
    EXPECT_LT(farTriangles, closeTriangles * 0.8) << farTriangles << " of " << closeTriangles;
    // The loop gave both figures the same pieces, which leaves the body as the further difference.
    EXPECT_LT(Triangles(standIn), Triangles(dressed) * 0.8)
        << "dressed alike, the stand-in's body is the far one";
}

TEST_F(CharacterCostumeTest, TheCostumeFileKeepsWhatWasSavedAndCountsAsEmptyWhenDamaged) {
    const auto storedTop = [] { return CostumeSaveManager::LoadFromFile().slots.at(3).costumeId; };
    EXPECT_EQ(storedTop(), -1);
    CostumeSaveData data;
    data.slots[3].costumeId = 302;
    CostumeSaveManager::SaveToFile(data);
    EXPECT_EQ(storedTop(), 302);
    // Twenty bytes leave the JSON unfinished. Loading must then give -1, the same as when no file
    // has been written.
    std::filesystem::resize_file(CostumeSaveManager::k_SavePath(), 20);
    EXPECT_EQ(storedTop(), -1);
}

}  // namespace
}  // namespace mibbo::characters
