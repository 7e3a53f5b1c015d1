// The About tab: product name and version, credits for the libraries the client uses,
// notice and links. Static texts only.
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QVBoxLayout;

class TabAbout : public QWidget {
    Q_OBJECT
public:
    explicit TabAbout(QWidget *parent = nullptr);

    QVBoxLayout *mainLayout = nullptr;
    QGroupBox *groupBox = nullptr;
    QLabel *productLabel = nullptr;
    QLabel *versionLabel = nullptr; // this program's version
    QLabel *noticeLabel = nullptr;
    QLabel *webLabel = nullptr;
    QLabel *forumLabel = nullptr;
    QVBoxLayout *innerLayout = nullptr;
};
