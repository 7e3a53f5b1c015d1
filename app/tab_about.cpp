#include "tab_about.h"

#include "known_lists.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <openssl/opensslv.h>
#include <zlib.h>

namespace {

// The libcrypto this program was built with, and its licence: OpenSSL 3 is under the Apache
// License 2.0, the 1.1 series under the OpenSSL and SSLeay licences.
#if defined(OPENSSL_VERSION_MAJOR) && OPENSSL_VERSION_MAJOR >= 3
constexpr const char *kCryptoVersion = OPENSSL_VERSION_STR;
constexpr const char *kCryptoLicence = QT_TRANSLATE_NOOP("TabAbout", "used under the Apache License 2.0");
#else
constexpr const char *kCryptoVersion = OPENSSL_VERSION_TEXT;
constexpr const char *kCryptoLicence =
    QT_TRANSLATE_NOOP("TabAbout", "used under the OpenSSL and SSLeay licences");
#endif

QLabel *link_label(const QString &html, QWidget *parent) {
    auto *label = new QLabel(html, parent);
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
    return label;
}

} // namespace

TabAbout::TabAbout(QWidget *parent)
    : QWidget(parent) {
    setWindowTitle(tr("About"));
    // The window's smallest size is the one the Dump tab needs; where the texts want more, they
    // wrap and the tab scrolls.
    auto *tabLayout = new QVBoxLayout(this);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    tabLayout->addWidget(scrollArea);
    auto *page = new QWidget;
    mainLayout = new QVBoxLayout(page);

    mainLayout->addWidget(aboutBox(page));
    mainLayout->addWidget(listsBox(page));
    scrollArea->setWidget(page);
}

// The program, its version, its credits and where to find help.
QGroupBox *TabAbout::aboutBox(QWidget *page) {
    groupBox = new QGroupBox(tr("Drevik Cartridge Driver/Dumper"), page);
    innerLayout = new QVBoxLayout(groupBox);

    // The versions are the ones this program was built with.
    auto *credits =
        new QLabel(tr("* zlib ") + QStringLiteral(ZLIB_VERSION) +
                       tr("\n  compression library: the CRC-32 of every image\n\n") +
                       tr("* OpenSSL libcrypto ") + QString::fromLatin1(kCryptoVersion) +
                       tr("\n  cryptography library: the MD5, SHA-1 and SHA-256 of every image, %1\n\n")
                           .arg(tr(kCryptoLicence)) +
                       tr("* Qt ") + QStringLiteral(QT_VERSION_STR) +
                       tr("\n  application framework, used under the GNU LGPL version 3"),
                   groupBox);
    credits->setTextFormat(Qt::PlainText);
    credits->setWordWrap(true);
    innerLayout->addWidget(credits);

    productLabel = new QLabel(tr("Drevik Cartridge Dumper"), groupBox);
    innerLayout->addWidget(productLabel);
    versionLabel = new QLabel(tr("Version %1").arg(QStringLiteral(PANTOGRAB_VERSION)), groupBox);
    versionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    innerLayout->addWidget(versionLabel);

    noticeLabel = new QLabel(QStringLiteral("Copyright (C) 2020-2025\nDrevik"), groupBox);
    noticeLabel->setTextFormat(Qt::PlainText);
    innerLayout->addWidget(noticeLabel);

    webLabel = link_label(tr("Web site: <a href=\"https://www.example.org/\">https://www.example.org/</a>"),
                          groupBox);
    innerLayout->addWidget(webLabel);
    forumLabel = link_label(
        tr("Support BBS : <a href=\"https://forum.example.org/\">https://forum.example.org/</a>"), groupBox);
    innerLayout->addWidget(forumLabel);
    innerLayout->addWidget(
        link_label(tr("Email: <a href=\"mailto:support@example.org\">support@example.org</a>"), groupBox));

    innerLayout->addStretch();
    return groupBox;
}

// The known-dump lists that loaded, and their folder.
QGroupBox *TabAbout::listsBox(QWidget *page) {
    auto *box = new QGroupBox(tr("Known-dump lists"), page);
    auto *listsLayout = new QVBoxLayout(box);
    const QString folder = pantograb::known_lists_folder();
    listsLabel = new QLabel(
        pantograb::known_lists_description(pantograb::loaded_known_lists(), folder).join(QLatin1Char('\n')),
        box);
    listsLabel->setTextFormat(Qt::PlainText);
    listsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    listsLabel->setWordWrap(true);
    listsLayout->addWidget(listsLabel);
    openListsButton = new QPushButton(tr("Open the folder"), box);
    listsLayout->addWidget(openListsButton, 0, Qt::AlignLeft);
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    connect(openListsButton, &QPushButton::clicked, this,
            [this, folder] { openUrl(QUrl::fromLocalFile(folder)); });
    return box;
}
