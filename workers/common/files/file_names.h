// Names for saved files made from what a cartridge or its verification says.
#pragma once

#include <QString>

namespace pantograb {

// The longest name file_name_from_title makes, in characters.
constexpr int kLongestTitleName = 120;

// A title made fit for a file name: characters that some file system refuses (/ \ : * ? " < >
// | and controls) become '_', blanks around it go, and it is cut to kLongestTitleName
// characters. Empty when the title is blank.
QString file_name_from_title(const QString &title);

// The console's usual file extension, without the dot ("gba"), from its row.
QString console_extension(int console);

// `folder`/`base`.`extension`, or with " (2)", " (3)", ... after `base`: the first such path
// that names no file.
QString unused_file_name(const QString &folder, const QString &base, const QString &extension);

} // namespace pantograb
