#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace mibbo::preview {

/// What the command line asks for; `mibbo-preview --help` explains each.
struct Options {
    std::vector<std::string> names;
    std::string output = "preview.png";
    std::string faceModel = "/usr/share/dlib/shape_predictor_68_face_landmarks.dat";
    int cellPixels = 0;  ///< 0 suits it to how much there is to show.
    IVec2 screen{1280, 720};
    Color background{0.99f, 0.93f, 0.83f};

    std::vector<Vec2> views;  ///< Yaw and pitch in degrees, from the subject's front.
    std::optional<Vec3> cameraPosition;
    Vec3 lookAt{0};
    float fieldOfView = 35;
    std::string focus;
    bool together = false;

    std::vector<std::pair<std::string, float>> blendShapes;
    bool everyBlendShape = false;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;

    std::vector<std::string> cuts;
    std::string cutPicture;

    std::string actor;
    int frames = 8;
    std::optional<float> seconds;
};

}  // namespace mibbo::preview
