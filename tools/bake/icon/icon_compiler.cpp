/*
 * Plans one picture for each icon and each of its variants, and draws it when the job runs.
 * PlanSource merges defaults, icon and variant into one complete description; DrawIcon needs
 * nothing else but the job. It checks the numbers, stages and poses the subject, frames what is
 * visible, and then finishes the bitmap.
 */
#include "bake/compiler.h"
#include "bake/icon/finishing.h"
#include "bake/staging.h"
#include "engine/animation/animator.h"
#include "engine/render/packed_image.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "studio/photographer.h"
#include "studio/subject.h"

namespace mibbo::bake {
namespace {

constexpr int kLargestSide = 2048;

// Merges the top level only: a key in `changes` replaces the whole value, so a variant's `shapes`
// drops those of its base. Refusals about the result point to the changes.
Json Merged(Json base, const Json& changes) {
    for (const auto& [key, value] : changes.Members()) base.Set(key, value);
    base.SetWhere(changes.Where());
    return base;
}

SceneObject& PartOf(SceneObject& subject, const Json& name) {
    const Ref<SceneObject> part = subject.FindDescendant(name.AsString());
    if (!part) throw Refusal(name, fmt::format("{} has no part '{}'", subject.Name(), name.AsString()));
    return *part;
}

void Pose(SceneObject& subject, const Json& icon, const Asset<Clip>& clip, Job& job) {
    // Hiding comes second, so a part named in both lists ends up hidden.
    for (const Json& name : codec::AsList(icon["show"])) PartOf(subject, name).SetActive(true);
    for (const Json& name : codec::AsList(icon["hide"])) PartOf(subject, name).SetActive(false);
    if (clip) subject.GetOrAdd<Animator>().ShowClip(clip, ReadOr(icon["at"], 0.f));
    for (const auto& [name, weight] : icon["shapes"].Members()) {
        if (!studio::SetBlendShape(subject, name, weight.AsFloat())) {
            throw Refusal(weight, fmt::format("{} has no blend shape '{}'", subject.Name(), name));
        }
    }
    if (icon.Has("tint")) {
        for (const auto& renderer : subject.GetAllInChildren<Renderer>()) {
            renderer->material.tint = job.ReadColor(icon["tint"]);
        }
    }
}

Bitmap DrawIcon(const Json& icon, Job& job) {
    CheckKeys(icon, {"model", "template", "size", "view", "roll", "margin", "focus", "show", "hide", "shapes",
                     "clip", "at", "tint", "silhouette", "outline", "outlineColor", "background"});
    const IVec2 size{ReadOr(icon["size"], Vec2{256})};
    if (glm::clamp(size, 8, kLargestSide) != size) {
        throw Refusal(icon["size"], fmt::format("a side must be from 8 to {} pixels", kLargestSide));
    }
    const float outline = ReadOr(icon["outline"], 0.f);
    // The margin is a share of the side but the outline is in pixels, so it is converted by the
    // shorter side. An outline of 8 on a 256 icon adds 0.03125, giving about 0.071 with the
    // default margin, which leaves the rim room.
    const float margin =
        ReadOr(icon["margin"], 0.04f) + outline / static_cast<float>(std::min(size.x, size.y));
    if (outline < 0 || margin > 0.45f) throw Refusal(icon, "margin and outline leave no room");

    // The two are equal when both are given or neither is.
    if (icon.Has("model") == icon.Has("template")) throw Refusal(icon, "give one of 'model' and 'template'");
    const auto model = icon.Has("model") ? LoadForEngine<Model>(job, icon["model"]) : nullptr;
    const auto tree = icon.Has("template") ? LoadForEngine<Template>(job, icon["template"]) : nullptr;
    const auto clip = icon.Has("clip") ? LoadForEngine<Clip>(job, icon["clip"]) : nullptr;

    const Staging staging;
    SceneObject& subject = model ? studio::PlaceModel(model) : studio::PlaceScenery(tree->data);
    subject.SetActive(true);
    // `view` holds yaw, then pitch, in degrees, counted from the subject's front. The front is
    // read before Pose and the roll can turn anything.
    const Vec2 view = ReadOr(icon["view"], Vec2{20, 14}) + Vec2{studio::FrontYaw(subject), 0};
    Pose(subject, icon, clip, job);
    // Rolls about the line of sight. Multiplied from the left, the roll comes after the subject's
    // own rotation, so the subject turns within the plane of the picture.
    subject.SetRotation(AngleAxis(ReadOr(icon["roll"], 0.f), FromEuler({view.y, view.x, 0}) * kForward) *
                        subject.Rotation());
    // Gathered after pose and roll, since both move the points. With `focus`, that part alone
    // decides the framing, though the whole subject is drawn.
    const std::vector<Vec3> points =
        studio::ShownPoints(subject, icon.Has("focus") ? &PartOf(subject, icon["focus"]) : nullptr);
    if (points.empty()) throw Refusal(icon, "there is nothing to see");

    studio::Photographer photographer(size, kClear);
    photographer.Frame(points, view.x, view.y, margin);
    Bitmap bitmap = photographer.Shoot();
    staging.RefuseFaults(icon);

    // The order matters: the rim goes around the silhouette and so keeps its own colour, and the
    // background comes last because an opaque card would leave Outlined no shape to follow.
    if (icon.Has("silhouette")) bitmap = Silhouette(std::move(bitmap), job.ReadColor(icon["silhouette"]));
    if (outline > 0) {
        bitmap = Outlined(bitmap, outline,
                          icon.Has("outlineColor") ? job.ReadColor(icon["outlineColor"]) : kWhite);
    }
    if (!icon.Has("background")) return bitmap;
    Bitmap card(size.x, size.y, ToPixel(job.ReadColor(icon["background"])));
    card.Overlay(bitmap, 0, 0);
    return card;
}

void PlanIcon(const Source& source, const std::string& name, const Json& icon, Plan& plan) {
    const AssetName asset{"picture", source.KeyOf(name)};
    // The hash covers the merged icon, not the whole file, so editing one icon leaves its
    // neighbours as they are. `run` holds copies because the caller's icon is gone by the time the
    // job runs.
    plan.Add({.source = &source,
              .assets = {asset},
              .hash = Hash().Add(icon),
              .onMainThread = true,
              .draws = true,
              .run = [asset, icon](Job& job) {
                  job.Write(asset, "{}\n" + PackedImage::Pack(DrawIcon(icon, job)));
              }});
}

class IconCompiler final : public Compiler {
    std::vector<std::string> Suffixes() const override { return {".icons.yaml"}; }
    std::vector<std::string> Code() const override {
        return {"tools/bake/icon", "tools/studio", "src/engine/render"};
    }

    void PlanSource(const Source& source, Plan& plan) const override {
        for (const auto& [name, written] : source.Yaml().Members()) {
            if (name == "defaults") continue;
            // A plain string is short for an object with just that `model`.
            Json icon = Merged(source.Yaml()["defaults"],
                               written.IsString() ? Json::Object{{"model", written}} : written);
            // The object made from such a string has no place of its own, so the written one is
            // set here.
            icon.SetWhere(written.Where());
            // Copied out and then removed, so that variants do not inherit the key, which DrawIcon
            // would refuse, and a changed variant does not alter the hash of its base.
            const Json variants = icon["also"];
            icon.Remove("also");
            PlanIcon(source, name, icon, plan);
            for (const auto& [suffix, changes] : variants.Members()) {
                // An icon "hat" with "_red" under `also` gives "hat" and "hat_red".
                PlanIcon(source, name + suffix, Merged(icon, changes), plan);
            }
        }
    }
};

MIBBO_REGISTER_COMPILER(IconCompiler);

}  // namespace
}  // namespace mibbo::bake
