#include "windows/aiuto.h"

#include "ui/uitext.h"
#include "lang/languages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBrowser>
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

} // namespace

Taggiudu::Taggiudu(const Languages &languages, QWidget *owner)
    : QDialog(owner)
    , m_languages(languages)
{
    setObjectName(QStringLiteral("aggiudu"));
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

bool Taggiudu::isPlainFileName(const QString &name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')) || name.contains(QLatin1String("..")))
        return false;
    for (const QChar ch : name) {
        if (ch.unicode() < 0x20)
            return false;
    }
    return true;
}

void Taggiudu::FormCreate()
{
    const QString title = uiText(m_languages.text(UiEntry::titlePlain));
    setWindowTitle(title);

    // A language file chooses the title, so it may not choose a folder.
    const QString pageName = title + QStringLiteral(".htm");
    if (!isPlainFileName(title)) {
        m_pagePath.clear();
        help->setPlainText(badPageNameHeading + QStringLiteral("\n\n") + pageName);
        return;
    }

    m_pagePath = QCoreApplication::applicationDirPath() + QLatin1Char('/') + pageName;
    const QFileInfo page(m_pagePath);
    if (!page.isFile() || !page.isReadable()) {
        help->setPlainText(missingPageHeading + QStringLiteral("\n\n") + m_pagePath);
        return;
    }
    help->setSource(QUrl::fromLocalFile(m_pagePath));
}
