#include "settings_model.h"

#include "console_table.h"

namespace pantograb {

SettingsModel::SettingsModel(QObject *parent)
    : QObject(parent) {
    qRegisterMetaType<pantograb::SettingsList>("pantograb::SettingsList");
    setConsole(kCodeMd);
}

void SettingsModel::setConsole(int code) {
    if (code == consoleCode_)
        return;
    title_.clear();
    if (const ConsoleEntry *console = console_by_code(code)) {
        const ConsoleOptions &options = console->options;
        for (int i = 0; i < kSettingsLists; ++i) {
            labels_[i] = options.labels[i];
            enabled_[i] = options.enabled[i];
            tables_[i] = options.tables[i];
        }
    }
    for (int i = 0; i < kSettingsLists; ++i) {
        rows_[i] = 0;
        values_[i] = tables_[i] ? tables_[i][0].value : 0;
    }
    consoleCode_ = code;
    emit consoleChanged(code);
}

void SettingsModel::chooseRow(SettingsList list, int row) {
    const int i = slot(list);
    if (!tables_[i] || row < 0 || row >= option_count(tables_[i]))
        return;
    rows_[i] = row;
    values_[i] = tables_[i][row].value;
}

void SettingsModel::selectByValue(SettingsList list, int value) {
    const int i = slot(list);
    const OptionEntry *table = tables_[i];
    const int count = table ? option_count(table) : 0;
    for (int row = 0; row < count; ++row) {
        if (table[row].value == value) {
            rows_[i] = row;
            values_[i] = value;
            emit rowSelected(list, row);
            return;
        }
    }
}

} // namespace pantograb
