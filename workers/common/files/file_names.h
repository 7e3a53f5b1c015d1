// Names for saved files made from what a cartridge or its verification says.
#pragma once

#include <QString>

namespace pantograb {

// The longest name file_name_from_title makes, in characters.
constexpr int kLongestTitleName = 120;

// The most bytes such a name takes on the disk. A file system takes 255 bytes a name; the rest
// is room for a number (" (99999)"), a console's extension and the report's ".txt".
constexpr int kLongestTitleBytes = 200;

// The highest number a name in an output folder gets (" (n)"), which the room above holds.
constexpr int kHighestNameNumber = 99999;

// A title made fit for a file name: characters that some file system refuses (/ \ : * ? " < >
// | and controls) become '_', format characters (the direction controls among them, which
// show a name other than it is) go, it is cut to kLongestTitleName characters and
// kLongestTitleBytes bytes, never inside a character, and dots and blanks at either end go (no
// hidden file, no name Windows would change). Empty when nothing else is left; the caller then
// names the file otherwise.
QString file_name_from_title(const QString &title);

// The console's usual file extension, without the dot ("gba"), from its row.
QString console_extension(int console);

// `folder`/`base`.`extension` for n = 1, else with " (n)" after `base`: "game (2).gba".
QString numbered_file_name(const QString &folder, const QString &base, const QString &extension, int n);

} // namespace pantograb
