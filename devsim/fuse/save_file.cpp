/*
 * Reads a file whole into a byte vector, and replaces a file with a byte vector by writing a
 * temporary `.new` file beside it, syncing it, and renaming it over the target. Each function
 * reports failure by returning false and filling `error` with the path and, for writes, the
 * system's reason.
 */
#include "save_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace devsim {

bool readWholeFile(const std::string &path, std::vector<std::uint8_t> *bytes, std::string *error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    // The stream is opened in binary mode and read to its end; only a hard stream error counts as
    // a failure, so an empty file gives an empty vector and true.
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        *error = "cannot read " + path;
        return false;
    }
    return true;
}

bool replaceFile(const std::string &path, const std::vector<std::uint8_t> &bytes, std::string *error) {
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool written = fd >= 0;
    // A write interrupted by a signal is retried. A write that returns 0 ends the loop as a
    // failure, so it cannot spin forever.
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        if (written)
            done += std::size_t(n);
    }
    // `why` keeps the errno of the first failure only; `fails` ignores later steps once one has
    // failed, so that failure's reason is the one reported.
    int why = written ? 0 : errno;
    auto fails = [&written, &why](bool failed) {
        if (written && failed) {
            written = false;
            why = errno;
        }
    };
    // The fsync runs before the rename, so the target is never replaced by data that has not
    // reached the disk. The close runs whenever the file was opened, even after a failure.
    fails(written && ::fsync(fd) != 0);
    fails(fd >= 0 && ::close(fd) != 0);
    fails(written && std::rename(temporary.c_str(), path.c_str()) != 0);
    // On failure the temporary is removed and the target is left as it was.
    if (!written) {
        *error = "cannot write " + path + ": " + std::strerror(why);
        if (fd >= 0)
            ::unlink(temporary.c_str());
    }
    return written;
}

} // namespace devsim
