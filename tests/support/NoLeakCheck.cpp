// Linked into test programs that drive OpenGL, SDL and fontconfig: their drivers keep caches
// for the life of the process, which the leak checker would report. Address checks stay on.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
