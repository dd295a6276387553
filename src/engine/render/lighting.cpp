/*
 * Tracks the enabled lights in the order they came on and answers with the lighting of the newest,
 * or with a default daylight when there is none.
 */
#include "engine/render/lighting.h"

namespace mibbo {
namespace {
std::vector<const SceneLight*> enabledLights;
}

MIBBO_REGISTER(SceneLight);

void Lighting::Describe(Fields<Lighting>& fields) {
    fields("toSun", &Lighting::toSun);
    fields("sunColor", &Lighting::sunColor);
    fields("shadeColor", &Lighting::shadeColor);
    fields("highlight", &Lighting::highlight);
    fields("rim", &Lighting::rim);
}

void SceneLight::Describe(Fields<SceneLight>& fields) {
    fields.Inline(&SceneLight::lighting);
}

const Lighting& SceneLight::Current() {
    static const Lighting kDaylight;
    return enabledLights.empty() ? kDaylight : enabledLights.back()->lighting;
}

void SceneLight::OnEnable() {
    enabledLights.push_back(this);
}

void SceneLight::OnDisable() {
    // Lights may go off in any order: with A and then B enabled, erasing A leaves B current.
    std::erase(enabledLights, this);
}

}  // namespace mibbo
