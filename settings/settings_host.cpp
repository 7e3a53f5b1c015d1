#include "settings_host.h"

#include "settings_model.h"

#include <QMetaObject>

namespace pantograb {

void request_selection(SettingsHost *host, SettingsList list, int value) {
    SettingsModel *model = host ? host->settingsModel() : nullptr;
    if (!model)
        return;
    QMetaObject::invokeMethod(
        model, [model, list, value] { model->selectByValue(list, value); }, Qt::QueuedConnection);
}

void request_title(SettingsHost *host, const QString &title) {
    SettingsModel *model = host ? host->settingsModel() : nullptr;
    if (!model)
        return;
    QMetaObject::invokeMethod(
        model, [model, title] { model->setCartridgeTitle(title); }, Qt::QueuedConnection);
}

void request_extension(SettingsHost *host, const QString &extension) {
    SettingsModel *model = host ? host->settingsModel() : nullptr;
    if (!model)
        return;
    QMetaObject::invokeMethod(
        model, [model, extension] { model->setCartridgeExtension(extension); }, Qt::QueuedConnection);
}

} // namespace pantograb
