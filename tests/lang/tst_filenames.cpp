// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/filenames.h"

#include <QTest>

// Checks how a path is split into file name and extension, and how the flag's path is built from
// it. Each row holds one path with its three expected results, and the test puts all three
// functions to that same path. The values stay bytes from the row to the comparison, so a name
// need not be valid in any encoding.
class TestFileNames : public QObject
{
    Q_OBJECT

private slots:
    void nameExtensionAndFlag_data();
    void nameExtensionAndFlag();
};

void TestFileNames::nameExtensionAndFlag_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("extension");
    QTest::addColumn<QByteArray>("flag");

    QTest::newRow("bare name") << QByteArray("vtdeutsch.lng") << QByteArray("vtdeutsch.lng") << QByteArray(".lng")
                               << QByteArray("vtdeutsch.bmp");
    // A backslash ends a folder just as a slash does, whatever system the test runs on.
    QTest::newRow("Windows path") << QByteArray("C:\\lang\\xx.lng") << QByteArray("xx.lng") << QByteArray(".lng")
                                  << QByteArray("C:\\lang\\xx.bmp");
    QTest::newRow("drive colon") << QByteArray("C:xx.lng") << QByteArray("xx.lng") << QByteArray(".lng")
                                 << QByteArray("C:xx.bmp");
    // The dot in a.b comes before the last slash, so it starts no extension, and .bmp is added to
    // the path instead of replacing anything.
    QTest::newRow("dot in a folder only") << QByteArray("/home/a.b/lingua") << QByteArray("lingua") << QByteArray()
                                          << QByteArray("/home/a.b/lingua.bmp");
    QTest::newRow("last dot counts") << QByteArray("/x/es.old.lng") << QByteArray("es.old.lng")
                                     << QByteArray(".lng") << QByteArray("/x/es.old.bmp");
    QTest::newRow("capital extension") << QByteArray("/x/es.LNG") << QByteArray("es.LNG") << QByteArray(".LNG")
                                       << QByteArray("/x/es.bmp");
    // A final dot alone counts as the extension and is replaced, so the flag is es.bmp and not
    // es..bmp.
    QTest::newRow("trailing dot") << QByteArray("/x/es.") << QByteArray("es.") << QByteArray(".")
                                  << QByteArray("/x/es.bmp");
    QTest::newRow("name is an extension") << QByteArray("/x/.lng") << QByteArray(".lng") << QByteArray(".lng")
                                          << QByteArray("/x/.bmp");
    // With nothing after the last slash, name and extension are both empty and .bmp follows the
    // slash directly.
    QTest::newRow("folder ends the path") << QByteArray("/x/lang/") << QByteArray() << QByteArray()
                                          << QByteArray("/x/lang/.bmp");
    QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray() << QByteArray(".bmp");
    QTest::newRow("UTF-8 name") << QByteArray("/d/vtspa\xC3\xB1ol.lng") << QByteArray("vtspa\xC3\xB1ol.lng")
                                << QByteArray(".lng") << QByteArray("/d/vtspa\xC3\xB1ol.bmp");
    // The bytes FF and FE never occur in UTF-8, so a detour through QString would not bring them
    // back unchanged.
    QTest::newRow("name that is not UTF-8") << QByteArray("/d/\xFF\xFE.lng") << QByteArray("\xFF\xFE.lng")
                                            << QByteArray(".lng") << QByteArray("/d/\xFF\xFE.bmp");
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

QTEST_APPLESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
