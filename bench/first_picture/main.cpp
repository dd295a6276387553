// mibbo-first-picture PROGRAM [ARGUMENT...]
// Starts the program, prints the seconds until the middle of an empty X display is no longer black, and
// ends the program.
#include <X11/Xutil.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Asks the X server for the one pixel at the centre of the root window. The mask keeps the low 24
// bits, so a top byte that is set, as in 0xff000000, still counts as black.
bool ShowsPicture(Display* display) {
    const int screen = DefaultScreen(display);
    XImage* middle = XGetImage(display, RootWindow(display, screen), DisplayWidth(display, screen) / 2,
                               DisplayHeight(display, screen) / 2, 1, 1, AllPlanes, ZPixmap);
    const bool lit = (XGetPixel(middle, 0, 0) & 0xffffff) != 0;
    XDestroyImage(middle);
    return lit;
}

int Fail(const char* reason) {
    fmt::print(stderr, "mibbo-first-picture: {}\n", reason);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Fail("which program?");
    Display* display = XOpenDisplay(nullptr);
    // A middle that is lit already would end the wait at the first look and time nothing.
    if (!display || ShowsPicture(display)) return Fail("there is no empty display");

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    };
    pid_t program = 0;
    // argv + 1 is the program's own argument list, its name first, and ends with the null that
    // ends argv.
    if (posix_spawnp(&program, argv[1], nullptr, nullptr, argv + 1, environ) != 0)
        return Fail("cannot start the program");
    // The picture is tested before the clock; the 2 ms pause limits how fine the result can be.
    bool shown = false;
    while (!(shown = ShowsPicture(display)) && elapsed() < 30s) std::this_thread::sleep_for(2ms);
    if (shown) fmt::print("{:.3f}\n", elapsed().count());

    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    return shown ? EXIT_SUCCESS : Fail("no picture came");
}
