#include "engine/core/run_state.h"
#include "engine/scene/component.h"
#include "framework/language/language_manager.h"
#include "shell/collection/data_manager.h"

namespace mibbo::shell {
namespace {

RunState<bool> made;

}  // namespace

/// The top of the objects that last for the run. Any scene may carry them: only the first set stays.
class LongLivedObjects final : public Component {
    void OnCreate() override {
        if (std::exchange(*made, true)) return Object().DestroyNow();
        Object().KeepAcrossScenes();
        // The first to ask settles it on a fresh install, and the services below know no Chinese.
        framework::OrvLanguageManager::ContentsLanguage();
        // Made now, so that the prize tables have arrived before the first room asks for them.
        DataManager::Instance();
    }
};

MIBBO_REGISTER(LongLivedObjects);

}  // namespace mibbo::shell
