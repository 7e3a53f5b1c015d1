// Whole files for the emulator's command line: the images it loads at mount, and the save it
// writes back at unmount.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace devsim {

// False, with the reason in `error`, when the file cannot be read.
bool readWholeFile(const std::string &path, std::vector<std::uint8_t> *bytes, std::string *error);

// Writes `bytes` to a new file beside `path`, waits for it to reach the disk and renames it over
// `path`, so that a failure leaves the old file as it was. False, with the reason in `error`.
bool replaceFile(const std::string &path, const std::vector<std::uint8_t> &bytes, std::string *error);

} // namespace devsim
