// Loaded into the game with LD_PRELOAD, it numbers what the game does to its data folder and to the network, and
// there kills the process or makes the disk refuse. Nothing of the game knows of it. Its settings are read once:
//
//   DEATH_FOLDER   the game's data folder, ending in "/"; its "server/" (the practice server's) is left alone
//   DEATH_TRACE    a file that gets one line for each point, and for each token that a reply carries
//   DEATH_KILL     the number of the point at which the process is killed
//   DEATH_REFUSE   "FIRST:COUNT": from the point FIRST on, COUNT writes into the folder fail as if the disk were full
//
// The points, numbered together in the order they come: "write" (a write into a temporary file of the folder; the
// kill comes after half of its bytes), "rename" (into the folder; the kill comes before it) and "connect" (to a TCP
// address; the kill comes before it). A refused write is no point; the disk refuses `write` and `pwrite64`. A write or
// a rename of a file outside the folder is traced as "outside PATH".

#define _GNU_SOURCE  // NOLINT(bugprone-reserved-identifier): the C library's own switch for its extensions
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

enum { kPathSize = 4096, kTokenSize = 256 };

static const char* folder;
static size_t folderLength;
static char serverFolder[kPathSize];
static const char* tracePath;
static long killAt;
static long refuseFirst;
static long refuseCount;
static long points;
static long refused;
static int traceLock;

static ssize_t (*realWrite)(int, const void*, size_t);
static int (*realRename)(const char*, const char*);
static int (*realConnect)(int, const struct sockaddr*, socklen_t);
static ssize_t (*realSend)(int, const void*, size_t, int);
static ssize_t (*realPwrite)(int, const void*, size_t, off_t);

__attribute__((constructor)) static void ReadSettings(void) {
    realWrite = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    realRename = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    realConnect = (int (*)(int, const struct sockaddr*, socklen_t))dlsym(RTLD_NEXT, "connect");
    realSend = (ssize_t(*)(int, const void*, size_t, int))dlsym(RTLD_NEXT, "send");
    realPwrite = (ssize_t(*)(int, const void*, size_t, off_t))dlsym(RTLD_NEXT, "pwrite64");
    folder = getenv("DEATH_FOLDER");
    if (folder && folder[0] != '/') folder = NULL;
    if (folder) {
        folderLength = strlen(folder);
        snprintf(serverFolder, sizeof serverFolder, "%sserver/", folder);
    }
    tracePath = getenv("DEATH_TRACE");
    const char* killPoint = getenv("DEATH_KILL");
    killAt = killPoint ? atol(killPoint) : 0;
    const char* refuse = getenv("DEATH_REFUSE");
    if (refuse && sscanf(refuse, "%ld:%ld", &refuseFirst, &refuseCount) != 2) refuseFirst = refuseCount = 0;
}

static void Trace(const char* format, ...) {
    if (!tracePath) return;
    char line[2 * kPathSize];
    va_list arguments;
    va_start(arguments, format);
    const int length = vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (length <= 0) return;
    while (__atomic_exchange_n(&traceLock, 1, __ATOMIC_ACQUIRE)) sched_yield();
    const int file = open(tracePath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file >= 0) {
        realWrite(file, line, (size_t)length < sizeof line ? (size_t)length : sizeof line - 1);
        close(file);
    }
    __atomic_store_n(&traceLock, 0, __ATOMIC_RELEASE);
}

/// Whether `path` lies in the folder, outside the server's part of it.
static int InFolder(const char* path) {
    return folder && strncmp(path, folder, folderLength) == 0 && strncmp(path, serverFolder, strlen(serverFolder)) != 0;
}

static int PathOf(int descriptor, char* path) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, kPathSize - 1);
    if (length <= 0) return 0;
    path[length] = '\0';
    return 1;
}

static int EndsWith(const char* text, const char* end) {
    const size_t length = strlen(text);
    return length >= strlen(end) && strcmp(text + length - strlen(end), end) == 0;
}

static void Die(void) {
    kill(getpid(), SIGKILL);
    for (;;) pause();
}

static long NextPoint(void) {
    return __atomic_add_fetch(&points, 1, __ATOMIC_SEQ_CST);
}

/// Whether this write into the folder is one that the disk refuses.
static int Refuses(void) {
    if (refuseCount <= 0 || __atomic_load_n(&points, __ATOMIC_SEQ_CST) + 1 < refuseFirst) return 0;
    return __atomic_add_fetch(&refused, 1, __ATOMIC_SEQ_CST) <= refuseCount;
}

/// Whether the program leaves a file of its own outside the folder there.
static int Outside(const char* path) {
    return folder && path[0] == '/' && strncmp(path, folder, folderLength) != 0 && strncmp(path, "/dev/", 5) != 0 &&
           strncmp(path, "/proc/", 6) != 0 && (!tracePath || strcmp(path, tracePath) != 0);
}

ssize_t write(int descriptor, const void* bytes, size_t size) {
    char path[kPathSize];
    if (!folder || !PathOf(descriptor, path)) return realWrite(descriptor, bytes, size);
    if (Outside(path)) Trace("outside %s\n", path);
    if (!InFolder(path)) return realWrite(descriptor, bytes, size);
    const int temporary = EndsWith(path, ".tmp");
    if (Refuses()) {
        Trace("refused write %s\n", path);
        errno = ENOSPC;
        return -1;
    }
    if (!temporary) return realWrite(descriptor, bytes, size);
    const long point = NextPoint();
    Trace("%ld write %s\n", point, path);
    if (point != killAt) return realWrite(descriptor, bytes, size);
    realWrite(descriptor, bytes, size / 2);
    Die();
    return -1;
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off_t offset) {
    char path[kPathSize];
    if (folder && PathOf(descriptor, path) && InFolder(path) && Refuses()) {
        Trace("refused write %s\n", path);
        errno = ENOSPC;
        return -1;
    }
    return realPwrite(descriptor, bytes, size, offset);
}

int rename(const char* from, const char* to) {
    if (Outside(to)) Trace("outside %s\n", to);
    if (!InFolder(to)) return realRename(from, to);
    const long point = NextPoint();
    Trace("%ld rename %s\n", point, to);
    if (point == killAt) Die();
    return realRename(from, to);
}

int connect(int socket, const struct sockaddr* address, socklen_t length) {
    if (!folder || !address || (address->sa_family != AF_INET && address->sa_family != AF_INET6)) {
        return realConnect(socket, address, length);
    }
    const long point = NextPoint();
    Trace("%ld connect\n", point);
    if (point == killAt) Die();
    return realConnect(socket, address, length);
}

/// Notes the value of every "login_token" and "token" in a JSON reply, so that the files can be searched for it.
static void NoteTokens(const char* bytes, size_t size) {
    static const char* const kKeys[] = {"\"login_token\"", "\"token\""};
    for (size_t key = 0; key < sizeof kKeys / sizeof kKeys[0]; ++key) {
        const char* at = memmem(bytes, size, kKeys[key], strlen(kKeys[key]));
        if (!at) continue;
        const char* end = bytes + size;
        at += strlen(kKeys[key]);
        while (at < end && (*at == ' ' || *at == ':')) ++at;
        if (at >= end || *at != '"') continue;
        ++at;
        const char* close = memchr(at, '"', (size_t)(end - at));
        if (close && close - at > 0 && close - at < kTokenSize) Trace("token %.*s\n", (int)(close - at), at);
    }
}

ssize_t send(int socket, const void* bytes, size_t size, int flags) {
    if (tracePath && bytes) NoteTokens(bytes, size);
    return realSend(socket, bytes, size, flags);
}
