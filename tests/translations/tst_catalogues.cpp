// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Checks that the Qt Linguist catalogue of each listed language is complete. readCatalogue parses
// one .ts file into a Catalogue, and complete_data makes one test row per language. For each row,
// complete first judges the catalogue by itself, then gathers the texts of all the catalogues and
// of the file of marked texts and looks each one up in it, comparing placeholders. Texts are
// matched by context and English source together, so the same words in two contexts need two
// translations.
struct Catalogue {
    QString language;
    // The translation of each text, by its context and English source.
    QMap<QPair<QString, QString>, QString> translations;
    QStringList unfinished;
};

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    // A file that cannot be opened adds nothing to `unfinished`; for the language under test it
    // shows as an empty `language`, which fails the first comparison in complete().
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            // In a TS file the context's name precedes its messages and each source its
            // translation, so both are held until the translation arrives.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = !xml.attributes().hasAttribute(QLatin1String("type"));
            // A nested element, such as a plural's numerusform, makes readElementText raise an
            // error, which ends the loop and is reported below.
            const QString translation = xml.readElementText();
            if (!finished || translation.isEmpty())
                catalogue.unfinished << context + QStringLiteral(": ") + source;
            // Stored even when unfinished: complete() takes only the keys from the file of marked
            // texts and does not ask whether they are translated.
            catalogue.translations.insert({context, source}, translation);
        }
    }
    if (xml.hasError())
        catalogue.unfinished << xml.errorString();
    return catalogue;
}

// The places a translation must keep: %1, %2, ... and the menu's accelerator.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found << match.captured();
    // Sorted because a translation may change the order: "%2 of %1" and "%1 of %2" both give %1,
    // %2.
    found.sort();
    if (text.count(QLatin1Char('&')) == 1)
        found << QStringLiteral("&");
    return found;
}

const QStringList languages{QStringLiteral("it"), QStringLiteral("fr"), QStringLiteral("es"),
                            QStringLiteral("pt"), QStringLiteral("de"), QStringLiteral("el"),
                            QStringLiteral("ru"), QStringLiteral("ar"), QStringLiteral("zh_CN")};

QString tsFile(const QString &language)
{
    return QStringLiteral(VOLTARIA_TRANSLATIONS_DIR "/voltaria_%1.ts").arg(language);
}

} // namespace

// Every catalogue translates every text that the sources mark, the core's
// reasons among them, with its placeholders and its accelerator, so that no
// language falls back to English.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void complete_data();
    void complete();
};

void TestCatalogues::complete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestCatalogues::complete()
{
    QFETCH(QString, language);
    const Catalogue catalogue = readCatalogue(tsFile(language));
    QCOMPARE(catalogue.language, language);
    QVERIFY2(catalogue.unfinished.isEmpty(), qPrintable(catalogue.unfinished.join(QLatin1Char('\n'))));

    // The texts of every other catalogue are here too, and every text the
    // sources mark.
    QSet<QPair<QString, QString>> everyText;
    for (const QString &other : languages) {
        const auto texts = readCatalogue(tsFile(other)).translations.keys();
        everyText.unite(QSet<QPair<QString, QString>>(texts.begin(), texts.end()));
    }
    const auto marked = readCatalogue(QStringLiteral(VOLTARIA_MARKED_TEXTS)).translations.keys();
    // One known text proves that the file was read; an unreadable one would otherwise add no texts
    // and go unnoticed.
    QVERIFY(marked.contains({QStringLiteral("Arrangement"), QStringLiteral("the file is empty")}));
    everyText.unite(QSet<QPair<QString, QString>>(marked.begin(), marked.end()));
    QVERIFY(!everyText.isEmpty());
    for (const auto &text : std::as_const(everyText)) {
        const QString where = text.first + QStringLiteral(": ") + text.second;
        QVERIFY2(catalogue.translations.contains(text), qPrintable(QStringLiteral("missing ") + where));
        QVERIFY2(placeholders(catalogue.translations.value(text)) == placeholders(text.second), qPrintable(where));
    }
}

QTEST_APPLESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
