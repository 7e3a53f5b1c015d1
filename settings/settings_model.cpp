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
    extension_.clear();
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
    const int row = option_row(tables_[i], value);
    if (row < 0)
        return;
    rows_[i] = row;
    values_[i] = value;
    emit rowSelected(list, row);
}

std::array<int, kSettingsLists> selected_values(int code, const std::vector<Selection> &selections) {
    std::array<int, kSettingsLists> values{};
    const ConsoleEntry *console = console_by_code(code);
    if (!console)
        return values;
    const auto *const *tables = console->options.tables;
    for (int i = 0; i < kSettingsLists; ++i)
        values[i] = tables[i] ? tables[i][0].value : 0;
    for (const Selection &chosen : selections) {
        const int i = static_cast<int>(chosen.list);
        if (option_row(tables[i], chosen.value) >= 0)
            values[i] = chosen.value;
    }
    return values;
}

} // namespace pantograb
