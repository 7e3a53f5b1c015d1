// How an Info worker reaches the settings panel: the Dump tab (or the command-line
// front end) is the host and hands out the panel's model.
#pragma once

#include "option_tables.h"

#include <QString>

namespace pantograb {

class SettingsModel;

class SettingsHost {
public:
    virtual ~SettingsHost() = default;
    virtual SettingsModel *settingsModel() = 0;
};

// Asks the panel to select, in the list now shown, the row carrying `value`. Carried out
// on the model's thread, in the order sent; the worker does not wait.
void request_selection(SettingsHost *host, SettingsList list, int value);

// Tells the panel the cartridge's title (empty: none), in the same order.
void request_title(SettingsHost *host, const QString &title);

// Tells the panel the file extension the cartridge's images take (empty: the console's).
void request_extension(SettingsHost *host, const QString &extension);

} // namespace pantograb
