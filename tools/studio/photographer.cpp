/*
 * Takes still pictures with a camera that it adds to the scene and removes again. Frame or StandAt
 * sets the pose, and Shoot then draws into a target twice the wanted size and shrinks the result.
 * Frame works out its distance from the shape of that target.
 */
#include "studio/photographer.h"

#include "engine/render/graphics.h"
#include "engine/render/lighting.h"

namespace mibbo::studio {
namespace {

constexpr int kSupersampling = 2;
constexpr float kFieldOfView = 22;

}  // namespace

Photographer::Photographer(IVec2 size, Color background)
    : size(size), camera(SceneObject::Create("Photographer").Add<Camera>()) {
    camera->SetEnabled(false);
    camera->background = background;
    camera->SetTarget(
        Texture::Create(size.x * kSupersampling, size.y * kSupersampling, TextureFormat::Target));
}

Photographer::~Photographer() {
    if (camera) camera->Object().DestroyNow();
}

void Photographer::Frame(std::span<const Vec3> points, float yawDegrees, float pitchDegrees, float margin) {
    if (points.empty()) return;
    const Quat rotation = FromEuler({pitchDegrees, yawDegrees, 0});
    const Vec2 slope =
        Vec2{camera->Aspect(), 1} * std::tan(glm::radians(kFieldOfView) / 2) * (1 - 2 * margin);

    // Each side of the view is a plane, pushed in until it touches a point. Opposite planes meet
    // where the camera must stand.
    Vec2 low{kInfinity};
    Vec2 high{-kInfinity};
    Bounds seen;
    for (const Vec3& point : points) {
        const Vec3 local = glm::inverse(rotation) * point;
        low = glm::min(low, Vec2{local} + slope * local.z);
        high = glm::max(high, Vec2{local} - slope * local.z);
        seen.Include(local);
    }
    // For points at heights 1 and -1 and depth 0, with a margin of 0.06, the slope is about 0.171
    // and the planes meet at -2 / 0.342, some 5.8 in front.
    const Vec2 meetings = (low - high) / (2.f * slope);
    // The axis that needs more room decides. The last term keeps the camera in front of the
    // nearest point even when there is just one, where the planes meet on the point itself.
    const float z = std::min({meetings.x, meetings.y, seen.min.z - 0.01f});
    camera->Object().SetPose(rotation * Vec3{(low + high) / 2.f, z}, rotation);
    camera->fieldOfView = kFieldOfView;
    // Both clip distances follow the subject's depth, so tiny and huge things alike fit between
    // them.
    camera->nearClip = (seen.min.z - z) / 4;
    camera->farClip = (seen.max.z - z) * 4;
    camera->Object().GetOrAdd<SceneLight>().lighting.toSun = AngleAxis(yawDegrees, kUp) * kToSun;
}

// Sets only the pose and field of view. The clip distances and the sun stay as they were.
void Photographer::StandAt(Vec3 position, Vec3 lookAt, float fieldOfView) {
    camera->Object().SetPosition(position);
    camera->Object().LookAt(lookAt);
    camera->fieldOfView = fieldOfView;
}

Bitmap Photographer::Shoot() const {
    Graphics::DrawCamera(*camera);
    return camera->Target()->ToBitmap().Resized(size.x, size.y);
}

}  // namespace mibbo::studio
