// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

// Qt's own texts (the open dialog, the error box, the standard buttons) in
// the program's language, from the translations that Debian's
// qt6-translations-l10n installs beside Qt.
class QtTranslations
{
public:
    QtTranslations() = default;
    QtTranslations(const QtTranslations &) = delete;
    QtTranslations &operator=(const QtTranslations &) = delete;
    ~QtTranslations();

    // Without a translation for the locale Qt speaks its own English.
    void use(const QLocale &locale);

private:
    QTranslator m_translator;
    bool m_installed = false;
};
