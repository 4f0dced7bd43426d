// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

    // A built-in language column gets its own language; a loaded language,
    // whose name Qt cannot know, gets the system's.
    void use(int languageIndex);

private:
    QTranslator m_translator;
    bool m_installed = false;
};
