// Loaded into mirovela-print with LD_PRELOAD by the tests: notes every fsync
// and rename the program makes, in order, to the file named by
// MIROVELA_SYNC_LOG, so that a test sees from the outside whether a file was
// synced before it was renamed and its folder after. With
// MIROVELA_FAIL_RENAME_ONTO=NAME a rename onto a file of that name fails with
// EIO, as on a disk that gives up half-way.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void note(const char *line)
{
    const char *log = std::getenv("MIROVELA_SYNC_LOG");
    if (!log)
        return;
    const int saved = errno;
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(fd, line, std::strlen(line));
        ::close(fd);
    }
    errno = saved;
}

void noteSync(int fd)
{
    struct stat st;
    char line[4200];
    if (::fstat(fd, &st) != 0)
        return;
    if (S_ISDIR(st.st_mode)) {
        char self[64], path[4096];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
        const ssize_t n = ::readlink(self, path, sizeof path - 1);
        path[n < 0 ? 0 : n] = '\0';
        std::snprintf(line, sizeof line, "fsync folder %s\n", path);
    } else {
        std::snprintf(line, sizeof line, "fsync file %llu:%llu\n", (unsigned long long)st.st_dev,
                      (unsigned long long)st.st_ino);
    }
    note(line);
}

const char *baseName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Before the rename: which file is about to get the new name, and whether
// this rename is to fail.
bool beforeRename(int dir, const char *from, const char *to, char *line, size_t size)
{
    struct stat st;
    if (::fstatat(dir, from, &st, AT_SYMLINK_NOFOLLOW) != 0)
        st = {};
    std::snprintf(line, size, "rename %llu:%llu %s\n", (unsigned long long)st.st_dev, (unsigned long long)st.st_ino,
                  baseName(to));
    const char *failing = std::getenv("MIROVELA_FAIL_RENAME_ONTO");
    return failing && std::strcmp(failing, baseName(to)) == 0;
}

template <typename F>
F next(const char *name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int fsync(int fd)
{
    static auto real = next<int (*)(int)>("fsync");
    const int result = real(fd);
    if (result == 0)
        noteSync(fd);
    return result;
}

int fdatasync(int fd)
{
    static auto real = next<int (*)(int)>("fdatasync");
    const int result = real(fd);
    if (result == 0)
        noteSync(fd);
    return result;
}

int renameat2(int olddir, const char *from, int newdir, const char *to, unsigned int flags)
{
    static auto real = next<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    char line[4200];
    if (beforeRename(olddir, from, to, line, sizeof line)) {
        errno = EIO;
        return -1;
    }
    const int result = real(olddir, from, newdir, to, flags);
    if (result == 0)
        note(line);
    return result;
}

int renameat(int olddir, const char *from, int newdir, const char *to)
{
    static auto real = next<int (*)(int, const char *, int, const char *)>("renameat");
    char line[4200];
    if (beforeRename(olddir, from, to, line, sizeof line)) {
        errno = EIO;
        return -1;
    }
    const int result = real(olddir, from, newdir, to);
    if (result == 0)
        note(line);
    return result;
}

int rename(const char *from, const char *to)
{
    static auto real = next<int (*)(const char *, const char *)>("rename");
    char line[4200];
    if (beforeRename(AT_FDCWD, from, to, line, sizeof line)) {
        errno = EIO;
        return -1;
    }
    const int result = real(from, to);
    if (result == 0)
        note(line);
    return result;
}
}
