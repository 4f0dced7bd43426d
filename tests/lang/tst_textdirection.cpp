// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/languages.h"
#include "lang/textdirection.h"

#include <QTest>

// Checks that a language's reading direction follows from its own name. The first character with a
// direction decides, and a name without one counts as left to right. The table tries this rule on
// bare names, while the last test goes through the language settings, where the loaded language's
// name matters only while that language is selected.
class TestTextDirection : public QObject
{
    Q_OBJECT

private slots:
    void nameDecides_data();
    void nameDecides();
    void onlyTheLoadedLanguage();
};

void TestTextDirection::nameDecides_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("Arabic") << QStringLiteral(u"العربية") << true;
    QTest::newRow("Persian, Arabic script") << QStringLiteral(u"فارسی") << true;
    QTest::newRow("Hebrew") << QStringLiteral(u"עברית") << true;
    QTest::newRow("Greek") << QStringLiteral(u"Ελληνικά") << false;
    QTest::newRow("Russian") << QStringLiteral(u"Русский") << false;
    QTest::newRow("Simplified Chinese") << QStringLiteral(u"简体中文") << false;
    QTest::newRow("Latin") << QStringLiteral(u"Português") << false;
    QTest::newRow("digits and punctuation before Arabic") << QStringLiteral(u" (2) - العربية") << true;
    // U+0301 has no direction of its own, so the Hebrew letter after it decides.
    QTest::newRow("a combining mark before Hebrew") << QStringLiteral(u"\u0301עברית") << true;
    QTest::newRow("Latin first, then Arabic") << QStringLiteral(u"Arabic العربية") << false;
    QTest::newRow("digits and punctuation only") << QStringLiteral("12 - 3.") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestTextDirection::nameDecides()
{
    QFETCH(QString, name);
    // QTEST fetches the expected value itself, from the column named in its second argument.
    QTEST(isRightToLeftName(name.toStdString()), "rightToLeft");
}

void TestTextDirection::onlyTheLoadedLanguage()
{
    Languages languages;
    // The Arabic name stays in place for the whole test, so languageIndex is the only thing that
    // changes between the checks.
    languages.uiStrings.set(UiEntry::nameLoadedLanguage, loadedLanguageColumn, "العربية");
    for (int column = 0; column < loadedLanguageColumn; ++column) {
        languages.languageIndex = std::uint8_t(column);
        QVERIFY(!readsRightToLeft(languages));
    }
    languages.languageIndex = loadedLanguageColumn;
    QVERIFY(readsRightToLeft(languages));
}

QTEST_APPLESS_MAIN(TestTextDirection)
#include "tst_textdirection.moc"
