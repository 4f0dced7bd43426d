// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quadro.h"
#include "tests/support/languagefixture.h"
#include "tests/support/outsidepaths.h"
#include "windows/avviso.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <memory>
#include <optional>

namespace {

// A language file whose texts carry a tag, so that each test sees whose
// texts are current. Its title has an accented letter in Windows-1252.
QByteArray languageFile(const std::string &tag, bool valid = true)
{
    const std::vector<std::string> lines = languageFileLines([&](int line) -> std::string {
        if (line == 82)
            return valid ? "Amen" : "AMen";
        if (line < 82)
            return "memo " + tag;
        // The byte 0xED is an accented i in Windows-1252. The hex escape ends there because the
        // "t" after it is no hex digit. A test that finds "Título" in the caption thus also shows
        // that the bytes were decoded and the leading blank dropped.
        if (line == 107)
            return " T\xEDtulo " + tag;
        if (line == 108)
            return " " + tag + " in Italian";
        // Two blanks stand before this text: the first is the separator, the second belongs to the
        // name. The list therefore shows " First itself" with one blank.
        if (line == 111)
            return "  " + tag + " itself";
        if (line >= 109 && line <= 110)
            return " " + tag + " name";
        return " " + tag + " text " + std::to_string(line);
    });
    return QByteArray::fromStdString(joinLines(lines, "\r\n", true));
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    // The name may hold a subfolder, which must exist already. The file is closed and its buffer
    // flushed when the local QFile goes out of scope, so callers can hand the returned full path
    // to the window at once.
    QFile file(dir.filePath(name));
    // A short write counts as a failure too. The helper returns a value, so it cannot use QVERIFY,
    // which leaves with a bare return; qFatal stops the whole run instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
    return file.fileName();
}

QString writeFlag(const QTemporaryDir &dir, const QString &name, const QColor &colour, QSize size = QSize(16, 16))
{
    // The picture has one plain colour, so a single pixel is enough to tell later whose flag is
    // shown. The default size of 16 x 16 is the smallest the program takes.
    QImage flag(size, QImage::Format_RGB32);
    flag.fill(colour);
    const QString path = dir.filePath(name);
    if (!flag.save(path, "BMP"))
        qFatal("cannot write flag");
    return path;
}

// Reads a pixel near the middle of the icon. A null icon gives an invalid QColor, so "no flag" can
// be compared with QColor() in the same way as a real colour.
QColor iconColour(const QIcon &icon)
{
    return icon.isNull() ? QColor() : icon.pixmap(16, 16).toImage().pixelColor(8, 8);
}

// A main window whose open dialog answers from a list and whose modal
// windows are recorded instead of shown.
struct MainWindowFixture {
    // Both hooks capture this and are set in the body, when all members exist. The window itself
    // is built before that, so its start-up runs without them; the tests need them only from the
    // first click on.
    MainWindowFixture()
    {
        // An empty string is the answer of a cancelled dialog. An empty list gives the same, so a
        // click without a prepared path is a cancel and not an error.
        fmain.chooseLanguageFile = [this] { return answers.isEmpty() ? QString() : answers.takeFirst(); };
        // Each window becomes one line of text, so a test can compare kind, wording and number of
        // windows in one go. A window of another type leaves its class name, which makes checks
        // for an empty list fail visibly. The result 0 is QDialog::Rejected.
        fmain.runModal = [this](QDialog &window) {
            if (auto *notice = qobject_cast<Tversione *>(&window))
                shown << QStringLiteral("notice: %1 | %2").arg(notice->Label1->text(), notice->Label2->text());
            else if (auto *box = qobject_cast<QMessageBox *>(&window))
                shown << QStringLiteral("error %1: %2").arg(int(box->icon())).arg(box->text());
            else
                shown << QString::fromLatin1(window.metaObject()->className());
            return 0;
        };
    }

    // Queues the path before the click, because the click handler asks for it while it runs. Each
    // call uses up the one answer it added.
    void choose(const QString &path)
    {
        answers << path;
        fmain.limbaClick();
    }

    // Setting the index and calling the handler are separate steps, so the outcome doesn't hang on
    // which signal of the combo box is connected. Items 0, 1 and 2 are Italian, French and
    // English; item 3 exists only after a language was loaded.
    void pickLanguage(int item)
    {
        fmain.tipolingua->setCurrentIndex(item);
        fmain.tipolinguaChange();
    }

    Tfmain fmain;
    QStringList answers;
    QStringList shown;
};

// The caption in all three built-in languages, not just in English: the Italian and French rows of
// startUp expect it as well.
const QString englishTitle = QStringLiteral("Voltaria");

} // namespace

// Checks how the main window picks its language, at start-up and through the button, and that
// list, caption, pictures and flag button agree afterwards. Start-up depends on the current folder
// and on LC_ALL, both shared by the whole process, so a test sets them before it builds a window
// and cleanup() puts them back after every test and data row.
class TestMainWindowLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void startUp_data();
    void startUp();
    void shippedTranslationAtStartUp_data();
    void shippedTranslationAtStartUp();
    void teachersFileWinsOverTheShippedOne();
    void acceptedFileBecomesCurrent();
    void secondFileReplacesTheFirst();
    void rejectedFileAfterALoadedOne();
    void rejectedFileBeforeAnyAccepted();
    void capitalExtensionIsNotRead();
    void otherExtensionShowsTheLoadedLanguage();
    void unreadableFileEndsTheClick_data();
    void unreadableFileEndsTheClick();
    void cancelDoesNothing();
    void openDialogShowsLanguageFiles();
    void longPathIsTakenWhole_data();
    void longPathIsTakenWhole();
    void flagPictures_data();
    void flagPictures();
    void languageTextsShowAsWritten();

private:
    // Read when the test object is built, before any test has changed the folder.
    QString m_startDirectory = QDir::currentPath();
};

void TestMainWindowLanguage::cleanup()
{
    // Some tests make their temporary folder current, and it is gone by the time this runs.
    // Returning to the first folder gives the next test a folder that exists.
    QDir::setCurrent(m_startDirectory);
    // With the locale "C" a window starts in English, item 2, which is what the tests built on
    // MainWindowFixture expect.
    qputenv("LC_ALL", "C");
}

void TestMainWindowLanguage::startUp_data()
{
    QTest::addColumn<QByteArray>("locale");
    // The base name of the files to write, without extension. The words "flag only", "fifo" and
    // "fifo flag" are instead cases that startUp() builds by hand; an empty string writes nothing.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("valid");
    // Tells whether a picture is written beside a named file, and which icon is expected once a
    // language has loaded. The hand-made cases don't use it to decide what to write.
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("images");
    QTest::addColumn<int>("flagIndex");

    const QString spanish = QStringLiteral(u"vtspañol");
    const QString portuguese = QStringLiteral(u"vtportuguês");
    const QString german = QStringLiteral("vtdeutsch");
    // The window's own pictures come first in the list and a loaded flag is appended. With 12 of
    // them at 0 to 11, the first loaded flag gets index 12 and the count becomes 13, the numbers
    // that later tests write out.
    constexpr int ownPictures = ImageList::ownPictureCount;
    constexpr int firstLoadedFlag = ImageList::ownPictureCount;
    constexpr int none = ImageList::noPicture;
    QTest::newRow("Spain: file and flag")
        << QByteArray("es_ES.UTF-8") << spanish << true << true << loadedLanguageColumn << ownPictures + 1
        << firstLoadedFlag;
    QTest::newRow("Mexico: no file")
        << QByteArray("es_MX") << QString() << true << false << englishColumn << ownPictures << none;
    QTest::newRow("Austria: file without flag")
        << QByteArray("de_AT") << german << true << false << loadedLanguageColumn << ownPictures << none;
    // The red picture does lie beside the file here, yet the count stays at that of the window's
    // own pictures: a refused file ends the search before the flag.
    QTest::newRow("Germany: rejected file, no flag looked for")
        << QByteArray("de_DE") << german << false << true << englishColumn << ownPictures << none;
    QTest::newRow("Germany: a FIFO as the start-up file is as if absent")
        << QByteArray("de_DE") << QStringLiteral("fifo") << true << false << englishColumn << ownPictures << none;
    QTest::newRow("Germany: a FIFO as the start-up flag")
        << QByteArray("de_DE") << QStringLiteral("fifo flag") << true << false << loadedLanguageColumn
        << ownPictures << none;
    // The flag is searched for even when its language file is absent, so the list grows and the
    // index points at it. The button still shows the flag of the current language, English.
    QTest::newRow("Brazil: no file, the flag is still loaded")
        << QByteArray("pt_BR") << QStringLiteral("flag only") << true << true << englishColumn << ownPictures + 1
        << firstLoadedFlag;
    // Both Spanish files are present, so this row shows that the name comes from the locale and
    // not from whatever the folder holds.
    QTest::newRow("Portugal: Spanish file is not looked for")
        << QByteArray("pt_PT") << spanish << true << true << englishColumn << ownPictures << none;
    QTest::newRow("Italy")
        << QByteArray("it_IT.UTF-8") << QString() << true << false << italianColumn << ownPictures << none;
    QTest::newRow("Canada, French")
        << QByteArray("fr_CA") << QString() << true << false << frenchColumn << ownPictures << none;
    // The language part alone does not select French; this country with it falls back to English,
    // while Canada does not.
    QTest::newRow("Monaco, French not in the table")
        << QByteArray("fr_MC") << QString() << true << false << englishColumn << ownPictures << none;
    QTest::newRow("C locale") << QByteArray("C") << QString() << true << false << englishColumn << ownPictures << none;
}

void TestMainWindowLanguage::startUp()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, file);
    QFETCH(bool, valid);
    QFETCH(bool, flag);
    QFETCH(int, language);
    QFETCH(int, images);
    QFETCH(int, flagIndex);

    QTemporaryDir dir;
    if (file == QLatin1String("flag only")) {
        writeFlag(dir, QStringLiteral(u"vtportuguês.bmp"), Qt::green);
    } else if (file == QLatin1String("fifo")) {
        // Language file and flag are both FIFOs. Opening one for reading would normally wait for a
        // writer, so a program that did so would hang here and not merely fail.
        QVERIFY(outsidepaths::make(dir.path(), QStringLiteral("vtdeutsch.lng"), file));
        QVERIFY(outsidepaths::make(dir.path(), QStringLiteral("vtdeutsch.bmp"), file));
    } else if (file == QLatin1String("fifo flag")) {
        // The language itself is a good file, so the row must still end in the loaded language,
        // only without a picture.
        writeFile(dir, QStringLiteral("vtdeutsch.lng"), languageFile("Start"));
        QVERIFY(outsidepaths::make(dir.path(), QStringLiteral("vtdeutsch.bmp"), QStringLiteral("fifo")));
    } else if (!file.isEmpty()) {
        writeFile(dir, file + QStringLiteral(".lng"), languageFile("Start", valid));
        if (flag)
            writeFlag(dir, file + QStringLiteral(".bmp"), Qt::red);
    }
    // Folder and locale must be set before the window is built, since its constructor reads both.
    QVERIFY(QDir::setCurrent(dir.path()));
    qputenv("LC_ALL", locale);

    // Nothing beside the program: only the current folder counts here.
    QTemporaryDir programFolder;
    // The third argument replaces the program's own folder with an empty one. Without it the
    // translations beside the test program would be found, and rows such as Mexico would no longer
    // end in English.
    Tfmain fmain({}, nullptr, programFolder.path());
    QCOMPARE(int(fmain.languages.languageIndex), language);
    QCOMPARE(fmain.tipolingua->currentIndex(), language);
    // The fourth item exists only while a language is loaded, so the count and languageAdded must
    // change together.
    QCOMPARE(fmain.tipolingua->count(), language == 3 ? 4 : 3);
    QCOMPARE(fmain.languages.languageAdded, language == 3);
    // The list of configurations is filled anew in the chosen language; its first entry must be
    // the selected one afterwards.
    QCOMPARE(fmain.cariche->currentIndex(), 0);
    QCOMPARE(fmain.ImageList2.count(), images);
    QCOMPARE(fmain.flagImageIndex, flagIndex);
    if (language == 3) {
        QCOMPARE(fmain.windowTitle(), QStringLiteral(u"Título Start"));
        QCOMPARE(fmain.tipolingua->itemText(3), QStringLiteral(" Start itself"));
        QCOMPARE(iconColour(fmain.bandera->icon()), flag ? QColor(Qt::red) : QColor());
    } else {
        QCOMPARE(fmain.windowTitle(), englishTitle);
        // The built-in flags lie in the order of the languages, so English, 2, is two places after
        // the Italian flag. In the Brazil row this also proves that the green picture was loaded
        // but is not shown.
        QCOMPARE(iconColour(fmain.bandera->icon()),
                 iconColour(fmain.ImageList2.icon(ImageList::italianFlag + language)));
    }
}

void TestMainWindowLanguage::shippedTranslationAtStartUp_data()
{
    // The countries differ from the files' home countries on purpose, and the last row has none at
    // all: one shipped file serves them all.
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("ownName");
    // The shipped translations keep the caption "Voltaria", so the caption can't tell them from
    // English. The language's own name and the first configuration do.
    QTest::addColumn<QString>("firstConfiguration");
    QTest::newRow("Spanish") << QByteArray("es_AR.UTF-8") << QStringLiteral(u" Español")
                             << QStringLiteral("carga positiva");
    QTest::newRow("Portuguese") << QByteArray("pt_BR.UTF-8") << QStringLiteral(u" Português")
                                << QStringLiteral("carga positiva");
    QTest::newRow("German") << QByteArray("de_CH.UTF-8") << QStringLiteral(" Deutsch")
                            << QStringLiteral("positive Ladung");
    QTest::newRow("Greek") << QByteArray("el_GR.UTF-8") << QStringLiteral(u" Ελληνικά")
                           << QStringLiteral(u"θετικό φορτίο");
    QTest::newRow("Russian in Ukraine") << QByteArray("ru_UA.UTF-8") << QStringLiteral(u" Русский")
                                        << QStringLiteral(u"положительный заряд");
    QTest::newRow("Arabic in Egypt") << QByteArray("ar_EG.UTF-8") << QStringLiteral(u" العربية")
                                     << QStringLiteral(u"شحنة موجبة");
    QTest::newRow("Chinese, bare language") << QByteArray("zh.UTF-8") << QStringLiteral(u" 中文")
                                            << QStringLiteral(u"正电荷");
}

void TestMainWindowLanguage::shippedTranslationAtStartUp()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, ownName);
    QFETCH(QString, firstConfiguration);

    // Started from a folder without language files, as from a terminal in
    // one's home: the translations that the build puts beside the programs,
    // this test's too, are found there.
    QTemporaryDir elsewhere;
    // The new folder is empty, so a translation found now can only come from beside the program.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    qputenv("LC_ALL", locale);
    Tfmain fmain;
    QCOMPARE(int(fmain.languages.languageIndex), 3);
    QCOMPARE(fmain.tipolingua->itemText(3), ownName);
    QCOMPARE(fmain.cariche->itemText(0), firstConfiguration);
    QCOMPARE(fmain.windowTitle(), QStringLiteral("Voltaria"));
    // Index 12 is the first place after the window's own pictures, so the shipped flag was loaded
    // together with the language.
    QCOMPARE(fmain.flagImageIndex, 12);
    QVERIFY(!fmain.bandera->icon().isNull());
    // The layout direction belongs to the whole application and outlives a window. The Chinese row
    // runs after the Arabic one, so in a full run it also shows that the direction is turned back.
    const bool arabic = ownName == QStringLiteral(u" العربية");
    QCOMPARE(QGuiApplication::layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
}

// The flag goes with the file read: none beside the teacher's file means
// none, not the shipped file's flag beside the program.
void TestMainWindowLanguage::teachersFileWinsOverTheShippedOne()
{
    QTemporaryDir dir;
    // No picture is written here, while a shipped German translation lies beside the program. The
    // caption tells which of the two files was read.
    writeFile(dir, QStringLiteral("vtdeutsch.lng"), languageFile("Teacher"));
    QVERIFY(QDir::setCurrent(dir.path()));
    qputenv("LC_ALL", "de_DE.UTF-8");
    Tfmain fmain;
    QCOMPARE(int(fmain.languages.languageIndex), 3);
    QCOMPARE(fmain.windowTitle(), QStringLiteral(u"Título Teacher"));
    // No picture: the index is -1 and not 12.
    QCOMPARE(fmain.flagImageIndex, -1);
}

void TestMainWindowLanguage::acceptedFileBecomesCurrent()
{
    QTemporaryDir dir;
    MainWindowFixture window;
    const QString path = writeFile(dir, QStringLiteral("first.lng"), languageFile("First"));
    writeFlag(dir, QStringLiteral("first.bmp"), Qt::red);

    window.choose(path);
    QVERIFY(window.shown.isEmpty());
    QCOMPARE(window.fmain.tipolingua->count(), 4);
    QCOMPARE(window.fmain.tipolingua->currentIndex(), 3);
    QCOMPARE(int(window.fmain.languages.languageIndex), 3);
    QCOMPARE(window.fmain.windowTitle(), QStringLiteral(u"Título First"));
    QCOMPARE(window.fmain.tipolingua->itemText(0), QStringLiteral("First text 93"));
    QCOMPARE(window.fmain.tipolingua->itemText(3), QStringLiteral(" First itself"));
    QCOMPARE(window.fmain.cariche->itemText(0), QStringLiteral("First text 101"));
    // The 12 own pictures and one flag make 13, with the new one at index 12.
    QCOMPARE(window.fmain.ImageList2.count(), 13);
    QCOMPARE(window.fmain.flagImageIndex, 12);
    QCOMPARE(iconColour(window.fmain.bandera->icon()), QColor(Qt::red));

    // With Italian current, the fourth item names the language in Italian,
    // with the blank of the file's fourth character kept.
    window.pickLanguage(0);
    QCOMPARE(window.fmain.tipolingua->itemText(3), QStringLiteral(" First in Italian"));
    QCOMPARE(window.fmain.windowTitle(), englishTitle);
}

void TestMainWindowLanguage::secondFileReplacesTheFirst()
{
    QTemporaryDir dir;
    MainWindowFixture window;
    const QString first = writeFile(dir, QStringLiteral("first.lng"), languageFile("First"));
    writeFlag(dir, QStringLiteral("first.bmp"), Qt::red);
    const QString second = writeFile(dir, QStringLiteral("second.lng"), languageFile("Second"));
    writeFlag(dir, QStringLiteral("second.bmp"), Qt::blue);

    window.choose(first);
    // English is picked between the two files, so the second must both replace the loaded texts
    // and make item 3 current again.
    window.pickLanguage(2);
    window.choose(second);
    QCOMPARE(window.fmain.tipolingua->count(), 4);
    QCOMPARE(window.fmain.tipolingua->currentIndex(), 3);
    // The list of languages stays at four, but the list of pictures only grows: the red flag keeps
    // index 12 and the blue one is added at 13. The current index is therefore the one to follow,
    // not a fixed 12.
    QCOMPARE(window.fmain.ImageList2.count(), 14);
    QCOMPARE(window.fmain.flagImageIndex, 13);
    QCOMPARE(iconColour(window.fmain.bandera->icon()), QColor(Qt::blue));
    QCOMPARE(window.fmain.windowTitle(), QStringLiteral(u"Título Second"));
    QCOMPARE(window.fmain.tipolingua->itemText(3), QStringLiteral(" Second itself"));
}

void TestMainWindowLanguage::rejectedFileAfterALoadedOne()
{
    QTemporaryDir dir;
    MainWindowFixture window;
    const QString good = writeFile(dir, QStringLiteral("good.lng"), languageFile("Good"));
    writeFlag(dir, QStringLiteral("good.bmp"), Qt::red);
    const QString bad = writeFile(dir, QStringLiteral("bad.lng"), languageFile("Bad", false));
    writeFlag(dir, QStringLiteral("bad.bmp"), Qt::blue);

    // Three steps lead to the case: a language is loaded, Italian is made current, then a bad file
    // is chosen. The state after it is neither Italian nor the bad file, but the language loaded
    // first.
    window.choose(good);
    window.pickLanguage(0);
    window.choose(bad);
    // The notice speaks the language current at the click.
    QCOMPARE(window.shown, QStringList{QStringLiteral(u"notice: Il programma non può caricare l'archivio: | bad.lng")});
    // This tells about the file tried last, not about the texts in use, which are still those of
    // the good file.
    QVERIFY(!window.fmain.languages.languageFileValid);
    QCOMPARE(int(window.fmain.languages.languageIndex), 3);
    QCOMPARE(window.fmain.windowTitle(), QStringLiteral(u"Título Good"));
    // The blue picture beside the refused file was not added, so the red one at index 12 is still
    // the flag shown.
    QCOMPARE(window.fmain.ImageList2.count(), 13);
    QCOMPARE(window.fmain.flagImageIndex, 12);
    QCOMPARE(iconColour(window.fmain.bandera->icon()), QColor(Qt::red));
}

void TestMainWindowLanguage::rejectedFileBeforeAnyAccepted()
{
    QTemporaryDir dir;
    MainWindowFixture window;
    const QString bad = writeFile(dir, QStringLiteral("bad.lng"), languageFile("Bad", false));

    window.choose(bad);
    // With nothing loaded before, there is no fourth item to go to, so the window stays in English
    // and the notice is in English as well.
    QCOMPARE(window.shown, QStringList{QStringLiteral("notice: The program cannot load the file: | bad.lng")});
    QCOMPARE(window.fmain.tipolingua->count(), 3);
    QCOMPARE(window.fmain.tipolingua->currentIndex(), 2);
    QCOMPARE(int(window.fmain.languages.languageIndex), 2);
    QCOMPARE(window.fmain.windowTitle(), englishTitle);
    QCOMPARE(iconColour(window.fmain.bandera->icon()),
             iconColour(window.fmain.ImageList2.icon(ImageList::britishFlag)));
}

void TestMainWindowLanguage::capitalExtensionIsNotRead()
{
    QTemporaryDir dir;
    MainWindowFixture window;
    // The extension is compared with the case of its letters. ".LNG" is thus no language file,
    // although its content is valid, and no notice is shown for it.
    const QString path = writeFile(dir, QStringLiteral("spanish.LNG"), languageFile("Capital"));
    writeFlag(dir, QStringLiteral("spanish.bmp"), Qt::red);

    // French is picked first so that staying in the current language can be told from falling back
    // to English.
    window.pickLanguage(1);
    window.choose(path);
    QVERIFY(window.shown.isEmpty());
    QVERIFY(!window.fmain.languages.languageAdded);
    QCOMPARE(window.fmain.tipolingua->count(), 3);
    QCOMPARE(int(window.fmain.languages.languageIndex), 1);
    // The flag was looked for beside the name, but French stays, with its flag.
    QCOMPARE(window.fmain.ImageList2.count(), 13);
    QCOMPARE(iconColour(window.fmain.bandera->icon()),
             iconColour(window.fmain.ImageList2.icon(ImageList::frenchFlag)));
}

void TestMainWindowLanguage::otherExtensionShowsTheLoadedLanguage()
{
    QTemporaryDir dir;
    MainWindowFixture window;
    const QString loaded = writeFile(dir, QStringLiteral("loaded.lng"), languageFile("Loaded"));
    // The content would be accepted under a ".lng" name, so the extension alone keeps it from
    // being read.
    const QString other = writeFile(dir, QStringLiteral("other.txt"), languageFile("Other"));
    writeFlag(dir, QStringLiteral("other.bmp"), Qt::blue);

    window.choose(loaded);
    // The first language has no picture beside it, which leaves place 12 free for the one loaded
    // next.
    QCOMPARE(window.fmain.flagImageIndex, -1);
    window.pickLanguage(0);
    window.choose(other);
    QVERIFY(window.shown.isEmpty());
    // Unlike the test with the capital extension, a language was loaded before, so the click makes
    // that one current again instead of keeping Italian.
    QCOMPARE(int(window.fmain.languages.languageIndex), 3);
    QCOMPARE(window.fmain.windowTitle(), QStringLiteral(u"Título Loaded"));
    // The flag follows the chosen name even though the file was not read: the texts are from
    // "loaded.lng" and the picture from "other.bmp".
    QCOMPARE(window.fmain.flagImageIndex, 12);
    QCOMPARE(iconColour(window.fmain.bandera->icon()), QColor(Qt::blue));
}

void TestMainWindowLanguage::unreadableFileEndsTheClick_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // The program's own words are in the window's language; the system's
    // stay as it gives them.
    const QHash<QString, QString> french{
        {QStringLiteral("Not a regular file but a FIFO"), QStringLiteral("Pas un fichier ordinaire mais une FIFO")},
        {QStringLiteral("Not a regular file but a device"),
         QStringLiteral(u"Pas un fichier ordinaire mais un périphérique")}};
    // One row for each kind of path that the support code lists as refused, so a kind added there
    // is tested here without a change, in French only if its reason is in the table above.
    for (const outsidepaths::Kind &kind : outsidepaths::refusedKinds) {
        const QString reason = QString::fromLatin1(kind.reason);
        // A reason without a translation is its own default and is expected unchanged.
        QTest::newRow(kind.row) << QString::fromLatin1(kind.kind) << french.value(reason, reason);
    }
}

// The click ends at once with the reason, whatever the chosen name is.
void TestMainWindowLanguage::unreadableFileEndsTheClick()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    MainWindowFixture window;
    // A good flag lies beside the bad path. If the click went on after the error, the picture
    // count would become 13.
    writeFlag(dir, QStringLiteral("gone.bmp"), Qt::red);
    QVERIFY(outsidepaths::make(dir.path(), QStringLiteral("gone.lng"), kind));

    // French must be current before the click, because the error text is expected in the language
    // shown at that moment.
    window.pickLanguage(1);
    {
        // The object exists only for the one kind that needs it and only during the click. The
        // block ends its life before the checks and before the temporary folder is removed.
        std::optional<outsidepaths::ReadingAsUser> asUser;
        if (kind == QLatin1String("unreadable"))
            asUser.emplace();
        window.choose(dir.filePath(QStringLiteral("gone.lng")));
    }
    // Must come before the text is compared: first() needs a list with at least one entry, and a
    // failed QCOMPARE leaves the function.
    QCOMPARE(window.shown.size(), 1);
    // In the language shown, French, with the reason.
    QCOMPARE(window.shown.first(), QStringLiteral("error %1: Impossible d'ouvrir le fichier \"%2\". %3.")
                                       .arg(int(QMessageBox::Critical))
                                       .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("gone.lng"))), reason));
    QCOMPARE(int(window.fmain.languages.languageIndex), 1);
    QCOMPARE(window.fmain.tipolingua->currentIndex(), 1);
    // Still the window's own 12 pictures: neither the language nor the flag was touched.
    QCOMPARE(window.fmain.ImageList2.count(), 12);
}

void TestMainWindowLanguage::cancelDoesNothing()
{
    MainWindowFixture window;
    // A name set beforehand makes a silent overwrite visible; with an empty field, a cancel that
    // stored the empty answer would go unnoticed.
    window.fmain.languages.languageFile = "before.lng";
    // No answer was queued, so the hook returns an empty string.
    window.fmain.limbaClick();
    QVERIFY(window.shown.isEmpty());
    QCOMPARE(window.fmain.languages.languageFile, std::string("before.lng"));
    QCOMPARE(int(window.fmain.languages.languageIndex), 2);
}

void TestMainWindowLanguage::longPathIsTakenWhole_data()
{
    // The length of the first file's whole path. The column "after" is appended to that path to
    // form the chosen one.
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");

    // Lengths just at 250, one above it and well above it must all behave alike. The later rows
    // keep 250 and append to it, so a path cut at that length would name an existing valid file
    // with the title "Título Long".
    QTest::newRow("250 characters") << 250 << QString() << QStringLiteral(u"Título Long") << QString();
    QTest::newRow("251 characters") << 251 << QString() << QStringLiteral(u"Título Long") << QString();
    QTest::newRow("267 characters") << 267 << QString() << QStringLiteral(u"Título Long") << QString();
    QTest::newRow("file whose first 250 characters name another")
        << 250 << QStringLiteral(".d/x.lng") << QStringLiteral(u"Título Inside") << QString();
    // The path is known only at run time, so "@chosen" stands for it until the comparison.
    QTest::newRow("missing file whose first 250 characters name another")
        << 250 << QStringLiteral(".d/none.lng") << englishTitle
        << QStringLiteral("error %1: Cannot open file \"@chosen\". No such file or directory.")
               .arg(int(QMessageBox::Critical));
    // The first 250 characters end in ".lng", but the whole path ends in ".txt", so nothing is
    // read and no window is shown.
    QTest::newRow("another extension after 250 characters")
        << 250 << QStringLiteral(u"ñx.txt") << englishTitle << QString();
}

// The chosen path is read as it is, however long: no other file is read.
void TestMainWindowLanguage::longPathIsTakenWhole()
{
    QFETCH(int, characters);
    QFETCH(QString, after);
    QFETCH(QString, title);
    QFETCH(QString, shown);

    QTemporaryDir dir;
    // A folder of two-byte letters (no one name may pass 255 bytes), then a
    // name that makes up the length.
    const QString folder = QString(60, QChar(0x00F1));
    // Each of the 60 letters takes two bytes in UTF-8, so the path has 60 more bytes than
    // characters: 250 characters are 310 bytes. This tells a limit in characters from one in
    // bytes.
    QVERIFY(QDir(dir.path()).mkpath(folder));
    // The 62 are the 60 letters of the folder and the two slashes. With a temporary path of 20
    // characters and a goal of 250, the name gets 250 - 20 - 62 = 168 characters: 164 times "a"
    // and the four of ".lng".
    const int nameLength = characters - int(dir.path().size()) - 62;
    const QString name = folder + QLatin1Char('/') + QString(nameLength - 4, QLatin1Char('a')) + QStringLiteral(".lng");
    const QString path = writeFile(dir, name, languageFile("Long"));
    // Guards the arithmetic above; with another length the rows would no longer test what they
    // say.
    QCOMPARE(path.size(), characters);
    // The folder's name is the file's name with ".d" added, so both can lie side by side and a
    // path into the folder still begins with the full path of the file.
    QVERIFY(QDir(dir.path()).mkpath(name + QStringLiteral(".d")));
    writeFile(dir, name + QStringLiteral(".d/x.lng"), languageFile("Inside"));

    MainWindowFixture window;
    const QString chosen = path + after;
    window.choose(chosen);
    // Holds for all rows, also when the file is missing or has another extension: the name is
    // stored whole before it is known whether it can be read.
    QCOMPARE(QString::fromStdString(window.fmain.languages.languageFile), chosen);
    QCOMPARE(window.fmain.windowTitle(), title);
    // Joining turns an empty list into an empty string, which is what rows without a window
    // expect.
    QCOMPARE(window.shown.join(QLatin1Char('|')), QString(shown).replace(QStringLiteral("@chosen"), chosen));
}

void TestMainWindowLanguage::flagPictures_data()
{
    QTest::addColumn<QString>("kind");
    // Tells whether the picture joins the list. Both sides must have at least 16 pixels, and the
    // content must be a complete bitmap, whatever the name says.
    QTest::addColumn<bool>("added");
    QTest::newRow("16 x 16 bitmap") << QStringLiteral("16") << true;
    QTest::newRow("32 x 32 bitmap: its top-left corner") << QStringLiteral("32") << true;
    QTest::newRow("8 x 8 bitmap") << QStringLiteral("8") << false;
    QTest::newRow("16 x 15 bitmap") << QStringLiteral("16x15") << false;
    QTest::newRow("missing") << QStringLiteral("missing") << false;
    QTest::newRow("empty file") << QStringLiteral("empty") << false;
    QTest::newRow("text") << QStringLiteral("text") << false;
    QTest::newRow("PNG under a .bmp name") << QStringLiteral("png") << false;
    QTest::newRow("16 x 16 bitmap cut to its first 100 bytes") << QStringLiteral("cut") << false;
    QTest::newRow("16 x 16 bitmap one byte short") << QStringLiteral("short") << false;
    QTest::newRow("FIFO") << QStringLiteral("fifo") << false;
    QTest::newRow("device") << QStringLiteral("device") << false;
}

void TestMainWindowLanguage::flagPictures()
{
    QFETCH(QString, kind);
    QFETCH(bool, added);

    QTemporaryDir dir;
    // The chosen file will be "lang.lng", so the flag must be called "lang.bmp". The kind
    // "missing" has no branch below and leaves this path without a file.
    const QString flag = dir.filePath(QStringLiteral("lang.bmp"));
    if (kind == QLatin1String("16")) {
        writeFlag(dir, QStringLiteral("lang.bmp"), Qt::red);
    } else if (kind == QLatin1String("32")) {
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // Only the top-left quarter is red. Cutting it out gives red at pixel (15, 15), while
        // shrinking the whole picture to 16 x 16 would give blue there.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                picture.setPixelColor(x, y, Qt::red);
        QVERIFY(picture.save(flag, "BMP"));
    } else if (kind == QLatin1String("8")) {
        writeFlag(dir, QStringLiteral("lang.bmp"), Qt::red, QSize(8, 8));
    } else if (kind == QLatin1String("16x15")) {
        writeFlag(dir, QStringLiteral("lang.bmp"), Qt::red, QSize(16, 15));
    } else if (kind == QLatin1String("empty")) {
        writeFile(dir, QStringLiteral("lang.bmp"), QByteArray());
    } else if (kind == QLatin1String("text")) {
        writeFile(dir, QStringLiteral("lang.bmp"), "not a picture\n");
    } else if (kind == QLatin1String("cut") || kind == QLatin1String("short")) {
        // Written under another name, so that the complete bitmap is not itself found as the flag.
        writeFlag(dir, QStringLiteral("whole.bmp"), Qt::red);
        QFile whole(dir.filePath(QStringLiteral("whole.bmp")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        // The headers take 14 + 40 bytes, and 16 rows of 16 pixels at 3 bytes take 768, together
        // 822. The cut file thus keeps the headers and 46 bytes of pixels, and the short one lacks
        // just the last byte.
        QCOMPARE(bytes.size(), 822);
        writeFile(dir, QStringLiteral("lang.bmp"), kind == QLatin1String("cut") ? bytes.left(100) : bytes.chopped(1));
    } else if (kind == QLatin1String("fifo") || kind == QLatin1String("device")) {
        QVERIFY(outsidepaths::make(dir.path(), QStringLiteral("lang.bmp"), kind));
    } else if (kind == QLatin1String("png")) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The format is given outright, so the ".bmp" ending of the path does not decide what is
        // written.
        QVERIFY(picture.save(flag, "PNG"));
    }

    MainWindowFixture window;
    window.choose(writeFile(dir, QStringLiteral("lang.lng"), languageFile("Flag")));
    // The language loads with or without its flag.
    QCOMPARE(int(window.fmain.languages.languageIndex), 3);
    // List, index and button must agree: either 13, 12 and an icon, or 12, -1 and none. A
    // half-loaded picture would break one of the three.
    QCOMPARE(window.fmain.ImageList2.count(), added ? 13 : 12);
    QCOMPARE(window.fmain.flagImageIndex, added ? 12 : -1);
    QCOMPARE(window.fmain.bandera->icon().isNull(), !added);
    if (added) {
        const QImage picture = window.fmain.ImageList2.picture(12).toImage();
        QCOMPARE(picture.size(), QSize(16, 16));
        // The last pixel of the stored picture shows that a larger bitmap was cut and not scaled.
        QCOMPARE(picture.pixelColor(15, 15), QColor(Qt::red));
    }
}

void TestMainWindowLanguage::openDialogShowsLanguageFiles()
{
    QTemporaryDir dir;
    const QString chosen = writeFile(dir, QStringLiteral("mine.lng"), languageFile("Mine"));
    // Built without the fixture, since here the window must open its real file dialog.
    Tfmain fmain;
    // Keeps a notice or an error from opening a modal window that nobody would close.
    fmain.runModal = [](QDialog &) { return 0; };
    struct Seen {
        QStringList filters;
        QString folder;
        QStringList typed;
    };
    QList<Seen> seen;
    // Answers the open dialog when it shows: picks the file, then cancels.
    const auto answerDialog = [&](const QString &pick) {
        // The click does not return while the dialog is open, so the answer has to come from a
        // timer running in the dialog's own event loop. It must be started before the click.
        auto *poll = new QTimer(&fmain);
        // The path is captured by value because the timer fires after this function has returned.
        // The list of results outlives the clicks and is captured by reference.
        connect(poll, &QTimer::timeout, poll, [&seen, pick, poll] {
            // Until the dialog is up this gives no file dialog, and the timer tries again 10 ms
            // later.
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before answering, so that it can't fire again while the dialog closes or
            // answer the next one.
            poll->stop();
            poll->deleteLater();
            // Recorded before anything is typed, so the entries show how the program opened the
            // dialog and not what the test did to it.
            seen.append({dialog->nameFilters(), dialog->directory().absolutePath(), dialog->selectedFiles()});
            if (pick.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed into the name box as a user would: selectFile() leaves
            // the box alone once it has the focus, and accepting the
            // dialog's own "*.lng" would stop on a "not found" message.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // Without the name box the dialog is closed all the same; otherwise the click would
            // wait forever instead of the test failing.
            if (!name) {
                dialog->reject();
                return;
            }
            name->setText(pick);
            // QFileDialog declares accept() protected, while it is public in QDialog. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog *>(dialog)->accept();
        });
        poll->start(10);
    };

    answerDialog(chosen);
    // A real click on the button, so the connection from the button to its handler is tested too.
    QTest::mouseClick(fmain.limba, Qt::LeftButton);
    QCOMPARE(int(fmain.languages.languageIndex), 3);
    // The second round only looks at how the dialog opens after a file was taken, then cancels.
    answerDialog(QString());
    QTest::mouseClick(fmain.limba, Qt::LeftButton);

    QCOMPARE(seen.size(), 2);
    const QStringList languageFilesFirst{QStringLiteral("*.lng"), QStringLiteral("*")};
    QCOMPARE(seen[0].filters, languageFilesFirst);
    // The first dialog starts in the program's folder. The second starts in the folder of the file
    // chosen last, with that file already selected.
    QCOMPARE(seen[0].folder, QDir(QCoreApplication::applicationDirPath()).absolutePath());
    QCOMPARE(seen[1].filters, languageFilesFirst);
    QCOMPARE(seen[1].folder, QDir(dir.path()).absolutePath());
    QCOMPARE(seen[1].typed, QStringList{QDir(dir.path()).absoluteFilePath(QStringLiteral("mine.lng"))});
}

void TestMainWindowLanguage::languageTextsShowAsWritten()
{
    QByteArray bytes = languageFile("Markup");
    // The replaced texts include their line numbers, so each matches just one line. The number
    // takes three places, which is why "89" is followed by one blank more than "101". A text that
    // isn't found would leave the file as it was and make the checks below fail.
    bytes.replace("89  Markup text 89", "89  <b>load</b> & go");
    bytes.replace("101 Markup text 101", "101 <i>charge</i>");
    bytes.replace("111  Markup itself", "111 <u>own</u>");
    bytes.replace("107 T\xEDtulo Markup", "107 Volt[*]aria");
    QTemporaryDir dir;
    MainWindowFixture window;
    window.choose(writeFile(dir, QStringLiteral("markup.lng"), bytes));

    QCOMPARE(int(window.fmain.languages.languageIndex), 3);
    const QString toolTip = window.fmain.limba->toolTip();
    QString shown = toolTip;
    // Qt draws a tool tip as rich text if it looks like markup, so the test reads it in the same
    // way. An escaped text passes, while the raw one would lose its tags and come out as "load &
    // go".
    if (Qt::mightBeRichText(toolTip)) {
        QTextDocument document;
        document.setHtml(toolTip);
        shown = document.toPlainText();
    }
    QCOMPARE(shown, QStringLiteral("<b>load</b> & go"));
    QCOMPARE(window.fmain.cariche->itemText(0), QStringLiteral("<i>charge</i>"));
    QCOMPARE(window.fmain.tipolingua->itemText(3), QStringLiteral("<u>own</u>"));
    // Qt takes "[*]" in a caption for the place of the modified mark.
    window.fmain.winId();
    // The title is read from the native window, where the mark has been resolved, and not from
    // windowTitle(), which may hold an escaped form. The winId() call creates that window; before
    // it windowHandle() may be null.
    QCOMPARE(window.fmain.windowHandle()->title(), QStringLiteral("Volt[*]aria"));
}

// Creates the application object before the tests run, without which no widget could be built.
QTEST_MAIN(TestMainWindowLanguage)
#include "tst_quadrolanguage.moc"
