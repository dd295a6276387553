find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    bullet egl freetype2 glesv2 glu harfbuzz libcrypto libcurl
    liblz4 libunibreak libzip openal spdlog stb)
# Not linked: the engine loads these when a video first needs them.
pkg_check_modules(VideoLibraries REQUIRED libavcodec libavformat libavutil libswresample libswscale)
# The face finder's HOG detector and shape predictor, in engine/face/face_finder.cpp alone.
pkg_check_modules(FaceLibraries REQUIRED IMPORTED_TARGET dlib-1)
set(MIBBO_ENGINE_LIBRARIES PkgConfig::EngineLibraries PkgConfig::FaceLibraries box2d Detour DetourTileCache tinygltf)

pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET dbus-1 sdl2)
set(MIBBO_PLATFORM_LIBRARIES PkgConfig::PlatformLibraries)

pkg_check_modules(BackendLibraries REQUIRED IMPORTED_TARGET cpp-httplib libcrypto sqlite3)
set(MIBBO_BACKEND_LIBRARIES PkgConfig::BackendLibraries)

pkg_check_modules(BakerLibraries REQUIRED IMPORTED_TARGET
    libebur128 ogg samplerate vorbis vorbisenc
    fluidsynth freetype2 harfbuzz librsvg-2.0 libxml-2.0 libzip sndfile stb yaml-0.1)
# FluidSynth passes on ncurses' feature macros, which contradict the precompiled header's.
set_target_properties(PkgConfig::BakerLibraries PROPERTIES INTERFACE_COMPILE_OPTIONS "")
set(MIBBO_BAKER_LIBRARIES PkgConfig::BakerLibraries Recast meshoptimizer tinygltf)
