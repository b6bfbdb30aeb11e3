// The platform layer: console colours, untranslated handles, broken pipes, the kind of a named file,
// directories and duplicated handles.
#include "run/platform.h"

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/types.h>

#include <sys/stat.h>
#include <sys/types.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

namespace dazezir {

#if defined(_WIN32)

DAZEZIR_INLINE void __dazezir_setConsoleAttribute(unsigned short attribute) {
    SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), attribute);
}

DAZEZIR_INLINE void __dazezir_setUntranslatedMode(std::FILE* file) {
    if (file != NULL)
        _setmode(_fileno(file), 0x8000);
}

DAZEZIR_INLINE bool __dazezir_isDirectory(const char* path) {
    struct _stat status;
    return path != NULL && _stat(path, &status) == 0 && (status.st_mode & _S_IFDIR) != 0;
}

DAZEZIR_INLINE std::FILE* __dazezir_duplicateForWriting(std::FILE* file) {
    const int descriptor = _dup(_fileno(file));
    return descriptor < 0 ? NULL : _fdopen(descriptor, "w");
}

// A write to a closed pipe fails with an error here; there is no signal to ignore.
DAZEZIR_INLINE void ignoreBrokenPipe() {}

DAZEZIR_INLINE bool existsAsNonRegularFile(const char* path) {
    struct _stat64 info;
    if (_stat64(path, &info) != 0)
        return false;
    return (info.st_mode & _S_IFMT) != _S_IFREG;
}

#else

namespace {

DAZEZIR_INLINE bool colorsWanted() {
    return isatty(fileno(stderr)) && std::getenv("NO_COLOR") == NULL;
}

} // namespace

// Attribute bits 1 blue, 2 green, 4 red map to the ANSI colour numbers (red 1, green 2, blue 4), intensity
// to the bright range; the default grey 7 restores the terminal's own colours.
DAZEZIR_INLINE void __dazezir_setConsoleAttribute(unsigned short attribute) {
    if (!colorsWanted())
        return;
    if ((attribute & 15) == 7) {
        std::fputs("\033[0m", stderr);
        return;
    }
    const int color = ((attribute & 4) ? 1 : 0) | ((attribute & 2) ? 2 : 0) | ((attribute & 1) ? 4 : 0);
    std::fprintf(stderr, "\033[%dm", ((attribute & 8) ? 90 : 30) + color);
}

// Line ends are never translated here: every byte already reaches the reader unchanged.
DAZEZIR_INLINE void __dazezir_setUntranslatedMode(std::FILE*) {}

DAZEZIR_INLINE bool __dazezir_isDirectory(const char* path) {
    struct stat status;
    return path != NULL && stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

DAZEZIR_INLINE std::FILE* __dazezir_duplicateForWriting(std::FILE* file) {
    const int descriptor = dup(fileno(file));
    return descriptor < 0 ? NULL : fdopen(descriptor, "w");
}

// With SIGPIPE ignored, a write to a pipe without a reader fails with EPIPE, which the standard streams
// record as a write error.
DAZEZIR_INLINE void ignoreBrokenPipe() {
    std::signal(SIGPIPE, SIG_IGN);
}

DAZEZIR_INLINE bool existsAsNonRegularFile(const char* path) {
    struct stat info;
    if (stat(path, &info) != 0)
        return false;
    return !S_ISREG(info.st_mode);
}

#endif

} // namespace dazezir
