#pragma once

// The game's one drawing service: the fill stamped under a finger that pulls a handle, and freehand lines.

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"

namespace mibbo::games::shapes {

class TracingDrawManager final : public Component {
public:
    static void Describe(Fields<TracingDrawManager>& fields);
    static Ref<TracingDrawManager> Instance();

    /// One fill stamp at the pointer, under `fillParent`. At rest, the stamp before is enough.
    void DrawLine(SceneObject& fillParent);
    void createLine(Vec3 point);
    void connectLine(Vec3 point);
    void ClearCurrentLine() { curLine = nullptr; }
    void ClearAllLine();

    /// The fill colours; each fruit takes one by `matIndex`.
    std::vector<Color> materials;
    float linewidth = 1;
    int lineSortingOrder = 0;
    Asset<Template> fillImage;
    int matIndex = 0;

private:
    void OnCreate() override;
    void OnStart() override { mainCam = Camera::Main(); }

    std::vector<Ref<SceneObject>> listLines;
    Ref<LineRenderer> curLine;
    Ref<Camera> mainCam;
    Vec3 PrevPos{0};
    int positionCount = 2;
    Ref<SceneObject> lastStamp;
};

}  // namespace mibbo::games::shapes
