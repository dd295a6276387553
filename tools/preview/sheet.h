#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace mibbo::preview {

/// Pictures of one thing side by side, under one title.
struct Panel {
    struct Cell {
        Bitmap picture;
        std::string caption;
    };

    std::string title;
    std::vector<Cell> cells;
};

/// Sets the panels in lines, as words are set.
Bitmap ComposeSheet(const std::vector<Panel>& panels);

}  // namespace mibbo::preview
