#pragma once

#include <QDialog>
#include <QString>

struct Languages;
class QTextBrowser;

// The help window: the help page of the current language, which lies beside
// the program and is named after the program's title.
class Taggiudu : public QDialog
{
    Q_OBJECT

public:
    Taggiudu(const Languages &languages, QWidget *owner);

    // Whether a title may name a file in the program's folder: no folder
    // separator, no drive colon, no "..", no control character.
    static bool isPlainFileName(const QString &name);

    // The page looked for; empty when the title is not a plain file name.
    QString pagePath() const { return m_pagePath; }

    QTextBrowser *help = nullptr;

private:
    void FormCreate();

    const Languages &m_languages;
    QString m_pagePath;
};
