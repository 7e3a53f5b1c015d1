// Names for saved files made from what a cartridge or its verification says.
#pragma once

#include <QString>

namespace pantograb {

// The longest name file_name_from_title makes, in characters.
constexpr int kLongestTitleName = 120;

// A title made fit for a file name: characters that some file system refuses (/ \ : * ? " < >
// | and controls) become '_', it is cut to kLongestTitleName characters, and dots and blanks
// at either end go (no hidden file, no name Windows would change). Empty when nothing else is
// left; the caller then names the file otherwise.
QString file_name_from_title(const QString &title);

// The console's usual file extension, without the dot ("gba"), from its save filter.
QString console_extension(int console);

// `folder`/`base`.`extension`, or with " (2)", " (3)", ... after `base`: the first such path
// that names no file.
QString unused_file_name(const QString &folder, const QString &base, const QString &extension);

} // namespace pantograb
