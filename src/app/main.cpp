#include "app/app.h"
#include "engine/core/log.h"
#include "platform/window/window_host.h"

int main(int argc, char** argv) {
    using namespace mibbo;
    return app::RunProgram(app::Program::Window, argc, argv, [](const app::Options& options) {
        if (!options.developer) Log::SetLevel(Log::Level::Warning);
        // Declared first, so that the app is gone, and has let go of its textures, before the window is.
        std::optional<platform::WindowHost> window;
        app::App mibbo(options);
        window.emplace("Mibbo", options.size);
        mibbo.Start();
        window->Run();
        return 0;
    });
}
