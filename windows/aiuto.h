// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

struct Languages;
class QTextBrowser;
class QTextDocument;

// The help window `aggiudu` (unit aiuto, "help"): the help page of the
// current language, which lies beside the program and is named after the
// program's title.
class Taggiudu : public QDialog
{
    Q_OBJECT

public:
    Taggiudu(const Languages &languages, QWidget *owner);

    // The page looked for; empty when the title is not a plain file name.
    QString pagePath() const { return m_pagePath; }
    // The section the page opens at; empty when there is no page.
    QString section() const { return m_section; }

    // Shows the page, or a message when there is none to show.
    QTextBrowser *help = nullptr;

private:
    void FormCreate();
    QString startingSection(const QTextDocument &page) const;

    const Languages &m_languages;
    QString m_pagePath;
    QString m_section;
};
