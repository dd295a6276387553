#pragma once

#include "engine/core/enum_names.h"
#include "engine/ui/layout/layout.h"

namespace mibbo {

/// Makes its rectangle as large as its object's layout group, text or image asks for.
class ContentFitter final : public LayoutRule {
public:
    static void Describe(Fields<ContentFitter>& fields);

    void FitToContent() override;

    bool width = false;
    bool height = false;
};

enum class AspectMode { FitParent, CoverParent, FromWidth, FromHeight };
MIBBO_ENUM(AspectMode, FitParent, CoverParent, FromWidth, FromHeight);

/// Keeps its rectangle in one shape.
class AspectFitter final : public LayoutRule {
public:
    static void Describe(Fields<AspectFitter>& fields);

    void Arrange() override;

    AspectMode mode = AspectMode::FitParent;
    /// Width over height. 0 is that of the object's image.
    float aspect = 0;
};

/// Covers the part of the screen that no notch hides. Its parent should cover the screen.
class SafeArea final : public LayoutRule {
public:
    void Arrange() override;
};

}  // namespace mibbo
