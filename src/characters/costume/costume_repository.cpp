/*
 * Loads the costume database once and answers look-ups from maps built out of it: by slot, by slot
 * and index, and by id. OnCreate starts Load, which fills the maps through BuildIndex, then sets
 * _initialized and raises OnReady, so a listener can look pieces up as soon as it hears the
 * signal. Before that point Get logs an error, while the other look-ups quietly come back empty.
 */
#include "characters/costume/costume_repository.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/scene/scenes.h"
#include "shell/content/content_resource_manager.h"

namespace mibbo::characters {
namespace {

RunState<Ref<CostumeRepository>> instance;
RunState<Signal<>> ready;

}  // namespace

MIBBO_REGISTER(CostumeRepository);

void CostumeRepository::Describe(Fields<CostumeRepository>& fields) {
    fields("databaseRef", &CostumeRepository::databaseRef);
}

Ref<CostumeRepository> CostumeRepository::I() {
    return *instance;
}

Signal<>& CostumeRepository::OnReady() {
    return *ready;
}

void CostumeRepository::OnCreate() {
    if (I()) {
        Log::Warning("여러 CostumeRepository 인스턴스가 존재합니다. 기존 인스턴스를 유지합니다.");
        return Object().Destroy();
    }
    *instance = this;
    Object().KeepAcrossScenes();
    StartRoutine(Load());
}

void CostumeRepository::OnDestroy() {
    // The key is set only in Load, so a duplicate that destroyed itself in OnCreate has none and
    // releases nothing that the kept instance holds.
    if (_databaseKey.empty()) return;
    // Asking for the instance would make a new one while the app closes.
    if (const auto content = Scenes::Find<shell::ContentResourceManager>())
        content->ReleasePersistent(_databaseKey);
}

Routine CostumeRepository::Load() {
    if (databaseRef.empty()) co_return Log::Error("[REPO] The reference to the costume database is empty.");

    // Set before the wait, so that OnDestroy can release the key even if the load is unfinished or
    // has failed.
    _databaseKey = databaseRef;
    const auto load =
        shell::ContentResourceManager::Instance()->LoadResourcePersistent<CostumeDatabaseSO>(_databaseKey);
    co_await load.Done();
    if (load.Failed() || !load.Value())
        co_return Log::Error("[REPO] CostumeDatabaseSO 로드 실패: {} / {}", _databaseKey, load.Error());

    BuildIndex(*load.Value());
    _initialized = true;
    OnReady().Emit();
}

void CostumeRepository::BuildIndex(const CostumeDatabaseSO& database) {
    if (database.parts.empty()) Log::Warning("[REPO] database.parts 가 비어있습니다.");
    for (const CostumePart& part : database.parts) {
        if (!part) continue;
        // Must come before the next line: that one creates the map entry, after which the slot
        // would no longer look new.
        if (!_dic.contains(part->partType)) slotOrder.push_back(part->partType);
        _dic[part->partType].push_back(part);
        // With a repeated key the first piece stays here and in _byId, yet both remain in _dic, so
        // GetPartsByType lists both.
        _byTypeIndex.try_emplace({part->partType, part->index}, part);
        _byId.try_emplace(part->id, part);
    }
    // Stable, so pieces with equal sort keep their database order: A, B, C with sorts 2, 1, 1
    // become B, C, A.
    for (auto& [type, parts] : _dic)
        std::ranges::stable_sort(parts, {}, [](const CostumePart& part) { return part->sort; });
}

CostumePart CostumeRepository::Get(CostumePartType type, int index) const {
    if (!_initialized) {
        Log::Error("[REPO] 아직 초기화되지 않았습니다. (CostumeDatabaseSO 로드 중)");
        return {};
    }
    if (const auto found = _byTypeIndex.find({type, index}); found != _byTypeIndex.end())
        return found->second;
    Log::Error("[REPO] No SO found with {}.index = {}", EnumName(type), index);
    return {};
}

CostumePart CostumeRepository::FindById(int id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? CostumePart() : found->second;
}

std::vector<CostumePart> CostumeRepository::GetPartsByType(CostumePartType type) const {
    const auto found = _dic.find(type);
    return found == _dic.end() ? std::vector<CostumePart>() : found->second;
}

std::vector<CostumePart> CostumeRepository::PartsWith(bool CostumePartSO::* flag) const {
    std::vector<CostumePart> parts;
    for (const CostumePartType type : slotOrder) {
        // BuildIndex gives every slot in slotOrder an entry in _dic, so at() finds it.
        for (const CostumePart& part : _dic.at(type)) {
            if ((*part).*flag) parts.push_back(part);
        }
    }
    return parts;
}

}  // namespace mibbo::characters
