#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <memory>

#include "engine/core/faults.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/warm_up.h"
#include "engine/render/lighting.h"
#include "engine/render/texture.h"

namespace mibbo {
namespace {

struct Device {
    std::unique_ptr<gl::HeadlessContext> context;  // Null when adopted. First, so that it goes last.
    gl::Painter painter;
    DrawList list;
    gl::Surface frame;
    gl::Surface smoothFrame;
    gl::Surface sketch;  // Lends depth and samples to cameras that draw into textures.
    DrawList overlay;    // Gathered before the cameras draw, as it may hide them.
};

// Never destroyed at exit, when the driver may already be gone.
Device* device = nullptr;

Device& Started() {
    if (!device) device = new Device{std::make_unique<gl::HeadlessContext>()};
    return *device;
}

gl::Surface& Sized(gl::Surface& surface, IVec2 size, Edges edges, bool depth = true) {
    const bool multisampled = edges == Edges::Smooth;
    if (!surface.Is(size.x, size.y, multisampled, depth)) {
        surface = gl::Surface(size.x, size.y, multisampled, depth);
    }
    return surface;
}

Rect AreaOf(const gl::Surface& surface) {
    return Rect::FromCorners(Vec2{0}, Vec2(surface.Width(), surface.Height()));
}

void Gather(DrawList& list, const View& view) {
    list.Reset(view);
    for (Drawable* drawable : Drawable::All()) {
        Faults::Guard([drawable] { return drawable->Object().Path(); },
                      [&] {
                          if (drawable->ShowsIn(view)) drawable->Submit(list);
                      });
    }
}

void DrawView(const View& view, DrawStats& stats) {
    Gather(device->list, view);
    device->painter.Draw(device->list, SceneLight::Current(), stats);
}

void DrawIntoTarget(const Camera& camera, Edges edges, DrawStats& stats) {
    const Texture& target = *camera.Target();
    const gl::Surface& sketch = Sized(device->sketch, {target.Width(), target.Height()}, edges);
    device->painter.Open(sketch, AreaOf(sketch), kClear);
    device->painter.Open(sketch, camera.PixelRect(), camera.ClearColor());
    DrawView(camera.CurrentView(), stats);
    sketch.CopyTo(device->painter.SurfaceOf(target));
}

bool ShowsAnything(std::span<const Camera* const> cameras) {
    return std::ranges::any_of(cameras, [](const Camera* camera) {
        const View view = camera->CurrentView();
        return std::ranges::any_of(Drawable::All(),
                                   [&](const Drawable* drawable) { return drawable->ShowsIn(view); });
    });
}

const Texture& RequireTarget(const Texture* texture) {
    if (!texture || texture->Format() != TextureFormat::Target) {
        throw std::invalid_argument("only a target texture can be drawn into or read back");
    }
    return *texture;
}

const FrameHook kDropUploads{Phase::EndOfFrame, [] {
                                 if (device) device->painter.DropUnused();
                             }};

}  // namespace

void Graphics::AdoptCurrentContext() {
    if (device) throw GraphicsError("OpenGL was already started");
    if (!glGetString(GL_VERSION)) throw GraphicsError("OpenGL is not available in this window");
    device = new Device{};
}

void Graphics::Shutdown() {
    delete std::exchange(device, nullptr);
}

void Graphics::WarmUp(Edges edges) {
    gl::WarmUp(Started().painter, edges == Edges::Smooth);
}

DrawStats Graphics::DrawFrame(Edges edges) {
    gl::Painter& painter = Started().painter;
    DrawStats stats;
    std::vector<Camera*> onScreen;
    for (Camera* camera : Camera::All()) {
        if (camera->Target()) {
            DrawIntoTarget(*camera, edges, stats);
        } else {
            onScreen.push_back(camera);
        }
    }

    // The overlay's pictures have soft edges of their own, so it is drawn after the samples are
    // resolved, at a quarter of the cost. It needs no depth, only the stencil of its masks, so while
    // the world is drawn elsewhere the frame keeps no depth of its own. Where the cameras show nothing
    // but their backgrounds, as behind the first screen, smoothing would change no pixel: it is not
    // worth a surface four times the size, and a resolve that a software rasteriser must first compile.
    const IVec2 size = glm::max(Screen::Size(), 1);
    // A screen that covers the whole view, as the terms and the shelf do, hides every camera.
    Gather(device->overlay, View::OfPixels(Vec2{size}));
    if (device->overlay.CoversView()) onScreen.clear();
    const gl::Surface& frame = Sized(device->frame, size, Edges::Plain, edges == Edges::Plain);
    stats.showsScene = ShowsAnything(onScreen);
    const bool smooth = edges == Edges::Smooth && stats.showsScene;
    const gl::Surface& world = smooth ? Sized(device->smoothFrame, size, edges) : frame;
    if (edges == Edges::Plain && device->smoothFrame.Width() > 0) device->smoothFrame = {};
    const bool covered =
        !onScreen.empty() && onScreen.front()->ClearColor() && onScreen.front()->PixelRect() == AreaOf(world);
    if (!covered) painter.Open(world, AreaOf(world), kBlack);
    for (const Camera* camera : onScreen) {
        painter.Open(world, camera->PixelRect(), camera->ClearColor());
        DrawView(camera->CurrentView(), stats);
    }
    if (smooth) world.CopyTo(frame);

    painter.Open(frame, AreaOf(frame), std::nullopt);
    painter.Draw(device->overlay, SceneLight::Current(), stats);
    return stats;
}

DrawStats Graphics::DrawFrameToRead(Edges edges) {
    const DrawStats stats = DrawFrame(edges);
    return FinishSending() ? DrawFrame(edges) : stats;
}

void Graphics::Finish() {
    if (device) glFinish();
}

bool Graphics::FinishSending() {
    return device && device->painter.FinishSending();
}

std::size_t Graphics::TextureBytesHeld() {
    return device ? device->painter.TextureBytesHeld() : 0;
}

Bitmap Graphics::ReadFrame() {
    if (!device || device->frame.Width() == 0) throw GraphicsError("no frame has been drawn");
    Bitmap bitmap = device->frame.Read();
    for (Pixel& pixel : bitmap.pixels) pixel[3] = 255;
    return bitmap;
}

void Graphics::Present() {
    if (device && device->frame.Width() > 0) device->painter.Present(device->frame, Screen::AreaInWindow());
}

void Graphics::DrawCamera(const Camera& camera) {
    RequireTarget(camera.Target().get());
    Started();
    DrawStats stats;
    DrawIntoTarget(camera, Edges::Smooth, stats);
    if (FinishSending()) DrawIntoTarget(camera, Edges::Smooth, stats);
}

void Graphics::Paint(const Texture& target, std::optional<Color> clear,
                     const std::function<void(DrawList&)>& submit) {
    gl::Painter& painter = Started().painter;
    const gl::Surface& surface = painter.SurfaceOf(RequireTarget(&target));
    DrawList list;
    list.Reset(View::OfPixels(AreaOf(surface).Size()));
    if (submit) submit(list);
    DrawStats stats;
    painter.Open(surface, AreaOf(surface), clear);
    painter.Draw(list, {}, stats);
}

Bitmap Graphics::ReadBack(const Texture& target) {
    Bitmap bitmap = Started().painter.SurfaceOf(RequireTarget(&target)).Read();
    for (Pixel& pixel : bitmap.pixels) {
        // Added light covers nothing, so it is given the coverage that would show as much of it.
        const int alpha = *std::ranges::max_element(pixel);
        if (alpha == 0) continue;
        for (std::size_t c = 0; c < 3; ++c) {
            pixel[c] = static_cast<std::uint8_t>((pixel[c] * 255 + alpha / 2) / alpha);
        }
        pixel[3] = static_cast<std::uint8_t>(alpha);
    }
    return bitmap;
}

void EdgeGovernor::Record(double drawSeconds, const DrawStats& drawn) {
    constexpr double kSlowSeconds = 0.0155;  // Leaves the game a little of a sixtieth of a second.
    // Multisampling costs a software rasteriser up to about twice a plain frame.
    constexpr double kRoomySeconds = kSlowSeconds / 2;
    constexpr int kFramesJudged = 60;
    if (givenUp || !drawn.showsScene) return;
    const bool smooth = edges == Edges::Smooth;
    if (smooth ? drawSeconds > kSlowSeconds : drawSeconds <= kRoomySeconds) ++judgedFrames;
    if (judgedFrames > kFramesJudged * 2 / 3) {
        edges = smooth ? Edges::Plain : Edges::Smooth;
        givenUp = smooth;
        frames = judgedFrames = 0;
        if (smooth) Log::Warning("[Graphics] Edge smoothing is off, to hold the frame rate");
        return;
    }
    if (++frames == kFramesJudged) frames = judgedFrames = 0;
}

}  // namespace mibbo
