// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <string>

// The interface's texts that language files have no line for, from the Qt
// Linguist catalogues beside the program (voltaria_it.qm, voltaria_de.qm,
// ...), or from a loaded language file's companion: the catalogue of the
// same name beside it (vtdeutsch.qm beside vtdeutsch.lng). Without a
// catalogue the texts are the English of the sources.
class InterfaceCatalogue
{
public:
    explicit InterfaceCatalogue(const QString &programFolder);
    InterfaceCatalogue(const InterfaceCatalogue &) = delete;
    InterfaceCatalogue &operator=(const InterfaceCatalogue &) = delete;
    ~InterfaceCatalogue();

    // A built-in language column takes its own language's catalogue. The
    // loaded language (languageFile) takes its companion, else the catalogue
    // of the system's language where there is one.
    void use(int languageIndex, const std::string &languageFile, const QLocale &system = QLocale::system());

    // The language the texts now speak, for Qt's own texts to follow: the
    // catalogue's, the built-in one's, or the system's.
    QLocale locale() const { return m_locale; }
    // The catalogue in use, empty for the English of the sources.
    QString fileName() const { return m_fileName; }

private:
    QString m_programFolder;
    QTranslator m_translator;
    bool m_installed = false;
    QLocale m_locale;
    QString m_fileName;
};

// The companion catalogue that the program reads for a language file: its
// path when there is one Qt can load, else empty.
QString companionCatalogue(const std::string &languageFile);
