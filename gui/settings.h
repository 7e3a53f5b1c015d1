// The cartridge settings panel: four drop-down lists (cartridge type, ROM size, RAM
// type, RAM size) that show the SettingsModel it owns.
//
// Thread use: GUI thread only. Info workers reach the model through
// pantograb::request_selection(), which queues the selection to this thread.
#pragma once

#include "settings_model.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class Settings : public QGroupBox {
    Q_OBJECT
public:
    explicit Settings(QWidget *parent = nullptr);

    pantograb::SettingsModel *model() const { return model_; }
    QComboBox *list(pantograb::SettingsList which) const { return lists_[slot(which)]; }
    QLabel *label(pantograb::SettingsList which) const { return labels_[slot(which)]; }
    QCheckBox *checkBox(int i) const { return checkBoxes_[i]; }

    // Shows a console's options; the console already shown keeps the user's choices.
    void setConsole(int code) { model_->setConsole(code); }

public slots:
    // A row chosen by the user (the lists' activated signal).
    void setMMCType(int index);
    void setRomSize(int index);
    void setRamType(int index);
    void setRamSize(int index);

private:
    static int slot(pantograb::SettingsList which) { return static_cast<int>(which); }
    void showConsole();
    void showRow(pantograb::SettingsList which, int row);

    QComboBox *lists_[pantograb::kSettingsLists] = {};
    QLabel *labels_[pantograb::kSettingsLists] = {};
    QCheckBox *checkBoxes_[2] = {};
    QVBoxLayout *labelColumn_ = nullptr;
    QVBoxLayout *listColumn_ = nullptr;
    QHBoxLayout *columnsRow_ = nullptr;
    QHBoxLayout *checkBoxRow_ = nullptr;
    QVBoxLayout *mainLayout_ = nullptr;
    pantograb::SettingsModel *model_ = nullptr;
};
