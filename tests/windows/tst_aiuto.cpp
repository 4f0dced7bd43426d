// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/languages.h"
#include "windows/aiuto.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWindow>
#include <QTest>

// The help window: its caption, the page it opens beside the program, and
// what it shows when the page is missing or its name is not a plain file name.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensThePageNamedAfterTheTitle_data();
    void opensThePageNamedAfterTheTitle();
    void showsTheRealPageBesideTheProgram();
    void opensAtTheSectionOfTheLanguage_data();
    void opensAtTheSectionOfTheLanguage();
    void missingPageNamesThePageLookedFor();
    void refusedTitleReachesNoFile_data();
    void refusedTitleReachesNoFile();
};

namespace {

// Test pages and expected paths are both built from this folder, the one holding the test
// executable.
QString besideProgram(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// The caption as the window system gets it.
QString shownCaption(QWidget &window)
{
    // Asking for the native id creates the native window without showing it; before that
    // windowHandle() may be null. Its title is the text after Qt has dealt with a "[*]" mark,
    // which windowTitle() would not reveal.
    window.winId();
    return window.windowHandle()->title();
}

// A help page beside the program for the length of one test.
struct PageBesideProgram {
    // Writes the page at once, so it has to be constructed before the dialog that is to open it.
    PageBesideProgram(const QString &name, const QByteArray &html)
        : file(besideProgram(name))
    {
        // A short write counts as a failure too. The run is aborted because a QVERIFY here would
        // only leave the constructor and let the test go on without its page.
        if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size())
            qFatal("cannot write the page");
        // Closing flushes the text to disk, where the dialog opens the file separately.
        file.close();
    }
    // Runs as well when a failed check returns early from the test, so no page is left for the
    // next row.
    ~PageBesideProgram() { file.remove(); }
    QFile file;
};

// Sections long enough that opening at one shows its heading at the top.
QByteArray pageWithSections(const QList<QByteArray> &sections)
{
    // The section names are UTF-8 bytes; the charset makes "Español" decode to the anchor and
    // heading the test expects.
    QByteArray html = "<html><head><meta charset=\"utf-8\"></head><body><h1>Voltaria</h1>";
    for (const QByteArray &name : sections) {
        // The name is both anchor and heading. On this page the English section is therefore
        // headed "en", while the shipped page has "English".
        html += "<h2><a name=\"" + name + "\"></a>" + name + "</h2>";
        // The last section needs the filling as well: without text below it, its heading could not
        // be scrolled up to the top of the view.
        for (int paragraph = 0; paragraph < 60; ++paragraph)
            html += "<p>" + name + " " + QByteArray::number(paragraph) + "</p>";
    }
    return html + "</body></html>";
}

// Gives a set of languages with the loaded one selected and its plain title filled in. That title
// decides the name of the help page.
Languages loadedLanguageTitled(const std::string &title)
{
    Languages languages;
    languages.uiStrings.set(UiEntry::titlePlain, loadedLanguageColumn, title);
    languages.languageIndex = loadedLanguageColumn;
    return languages;
}

} // namespace

void TestHelpWindow::opensThePageNamedAfterTheTitle_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<QByteArray>("loadedTitle");
    QTest::addColumn<QString>("caption");

    // The empty loaded title is stored in these rows too, and must have no effect while a built-in
    // language is selected.
    QTest::newRow("English, built in") << englishColumn << QByteArray() << QStringLiteral("Voltaria");
    QTest::newRow("Italian, built in") << italianColumn << QByteArray() << QStringLiteral("Voltaria");
    // The bytes C3 A1 are the UTF-8 form of U+00E1, so the caption shows that the title is decoded
    // as UTF-8.
    QTest::newRow("loaded language, accented title")
        << loadedLanguageColumn << QByteArray("Volt\xC3\xA1ria Ayuda") << QStringLiteral("Volt\u00E1ria Ayuda");
    // The mark has to survive both in the caption and in the page name, which becomes
    // "Volt[*]aria.htm".
    QTest::newRow("loaded language, the modified mark's placeholder")
        << loadedLanguageColumn << QByteArray("Volt[*]aria") << QStringLiteral("Volt[*]aria");
}

void TestHelpWindow::opensThePageNamedAfterTheTitle()
{
    QFETCH(int, languageIndex);
    QFETCH(QByteArray, loadedTitle);
    QFETCH(QString, caption);

    Languages languages;
    languages.uiStrings.set(UiEntry::titlePlain, loadedLanguageColumn, loadedTitle.toStdString());
    languages.languageIndex = std::uint8_t(languageIndex);
    Taggiudu dialog(languages, nullptr);

    QCOMPARE(shownCaption(dialog), caption);
    // Only the path is compared, so a row does not depend on a page of that name being there.
    QCOMPARE(dialog.pagePath(), besideProgram(caption + QStringLiteral(".htm")));
    // Place and size are read before the dialog is shown: they have to be set by its construction.
    QCOMPARE(dialog.pos(), QPoint(192, 107));
    QCOMPARE(dialog.size(), QSize(536, 348));
}

void TestHelpWindow::showsTheRealPageBesideTheProgram()
{
    Languages languages;
    Taggiudu dialog(languages, nullptr);

    QVERIFY2(QFile::exists(dialog.pagePath()), qPrintable(dialog.pagePath()));
    QCOMPARE(dialog.help->documentTitle(), QStringLiteral("Voltaria"));
    // The source also carries the section as a fragment, which is cut off before comparing it with
    // the plain file path.
    QCOMPARE(dialog.help->source().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(dialog.pagePath()));
    const QString text = dialog.help->toPlainText();
    // One page serves the three built-in languages.
    QVERIFY(text.contains(QStringLiteral("Italiano")));
    QVERIFY(text.contains(QStringLiteral("Fran\u00E7ais")));
    QVERIFY(text.contains(QStringLiteral("English")));
    // With this on, a web link goes to the desktop's browser instead of replacing the help text in
    // the window.
    QVERIFY(dialog.help->openExternalLinks());
}

void TestHelpWindow::opensAtTheSectionOfTheLanguage_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<QByteArray>("loadedTitle");
    QTest::addColumn<QByteArray>("loadedOwnName");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("heading");

    // The index is the language column: 0 Italian, 1 French, 2 English, 3 loaded. Plain character
    // literals streamed here are stored as QString, matching the last two columns.
    QTest::newRow("Italian") << 0 << QByteArray() << QByteArray() << "it" << "Italiano";
    QTest::newRow("French") << 1 << QByteArray() << QByteArray() << "fr" << QStringLiteral(u"Français");
    QTest::newRow("English") << 2 << QByteArray() << QByteArray() << "en" << "English";
    // The title "Voltaria" leads to the shipped page, which has no section for the loaded
    // language, so the English one is taken.
    QTest::newRow("loaded language on the shipped page: English")
        << 3 << QByteArray("Voltaria") << QByteArray(" Espa\xC3\xB1ol") << "en" << "English";
    // The title leads to the page written by the test, which has such a section. The language's
    // own name starts with a blank that must be trimmed before it can match the anchor.
    QTest::newRow("loaded language with a section of its own")
        << 3 << QByteArray("Voltaria Prueba") << QByteArray(" Espa\xC3\xB1ol") << QStringLiteral(u"Español")
        << QStringLiteral(u"Español");
    // Here the heading is "en" and not "English", because the page is the one written by the test.
    QTest::newRow("loaded language without a name: English")
        << 3 << QByteArray("Voltaria Prueba") << QByteArray() << "en" << "en";
}

void TestHelpWindow::opensAtTheSectionOfTheLanguage()
{
    QFETCH(int, languageIndex);
    QFETCH(QByteArray, loadedTitle);
    QFETCH(QByteArray, loadedOwnName);
    QFETCH(QString, section);
    QFETCH(QString, heading);

    // Declared before the dialog, so it is on disk when the dialog opens and is removed only after
    // the dialog is gone.
    const PageBesideProgram page(QStringLiteral("Voltaria Prueba.htm"),
                                 pageWithSections({"it", "fr", "en", "Espa\xC3\xB1ol"}));
    Languages languages = loadedLanguageTitled(loadedTitle.toStdString());
    languages.uiStrings.set(UiEntry::nameLoadedLanguage, loadedLanguageColumn, loadedOwnName.toStdString());
    // Replaces the loaded column that loadedLanguageTitled() selected, so that the built-in rows
    // really use a built-in language.
    languages.languageIndex = std::uint8_t(languageIndex);
    Taggiudu dialog(languages, nullptr);

    QCOMPARE(dialog.section(), section);
    // The section must reach the browser as the fragment of its address; knowing its name alone
    // would not scroll the page.
    QCOMPARE(dialog.help->source().fragment(), section);
    // The check below depends on real layout and scrolling, so the window has to be on screen
    // first.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The text block at the top left corner of the view tells where the page was opened. Scrolling
    // may finish only after some events have been handled, so the comparison is retried for a
    // while before it fails.
    QTRY_COMPARE(dialog.help->cursorForPosition(QPoint(4, 4)).block().text().trimmed(), heading);
}

void TestHelpWindow::missingPageNamesThePageLookedFor()
{
    const Languages languages = loadedLanguageTitled("No Such Page");
    Taggiudu dialog(languages, nullptr);

    const QString expected = besideProgram(QStringLiteral("No Such Page.htm"));
    QCOMPARE(dialog.pagePath(), expected);
    // The message must not count as an opened page: the browser keeps no source address while it
    // shows the full path that was tried.
    QVERIFY(dialog.help->source().isEmpty());
    const QString shown = dialog.help->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Help page not found")), qPrintable(shown));
    QVERIFY2(shown.contains(expected), qPrintable(shown));
}

// Each title would lead away from a plain file beside the program: "../Voltaria" to a page one
// folder up, "a/b" into a sub-folder. Drive, stream and backslash have their meaning on Windows,
// but the rows expect refusal on every platform.
void TestHelpWindow::refusedTitleReachesNoFile_data()
{
    QTest::addColumn<QByteArray>("title");

    QTest::newRow("parent folder") << QByteArray("../Voltaria");
    QTest::newRow("sub-folder") << QByteArray("a/b");
    QTest::newRow("drive") << QByteArray("c:x");
    QTest::newRow("stream") << QByteArray("Voltaria:help");
    QTest::newRow("backslash") << QByteArray("..\\..\\Voltaria");
}

void TestHelpWindow::refusedTitleReachesNoFile()
{
    QFETCH(QByteArray, title);

    const Languages languages = loadedLanguageTitled(title.toStdString());
    Taggiudu dialog(languages, nullptr);

    // A refused title gives an empty path, unlike a missing page, whose path is still reported.
    QVERIFY(dialog.pagePath().isEmpty());
    QVERIFY(dialog.help->source().isEmpty());
    const QString shown = dialog.help->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Invalid page name")), qPrintable(shown));
    // The refused name is quoted with its extension. Reading the bytes as Latin-1 is enough, since
    // these titles are plain ASCII.
    QVERIFY2(shown.contains(QString::fromLatin1(title) + QStringLiteral(".htm")), qPrintable(shown));
}

QTEST_MAIN(TestHelpWindow)
#include "tst_aiuto.moc"
