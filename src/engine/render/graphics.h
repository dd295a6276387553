// The way from scene objects to pixels.
//
// OpenGL is started by the first call that needs it, without a window unless one was adopted, so a
// run that draws nothing needs no graphics driver. When it cannot start, that call throws
// `GraphicsError`. Main thread only. Drawing changes nothing in the game.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace mibbo {

class Camera;
class DrawList;
class Texture;

class GraphicsError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Whether a camera on the screen showed more than its background, as only then are edges smoothed.
    bool showsScene = false;
};

/// Whether the edges of what cameras see are multisampled.
enum class Edges { Plain, Smooth };

class Graphics final {
public:
    /// Draws with the OpenGL ES 3 context that is current, from now on. Its window needs neither
    /// depth, stencil nor samples.
    static void AdoptCurrentContext();
    /// Frees all that OpenGL holds. Call it before an adopted context is destroyed.
    static void Shutdown();
    /// Draws once in each of the usual ways, so that play does not stall for a shader.
    static void WarmUp(Edges edges);

    /// Draws all cameras and then the overlay, at the size of `Screen`, into the frame.
    static DrawStats DrawFrame(Edges edges);
    /// The same, for a frame that is to be read back: should a page still be on its way to the graphics
    /// card, it is sent at once and the frame drawn again, so that the pixels do not hang on the frame rate.
    static DrawStats DrawFrameToRead(Edges edges);
    /// Returns when all drawing so far is done.
    static void Finish();
    /// Sends at once what is being sent to the graphics card a little each frame, and says whether there
    /// was any.
    static bool FinishSending();
    /// The bytes of the textures' copies that the graphics card holds now.
    static std::size_t TextureBytesHeld();
    /// The last frame, opaque.
    static Bitmap ReadFrame();
    /// Copies the last frame to the screen's area in the adopted window, with black around it.
    /// The host then swaps.
    static void Present();

    /// Draws one camera, enabled or not, into its target now, to be read back: as `DrawFrameToRead`, with
    /// every page wholly sent.
    static void DrawCamera(const Camera& camera);
    /// Draws flat triangles into a target texture now, in its pixels from the bottom left, over
    /// what it holds or over `clear`. Masks have no effect there.
    static void Paint(const Texture& target, std::optional<Color> clear,
                      const std::function<void(DrawList&)>& submit);
    /// What a target texture holds.
    static Bitmap ReadBack(const Texture& target);
};

/// Smooths edges once a machine has shown room for them, and gives them up, for good, on one that then
/// cannot hold the frame rate with them. Starting plain, a slow machine never makes the multisampled
/// frame, whose 30 MB a software rasteriser does not always free when it is let go.
class EdgeGovernor final {
public:
    Edges Current() const { return edges; }
    /// Takes the real time that one frame's drawing took, presenting included but not waiting for
    /// the display, and what it drew. Single slow frames, as in a load, do not count against the machine.
    /// Nor does a frame whose cameras show only their backgrounds, as behind the first screen: smoothing
    /// changes none of its pixels, and as it is cheap on any machine, counting it would have a slow one
    /// take up smoothing, and make the multisampled frame, as soon as a room shows.
    void Record(double drawSeconds, const DrawStats& drawn);

private:
    Edges edges = Edges::Plain;
    bool givenUp = false;
    int frames = 0;
    int judgedFrames = 0;
};

}  // namespace mibbo
