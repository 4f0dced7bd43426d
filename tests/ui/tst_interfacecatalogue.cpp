// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/uistrings.h"
#include "ui/interfacecatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Which catalogue speaks, for each language and system: the built-in
// languages their own, a loaded file its companion, else the system's
// language where it has a catalogue, else the English of the sources.
class TestInterfaceCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared, so this setup comes first and
    // the two tests can rely on its files. A slot ending in _data is not a test: it fills the
    // table for the slot of the same name, which then runs once per row.
    void initTestCase();
    void chosenCatalogue_data();
    void chosenCatalogue();
    void noCatalogueLeavesEnglish();

private:
    // The loaded languages' folder. No .lng file is ever written to it: the rows pass such names
    // only so that a companion .qm is looked for beside them.
    QTemporaryDir m_dir;
    QString m_programFolder;
};

void TestInterfaceCatalogue::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_programFolder = QCoreApplication::applicationDirPath();
    const QString german = m_programFolder + QStringLiteral("/voltaria_de.qm");
    // A catalogue missing from the program folder stops the run here with its path, instead of
    // showing up later as wrong texts.
    QVERIFY2(QFile::exists(german), qPrintable(german));
    // A language file with a German companion, one without, and one whose
    // companion is no catalogue.
    QVERIFY(QFile::copy(german, m_dir.filePath(QStringLiteral("with.qm"))));
    // The file object is local, so it is flushed and closed when setup ends, before a test looks
    // at broken.qm.
    QFile broken(m_dir.filePath(QStringLiteral("broken.qm")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a catalogue");
}

void TestInterfaceCatalogue::chosenCatalogue_data()
{
    // The streamed values must have exactly the column's type, hence the int() around each
    // language constant in the rows.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("languageFile");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QLocale::Language>("locale");

    const QString english = QStringLiteral("equipotential lines");
    // The system language differs on purpose: a built-in choice must win over it.
    QTest::newRow("Italian, system German") << int(italianColumn) << QString() << QStringLiteral("de_DE")
        << QStringLiteral("voltaria_it.qm") << QStringLiteral("linee equipotenziali") << QLocale::Italian;
    QTest::newRow("French") << int(frenchColumn) << QString() << QStringLiteral("C")
        << QStringLiteral("voltaria_fr.qm") << QString::fromUtf8("lignes équipotentielles") << QLocale::French;
    // English needs no catalogue, since the source texts are already English. The Italian system
    // must not bring in its own.
    QTest::newRow("English, system Italian") << int(englishColumn) << QString() << QStringLiteral("it_IT")
        << QString() << english << QLocale::English;
    // The companion is a copy of the German catalogue under a name that gives no language. The
    // expected German locale therefore has to come from the catalogue itself, neither from the
    // name nor from the Italian system.
    QTest::newRow("loaded, companion, system Italian") << int(loadedLanguageColumn) << QStringLiteral("with.lng")
        << QStringLiteral("it_IT") << QStringLiteral("with.qm") << QString::fromUtf8("Äquipotentiallinien")
        << QLocale::German;
    // The region is dropped when the system's catalogue is sought: pt_BR leads to voltaria_pt.qm.
    QTest::newRow("loaded, no companion, system Portuguese of Brazil") << int(loadedLanguageColumn)
        << QStringLiteral("without.lng") << QStringLiteral("pt_BR") << QStringLiteral("voltaria_pt.qm")
        << QStringLiteral("linhas equipotenciais") << QLocale::Portuguese;
    QTest::newRow("loaded, companion no catalogue, system Spanish") << int(loadedLanguageColumn)
        << QStringLiteral("broken.lng") << QStringLiteral("es_ES") << QStringLiteral("voltaria_es.qm")
        << QStringLiteral("líneas equipotenciales") << QLocale::Spanish;
    // With no Japanese catalogue the texts fall back to English, yet the locale stays that of the
    // system.
    QTest::newRow("loaded, no companion, system without a catalogue") << int(loadedLanguageColumn)
        << QStringLiteral("without.lng") << QStringLiteral("ja_JP") << QString() << english << QLocale::Japanese;
    QTest::newRow("loaded, no companion, system C") << int(loadedLanguageColumn) << QStringLiteral("without.lng")
        << QStringLiteral("C") << QString() << english << QLocale::C;
}

void TestInterfaceCatalogue::chosenCatalogue()
{
    QFETCH(int, language);
    QFETCH(QString, languageFile);
    QFETCH(QString, system);
    QFETCH(QString, catalogue);
    QFETCH(QString, hint);
    QFETCH(QLocale::Language, locale);

    // Built anew for each row. Translations are looked up application-wide, so the rows expecting
    // English pass only if no earlier row's catalogue is still installed.
    InterfaceCatalogue texts(m_programFolder);
    // An empty name must stay empty, because filePath() would turn it into the path of the folder
    // itself.
    const QString file = languageFile.isEmpty() ? QString() : m_dir.filePath(languageFile);
    texts.use(language, QFile::encodeName(file).toStdString(), QLocale(system));
    // Only the last part of the path is compared: the file may lie in the program folder or in the
    // temporary one. An empty path gives an empty name.
    QCOMPARE(QFileInfo(texts.fileName()).fileName(), catalogue);
    QCOMPARE(QCoreApplication::translate("Tfmain", "equipotential lines"), hint);
    QCOMPARE(texts.locale().language(), locale);
}

// A program folder without catalogues speaks English in every language.
void TestInterfaceCatalogue::noCatalogueLeavesEnglish()
{
    // This subfolder is never created, so looking for catalogues there must cope with a folder
    // that does not exist.
    InterfaceCatalogue texts(m_dir.filePath(QStringLiteral("empty")));
    texts.use(italianColumn, {}, QLocale(QLocale::Italian));
    QVERIFY(texts.fileName().isEmpty());
    QCOMPARE(QCoreApplication::translate("Tfmain", "own arrangement"), QStringLiteral("own arrangement"));
    QCOMPARE(texts.locale().language(), QLocale::Italian);
}

QTEST_GUILESS_MAIN(TestInterfaceCatalogue)
#include "tst_interfacecatalogue.moc"
