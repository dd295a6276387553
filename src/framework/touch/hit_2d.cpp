#include "framework/touch/hit_2d.h"

#include "engine/input/input.h"
#include "engine/physics/flat/physics_2d.h"
#include "engine/render/camera.h"
#include "framework/screen/kx_screen.h"

namespace mibbo::framework::Kx::Hit2d {
namespace {

Ref<Collider2D> Frontmost() {
    const auto hits = Physics2D::AlongRay(Camera::Main()->ScreenToRay(Input::PointerPosition()));
    return hits.empty() ? nullptr : hits.front();
}

Ref<Collider2D> Pressed() {
    return Input::PointerPressed() ? Frontmost() : nullptr;
}

}  // namespace

bool singleHit(std::string_view name) {
    const Ref<Collider2D> hit = Frontmost();
    return hit && (hit->Object().Tag() == name || hit->Object().Name() == name);
}

std::vector<Ref<Collider2D>> GetHitColliders() {
    return Physics2D::OverlapPoint(Vec2(KxPos::mouseWorldPos()));
}

std::optional<std::vector<Ref<Collider2D>>> GetHitCollidersAllAction() {
    if (!Input::PointerPressed() && !Input::PointerHeld() && !Input::PointerReleased()) return std::nullopt;
    return GetHitColliders();
}

Ref<Collider2D> GetHitCol(std::string_view name) {
    const Ref<Collider2D> hit = Pressed();
    return hit && hit->Object().Tag() == name ? hit : nullptr;
}

std::string singleHitObjName() {
    const Ref<Collider2D> hit = Pressed();
    return hit ? hit->Object().Name() : "";
}

bool singleHitForAll(std::string_view tag) {
    return Input::PointerPressed() && std::ranges::any_of(GetHitColliders(), [&](const Ref<Collider2D>& hit) {
               return hit->Object().Tag() == tag;
           });
}

}  // namespace mibbo::framework::Kx::Hit2d
