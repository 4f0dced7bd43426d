// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quadro.h"

#include "lang/filenames.h"
#include "lang/languagefile.h"
#include "lang/localetable.h"
#include "lang/systemlocale.h"
#include "lang/textdirection.h"
#include "ui/flagpicture.h"
#include "ui/reasontext.h"
#include "ui/uitext.h"
#include "windows/avviso.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

namespace {

// The language list gets its fourth item with the first accepted file;
// ApplyLanguage gives it its text.
void addLoadedLanguageItem(QComboBox *list)
{
    if (list->count() <= loadedLanguageColumn)
        list->addItem(QString());
}

// The reason comes from the one attempt to read the file: opening it again
// just to ask why could block on what the first attempt refused.
QString fileOpenError(const QString &fileName, const Reason &reason)
{
    QString message = QCoreApplication::translate("Tfmain", "Cannot open file \"%1\".")
                          .arg(directionIsolated(QDir::toNativeSeparators(fileName)));
    if (!reason.empty())
        message += QLatin1Char(' ') + reasonText(reason) + QLatin1Char('.');
    return message;
}

} // namespace

void Tfmain::languageStartUp()
{
    languages.languageLines.clear();
    languages.languageAdded = false;
    languages.languageFileValid = true;

    languages.languageIndex = std::uint8_t(languageForLocale(systemLocaleId()));
    if (languages.languageIndex >= loadedLanguageColumn) {
        switch (ReadStartUpLanguageFile(languages, languages.languageIndex, m_programFolder.toStdString())) {
        case LanguageFileOutcome::cannotOpen:
            languages.languageIndex = englishColumn;
            break;
        case LanguageFileOutcome::rejected:
            languages.languageFileValid = false;
            languages.languageIndex = englishColumn;
            break;
        case LanguageFileOutcome::accepted:
            addLoadedLanguageItem(tipolingua);
            m_loadedLanguageFile = languages.languageFile;
            languages.languageIndex = loadedLanguageColumn;
            break;
        }
        if (languages.languageFileValid)
            LoadLanguageFlag();
    }

    cariche->setCurrentIndex(0);
    tipolingua->setCurrentIndex(languages.languageIndex);
    ApplyLanguage();
}

void Tfmain::startInLanguage(const StartOptions &start)
{
    if (!start.languageFile.empty()) {
        languages.languageFile = start.languageFile;
        languages.languageFileValid = true;
        // The file was checked before the window was made; one that has gone
        // since leaves the system's language, as at any start.
        if (ReadLanguageFile(languages) != LanguageFileOutcome::accepted)
            return;
        addLoadedLanguageItem(tipolingua);
        m_loadedLanguageFile = languages.languageFile;
        LoadLanguageFlag();
        tipolingua->setCurrentIndex(loadedLanguageColumn);
    } else if (start.language >= 0) {
        tipolingua->setCurrentIndex(start.language);
    } else {
        return;
    }
    ApplyLanguage();
}

void Tfmain::LoadLanguageFlag()
{
    // A picture that is no bitmap or is too small leaves the language without a flag.
    const QImage flag = loadFlagPicture(flagFileName(languages.languageFile));
    flagImageIndex = flag.isNull() ? ImageList::noPicture : ImageList2.append(QPixmap::fromImage(flag));
    bandera->setIcon(ImageList2.icon(flagImageIndex));
}

void Tfmain::limbaClick()
{
    const QString chosen = chooseLanguageFile();
    if (chosen.isEmpty())
        return;
    languages.languageFile = QFile::encodeName(chosen).toStdString();
    languages.languageFileValid = true;

    // Compared byte for byte: ".LNG" is not a language file.
    if (fileExtension(languages.languageFile) == ".lng") {
        Reason reason;
        switch (ReadLanguageFile(languages, &reason)) {
        case LanguageFileOutcome::cannotOpen: {
            QMessageBox error(QMessageBox::Critical, QCoreApplication::applicationName(),
                              fileOpenError(chosen, reason),
                              QMessageBox::Ok, this);
            error.setTextFormat(Qt::PlainText);
            showSecondaryWindow(error);
            return;
        }
        case LanguageFileOutcome::rejected: {
            languages.languageFileValid = false;
            Tversione notice(languages, this);
            showSecondaryWindow(notice);
            break;
        }
        case LanguageFileOutcome::accepted:
            addLoadedLanguageItem(tipolingua);
            m_loadedLanguageFile = languages.languageFile;
            break;
        }
    }
    if (languages.languageFileValid)
        LoadLanguageFlag();

    // Before any file was accepted there is no loaded language to show: the
    // current one stays, and ApplyLanguage puts its flag back.
    if (tipolingua->count() > loadedLanguageColumn)
        tipolingua->setCurrentIndex(loadedLanguageColumn);
    ApplyLanguage();
}

void Tfmain::tipolinguaChange()
{
    ApplyLanguage();
}

void Tfmain::ApplyLanguage()
{
    if (tipolingua->currentIndex() < 0)
        return;
    languages.languageIndex = std::uint8_t(tipolingua->currentIndex());
    const int language = languages.languageIndex;
    m_catalogue.use(language, m_loadedLanguageFile);
    m_qtTranslations.use(m_catalogue.locale());
    // The whole program follows, the dialogs included; the field view keeps
    // its own direction.
    QGuiApplication::setLayoutDirection(readsRightToLeft(languages) ? Qt::RightToLeft : Qt::LeftToRight);
    placeReadouts();
    const auto text = [this](UiEntry entry) { return uiText(languages.text(entry)); };

    bandera->setIcon(ImageList2.icon(language < loadedLanguageColumn ? ImageList::italianFlag + language
                                                                     : flagImageIndex));
    setWindowTitle(literalCaption(text(UiEntry::titlePlain)));

    // A button without a caption is known to assistive technology by its hint.
    const auto setHint = [](QToolButton *button, const QString &hint) {
        button->setToolTip(plainToolTip(hint));
        button->setAccessibleName(hint);
    };
    setHint(componenti, text(UiEntry::hintComponents));
    setHint(pulisce, text(UiEntry::hintClearScreen));
    setHint(linee, text(UiEntry::hintLines));
    setHint(equipotenziali, tr("equipotential lines"));
    setHint(aiuto, text(UiEntry::hintHelp));
    setHint(info, text(UiEntry::hintAbout));
    setHint(limba, text(UiEntry::hintLoadLanguage));
    setHint(addPositive, tr("add a charge of +1"));
    setHint(addNegative, tr("add a charge of -1"));
    setHint(editArrangement, tr("edit this arrangement"));
    setHint(openArrangementButton, tr("open an arrangement (Ctrl+O)"));
    setHint(saveArrangementButton, tr("save the arrangement (Ctrl+Shift+S)"));
    setHint(printButton, tr("print the picture (Ctrl+P)"));
    // A band and its overflow button are read out by name, never as an unnamed button.
    for (QToolBar *band : {ToolBar4, ToolBar1}) {
        band->setAccessibleName(band == ToolBar4 ? tr("field tools") : tr("language and help"));
        for (QToolButton *more : band->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
            more->setAccessibleName(tr("more tools"));
    }
    // No language file names the lists themselves; their items speak the language.
    cariche->setAccessibleName(tr("Arrangement of charges"));
    tipolingua->setAccessibleName(tr("Language"));
    copyPictureAction->setText(tr("&Copy picture"));
    savePictureAction->setText(tr("&Save picture..."));
    openArrangementAction->setText(tr("open an arrangement (Ctrl+O)"));
    saveArrangementAction->setText(tr("save the arrangement (Ctrl+Shift+S)"));
    undoAction->setText(tr("Undo"));
    redoAction->setText(tr("Redo"));
    printAction->setText(tr("&Print..."));
    printPreviewAction->setText(tr("Print pre&view..."));
    paperStyleAction->setText(tr("Paper st&yle (white background)"));

    // Renaming keeps the selected configuration: the probe and the marks must
    // go on computing the arrangement that the picture shows.
    for (int configuration = 0; configuration < configurationCount; ++configuration)
        cariche->setItemText(configuration, text(UiEntry(int(UiEntry::configPositive) + configuration)));
    cariche->setItemText(OwnArrangement, tr("own arrangement"));

    tipolingua->setItemText(italianColumn, text(UiEntry::nameItalian));
    tipolingua->setItemText(frenchColumn, text(UiEntry::nameFrench));
    tipolingua->setItemText(englishColumn, text(UiEntry::nameEnglish));
    if (languages.languageAdded)
        tipolingua->setItemText(loadedLanguageColumn, text(UiEntry::nameLoadedLanguage));
    tipolingua->setCurrentIndex(language);
    bandera->setAccessibleName(tipolingua->currentText().trimmed());
    nameFieldView();
    nameReadouts();
    describeReadouts();
}
