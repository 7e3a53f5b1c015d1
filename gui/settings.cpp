#include "settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using pantograb::SettingsList;

namespace {

constexpr SettingsList kLists[pantograb::kSettingsLists] = {SettingsList::MmcType, SettingsList::RomSize,
                                                            SettingsList::RamType, SettingsList::RamSize};

} // namespace

Settings::Settings(QWidget *parent)
    : QGroupBox(parent) {
    setTitle(tr("Settings"));
    labelColumn_ = new QVBoxLayout;
    listColumn_ = new QVBoxLayout;
    columnsRow_ = new QHBoxLayout;
    checkBoxRow_ = new QHBoxLayout;
    mainLayout_ = new QVBoxLayout;

    const QString labelTexts[] = {tr("MMC TYPE:"), tr("ROM SIZE:"), tr("RAM TYPE:"), tr("RAM SIZE:")};
    for (int i = 0; i < pantograb::kSettingsLists; ++i) {
        labels_[i] = new QLabel(labelTexts[i], this);
        labelColumn_->addWidget(labels_[i]);
    }
    for (QComboBox *&list : lists_) {
        list = new QComboBox(this);
        listColumn_->addWidget(list);
    }
    columnsRow_->addLayout(labelColumn_);
    columnsRow_->addLayout(listColumn_);
    for (QCheckBox *&box : checkBoxes_) {
        box = new QCheckBox(tr("Check file size"), this);
        box->setChecked(true);
        checkBoxRow_->addWidget(box);
    }
    mainLayout_->addLayout(columnsRow_);
    mainLayout_->addLayout(checkBoxRow_);
    setLayout(mainLayout_);

    // The model starts on the Mega Drive options.
    model_ = new pantograb::SettingsModel(this);
    showConsole();
    connect(model_, &pantograb::SettingsModel::consoleChanged, this, &Settings::showConsole);
    connect(model_, &pantograb::SettingsModel::rowSelected, this, &Settings::showRow);

    const auto activated = QOverload<int>::of(&QComboBox::activated);
    connect(list(SettingsList::MmcType), activated, this, &Settings::setMMCType);
    connect(list(SettingsList::RomSize), activated, this, &Settings::setRomSize);
    connect(list(SettingsList::RamType), activated, this, &Settings::setRamType);
    connect(list(SettingsList::RamSize), activated, this, &Settings::setRamSize);
}

void Settings::setMMCType(int index) {
    model_->chooseRow(SettingsList::MmcType, index);
}

void Settings::setRomSize(int index) {
    model_->chooseRow(SettingsList::RomSize, index);
}

void Settings::setRamType(int index) {
    model_->chooseRow(SettingsList::RamType, index);
}

void Settings::setRamSize(int index) {
    model_->chooseRow(SettingsList::RamSize, index);
}

void Settings::showConsole() {
    for (QCheckBox *box : checkBoxes_) {
        box->setEnabled(false);
        box->setText(tr("Not Used"));
    }
    for (SettingsList which : kLists) {
        QLabel *text = label(which);
        QComboBox *rows = list(which);
        text->setText(tr(model_->label(which)));
        rows->setEnabled(model_->isEnabled(which));
        rows->clear();
        const pantograb::OptionEntry *table = model_->table(which);
        const int count = pantograb::option_count(table);
        for (int row = 0; row < count; ++row)
            rows->addItem(QString::fromLatin1(table[row].text));
        rows->setCurrentIndex(model_->row(which));
    }
}

void Settings::showRow(SettingsList which, int row) {
    list(which)->setCurrentIndex(row);
}
