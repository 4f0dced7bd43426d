#include "lang/languages.h"
#include "windows/aiuto.h"

#include <QCoreApplication>
#include <QTextBrowser>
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
    void missingPageNamesThePageLookedFor();
    void plainFileNames_data();
    void plainFileNames();
    void refusedTitleReachesNoFile_data();
    void refusedTitleReachesNoFile();
};

namespace {

QString besideProgram(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

Languages loadedLanguageTitled(const std::string &windows1252Title)
{
    Languages languages;
    languages.uiStrings.set(UiEntry::titlePlain, loadedLanguageColumn, windows1252Title);
    languages.languageIndex = loadedLanguageColumn;
    return languages;
}

} // namespace

void TestHelpWindow::opensThePageNamedAfterTheTitle_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<QByteArray>("loadedTitle");
    QTest::addColumn<QString>("caption");

    QTest::newRow("English, built in") << 2 << QByteArray() << QStringLiteral("Voltaria");
    QTest::newRow("Italian, built in") << 0 << QByteArray() << QStringLiteral("Voltaria");
    QTest::newRow("loaded language, accented title")
        << 3 << QByteArray("Volt\xE1ria Ayuda") << QStringLiteral("Volt\u00E1ria Ayuda");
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

    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(dialog.pagePath(), besideProgram(caption + QStringLiteral(".htm")));
    QCOMPARE(dialog.pos(), QPoint(192, 107));
    QCOMPARE(dialog.size(), QSize(536, 348));
}

void TestHelpWindow::showsTheRealPageBesideTheProgram()
{
    Languages languages;
    Taggiudu dialog(languages, nullptr);

    QVERIFY2(QFile::exists(dialog.pagePath()), qPrintable(dialog.pagePath()));
    QCOMPARE(dialog.help->source(), QUrl::fromLocalFile(dialog.pagePath()));
    QCOMPARE(dialog.help->documentTitle(), QStringLiteral("Voltaria"));
    const QString text = dialog.help->toPlainText();
    // One page serves the three built-in languages.
    QVERIFY(text.contains(QStringLiteral("Italiano")));
    QVERIFY(text.contains(QStringLiteral("Fran\u00E7ais")));
    QVERIFY(text.contains(QStringLiteral("English")));
    QVERIFY(dialog.help->openExternalLinks());
}

void TestHelpWindow::missingPageNamesThePageLookedFor()
{
    const Languages languages = loadedLanguageTitled("No Such Page");
    Taggiudu dialog(languages, nullptr);

    const QString expected = besideProgram(QStringLiteral("No Such Page.htm"));
    QCOMPARE(dialog.pagePath(), expected);
    QVERIFY(dialog.help->source().isEmpty());
    const QString shown = dialog.help->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Help page not found")), qPrintable(shown));
    QVERIFY2(shown.contains(expected), qPrintable(shown));
}

void TestHelpWindow::plainFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");

    QTest::newRow("built-in title") << QStringLiteral("Voltaria") << true;
    QTest::newRow("blanks and accents") << QStringLiteral(" Volt\u00E1ria ayuda") << true;
    QTest::newRow("a single dot") << QStringLiteral("Voltaria 1.0") << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("parent folder prefix") << QStringLiteral("../x") << false;
    QTest::newRow("parent folder alone") << QStringLiteral("..") << false;
    QTest::newRow("dots inside a name") << QStringLiteral("a..b") << false;
    QTest::newRow("slash") << QStringLiteral("a/b") << false;
    QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
    QTest::newRow("drive colon") << QStringLiteral("c:x") << false;
    QTest::newRow("absolute path") << QStringLiteral("/etc/passwd") << false;
    QTest::newRow("control character") << QStringLiteral("a\tb") << false;
}

void TestHelpWindow::plainFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);

    QCOMPARE(Taggiudu::isPlainFileName(name), plain);
}

void TestHelpWindow::refusedTitleReachesNoFile_data()
{
    QTest::addColumn<QByteArray>("title");

    QTest::newRow("parent folder") << QByteArray("../Voltaria");
    QTest::newRow("sub-folder") << QByteArray("a/b");
    QTest::newRow("drive") << QByteArray("c:x");
    QTest::newRow("dots") << QByteArray("..");
    QTest::newRow("backslash") << QByteArray("..\\..\\Voltaria");
}

void TestHelpWindow::refusedTitleReachesNoFile()
{
    QFETCH(QByteArray, title);

    const Languages languages = loadedLanguageTitled(title.toStdString());
    Taggiudu dialog(languages, nullptr);

    QCOMPARE(dialog.windowTitle(), QString::fromLatin1(title));
    QVERIFY(dialog.pagePath().isEmpty());
    QVERIFY(dialog.help->source().isEmpty());
    const QString shown = dialog.help->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Invalid page name")), qPrintable(shown));
    QVERIFY2(shown.contains(QString::fromLatin1(title) + QStringLiteral(".htm")), qPrintable(shown));
}

QTEST_MAIN(TestHelpWindow)
#include "tst_aiuto.moc"
