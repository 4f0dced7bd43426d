// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/localetable.h"
#include "lang/systemlocale.h"

#include <QTest>

#include <unicode/uloc.h>

// Checks how locale names become numeric locale identifiers, and how those identifiers become an
// index from 0 to 9 for one of the program's languages. Names come in three ways: as a POSIX
// locale, through the environment variables and as a language tag. Index 2 is also where a locale
// without a language of its own ends up. Each test but the last takes its rows from the _data
// function named after it, and must fetch the columns under the same names and types. The last one
// walks the locale library's own list and holds tags and POSIX names against each other.
class TestLocale : public QObject
{
    Q_OBJECT

private slots:
    void identifierOfPosixLocale_data();
    void identifierOfPosixLocale();
    void languageOfIdentifier_data();
    void languageOfIdentifier();
    void systemLocaleFromEnvironment_data();
    void systemLocaleFromEnvironment();
    void languageTag_data();
    void languageTag();
    void languageTagAgreesWithPosixLocale();
};

// An identifier holds its language in the low ten bits and the country variant above them: 0x0810
// is language 0x10 with variant 2, 0x0008 is language 8 with variant 0. Each row states the result
// of both steps, since a locale can have an identifier of its own and still land on index 2.
void TestLocale::identifierOfPosixLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("lcid");
    QTest::addColumn<int>("language");

    QTest::newRow("it_IT") << QByteArray("it_IT") << 0x0410 << 0;
    QTest::newRow("it_CH") << QByteArray("it_CH.UTF-8") << 0x0810 << 0;
    QTest::newRow("fr_FR") << QByteArray("fr_FR.UTF-8") << 0x040C << 1;
    QTest::newRow("fr_CA") << QByteArray("fr_CA") << 0x0C0C << 1;
    // The identifier is 0x180C and not the fallback 1033, yet the index is 2, where 0x040C and
    // 0x0C0C give 1. The low bits alone therefore do not settle the language.
    QTest::newRow("fr_MC, French not in the table") << QByteArray("fr_MC") << 0x180C << 2;
    QTest::newRow("en_GB") << QByteArray("en_GB.UTF-8") << 0x0809 << 2;
    QTest::newRow("es_ES") << QByteArray("es_ES.UTF-8") << 0x0C0A << 3;
    QTest::newRow("es_MX") << QByteArray("es_MX") << 0x080A << 3;
    QTest::newRow("es_US, Spanish not in the table") << QByteArray("es_US") << 0x540A << 2;
    QTest::newRow("pt_BR") << QByteArray("pt_BR.UTF-8") << 0x0416 << 4;
    QTest::newRow("pt_PT") << QByteArray("pt_PT") << 0x0816 << 4;
    // What follows the dot or the at sign must not change the result: this gives 0x0407, just as
    // "de.UTF-8" does further down.
    QTest::newRow("de_DE with modifier") << QByteArray("de_DE.ISO-8859-15@euro") << 0x0407 << 5;
    QTest::newRow("de_AT") << QByteArray("de_AT") << 0x0C07 << 5;
    QTest::newRow("el_GR") << QByteArray("el_GR.UTF-8") << 0x0408 << 6;
    QTest::newRow("el_CY, Greek in any country") << QByteArray("el_CY") << 0x0008 << 6;
    QTest::newRow("ru_RU") << QByteArray("ru_RU.UTF-8") << 0x0419 << 7;
    QTest::newRow("ru_UA, Russian in any country") << QByteArray("ru_UA.UTF-8") << 0x0019 << 7;
    QTest::newRow("ar_EG") << QByteArray("ar_EG.UTF-8") << 0x0C01 << 8;
    QTest::newRow("ar_SD, Arabic in any country") << QByteArray("ar_SD") << 0x0001 << 8;
    QTest::newRow("zh_CN") << QByteArray("zh_CN.UTF-8") << 0x0804 << 9;
    QTest::newRow("zh_SG") << QByteArray("zh_SG.UTF-8") << 0x1004 << 9;
    QTest::newRow("zh_TW, Traditional script") << QByteArray("zh_TW.UTF-8") << 0x0404 << 2;
    QTest::newRow("zh takes its likely territory") << QByteArray("zh") << 0x0804 << 9;
    QTest::newRow("it takes its likely territory") << QByteArray("it") << 0x0410 << 0;
    QTest::newRow("de takes its likely territory") << QByteArray("de.UTF-8") << 0x0407 << 5;
    // 1033 is 0x0409, the identifier of US English, and serves as the answer for names that tell
    // no known language.
    QTest::newRow("C") << QByteArray("C") << 1033 << 2;
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << 1033 << 2;
    QTest::newRow("POSIX") << QByteArray("POSIX") << 1033 << 2;
    QTest::newRow("empty") << QByteArray() << 1033 << 2;
    QTest::newRow("unknown language") << QByteArray("xx_YY") << 1033 << 2;
}

void TestLocale::identifierOfPosixLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(int, lcid);
    QFETCH(int, language);
    QCOMPARE(localeIdForPosixLocale(locale.toStdString()), lcid);
    // This step is fed the expected identifier, not the computed one. A failed QCOMPARE returns
    // from the function, so the line is reached only when the two are equal.
    QCOMPARE(languageForLocale(lcid), language);
}

void TestLocale::languageOfIdentifier_data()
{
    QTest::addColumn<int>("lcid");
    QTest::addColumn<int>("language");

    // Variant 0 is not treated alike for all languages: 0x0010 falls to index 2, while 0x0008,
    // 0x0019 and 0x0001 keep 6, 7 and 8. The sum 0x0807 + 0x1000 * 5 is 0x5807, which has the low
    // bits of German but variant 22, outside the five variants listed for index 5.
    const std::pair<int, std::vector<int>> table[] = {
        {0, {0x0410, 0x0810}},
        {1, {0x040C, 0x080C, 0x0C0C, 0x100C, 0x140C}},
        {2, {0x0409, 0x0809, 0x0C09, 0x1009, 0x1409, 0x1809, 0x1C09, 0, 0x0010, 0x180C, 0x540A, 0x0807 + 0x1000 * 5,
             0x0404, 0x0C04, 0x0004, 0x7804}},
        {3, {0x040A, 0x080A, 0x0C0A, 0x100A, 0x140A, 0x180A, 0x1C0A, 0x200A, 0x240A, 0x280A, 0x2C0A, 0x300A,
             0x340A, 0x380A, 0x3C0A, 0x400A, 0x440A, 0x480A, 0x4C0A, 0x500A}},
        {4, {0x0416, 0x0816}},
        {5, {0x0407, 0x0807, 0x0C07, 0x1007, 0x1407}},
        {6, {0x0408, 0x0008}},
        {7, {0x0419, 0x0819, 0x0019}},
        {8, {0x0401, 0x0C01, 0x3801, 0x4001, 0x0001}},
        {9, {0x0804, 0x1004}},
    };
    // The row is named after its identifier, so a failure shows it at once; 0 appears as 0x0000.
    // An identifier belongs in one group only, because a second entry would demand two different
    // answers.
    for (const auto &[language, identifiers] : table)
        for (const int lcid : identifiers)
            QTest::addRow("0x%04X", lcid) << lcid << language;
}

void TestLocale::languageOfIdentifier()
{
    QFETCH(int, lcid);
    QFETCH(int, language);
    QCOMPARE(languageForLocale(lcid), language);
}

void TestLocale::systemLocaleFromEnvironment_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<int>("lcid");

    QTest::newRow("LC_ALL first") << QByteArray("it_IT.UTF-8") << QByteArray("de_DE") << QByteArray("fr_FR") << 0x0410;
    QTest::newRow("then LC_MESSAGES") << QByteArray() << QByteArray("de_AT") << QByteArray("fr_FR") << 0x0C07;
    QTest::newRow("then LANG") << QByteArray() << QByteArray() << QByteArray("pt_PT.UTF-8") << 0x0816;
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << 1033;
    // "C" counts as a value that is set, so the search ends at LC_ALL and gives 1033; the 0x0C0A
    // that es_ES stands for is not reached.
    QTest::newRow("C wins over LANG") << QByteArray("C") << QByteArray() << QByteArray("es_ES") << 1033;
}

void TestLocale::systemLocaleFromEnvironment()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(int, lcid);

    // An empty cell removes the variable instead of setting it to an empty text. All three are
    // written for every row because the environment outlives a row: a value left by the row
    // before, or by the shell that started the test, could otherwise decide the result.
    const auto set = [](const char *name, const QByteArray &value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("LC_ALL", lcAll);
    set("LC_MESSAGES", lcMessages);
    set("LANG", lang);
    QCOMPARE(systemLocaleId(), lcid);
}

void TestLocale::languageTag_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<int>("lcid");

    QTest::newRow("it-CH") << QByteArray("it-CH") << 0x0810;
    QTest::newRow("lower-case territory") << QByteArray("fr-ca") << 0x0C0C;
    QTest::newRow("underscore") << QByteArray("de_AT") << 0x0C07;
    QTest::newRow("bare pt is Brazilian") << QByteArray("pt") << 0x0416;
    QTest::newRow("bare es is Spain's") << QByteArray("es") << 0x0C0A;
    QTest::newRow("es-419, not in the table") << QByteArray("es-419") << 1033;
    QTest::newRow("fr-MC, not in the table") << QByteArray("fr-MC") << 1033;
    // The script subtag alone leads German to the fallback, while Chinese with Hans, in the next
    // row, still gets 0x0804.
    QTest::newRow("with a script") << QByteArray("de-Latn-DE") << 1033;
    QTest::newRow("Simplified Chinese with its script") << QByteArray("zh-Hans-CN") << 0x0804;
    QTest::newRow("bare zh is China's") << QByteArray("zh") << 0x0804;
    QTest::newRow("zh-TW, Traditional script") << QByteArray("zh-TW") << 1033;
    QTest::newRow("ar-SD, Arabic in any country") << QByteArray("ar-SD") << 0x0001;
    QTest::newRow("bare ru") << QByteArray("ru") << 0x0419;
    QTest::newRow("ru-KZ, Russian in any country") << QByteArray("ru-KZ") << 0x0019;
    QTest::newRow("empty") << QByteArray() << 1033;
    QTest::newRow("unknown language") << QByteArray("xx") << 1033;
}

void TestLocale::languageTag()
{
    QFETCH(QByteArray, tag);
    QFETCH(int, lcid);
    QCOMPARE(localeIdForLanguageTag(tag.toStdString()), lcid);
}

// A browser's tag must choose the language that the same locale chooses on
// the desktop, for every locale the locale library knows.
void TestLocale::languageTagAgreesWithPosixLocale()
{
    // The list comes from the library in use, so the number of locales checked depends on its
    // data. The first failure ends the whole test, not just this pass.
    for (int i = 0; i < uloc_countAvailable(); ++i) {
        const char *name = uloc_getAvailable(i);
        char tag[ULOC_FULLNAME_CAPACITY] = {};
        // It must start clean in each pass, since ICU functions do nothing when handed a status
        // that already reports a failure.
        UErrorCode status = U_ZERO_ERROR;
        // The library writes its names with underscores, so they need converting first. With the
        // strict flag set, a name that cannot be expressed as a tag is an error and is not
        // silently shortened.
        uloc_toLanguageTag(name, tag, sizeof tag, true, &status);
        QVERIFY(U_SUCCESS(status));
        // Indices are compared because the identifiers may rightly differ: fr-MC gives 1033 as a
        // tag and 0x180C as a POSIX name, but both lead to index 2.
        QCOMPARE(languageForLocale(localeIdForLanguageTag(tag)), languageForLocale(localeIdForPosixLocale(name)));
    }
}

QTEST_APPLESS_MAIN(TestLocale)
#include "tst_locale.moc"
