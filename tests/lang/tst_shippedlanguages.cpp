// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/filenames.h"
#include "lang/languagefile.h"
#include "lang/languages.h"

#include <QFile>
#include <QTest>

// The translations that lie beside the program are read as the program
// reads them, and nothing in them is cut or lost.
class TestShippedLanguages : public QObject
{
    Q_OBJECT

private slots:
    void isAcceptedWhole_data();
    void isAcceptedWhole();
};

void TestShippedLanguages::isAcceptedWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ownName");
    const QString ownNames[] = {QStringLiteral(u"Español"), QStringLiteral(u"Português"), QStringLiteral("Deutsch"),
                                QStringLiteral(u"Ελληνικά"), QStringLiteral(u"Русский"), QStringLiteral(u"العربية"),
                                QStringLiteral(u"中文")};
    for (int index = loadedLanguageColumn; index <= lastStartUpLanguage; ++index) {
        const QString name = QString::fromStdString(std::string(startUpLanguageFile(index)));
        QTest::newRow(name.toUtf8().constData()) << name << ownNames[index - loadedLanguageColumn];
    }
}

void TestShippedLanguages::isAcceptedWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, ownName);

    Languages languages;
    languages.languageFile = (QStringLiteral(VOLTARIA_LANGUAGES_DIR "/") + name).toStdString();
    const LanguageFileRead read = loadLanguageFile(languages.languageFile);
    QVERIFY2(read.outcome == LanguageFileOutcome::accepted, read.parsed.reason.c_str());
    QCOMPARE(ReadLanguageFile(languages), LanguageFileOutcome::accepted);

    for (std::size_t line = 0; line < languageFileLineCount; ++line) {
        const QList<uint> text = QString::fromStdString(languages.languageLines[line]).toUcs4();
        const bool memo = line < firstInterfaceLine;
        const QByteArray where = "line " + QByteArray::number(qulonglong(line));
        // The memo shares the about box's 65-character width; every other
        // text ends by the 63rd character, where the program cuts it.
        QVERIFY2(std::size_t(text.size()) <= (memo ? 3 + infoCellCapacity : 63), where);
        QVERIFY2(text.size() >= (memo ? 3 : 5), where + " lacks its prefix or text");
        // Control characters, the bytes Windows-1252 leaves undefined among them.
        for (const uint character : text)
            QVERIFY2(QChar::category(char32_t(character)) != QChar::Other_Control, where);
    }

    const auto text = [&](UiEntry entry, int column) {
        return QString::fromStdString(languages.uiStrings.get(entry, column));
    };
    QCOMPARE(text(UiEntry::nameLoadedLanguage, 3), QStringLiteral(" ") + ownName);
    for (int column = 0; column < 3; ++column)
        QVERIFY(text(UiEntry::nameLoadedLanguage, column).startsWith(QLatin1Char(' ')));
    for (const UiEntry builtInName : {UiEntry::nameItalian, UiEntry::nameFrench, UiEntry::nameEnglish})
        QVERIFY(text(builtInName, 3).startsWith(QLatin1Char(' ')));
    QCOMPARE(text(UiEntry::titleSpaced, 3), QStringLiteral(" Voltaria"));
    // The help page is looked for under the plain title.
    QVERIFY(QFile::exists(QStringLiteral(VOLTARIA_HELP_DIR "/") + text(UiEntry::titlePlain, 3)
                          + QStringLiteral(".htm")));

    // A 16 x 16 bitmap of 24 bits a pixel lies beside the file.
    QFile flag(QString::fromStdString(flagFileName(languages.languageFile)));
    QVERIFY(flag.open(QIODevice::ReadOnly));
    const QByteArray bitmap = flag.readAll();
    QCOMPARE(bitmap.left(2), QByteArray("BM"));
    const auto number = [&bitmap](int offset, int size) {
        qint64 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(bitmap.at(offset + i));
        return value;
    };
    QCOMPARE(number(18, 4), 16);
    QCOMPARE(number(22, 4), 16);
    QCOMPARE(number(28, 2), 24);
    QCOMPARE(bitmap.size(), 54 + 16 * 16 * 3);
}

QTEST_APPLESS_MAIN(TestShippedLanguages)
#include "tst_shippedlanguages.moc"
