/*
 * Turns the JSON form of a particle effect into an Effect with its Emitters. Parse overloads check
 * and convert one node each; Read picks the overload by the type of the field and leaves the
 * field's default alone when the key is absent. Emitter::FromJson passes one node through four
 * readers, and Effect::FromJson does so for each listed emitter. Effect::Decode starts from the
 * bytes of an asset and adds the pictures, which FromJson leaves out.
 */
#include "engine/particles/effect.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/picture.h"

namespace mibbo {
namespace {

void Parse(const Json& node, bool& value) {
    value = node.AsBool();
}

void Parse(const Json& node, int& value) {
    value = node.AsInt();
}

void Parse(const Json& node, float& value) {
    value = node.AsFloat();
}

void Parse(const Json& node, Vec3& value) {
    if (!node.IsArray() || node.Size() != 3) node.Refuse("expected [x, y, z]");
    value = {node.At(0).AsFloat(), node.At(1).AsFloat(), node.At(2).AsFloat()};
}

void Parse(const Json& node, Color& value) {
    const auto color = Color::FromHex(node.AsString());
    // The dereference below relies on Refuse throwing.
    if (!color) node.Refuse("expected a colour");
    value = *color;
}

// A single number becomes both ends, so 3 reads as {3, 3}. In a pair the ends may be equal but not
// reversed, so code that checks `min` alone has covered the whole range.
void Parse(const Json& node, FloatRange& value) {
    if (!node.IsArray()) {
        value = {node.AsFloat(), node.AsFloat()};
        return;
    }
    if (node.Size() != 2) node.Refuse("expected a number, or [least, most]");
    value = {node.At(0).AsFloat(), node.At(1).AsFloat()};
    if (value.min > value.max) node.Refuse("expected the least first, then the most");
}

void Parse(const Json& node, ParticleFacing& value) {
    const std::string& word = node.AsString();
    if (word != "camera" && word != "motion" && word != "up") node.Refuse("expected camera, motion or up");
    value = word == "motion" ? ParticleFacing::Motion
            : word == "up"   ? ParticleFacing::Up
                             : ParticleFacing::Camera;
}

template <class Value>
void Parse(const Json& node, std::vector<Value>& values) {
    // ParticleCloud::Spawn picks a colour by the remainder of a division by the list's size, so an
    // empty list must not get through.
    if (node.Items().empty()) node.Refuse("expected a list of at least one");
    // Replaces the default list of one key instead of adding to it.
    values.resize(node.Size());
    for (std::size_t index = 0; index < values.size(); ++index) Parse(node.At(index), values[index]);
}

// Has to stay below the Parse overloads: for plain types such as float and int, a template finds
// only the functions declared before it.
template <class Value>
void Read(const Json& map, std::string_view key, Value& value) {
    if (const Json* node = map.Find(key)) Parse(*node, value);
}

void ReadShape(const Json& node, Emitter& emitter) {
    // Counts the shape keys that are present. With none, the emitter stays a sphere of radius 0,
    // so its particles start at one point.
    if (node.Has("sphere") + node.Has("circle") + node.Has("disc") + node.Has("box") > 1) {
        node.Refuse("an emitter has only one of 'sphere', 'circle', 'disc' and 'box'");
    }
    const auto readRound = [&](std::string_view key, EmitterShape shape) {
        if (!node.Has(key)) return;
        emitter.shape = shape;
        Read(node, key, emitter.radius);
        // A single number fills the shape from its middle: "sphere": 2 gives a radius from 0 to 2.
        // A pair is kept as written, so [2, 2] starts particles on the surface only.
        if (!node[key].IsArray()) emitter.radius.min = 0;
    };
    readRound("sphere", EmitterShape::Sphere);
    readRound("circle", EmitterShape::Circle);
    readRound("disc", EmitterShape::Disc);
    if (node.Has("box")) emitter.shape = EmitterShape::Box;
    Read(node, "box", emitter.boxSize);
    Read(node, "at", emitter.offset);
    Read(node, "even", emitter.even);
}

void ReadTiming(const Json& node, Emitter& emitter) {
    Read(node, "delay", emitter.delaySeconds);
    Read(node, "burst", emitter.burstCount);
    Read(node, "every", emitter.burstIntervalSeconds);
    Read(node, "rate", emitter.perSecond);
    Read(node, "trail", emitter.perUnitMoved);
    Read(node, "life", emitter.lifeSeconds);
    // The default of 1 passes, so a refusal here means that the key is present and can be named in
    // the error.
    if (emitter.lifeSeconds.min <= 0) node["life"].Refuse("a life must be longer than 0");
}

void ReadMotion(const Json& node, Emitter& emitter) {
    // An absent key leaves `direction` empty, which Heading takes as outward. A zero vector is
    // refused because normalizing it would divide by zero.
    if (const Json* toward = node.Find("toward")) {
        Vec3 direction;
        Parse(*toward, direction);
        if (direction == Vec3{0}) toward->Refuse("expected a direction");
        emitter.direction = glm::normalize(direction);
    }
    Read(node, "speed", emitter.speed);
    Read(node, "spread", emitter.spreadDegrees);
    Read(node, "gravity", emitter.gravity);
    Read(node, "drag", emitter.dragPerSecond);
    Read(node, "swirl", emitter.swirlDegreesPerSecond);
    Read(node, "sway", emitter.swayDistance);
    Read(node, "swayRate", emitter.swaysPerSecond);
}

void ReadLook(const Json& node, Emitter& emitter) {
    Read(node, "additive", emitter.additive);
    Read(node, "stretch", emitter.stretchSeconds);
    // Set before "facing" is read, so that stretched particles follow their motion by default
    // while an explicit "facing" still wins.
    if (emitter.stretchSeconds > 0) emitter.facing = ParticleFacing::Motion;
    Read(node, "facing", emitter.facing);
    Read(node, "size", emitter.size);
    if (emitter.size.min <= 0) node["size"].Refuse("a size must be more than 0");
    Read(node, "turn", emitter.turnDegrees);
    Read(node, "spin", emitter.spinDegreesPerSecond);
    Read(node, "rock", emitter.rockDegrees);
    Read(node, "tumble", emitter.tumblesPerSecond);
    Read(node, "color", emitter.colors);
    Read(node, "grow", emitter.sizeOverLife);
    Read(node, "fade", emitter.alphaOverLife);
    Read(node, "tint", emitter.tintOverLife);
}

}  // namespace

Emitter Emitter::FromJson(const Json& node) {
    Emitter emitter;
    ReadTiming(node, emitter);
    ReadShape(node, emitter);
    ReadMotion(node, emitter);
    ReadLook(node, emitter);
    return emitter;
}

std::shared_ptr<Effect> Effect::FromJson(const Json& node) {
    auto effect = std::make_shared<Effect>();
    Read(node, "duration", effect->durationSeconds);
    if (effect->durationSeconds <= 0) node["duration"].Refuse("a duration must be longer than 0");
    Read(node, "loop", effect->loops);
    const std::string space = node.Has("space") ? node["space"].AsString() : "local";
    if (space != "local" && space != "world") node["space"].Refuse("expected local or world");
    effect->worldSpace = space == "world";

    // The reference into `emitters` holds only until the next emplace_back, so it must not be kept
    // beyond one turn of the loop.
    for (const Json& source : node["emitters"].Items()) {
        const Emitter& emitter = effect->emitters.emplace_back(Emitter::FromJson(source));
        // A delay equal to the duration is refused too: in an effect of 2 seconds, 1.9 passes and
        // 2 does not.
        if (emitter.delaySeconds >= effect->durationSeconds) {
            source["delay"].Refuse("the effect's duration is over before this emitter starts");
        }
    }
    return effect;
}

std::shared_ptr<Effect> Effect::Decode(const AssetFile& file) {
    const Json baked = Json::Parse(file.bytes);
    auto effect = FromJson(baked);
    // FromJson appends one emitter for each item in order, so the same index fits both lists.
    for (std::size_t index = 0; index < effect->emitters.size(); ++index) {
        for (const Json& key : baked["emitters"].At(index)["picture"].Items()) {
            effect->emitters[index].pictures.push_back(Assets::Load<Picture>(key.AsString()));
        }
    }
    return effect;
}

// Takes the upper end of each range, so no particle drawn from these emitters lives longer. Delays
// are not included, and an effect without emitters gives 0.
float Effect::LongestLifeSeconds() const {
    float longest = 0;
    for (const Emitter& emitter : emitters) longest = std::max(longest, emitter.lifeSeconds.max);
    return longest;
}

}  // namespace mibbo
