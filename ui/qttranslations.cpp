// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

// Keeps at most one translator of Qt's texts in the application: use() replaces it, and the
// destructor removes it if m_installed says it is there.
QtTranslations::~QtTranslations()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

void QtTranslations::use(const QLocale &locale)
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    // Installs only after a successful load.
    m_installed = m_translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                  && QCoreApplication::installTranslator(&m_translator);
}
