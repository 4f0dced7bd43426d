// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lang/aboutsettings.h"

#include <QDialog>
#include <QHash>
#include <QUrl>

#include <functional>

struct Languages;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The about box `info` (unit riguardo, "about"): title, author, translation
// credit, the notes memo and three links that the user's own programs open;
// a link without an address shows its caption all the same, as plain text.
class Tinfo : public QDialog
{
    Q_OBJECT

public:
    // `mainWindow` receives the spaced title now and is minimised when a link
    // is followed.
    Tinfo(const Languages &languages, QWidget *mainWindow, QWidget *owner,
          const aboutSettings::Links &links = aboutSettings::configuredLinks);

    // Tests replace the system beep and the shell's open operation.
    void setBeeper(std::function<void()> beeper) { m_beep = std::move(beeper); }
    void setUrlOpener(std::function<void(const QUrl &)> opener) { m_openUrl = std::move(opener); }

    // The upper panel: the program's title, its author and the translation credit.
    QFrame *Panel1 = nullptr;
    // The program's title in capitals.
    QLabel *ProductName = nullptr;
    // The author's name.
    QLabel *Version = nullptr;
    // A small charge picture in the panel's corner; decoration only.
    QToolButton *SpeedButton1 = nullptr;
    // The translation credit.
    QLabel *Label4 = nullptr;
    // The program's picture.
    QLabel *Image1 = nullptr;
    // OK: closes the box.
    QPushButton *BitBtn1 = nullptr;
    // The notes of the current language.
    QPlainTextEdit *Memo1 = nullptr;
    // The panel of the mail and home-page links.
    QFrame *Panel2 = nullptr;
    // Link: writes a mail to the authors.
    QLabel *Label1 = nullptr;
    // Link: the authors' home page.
    QLabel *Label5 = nullptr;
    // The panel of the web-site link.
    QFrame *Panel3 = nullptr;
    // "Visit" before the site's name.
    QLabel *Label6 = nullptr;
    // Link: the program's web site.
    QLabel *Label7 = nullptr;
    // What the site offers.
    QLabel *Label8 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createPanel1();
    void createPanels2And3();
    void makeLinks(const aboutSettings::Links &links);
    void FormCreate();
    void FormMouseDown();
    void FormMouseMove();
    void linkMouseMove(QLabel *link);
    void linkClick(QLabel *link);
    void followLink(const QUrl &address);
    bool isLink(const QObject *object) const;
    bool isRestingArea(const QObject *object) const;

    const Languages &m_languages;
    QWidget *m_mainWindow = nullptr;
    QLabel *m_pressedLink = nullptr;
    // The labels that lead somewhere, with their addresses.
    QHash<const QObject *, QUrl> m_addresses;
    std::function<void()> m_beep;
    std::function<void(const QUrl &)> m_openUrl;
};
