// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qttranslations.h"

#include "lang/uistrings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

QtTranslations::~QtTranslations()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

void QtTranslations::use(int languageIndex)
{
    static const QLocale builtIn[] = {QLocale(QLocale::Italian), QLocale(QLocale::French),
                                      QLocale(QLocale::English)};
    const QLocale locale = languageIndex < loadedLanguageColumn ? builtIn[languageIndex] : QLocale::system();
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    // Without a translation Qt speaks its own English.
    m_installed = m_translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                  && QCoreApplication::installTranslator(&m_translator);
}
