/* pantograb-stamp: copies its input to its output, each line preceded by the wall-clock time
 * (seconds since the epoch, to the microsecond) at which it was read, and flushed at once.
 * scripts/bench.sh puts it behind the emulator's trace and behind a client's output, to tell
 * how long after the last read of the cartridge a run ended.
 *
 *   pantograb-stamp < LINES > STAMPED */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main(void) {
    char *line = NULL;
    size_t room = 0;
    ssize_t length;
    while ((length = getline(&line, &room, stdin)) > 0) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        printf("%lld.%06ld ", (long long)now.tv_sec, now.tv_nsec / 1000);
        fwrite(line, 1, (size_t)length, stdout);
        fflush(stdout);
    }
    free(line);
    return 0;
}
