#include "lang/filenames.h"

#include <QTest>

class TestFileNames : public QObject
{
    Q_OBJECT

private slots:
    void nameExtensionAndFlag_data();
    void nameExtensionAndFlag();
    void cutsWholeCharacters_data();
    void cutsWholeCharacters();
};

void TestFileNames::nameExtensionAndFlag_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("extension");
    QTest::addColumn<QByteArray>("flag");

    QTest::newRow("bare name") << QByteArray("vtdeutsch.lng") << QByteArray("vtdeutsch.lng") << QByteArray(".lng")
                               << QByteArray("vtdeutsch.bmp");
    QTest::newRow("Windows path") << QByteArray("C:\\lang\\xx.lng") << QByteArray("xx.lng") << QByteArray(".lng")
                                  << QByteArray("C:\\lang\\xx.bmp");
    QTest::newRow("drive colon") << QByteArray("C:xx.lng") << QByteArray("xx.lng") << QByteArray(".lng")
                                 << QByteArray("C:xx.bmp");
    QTest::newRow("dot in a folder only") << QByteArray("/home/a.b/lingua") << QByteArray("lingua") << QByteArray()
                                          << QByteArray("/home/a.b/lingua.bmp");
    QTest::newRow("last dot counts") << QByteArray("/x/es.old.lng") << QByteArray("es.old.lng")
                                     << QByteArray(".lng") << QByteArray("/x/es.old.bmp");
    QTest::newRow("capital extension") << QByteArray("/x/es.LNG") << QByteArray("es.LNG") << QByteArray(".LNG")
                                       << QByteArray("/x/es.bmp");
    QTest::newRow("trailing dot") << QByteArray("/x/es.") << QByteArray("es.") << QByteArray(".")
                                  << QByteArray("/x/es.bmp");
    QTest::newRow("name is an extension") << QByteArray("/x/.lng") << QByteArray(".lng") << QByteArray(".lng")
                                          << QByteArray("/x/.bmp");
    QTest::newRow("folder ends the path") << QByteArray("/x/lang/") << QByteArray() << QByteArray()
                                          << QByteArray("/x/lang/.bmp");
    QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray() << QByteArray(".bmp");
    QTest::newRow("UTF-8 name") << QByteArray("/d/vtspa\xC3\xB1ol.lng") << QByteArray("vtspa\xC3\xB1ol.lng")
                                << QByteArray(".lng") << QByteArray("/d/vtspa\xC3\xB1ol.bmp");
}

void TestFileNames::nameExtensionAndFlag()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, extension);
    QFETCH(QByteArray, flag);

    const std::string text = path.toStdString();
    QCOMPARE(QByteArray::fromStdString(std::string(fileNamePart(text))), name);
    QCOMPARE(QByteArray::fromStdString(std::string(fileExtension(text))), extension);
    QCOMPARE(QByteArray::fromStdString(flagFileName(text)), flag);
}

void TestFileNames::cutsWholeCharacters_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QByteArray>("kept");

    QTest::newRow("ASCII") << QByteArray("abcdef") << 4 << QByteArray("abcd");
    QTest::newRow("short text whole") << QByteArray("ab") << 250 << QByteArray("ab");
    QTest::newRow("two-byte characters") << QByteArray("\xC3\xB1\xC3\xB1\xC3\xB1") << 2
                                         << QByteArray("\xC3\xB1\xC3\xB1");
    QTest::newRow("three-byte character kept whole") << QByteArray("a\xE2\x82\xAC" "b") << 2
                                                     << QByteArray("a\xE2\x82\xAC");
    QTest::newRow("four-byte character kept whole") << QByteArray("\xF0\x9F\x98\x80x") << 1
                                                    << QByteArray("\xF0\x9F\x98\x80");
    QTest::newRow("stray continuation byte counts alone") << QByteArray("\x80\x80z") << 2 << QByteArray("\x80\x80");
    QTest::newRow("truncated sequence counts as one") << QByteArray("\xE2\x82z") << 1 << QByteArray("\xE2\x82");
    QTest::newRow("Latin-1 byte counts alone") << QByteArray("\xF1o") << 1 << QByteArray("\xF1");
    QTest::newRow("zero characters") << QByteArray("abc") << 0 << QByteArray();
}

void TestFileNames::cutsWholeCharacters()
{
    QFETCH(QByteArray, text);
    QFETCH(int, characters);
    QFETCH(QByteArray, kept);
    QCOMPARE(QByteArray::fromStdString(cutToCharacters(text.toStdString(), std::size_t(characters))), kept);
}

QTEST_APPLESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
