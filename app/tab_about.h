// The About tab: product name and version, credits for the libraries the client uses, notice
// and links, and the known-dump lists the window loaded with the folder they come from.
#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

class TabAbout : public QWidget {
    Q_OBJECT
public:
    explicit TabAbout(QWidget *parent = nullptr);

    // Holds the page with the texts below, which scrolls where the tab is too small for it.
    QScrollArea *scrollArea = nullptr;
    QVBoxLayout *mainLayout = nullptr; // the page's
    QGroupBox *groupBox = nullptr;
    QLabel *productLabel = nullptr;
    QLabel *versionLabel = nullptr; // this program's version
    QLabel *noticeLabel = nullptr;
    QLabel *webLabel = nullptr;
    QLabel *forumLabel = nullptr;
    QVBoxLayout *innerLayout = nullptr;
    // The loaded known-dump lists and their folder, and the button that opens the folder.
    QLabel *listsLabel = nullptr;
    QPushButton *openListsButton = nullptr;
    // Opens a folder in the file manager. Tests replace it.
    std::function<bool(const QUrl &)> openUrl;

private:
    QGroupBox *aboutBox(QWidget *page);
    QGroupBox *listsBox(QWidget *page);
};
