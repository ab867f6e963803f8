/* A disk that refuses to replace one file, for the host tests: loaded into td-host with
 * LD_PRELOAD, it makes the renames that put a new version of a file in place fail with ENOSPC.
 *
 *   TD_FAIL_NAME     the file name (the last part of the target path) whose replacements fail
 *   TD_FAIL_COUNT    how many of them fail, the first ones; every one when unset
 *   TD_FAIL_WAITING  when set, only a slot image that keeps a waiting purchase request fails
 *   TD_FAIL_SETTLED  when set, only a slot image that keeps no waiting purchase request fails
 *   TD_FAIL_KILL     "before" or "after": instead of failing, the process is killed (SIGKILL)
 *                    just before the replacement, or just after it
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Where a slot image keeps the tag of its waiting purchase requests. */
#define REQUEST_TAG_OFFSET 2653

static long failed;

static int KeepsARequest(const char* path) {
    char tag[4] = {0};
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    const ssize_t got = pread(fd, tag, sizeof tag, REQUEST_TAG_OFFSET);
    close(fd);
    return got == (ssize_t)sizeof tag && memcmp(tag, "WAIT", sizeof tag) == 0;
}

static int Fails(const char* from, const char* to) {
    const char* name = getenv("TD_FAIL_NAME");
    const char* count = getenv("TD_FAIL_COUNT");
    if (!name || !to) return 0;
    const char* slash = strrchr(to, '/');
    if (strcmp(slash ? slash + 1 : to, name) != 0) return 0;
    if (getenv("TD_FAIL_WAITING") && !KeepsARequest(from)) return 0;
    if (getenv("TD_FAIL_SETTLED") && KeepsARequest(from)) return 0;
    if (count && failed >= atol(count)) return 0;
    ++failed;
    return 1;
}

int rename(const char* from, const char* to) {
    static int (*next)(const char*, const char*);
    if (!next) next = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    if (!Fails(from, to)) return next(from, to);
    const char* kill = getenv("TD_FAIL_KILL");
    if (kill && strcmp(kill, "after") == 0) next(from, to);
    if (kill) raise(SIGKILL);
    errno = ENOSPC;
    return -1;
}
