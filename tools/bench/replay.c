/* pantograb-replay: performs the device operations of a recorded trace against a mounted
 * reader, as plainly as they can be done, so that a client run can be compared with it.
 *
 *   pantograb-replay TRACE DRIVE OUTPUT SIZE
 *
 * TRACE is the emulator's --trace of a client run. Each "read" line becomes one pread of the
 * same file, offset and length through a handle opened once with O_DIRECT; each "write" line
 * creates CMD.CMD anew and writes the recorded bytes in one write, as the client's command
 * write does. The data-window reads fill one buffer in order, and its first SIZE bytes go to
 * OUTPUT in one write. Exits 1 when an operation gives another result than the trace. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kAlignment = 4096 };

struct Op {
    int write; /* 0: read, 1: write */
    int file;  /* index into kFiles */
    long long offset;
    long long length;
    long long result;
    unsigned char *data; /* write: the bytes */
};

static const char *const kFiles[] = {"D-DRIVER.DMP", "CMD.CMD", "DUMP.ROM"};
enum { kInfo, kCommand, kWindow, kFileCount };

static void die(const char *what, const char *detail) {
    fprintf(stderr, "pantograb-replay: %s%s%s\n", what, detail ? ": " : "", detail ? detail : "");
    exit(2);
}

/* The number after "name": in a trace line; -1 when absent. */
static long long number(const char *line, const char *name) {
    const char *at = strstr(line, name);
    return at ? strtoll(at + strlen(name), NULL, 10) : -1;
}

static int fileIndex(const char *line) {
    for (int i = 0; i < kFileCount; ++i) {
        char key[64];
        snprintf(key, sizeof key, "\"file\":\"%s\"", kFiles[i]);
        if (strstr(line, key))
            return i;
    }
    return -1;
}

static int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

static unsigned char *hexBytes(const char *line, long long length) {
    const char *at = strstr(line, "\"data\":\"");
    if (!at)
        return NULL;
    at += 8;
    unsigned char *bytes = malloc(length > 0 ? (size_t)length : 1);
    if (!bytes)
        die("out of memory", NULL);
    for (long long i = 0; i < length; ++i) {
        const int high = hexDigit(at[2 * i]), low = high < 0 ? -1 : hexDigit(at[2 * i + 1]);
        if (low < 0)
            die("bad data in a write line", NULL);
        bytes[i] = (unsigned char)(high << 4 | low);
    }
    return bytes;
}

static struct Op *load(const char *path, size_t *count) {
    FILE *in = fopen(path, "r");
    if (!in)
        die("cannot read the trace", path);
    struct Op *ops = NULL;
    size_t used = 0, room = 0;
    char *line = NULL;
    size_t lineRoom = 0;
    while (getline(&line, &lineRoom, in) > 0) {
        const int isRead = strstr(line, "\"type\":\"read\"") != NULL;
        const int isWrite = strstr(line, "\"type\":\"write\"") != NULL;
        if (!isRead && !isWrite)
            continue;
        if (used == room) {
            room = room ? room * 2 : 256;
            ops = realloc(ops, room * sizeof *ops);
            if (!ops)
                die("out of memory", NULL);
        }
        struct Op *op = &ops[used++];
        op->write = isWrite;
        op->file = fileIndex(line);
        op->offset = number(line, "\"offset\":");
        op->length = number(line, "\"length\":");
        op->result = number(line, "\"result\":");
        op->data = isWrite ? hexBytes(line, op->length) : NULL;
        if (op->file < 0 || op->offset < 0 || op->length < 0)
            die("unreadable trace line", line);
    }
    free(line);
    fclose(in);
    *count = used;
    return ops;
}

static void *aligned(size_t size) {
    void *p = NULL;
    if (posix_memalign(&p, kAlignment, (size + kAlignment - 1) / kAlignment * kAlignment) != 0)
        die("out of memory", NULL);
    return p;
}

int main(int argc, char **argv) {
    if (argc != 5)
        die("usage: pantograb-replay TRACE DRIVE OUTPUT SIZE", NULL);
    const char *drive = argv[2];
    const long long size = strtoll(argv[4], NULL, 0);
    size_t count = 0;
    struct Op *ops = load(argv[1], &count);

    long long windowBytes = 0, largest = 0;
    for (size_t i = 0; i < count; ++i) {
        if (!ops[i].write && ops[i].file == kWindow)
            windowBytes += ops[i].length;
        if (!ops[i].write && ops[i].length > largest)
            largest = ops[i].length;
    }
    if (size > windowBytes)
        die("the trace reads fewer bytes than SIZE", NULL);
    unsigned char *image = aligned((size_t)windowBytes + 1);
    unsigned char *scratch = aligned((size_t)largest + 1);

    char paths[kFileCount][4096];
    int handles[kFileCount];
    for (int i = 0; i < kFileCount; ++i) {
        snprintf(paths[i], sizeof paths[i], "%s/%s", drive, kFiles[i]);
        handles[i] = -1;
    }

    long long filled = 0;
    for (size_t i = 0; i < count; ++i) {
        const struct Op *op = &ops[i];
        long long got;
        if (op->write) {
            const int fd = open(paths[op->file], O_WRONLY | O_CREAT | O_TRUNC | O_SYNC | O_CLOEXEC, 0644);
            if (fd < 0)
                die("cannot create", paths[op->file]);
            got = write(fd, op->data, (size_t)op->length);
            if (close(fd) != 0)
                got = -1;
        } else {
            if (handles[op->file] < 0) {
                handles[op->file] = open(paths[op->file], O_RDONLY | O_DIRECT | O_CLOEXEC);
                if (handles[op->file] < 0)
                    die("cannot open", paths[op->file]);
            }
            unsigned char *into = op->file == kWindow ? image + filled : scratch;
            got = pread(handles[op->file], into, (size_t)op->length, op->offset);
            if (op->file == kWindow && got > 0)
                filled += got;
        }
        if (got != op->result) {
            fprintf(stderr, "pantograb-replay: operation %zu gave %lld, the trace %lld (%s)\n", i, got,
                    op->result, got < 0 ? strerror(errno) : "short");
            return 1;
        }
    }

    const int out = open(argv[3], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || write(out, image, (size_t)size) != size || fsync(out) != 0 || close(out) != 0)
        die("cannot write", argv[3]);
    for (int i = 0; i < kFileCount; ++i) {
        if (handles[i] >= 0)
            close(handles[i]);
    }
    for (size_t i = 0; i < count; ++i)
        free(ops[i].data);
    free(ops);
    free(image);
    free(scratch);
    return 0;
}
