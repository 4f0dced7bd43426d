// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/arrangementfilereader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Reading a named arrangement file: what it holds reaches the parser whole,
// up to the size limit and no further. Folders, FIFOs and devices are
// tested with the other readers of outside files (tst_outsidefiles).
class TestArrangementFileReader : public QObject
{
    Q_OBJECT

private slots:
    void sizeLimit_data();
    void sizeLimit();
    void contentsChecked();
};

namespace {

const QByteArray oneCharge = R"({"voltaria": 1, "lines": true, "charges": [{"x": -3, "y": 4, "q": -9}]})";

QString written(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("mine.voltaria"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

void TestArrangementFileReader::sizeLimit_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QString>("error");

    const auto limit = qsizetype(arrangementFileByteLimit);
    QTest::newRow("at the limit") << limit << QString();
    QTest::newRow("one byte over") << limit + 1 << QStringLiteral("larger than 1 MiB");
    // Past the reader's first chunk, so the limit holds across reads.
    QTest::newRow("three times over") << 3 * limit << QStringLiteral("larger than 1 MiB");
}

// A good arrangement padded with blanks, which JSON allows, to `size` bytes:
// only the size can refuse it.
void TestArrangementFileReader::sizeLimit()
{
    QFETCH(qsizetype, size);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = written(dir, oneCharge + QByteArray(size - oneCharge.size(), ' '));
    QVERIFY(!path.isEmpty());

    const ParsedArrangementFile read = readArrangementFile(path.toStdString());
    const QString message = QString::fromStdString(englishText(read.error));
    QVERIFY2(error.isEmpty() ? message.isEmpty() : message.contains(error), qPrintable(message));
    QCOMPARE(bool(read.contents), error.isEmpty());
}

void TestArrangementFileReader::contentsChecked()
{
    QTemporaryDir dir;
    const QString path = written(dir, oneCharge);
    const ParsedArrangementFile good = readArrangementFile(path.toStdString());
    QVERIFY(good.contents);
    QVERIFY(*good.contents == (ArrangementFile{{{{-3, 4, -9}}}, {true, false, false}}));

    QVERIFY(!written(dir, QByteArray(oneCharge).replace("-9", "0")).isEmpty());
    const ParsedArrangementFile bad = readArrangementFile(path.toStdString());
    QVERIFY(!bad.contents);
    QVERIFY2(englishText(bad.error).starts_with("charge 1's q is 0"), englishText(bad.error).c_str());
}

QTEST_APPLESS_MAIN(TestArrangementFileReader)
#include "tst_arrangementfilereader.moc"
