// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/aiuto.h"

#include "lang/helppagename.h"
#include "lang/languages.h"
#include "ui/uitext.h"
#include "windows/desktopbound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The help window serves every language, so its own messages speak the three
// built-in ones.
const QString missingPageHeading = QStringLiteral(
    "Pagina di aiuto non trovata.\nPage d'aide introuvable.\nHelp page not found.");
const QString badPageNameHeading = QStringLiteral(
    "Nome di pagina non valido: deve essere un semplice nome di file.\n"
    "Nom de page invalide : il doit \u00EAtre un simple nom de fichier.\n"
    "Invalid page name: it must be a plain file name.");

bool hasAnchor(const QTextDocument &page, const QString &name)
{
    if (name.isEmpty())
        return false;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(name))
                return true;
        }
    }
    return false;
}

} // namespace

Taggiudu::Taggiudu(const Languages &languages, QWidget *owner)
    : QDialog(owner)
    , m_languages(languages)
{
    setObjectName(QStringLiteral("aggiudu"));
    keepWithinDesktop(this);
    resize(536, 348);
    move(192, 107);

    help = new QTextBrowser(this);
    help->setObjectName(QStringLiteral("help"));
    // Local pages and their pictures show here; web and mail links go to the
    // user's own programs.
    help->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(help);

    FormCreate();
}

void Taggiudu::FormCreate()
{
    const QString title = uiText(m_languages.text(UiEntry::titlePlain));
    setWindowTitle(literalCaption(title));

    const QString pageName = title + QStringLiteral(".htm");
    if (!isHelpPageName(title.toStdString())) {
        m_pagePath.clear();
        help->setPlainText(badPageNameHeading + QStringLiteral("\n\n") + pageName);
        return;
    }

    m_pagePath = QCoreApplication::applicationDirPath() + QLatin1Char('/') + pageName;
    const QFileInfo file(m_pagePath);
    if (!file.isFile() || !file.isReadable()) {
        help->setPlainText(missingPageHeading + QStringLiteral("\n\n") + m_pagePath);
        return;
    }
    QUrl page = QUrl::fromLocalFile(m_pagePath);
    help->setSource(page);
    m_section = startingSection(*help->document());
    page.setFragment(m_section);
    help->setSource(page);
}

// The page has a section for each built-in language. A loaded language opens
// at a section named after the language's own name, where its page has one,
// and otherwise at the English one.
QString Taggiudu::startingSection(const QTextDocument &page) const
{
    static const QString builtInSections[] = {QStringLiteral("it"), QStringLiteral("fr"), QStringLiteral("en")};
    const int language = m_languages.languageIndex;
    if (language < loadedLanguageColumn)
        return builtInSections[language];
    const QString ownName = uiText(m_languages.text(UiEntry::nameLoadedLanguage)).trimmed();
    return hasAnchor(page, ownName) ? ownName : builtInSections[2];
}
