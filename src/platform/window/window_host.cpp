/*
 * Opens an SDL window with an OpenGL ES 3 context and runs the game in it. Each turn of the loop
 * sleeps until the next step is due, handles the waiting events, runs the steps that time calls
 * for and draws once. While the application is paused the loop blocks on events instead, and draws
 * just when the window needs repainting. The deadline nextStep ties these together: whatever
 * should not count as game time sets it back to the present.
 */
#include "platform/window/window_host.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "platform/desktop/desktop.h"
#include "platform/window/window_input.h"

namespace mibbo::platform {
namespace {

using Clock = std::chrono::steady_clock;

// Held in whole clock ticks, so that adding it to nextStep again and again gathers no
// floating-point error.
constexpr auto kFrameLength =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(Time::kFrameSeconds));
// After a longer stall the game slows down rather than leaping ahead.
constexpr int kMostStepsPerDraw = 6;
constexpr IVec2 kSmallestWindow{320, 240};

// Call it straight after the SDL call that failed, since a later call may replace the error text.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

struct VideoSystem {
    VideoSystem() {
        // Fingers arrive as fingers; the engine makes the first one the pointer.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that gives the window the focus also acts in the game, rather than being
        // swallowed.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // A missing driver is reported by us; the loaders speak only if the user asks them to.
        SDL_setenv("LIBGL_DEBUG", "quiet", SDL_FALSE);
        SDL_setenv("EGL_LOG_LEVEL", "fatal", SDL_FALSE);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot reach a display");
        // Without a display SDL falls back on drawing into nothing, where nobody could play.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            // The destructor does not run for an object whose constructor throws, so SDL has to be
            // shut down here.
            SDL_Quit();
            throw std::runtime_error("cannot reach a display");
        }
    }
    ~VideoSystem() { SDL_Quit(); }
};

/// Without an OpenGL driver the X server refuses SDL's trial context, and Xlib would end the process with a
/// dump of that request. While this lives such errors pass, so that SDL gets to report the failure.
class XErrorsIgnored {
public:
    XErrorsIgnored() {
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
        // Loaded at run time, so the program needs no link to Xlib. If the library or the function
        // is not found, setHandler stays null and the destructor has nothing to restore.
        xlib.reset(SDL_LoadObject("libX11.so.6"));
        if (xlib) setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(xlib.get(), "XSetErrorHandler"));
        if (setHandler) before = setHandler([](void*, void*) { return 0; });
    }
    // The library is still loaded at this point, because members are released after the
    // destructor's body.
    ~XErrorsIgnored() {
        if (setHandler) setHandler(before);
    }

private:
    using Handler = int (*)(void* display, void* error);
    using SetHandler = Handler (*)(Handler);

    std::unique_ptr<void, decltype(&SDL_UnloadObject)> xlib{nullptr, SDL_UnloadObject};
    SetHandler setHandler = nullptr;
    Handler before = nullptr;
};

}  // namespace

class WindowHost::Window {
public:
    Window(const std::string& title, IVec2 size) {
        // Lives to the end of the constructor and so covers both the window and the context. It
        // asks for the video driver's name, which works because the member `video` has started SDL
        // before this body runs.
        const XErrorsIgnored whileOpening;
        // SDL reads these attributes when it makes the window and the context, so they have to be
        // set before either.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        handle.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                      size.y,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!handle) Fail("cannot open a window with OpenGL ES 3");
        context.reset(SDL_GL_CreateContext(handle.get()));
        if (!context) Fail("cannot start OpenGL ES 3");
        SDL_SetWindowMinimumSize(handle.get(), kSmallestWindow.x, kSmallestWindow.y);
        SDL_GL_SetSwapInterval(1);
        MeasureWindow();

        Graphics::AdoptCurrentContext();
        AudioDevice::Open();
        Desktop::Connect(MakeSystemDesktop());
    }

    // Graphics lets go while its context still exists. The members then go in reverse order of
    // declaration: context, window and last SDL itself.
    ~Window() { Graphics::Shutdown(); }

    void Run() {
        nextStep = Clock::now();
        while (!Application::IsQuitRequested()) {
            SDL_Event event;
            if (Application::IsPaused()) {
                if (SDL_WaitEvent(&event)) Handle(event);
                // Time spent paused is not owed to the game, so the first step afterwards is due
                // at once and no others are caught up.
                nextStep = Clock::now();
                continue;
            }
            std::this_thread::sleep_until(nextStep);
            while (SDL_PollEvent(&event)) Handle(event);
            CatchUp();
            Draw();
            WarmUpIfDue();
        }
    }

private:
    // Runs one step for each frame length that has passed. If nextStep lies 2.5 frames back, three
    // steps run and the next is due in half a frame. If it lies 20 frames back, it is first moved
    // to 5 frames back, which gives 6 steps, the most allowed, as the one due right now counts
    // too. A step that pauses the application ends the loop early.
    void CatchUp() {
        const Clock::time_point now = Clock::now();
        nextStep = std::max(nextStep, now - kFrameLength * (kMostStepsPerDraw - 1));
        for (; nextStep <= now && !Application::IsPaused(); nextStep += kFrameLength) Frame::Step();
    }

    /// Once the first scene is on the screen, and again whenever the edges change.
    void WarmUpIfDue() {
        // An empty warmedFor equals no value, so the first warm-up happens as soon as a scene has
        // a name.
        if (warmedFor == edges.Current() || Scenes::CurrentName().empty()) return;
        warmedFor = edges.Current();
        Graphics::WarmUp(*warmedFor);
        // The time the warm-up took is dropped, or the next turn would rush through steps to make
        // up for it.
        nextStep = Clock::now();
    }

    void Draw() {
        const Clock::time_point start = Clock::now();
        const DrawStats drawn = Graphics::DrawFrame(edges.Current());
        Graphics::Present();
        Graphics::Finish();
        // The measurement ends before the swap, which may wait for the display's refresh at a swap
        // interval of 1. That wait would otherwise pass for the cost of drawing at these edges.
        edges.Record(std::chrono::duration<double>(Clock::now() - start).count(), drawn);
        SDL_GL_SwapWindow(handle.get());
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            Handle(event.window);
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
            // A held key sends repeats, which would flip the window back and forth.
            if (!event.key.repeat) ToggleFullScreen();
        } else {
            // Not every desktop gives the focus back to a window that is touched.
            if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN)
                Application::SetPaused(false);
            // Input is dropped during a pause. The check comes after the pause is lifted above, so
            // that the press which wakes the game also reaches it.
            if (!Application::IsPaused()) SubmitInput(event, points);
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureWindow(); break;
            // A button let go while another window has the focus may never be reported here, so
            // what is under way is cancelled before the pause.
            case SDL_WINDOWEVENT_FOCUS_LOST: Input::Submit(Input::CancelEvent{}); [[fallthrough]];
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: Application::SetPaused(true); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN: Application::SetPaused(false); break;
            default: break;
        }
        // The loop does not draw while paused, so a window uncovered or resized then would keep a
        // stale or stretched picture.
        const bool needsRepaint =
            event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED;
        if (needsRepaint && Application::IsPaused()) Draw();
    }

    void ToggleFullScreen() {
        // The desktop full-screen flag contains this bit, so the test holds for the mode set
        // below.
        const bool full = SDL_GetWindowFlags(handle.get()) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(handle.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    // Mouse events count in window units, while the engine's screen counts in pixels. On a display
    // of double density, a window of 800 by 600 gives `points` of 800 by 600 and a Screen size of
    // 1600 by 1200. The floor of 1 keeps SubmitInput from dividing by zero.
    void MeasureWindow() {
        IVec2 size;
        SDL_GetWindowSize(handle.get(), &size.x, &size.y);
        points = glm::max(size, 1);
        SDL_GL_GetDrawableSize(handle.get(), &size.x, &size.y);
        Screen::SetWindowSize(size);
    }

    // The order of these three matters: each needs the one before it, both when it is made and
    // when it is released.
    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> handle{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    Vec2 points{1};
    EdgeGovernor edges;
    std::optional<Edges> warmedFor;
    Clock::time_point nextStep;
};

WindowHost::WindowHost(const std::string& title, IVec2 size)
    : window(std::make_unique<Window>(title, size)) {}

// Defined here because unique_ptr can delete a Window only where that class is complete.
WindowHost::~WindowHost() = default;

void WindowHost::Run() {
    window->Run();
}

}  // namespace mibbo::platform
