// The settings panel without widgets: the current console's option tables, the row
// chosen in each of the four lists and the value it stands for. The panel widget
// shows it; the command-line front end reads it.
//
// Thread use: lives on one thread (the GUI thread in the window). Info workers reach
// it only through request_selection(), which queues the call to that thread.
#pragma once

#include "option_tables.h"

#include <QObject>
#include <QString>

#include <array>
#include <vector>

namespace pantograb {

class SettingsModel : public QObject {
    Q_OBJECT
public:
    // Starts with the Mega Drive options.
    explicit SettingsModel(QObject *parent = nullptr);

    int consoleCode() const { return consoleCode_; }
    // The label source text of a list (translate it in the "Settings" context) and whether it is enabled.
    const char *label(SettingsList list) const { return labels_[slot(list)]; }
    bool isEnabled(SettingsList list) const { return enabled_[slot(list)]; }
    const OptionEntry *table(SettingsList list) const { return tables_[slot(list)]; }
    int row(SettingsList list) const { return rows_[slot(list)]; }
    int value(SettingsList list) const { return values_[slot(list)]; }

    int mmcTypeValue() const { return value(SettingsList::MmcType); }
    int romSizeValue() const { return value(SettingsList::RomSize); }
    int ramTypeValue() const { return value(SettingsList::RamType); }
    int ramSizeValue() const { return value(SettingsList::RamSize); }

    // The title the last Info run read for the console shown; empty when it found none.
    const QString &cartridgeTitle() const { return title_; }
    // The file extension the last Info run found for the cartridge's images (no dot); empty:
    // the console's.
    const QString &cartridgeExtension() const { return extension_; }

public slots:
    // Shows a console's options with every list on its first row. The console already
    // shown keeps its rows; a code outside the six keeps the tables and resets the rows.
    void setConsole(int code);

    // A user's choice of a row.
    void chooseRow(pantograb::SettingsList list, int row);

    // Selects the first row (of at most 256) carrying `value`; no such row changes nothing.
    void selectByValue(pantograb::SettingsList list, int value);

    // The title an Info run read (empty: none); another console clears it.
    void setCartridgeTitle(const QString &title) { title_ = title; }
    // The extension an Info run found (empty: the console's); another console clears it.
    void setCartridgeExtension(const QString &extension) { extension_ = extension; }

signals:
    // The tables, labels or enabled states were replaced and every row reset.
    void consoleChanged(int code);
    // A selection by value moved a list to another row.
    void rowSelected(pantograb::SettingsList list, int row);

private:
    static int slot(SettingsList list) { return static_cast<int>(list); }

    int consoleCode_ = -1;
    const char *labels_[kSettingsLists] = {};
    bool enabled_[kSettingsLists] = {};
    const OptionEntry *tables_[kSettingsLists] = {};
    int rows_[kSettingsLists] = {};
    int values_[kSettingsLists] = {};
    QString title_;
    QString extension_;
};

// The values the four lists of console `code` hold after `selections`, as the panel would:
// each list on its first row, a selection moving it to the first row that carries its value.
std::array<int, kSettingsLists> selected_values(int code, const std::vector<Selection> &selections);

} // namespace pantograb

Q_DECLARE_METATYPE(pantograb::SettingsList)
