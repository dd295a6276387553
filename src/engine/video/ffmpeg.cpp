#include "engine/video/ffmpeg.h"

extern "C" {
#include <libavdevice/avdevice.h>
}

#include <dlfcn.h>

#include <array>
#include <mutex>

namespace mibbo::ffmpeg {
namespace {

void* Open(const char* file, const char* what = "FFmpeg") {
    void* library = dlopen(file, RTLD_LAZY);
    if (!library) throw std::runtime_error(std::string("cannot load ") + what + ": " + dlerror());
    return library;
}

}  // namespace

void* FindFunction(const char* name) {
    // The versions are those of the headers. A search of one library goes on into those that it needs.
    static const std::array libraries{Open("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)),
                                      Open("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)),
                                      Open("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR))};
    for (void* library : libraries) {
        if (void* function = dlsym(library, name)) return function;
    }
    throw std::runtime_error(std::string("FFmpeg lacks ") + name);
}

const Functions& Library() {
    static const Functions functions;
    return functions;
}

void LoadDevices() {
    // A load that throws is tried again by the next camera.
    static std::once_flag once;
    std::call_once(once, [] {
        void* devices = Open("libavdevice.so." AV_STRINGIFY(LIBAVDEVICE_VERSION_MAJOR), "FFmpeg's devices");
        auto* registerAll =
            reinterpret_cast<decltype(&::avdevice_register_all)>(dlsym(devices, "avdevice_register_all"));
        if (!registerAll) throw std::runtime_error("FFmpeg lacks avdevice_register_all");
        registerAll();
    });
}

}  // namespace mibbo::ffmpeg
