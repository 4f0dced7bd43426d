// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/interfacecatalogue.h"

#include "lang/filenames.h"
#include "lang/uistrings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// Keeps one translator for the interface's texts. Each use() takes the old catalogue out of the
// application, chooses another by language column and installs it if it loaded. m_installed tells
// use() and the destructor whether there is one to remove.
const QLocale builtInLocales[] = {QLocale(QLocale::Italian), QLocale(QLocale::French), QLocale(QLocale::English)};

} // namespace

// Loads into a throwaway translator as a test, and use() loads the path again into its own.
// QTranslator::load tries shorter names when a file is missing, so isFile() first makes sure that
// this very file exists.
QString companionCatalogue(const std::string &languageFile)
{
    const QString path = QFile::decodeName(QByteArray::fromStdString(catalogueFileName(languageFile)));
    QTranslator probe;
    return QFileInfo(path).isFile() && probe.load(path) ? path : QString();
}

InterfaceCatalogue::InterfaceCatalogue(const QString &programFolder)
    : m_programFolder(programFolder)
{
}

InterfaceCatalogue::~InterfaceCatalogue()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

void InterfaceCatalogue::use(int languageIndex, const std::string &languageFile, const QLocale &system)
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    m_installed = false;
    m_fileName.clear();

    bool loaded = false;
    if (languageIndex < loadedLanguageColumn) {
        // The column is the index, 0 for Italian, 1 for French and 2 for English, so it must not
        // be negative.
        m_locale = builtInLocales[languageIndex];
        // English is the sources' own language: it has no catalogue.
        if (m_locale.language() != QLocale::English)
            loaded = m_translator.load(m_locale, QStringLiteral("voltaria"), QStringLiteral("_"), m_programFolder);
    } else if (const QString companion = companionCatalogue(languageFile); !companion.isEmpty()) {
        loaded = m_translator.load(companion);
        // A catalogue made without a language leaves Qt's texts in the system's.
        m_locale = m_translator.language().isEmpty() ? system : QLocale(m_translator.language());
    } else {
        m_locale = system;
        loaded = m_translator.load(system, QStringLiteral("voltaria"), QStringLiteral("_"), m_programFolder);
    }
    // When nothing loaded, the file name stays empty and no translator is installed, but m_locale
    // keeps the language chosen above.
    if (loaded) {
        m_fileName = m_translator.filePath();
        m_installed = QCoreApplication::installTranslator(&m_translator);
    }
}
