#include "engine/video/ffmpeg.h"

#include <dlfcn.h>

#include <array>

namespace mibbo::ffmpeg {
namespace {

void* Open(const char* file) {
    void* library = dlopen(file, RTLD_LAZY);
    if (!library) throw std::runtime_error(std::string("cannot load FFmpeg: ") + dlerror());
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

}  // namespace mibbo::ffmpeg
