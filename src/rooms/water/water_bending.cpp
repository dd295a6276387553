/*
 * Sends a stream of water to a target as one routine with ordered stages. The parts are hidden and
 * the path is laid out first, since the puddle's place and the stream's length are both read from
 * the spline. Then the puddle grows, the mesh stretches out of it and is drawn along the path, and
 * the object is destroyed. The bender makes a new object for each press that meets a collider, so
 * one stream does not interrupt another.
 */
#include "rooms/water/water_bending.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "rooms/water/water_aim.h"

namespace mibbo::rooms {
namespace {

constexpr float kLingerSeconds = 2;

float DrawDegrees(int min, int end) {
    return static_cast<float>(Random::Cosmetic().Range(min, end));
}

}  // namespace

void WaterBendingControll::Describe(Fields<WaterBendingControll>& fields) {
    using Self = WaterBendingControll;
    fields("_PointCount", &Self::_PointCount);
    fields("_Radius", &Self::_Radius);
    fields("_HeightDelta", &Self::_HeightDelta);
    fields("_Scale", &Self::_Scale);
    fields("_Spline", &Self::_Spline).Required();
    fields("_ContortAlong", &Self::_ContortAlong).Required();
    fields("_SpeedDelta", &Self::_SpeedDelta);
    fields("_AnimSpeed", &Self::_AnimSpeed);
    fields("_PuddleParticle", &Self::_PuddleParticle).Required();
    fields("_SplashParticle", &Self::_SplashParticle).Required();
    fields("_SplashActivationOffset", &Self::_SplashActivationOffset);
    fields("_PuddleScaleSpeed", &Self::_PuddleScaleSpeed);
}
MIBBO_REGISTER(WaterBendingControll);

void WaterBendingControll::WaterBend(Vec3 target) {
    _target = target;
    stream.Stop();
    stream = StartRoutine(Stream());
}

Routine WaterBendingControll::Stream() {
    _Spline->Object().SetActive(false);
    _SplashParticle->Object().SetActive(false);
    _PuddleParticle->Object().SetActive(false);
    ShapeSpline();
    // Has to come before the flow, which measures the source mesh taken here. It also puts the
    // tail back at the start of the path.
    _ContortAlong->Init();

    co_await GrowPuddle();
    _Spline->Object().SetActive(true);
    _PuddleParticle->Play();
    co_await Flow();

    _Spline->Object().SetActive(false);
    _SplashParticle->Stop();
    Object().Destroy(kLingerSeconds);
}

void WaterBendingControll::ShapeSpline() {
    SceneObject& self = Object();
    const Vec3 origin = self.Position();
    // Turned before any node is made, because the forward direction and the conversions to local
    // space below depend on it.
    self.SetRotation(LevelHeading(origin, _target));
    const float side = Random::Cosmetic().Chance(0.5f) ? -1 : 1;

    std::vector<Spline::Node> nodes;
    // With a side of 1 the points lie 90, 180 and 270 degrees round from the heading. The count is
    // a float, so 2.5 gives three points as well.
    for (float point = 0; point < _PointCount; ++point) {
        const Vec3 outward = AngleAxis(side * 90 * (point + 1), kUp) * self.Forward();
        const Vec3 swerve{DrawDegrees(-30, 30), side * DrawDegrees(60, 120), DrawDegrees(-30, 30)};
        const Vec3 position(origin.x + outward.x * _Radius, point * _HeightDelta,
                            origin.z + outward.z * _Radius);
        // The first node sends the path straight up. The later ones send it round the coil with
        // some random swerve, over half a radius.
        const Vec3 onward = nodes.empty() ? kUp : FromEuler(swerve) * outward * 0.5f;
        nodes.push_back({self.ToLocal(position), self.ToLocal(position + onward * _Radius)});
    }

    const Vec3 dive{DrawDegrees(0, 90), DrawDegrees(-40, 40), 0};
    const float reach = glm::distance(origin, _target) * Random::Cosmetic().Range(0.2f, 1.f);
    // No span leaves this last node, so its direction only shapes the arrival, from the mirrored
    // side. A longer reach makes a wider final curve.
    nodes.push_back(
        {self.ToLocal(_target), self.ToLocal(_target + FromEuler(dive) * self.Forward() * reach)});
    _Spline->SetNodes(nodes);
}

Routine WaterBendingControll::GrowPuddle() {
    const Ref<SceneObject> puddle = _PuddleParticle->Object();
    const Vec3 fullScale = puddle->LocalScale();
    puddle->SetActive(true);
    puddle->SetLocalPosition(_Spline->At(0).position);
    for (float growth = 0; growth < 1; growth += Time::Delta() * _PuddleScaleSpeed) {
        puddle->SetLocalScale(fullScale * growth);
        co_await NextFrame();
    }
    // The last step of the loop stays short of full growth, so the template's own scale is put
    // back exactly.
    puddle->SetLocalScale(fullScale);
}

Routine WaterBendingControll::Flow() {
    // A mesh without length counts as 1, which keeps the division below valid.
    const float meshLength = _ContortAlong->SourceLength() > 0 ? _ContortAlong->SourceLength() : 1;
    const float totalLength = meshLength + _Spline->Length();
    float speed = 0;
    // With a mesh of 2 and a path of 6 this runs to 8. Up to 2 the mesh stretches out from the
    // start; after that its tail moves along the path, and reaches the end at 8.
    for (float travelled = 0; travelled < totalLength;) {
        if (travelled < meshLength) {
            _ContortAlong->ScaleMesh(_Scale * Vec3(travelled / meshLength, 1, 1));
        } else {
            _PuddleParticle->Stop();
            _ContortAlong->Contort((travelled - meshLength) / _Spline->Length());
            // The head is a mesh length ahead of the tail, so with those numbers and no offset the
            // splash begins once 6 is passed. The second test keeps it from being restarted each
            // frame.
            if (travelled + meshLength > totalLength + _SplashActivationOffset &&
                !_SplashParticle->IsPlaying()) {
                _SplashParticle->Object().SetActive(true);
                _SplashParticle->Object().SetPosition(_target);
                _SplashParticle->Play();
            }
        }
        // Both speed settings must be above zero, or the distance would not grow and the loop
        // would not end.
        travelled += Time::Delta() * _AnimSpeed * speed;
        speed += Time::Delta() * _SpeedDelta;
        co_await NextFrame();
    }
}

void WaterBender::Describe(Fields<WaterBender>& fields) {
    fields("_update", &WaterBender::_update);
    fields("_WaterTemplate", &WaterBender::_WaterTemplate).Required();
}
MIBBO_REGISTER(WaterBender);

void WaterBender::OnUpdate() {
    if (!_update || !Input::PointerPressed()) return;
    if (const auto target = PointUnderPointer())
        _WaterTemplate->Instantiate(Object().Position(), kNoRotation)
            .Get<WaterBendingControll>()
            ->WaterBend(*target);
}

}  // namespace mibbo::rooms
