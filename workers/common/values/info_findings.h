// What an Info run finds, as data: the cartridge's title, the file extension its images take
// where it is not the console's, and the rows it selects in the settings panel's lists, in the
// order it found them. The run writes them here and nothing
// else; the window applies them to its panel as they come, the command line prints the
// values they leave.
//
// Thread use: written on the worker's thread; `onSelect`, `onTitle` and `onExtension` run there
// too.
#pragma once

#include "console_table.h"

#include <QString>

#include <functional>
#include <vector>

namespace pantograb {

struct InfoResult {
    QString title;     // empty: the cartridge named none
    QString extension; // without the dot; empty: the console's (a Game Boy Color cartridge: "gbc")
    std::vector<Selection> selections;
};

class InfoFindings {
public:
    // Each finding is handed on as it is made, when a receiver is given.
    std::function<void(const Selection &)> onSelect;
    std::function<void(const QString &)> onTitle;
    std::function<void(const QString &)> onExtension;

    void select(SettingsList list, int value) {
        result_.selections.push_back({list, value});
        if (onSelect)
            onSelect({list, value});
    }
    void title(const QString &title) {
        result_.title = title;
        if (onTitle)
            onTitle(title);
    }
    void extension(const QString &extension) {
        result_.extension = extension;
        if (onExtension)
            onExtension(extension);
    }
    const InfoResult &result() const { return result_; }

private:
    InfoResult result_;
};

} // namespace pantograb
