// Loaded into mirovela-print with LD_PRELOAD by the tests: notes every font
// file the program opens (FreeType opens them with open()), one path a line,
// in the file named by MIROVELA_FONT_LOG, so that a test sees which faces a
// job loaded.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Takes the suffix after the last dot and compares it case-insensitively, so "A.TTF" counts and
// "a.ttf.bak" does not; a null path or a name without a dot is never a font.
bool isFontFile(const char *path)
{
    const char *dot = path ? std::strrchr(path, '.') : nullptr;
    return dot && (!strcasecmp(dot, ".ttf") || !strcasecmp(dot, ".otf") || !strcasecmp(dot, ".ttc"));
}

void note(const char *path)
{
    const char *log = std::getenv("MIROVELA_FONT_LOG");
    if (!log || !isFontFile(path))
        return;
    // errno is saved and restored so that logging leaves the caller's errno as it was.
    const int saved = errno;
    using Open = int (*)(const char *, int, ...);
    // The log is opened through the next open in the chain rather than this library's own, so
    // writing the log does not go back through the wrapper; the lookup is done once.
    static const Open realOpen = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
    // The log is opened and closed for each note. O_APPEND puts each write at the log's current
    // end, and O_CLOEXEC keeps the descriptor out of any program the tool runs.
    const int fd = realOpen(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        [[maybe_unused]] ssize_t n = ::write(fd, path, std::strlen(path));
        n = ::write(fd, "\n", 1);
        ::close(fd);
    }
    errno = saved;
}

mode_t modeOf(int flags, va_list args)
{
    // The mode argument exists only with O_CREAT or O_TMPFILE, so it is read only then. O_TMPFILE
    // is tested as a whole mask because its value shares bits with O_DIRECTORY.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(args, int)) : 0;
}

} // namespace

// Declares the real function as variadic, like the libc prototypes, and looks it up once per
// wrapper with RTLD_NEXT, the next definition after this library.
#define PASS_ON(name, ...)                                                                                             \
    using Real = int (*)(__VA_ARGS__, ...);                                                                            \
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, name));

extern "C" int open(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    // The path is noted before the real call, so a failed attempt to open a font path is logged
    // too.
    note(path);
    PASS_ON("open", const char *, int)
    return real(path, flags, mode);
}

extern "C" int open64(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    note(path);
    PASS_ON("open64", const char *, int)
    return real(path, flags, mode);
}

// openat's path may be relative to dir; it is logged as given, not resolved.
extern "C" int openat(int dir, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    note(path);
    PASS_ON("openat", int, const char *, int)
    return real(dir, path, flags, mode);
}

extern "C" int openat64(int dir, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    note(path);
    PASS_ON("openat64", int, const char *, int)
    return real(dir, path, flags, mode);
}
