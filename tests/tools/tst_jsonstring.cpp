// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/jsonstring.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTest>

// The one escaper of both tools' JSON: exact output for each kind of byte,
// and output that a JSON reader takes back as the text meant.
class TestJsonString : public QObject
{
    Q_OBJECT

private slots:
    void escapes_data();
    void escapes();
};

void TestJsonString::escapes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("literal");

    QTest::newRow("plain") << QByteArray("E = 40.0") << QByteArray(R"("E = 40.0")");
    QTest::newRow("empty") << QByteArray() << QByteArray(R"("")");
    QTest::newRow("quote and backslash") << QByteArray("a\"b\\c") << QByteArray(R"("a\"b\\c")");
    QTest::newRow("control characters and DEL")
        << QByteArray("\t\n\x01\x1f\x7f", 5) << QByteArray(R"("\u0009\u000A\u0001\u001F\u007F")");
    // C2 80 to C2 9F encode U+0080 to U+009F, which are escaped. The neighbours 7E and C2 A0 stay
    // as bytes, so an escaped range one too wide at either end fails here.
    QTest::newRow("C1 controls, and the characters either side")
        << QByteArray("\x7E\xC2\x80\xC2\x9B\xC2\x9F\xC2\xA0") << QByteArray("\"~\\u0080\\u009B\\u009F\xC2\xA0\"");
    // The length 3 is needed: without it the array would end before the NUL and hold just "a".
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << QByteArray(R"("a\u0000b")");
    QTest::newRow("two-, three- and four-byte characters kept")
        << QByteArray("\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80") << QByteArray("\"\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80\"");
    // E9 would open a three-byte character, but "!" can't continue one. Only E9 is replaced and
    // "!" is kept.
    QTest::newRow("Windows-1252 byte") << QByteArray("caf\xE9!") << QByteArray(R"("caf\uFFFD!")");
    QTest::newRow("stray continuation bytes") << QByteArray("\x80\x80") << QByteArray(R"("\uFFFD\uFFFD")");
    // E2 82 is a valid beginning, so both bytes together give one replacement.
    QTest::newRow("sequence cut short is one piece") << QByteArray("\xE2\x82z") << QByteArray(R"("\uFFFDz")");
    QTest::newRow("sequence cut by the end") << QByteArray("x\xF0\x9F\x98") << QByteArray(R"("x\uFFFD")");
    // C0 can't begin any character, so each byte is replaced on its own.
    QTest::newRow("overlong encoding") << QByteArray("\xC0\xAF") << QByteArray(R"("\uFFFD\uFFFD")");
    // After ED only 80 to 9F may follow, so A0 doesn't join it and three replacements result.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray(R"("\uFFFD\uFFFD\uFFFD")");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QByteArray(R"("\uFFFD\uFFFD\uFFFD\uFFFD")");
}

void TestJsonString::escapes()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, literal);
    const QByteArray json = QByteArray::fromStdString(jsonString(text.toStdString()));
    QCOMPARE(json, literal);

    QJsonParseError error;
    // The brackets make the string an array element, since not every Qt version reads a bare
    // string as a document.
    const QJsonDocument document = QJsonDocument::fromJson("[" + json + "]", &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    // Well-formed text comes back as it went in.
    if (!literal.contains("\\uFFFD"))
        QCOMPARE(document.array().at(0).toString(), QString::fromUtf8(text));
}

QTEST_APPLESS_MAIN(TestJsonString)
#include "tst_jsonstring.moc"
