// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

// The root that dpkg-deb unpacked the package into; every path below lies inside it.
const QString root = QStringLiteral(VOLTARIA_PACKAGE_ROOT);
// The prefix is joined without a separator, so it has to bring its own leading slash: "/tmp/r" and
// "/usr" give "/tmp/r/usr".
const QString usr = root + QStringLiteral(VOLTARIA_INSTALL_PREFIX);
const QString programFolder = usr + u'/' + QStringLiteral(VOLTARIA_PROGRAM_FOLDER);
// The addresses this build was configured with; empty when the maker gave none.
const QString homepage = QStringLiteral(VOLTARIA_CONFIGURED_HOMEPAGE);
const QString authorsMail = QStringLiteral(VOLTARIA_CONFIGURED_AUTHORS_MAIL);

// An absolute path of the installed system, looked up in the unpacked package.
QString inPackage(const QString &installedPath)
{
    // Plain joining is deliberate: QDir::filePath returns an absolute argument unchanged, which
    // would look at the machine running the test instead of the package.
    return root + installedPath;
}

// False for a missing path. The isFile test is needed because folders usually carry the execute
// bit too.
bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// Gives the full path when exactly one file matches, and an empty string for none or for several,
// so callers check for empty before they use it. Two packages left in one build folder therefore
// count as no package.
QString onlyFile(const QString &folder, const QString &pattern)
{
    const QStringList found = QDir(folder).entryList({pattern}, QDir::Files);
    return found.size() == 1 ? folder + u'/' + found.first() : QString();
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty map, which the caller notices when a key it needs comes
    // back empty.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> keys;
    // Keys count only inside the wanted group; those of another group, which may repeat a name
    // such as Exec, must not overwrite them.
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Any group header switches the flag, so a following group ends the collection. Only the
        // first equals sign divides a line: "Exec=env A=1 voltaria" gives the key Exec and the
        // value "env A=1 voltaria".
        if (line.startsWith(u'['))
            inEntry = line == "[Desktop Entry]"_L1;
        else if (inEntry && line.contains(u'='))
            keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

// A finished program's result. The default of -1 stays when it did not start, crashed or ran too
// long, so comparing the exit code with 0 covers those cases as well.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The limit is in milliseconds, two minutes here. The exit status is checked too because a
    // crashed program has also finished, and its exit code means nothing. Output gathered before
    // such a failure is dropped.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The paragraphs of a Debian control-style file (deb822), each field with
// its first line; continuation lines are left out.
QList<QMap<QString, QString>> deb822Paragraphs(const QByteArray &text)
{
    // Starting with one empty paragraph means last() has something to fill from the first line on.
    QList<QMap<QString, QString>> paragraphs{{}};
    for (const QString &line : QString::fromUtf8(text).split(u'\n')) {
        // A new paragraph is opened only after a filled one, so several blank lines in a row
        // separate just once.
        if (line.trimmed().isEmpty()) {
            if (!paragraphs.last().isEmpty())
                paragraphs.emplaceBack();
        } else if (!line.front().isSpace()) {
            // Only the first colon divides name from value: "Source: a:b" gives "a:b". Calling
            // front() is allowed because the branch above has taken the empty lines. A line that
            // begins with a blank matches neither branch and is dropped.
            paragraphs.last().insert(line.section(u':', 0, 0), line.section(u':', 1).trimmed());
        }
    }
    // Blank lines at the end, or an empty text, leave an unfilled paragraph behind. It must go,
    // since the callers compare the number of paragraphs exactly.
    if (paragraphs.last().isEmpty())
        paragraphs.removeLast();
    return paragraphs;
}

// Empty unless the folder holds exactly one matching package.
QString packageFile()
{
    return onlyFile(QStringLiteral(VOLTARIA_PACKAGE_FOLDER), u"voltaria_*.deb"_s);
}

// The names come from the source tree, not from the package, so a language file that was left out
// of the package shows up as a failing row instead of silently having no row.
QStringList shippedLanguageFiles()
{
    return QDir(QStringLiteral(VOLTARIA_SOURCE_DIR "/languages")).entryList({u"*.lng"_s}, QDir::Files);
}

} // namespace

// The Debian package as dpkg unpacks it: what the desktop entry and the
// AppStream metadata name is in it, and its programs run from it.
class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first, to fill the table, and then runs the slot of the
    // same name once for each row.
    void shippedFiles_data();
    void shippedFiles();
    void programLinkedOntoThePath();
    void desktopEntryNamesShippedFiles();
    void iconSizes_data();
    void iconSizes();
    void metainfoNamesShippedFiles();
    void controlFieldsFollowTheConfiguration_data();
    void controlFieldsFollowTheConfiguration();
    void copyrightNamesTheLicence();
    void noPlaceholderAddressShips();
    void manualPages_data();
    void manualPages();
    void renderRunsFromThePackage();
    void languageCheckerReadsShippedFiles_data();
    void languageCheckerReadsShippedFiles();
};

void TestPackage::shippedFiles_data()
{
    // The column names and types must agree with the QFETCH calls in the test itself.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");

    QTest::newRow("program") << programFolder + "/voltaria"_L1 << true;
    QTest::newRow("help page beside it") << programFolder + "/Voltaria.htm"_L1 << false;
    for (const QString &language : shippedLanguageFiles()) {
        // Only the last suffix is replaced, so "a.b.lng" asks for "a.b.bmp" and "a.b.qm".
        const QString flag = QFileInfo(language).completeBaseName() + ".bmp"_L1;
        QTest::addRow("language file %s", qPrintable(language)) << programFolder + u'/' + language << false;
        QTest::addRow("flag %s", qPrintable(flag)) << programFolder + u'/' + flag << false;
        const QString catalogue = QFileInfo(language).completeBaseName() + ".qm"_L1;
        QTest::addRow("companion catalogue %s", qPrintable(catalogue)) << programFolder + u'/' + catalogue << false;
    }
    // These catalogues are named by language code, as in "voltaria_it.qm", and are separate from
    // the companions named after each language file.
    for (const QString &language : {u"it"_s, u"fr"_s, u"es"_s, u"pt"_s, u"de"_s})
        QTest::addRow("catalogue %s", qPrintable(language))
            << programFolder + "/voltaria_"_L1 + language + ".qm"_L1 << false;
    QTest::newRow("voltaria-render") << usr + "/bin/voltaria-render"_L1 << true;
    QTest::newRow("voltaria-lng") << usr + "/bin/voltaria-lng"_L1 << true;
    QTest::newRow("copyright") << usr + "/share/doc/voltaria/copyright"_L1 << false;
    QTest::newRow("changelog") << usr + "/share/doc/voltaria/changelog.gz"_L1 << false;
}

void TestPackage::shippedFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    // Compared in both directions: a program without the execute bit fails, and so does a data
    // file that has it.
    QCOMPARE(isExecutableFile(path), executable);
}

// A relative link: an absolute one would point out of any root it is unpacked in.
void TestPackage::programLinkedOntoThePath()
{
    const QString link = usr + "/bin/voltaria"_L1;
    // This comes first because read_symlink throws when the path is not a link.
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(std::filesystem::read_symlink(link.toStdString()).is_relative());
    // Both sides are resolved to real paths, so the link may take any relative route. A dangling
    // link resolves to an empty string; that the program itself exists is checked by shippedFiles.
    QCOMPARE(QFileInfo(link).canonicalFilePath(), QFileInfo(programFolder + "/voltaria"_L1).canonicalFilePath());
}

void TestPackage::desktopEntryNamesShippedFiles()
{
    const QString entryPath = onlyFile(usr + "/share/applications"_L1, u"*.desktop"_s);
    QVERIFY2(!entryPath.isEmpty(), "one desktop entry");
    const QMap<QString, QString> entry = desktopEntry(entryPath);

    // The command's first word is the program: "voltaria %f" gives "voltaria".
    const QString program = entry.value(u"Exec"_s).section(u' ', 0, 0);
    QVERIFY(!program.isEmpty());
    // A bare name is looked up in the package's own bin folder, as the search path would do once
    // installed; an absolute one is moved under the unpacked root.
    const QString programInPackage = program.startsWith(u'/') ? inPackage(program) : usr + "/bin/"_L1 + program;
    QVERIFY2(isExecutableFile(programInPackage), qPrintable(program));
    // The key is optional, but a working folder that is named has to exist in the package.
    if (entry.contains(u"Path"_s))
        QVERIFY2(QFileInfo(inPackage(entry.value(u"Path"_s))).isDir(), qPrintable(entry.value(u"Path"_s)));

    // The entry gives a bare icon name; the theme's folders and the suffix are added here.
    const QString icon = entry.value(u"Icon"_s);
    QVERIFY(!icon.isEmpty());
    QVERIFY(QFileInfo::exists(usr + "/share/icons/hicolor/scalable/apps/"_L1 + icon + ".svg"_L1));
    QVERIFY(QFileInfo::exists(usr + "/share/icons/hicolor/48x48/apps/"_L1 + icon + ".png"_L1));

    // A double-click on an arrangement file opens it: the entry takes a file
    // of the type that the package's shared-mime-info file declares.
    QCOMPARE(entry.value(u"Exec"_s).section(u' ', 1), u"%f"_s);
    // The value is a list whose items each end in a semicolon, so the last one belongs to the
    // expected text.
    QCOMPARE(entry.value(u"MimeType"_s), u"application/x-voltaria;"_s);
    QFile types(usr + "/share/mime/packages/voltaria.xml"_L1);
    QVERIFY(types.open(QIODevice::ReadOnly));
    const QByteArray declared = types.readAll();
    // The declaration is searched as text, not parsed, so other quoting or attribute order in the
    // XML would fail here.
    QVERIFY(declared.contains(R"(<mime-type type="application/x-voltaria">)"));
    QVERIFY(declared.contains(R"(<glob pattern="*.voltaria"/>)"));
}

void TestPackage::iconSizes_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

// Each PNG must be drawn at the size of the folder it lies in, or the
// desktop scales a wrong one.
void TestPackage::iconSizes()
{
    QFETCH(int, size);
    // One arg() call replaces both markers, so 48 gives "48x48".
    const QImage icon(usr + u"/share/icons/hicolor/%1x%1/apps/voltaria.png"_s.arg(size));
    // A missing or unreadable picture loads as a null image, reported here before its size is
    // compared.
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
}

void TestPackage::metainfoNamesShippedFiles()
{
    const QString metainfoPath = onlyFile(usr + "/share/metainfo"_L1, u"*.metainfo.xml"_s);
    QVERIFY2(!metainfoPath.isEmpty(), "one metainfo file");
    QFile file(metainfoPath);
    QVERIFY(file.open(QIODevice::ReadOnly));

    QString id;
    QStringList launchables;
    QStringList binaries;
    QStringList screenshots;
    QStringList homepages;
    QStringList licences;
    QStringList releases;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // One pass gathers everything. Elements are told apart by name alone, wherever they are
        // nested.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The name is a view into the reader's own data, so it must not be used after
        // readElementText has moved the reader on; the chain below compares it only before that.
        const auto name = xml.name();
        // Only the attribute is read here, so the loop still walks through whatever a release
        // contains. readElementText, by contrast, consumes its element up to the end tag.
        if (name == "release"_L1)
            releases << xml.attributes().value("version"_L1).toString();
        else if (name == "id"_L1)
            id = xml.readElementText();
        else if (name == "launchable"_L1)
            launchables << xml.readElementText();
        else if (name == "binary"_L1)
            binaries << xml.readElementText();
        else if (name == "image"_L1)
            screenshots << xml.readElementText();
        else if (name == "url"_L1 && xml.attributes().value("type"_L1) == "homepage"_L1)
            homepages << xml.readElementText();
        else if (name == "project_license"_L1)
            licences << xml.readElementText();
    }
    // A parse error also ends the loop, so the lists may be cut short until this has passed.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    QCOMPARE(QFileInfo(metainfoPath).fileName(), id + ".metainfo.xml"_L1);
    // The release listed first must be the version being built; value(0) gives an empty string
    // when there is none, which fails as well.
    QCOMPARE(releases.value(0), QStringLiteral(VOLTARIA_VERSION));
    QVERIFY(!launchables.isEmpty());
    for (const QString &desktopId : launchables)
        QVERIFY2(QFileInfo::exists(usr + "/share/applications/"_L1 + desktopId), qPrintable(desktopId));
    QCOMPARE(binaries.size(), 3);
    for (const QString &binary : binaries)
        QVERIFY2(isExecutableFile(usr + "/bin/"_L1 + binary), qPrintable(binary));
    QCOMPARE(licences, QStringList{u"GPL-3.0-or-later"_s});
    // The screenshots are the repository's pictures, as the web site serves
    // them; without a web site there is nowhere to show them from.
    QCOMPARE(homepages, homepage.isEmpty() ? QStringList() : QStringList{homepage});
    QCOMPARE(screenshots.isEmpty(), homepage.isEmpty());
    for (const QString &screenshot : screenshots) {
        // Only the address's path is used, and its leading slash joins it to the source folder:
        // "/pictures/a.png" is looked up as that file in the repository.
        const QString inRepository = QStringLiteral(VOLTARIA_SOURCE_DIR) + QUrl(screenshot).path();
        QVERIFY2(!QImage(inRepository).isNull(), qPrintable(screenshot));
    }
}

void TestPackage::controlFieldsFollowTheConfiguration_data()
{
    QTest::addColumn<QString>("field");
    // Empty when the package must not have the field.
    QTest::addColumn<QString>("value");

    QTest::newRow("maintainer") << u"Maintainer"_s << QStringLiteral(VOLTARIA_CONFIGURED_MAINTAINER);
    QTest::newRow("home page") << u"Homepage"_s << homepage;
}

void TestPackage::controlFieldsFollowTheConfiguration()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    const QString package = packageFile();
    QVERIFY2(!package.isEmpty(), "one package");
    // Without field names after the package, dpkg-deb prints the whole control file, hence the
    // single paragraph expected below.
    const Run control = run(u"dpkg-deb"_s, {u"--field"_s, package});
    QCOMPARE(control.exitCode, 0);
    const QList<QMap<QString, QString>> paragraphs = deb822Paragraphs(control.out);
    QCOMPARE(paragraphs.size(), 1);
    // Presence is checked apart from the value, because value() returns an empty string both for
    // an absent field and for an empty one.
    QCOMPARE(paragraphs.first().contains(field), !value.isEmpty());
    QCOMPARE(paragraphs.first().value(field), value);
}

// Debian's short name and the notice that points to the full text, which
// every Debian system has; a header field only for an address there is.
void TestPackage::copyrightNamesTheLicence()
{
    QFile file(usr + "/share/doc/voltaria/copyright"_L1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const QList<QMap<QString, QString>> paragraphs = deb822Paragraphs(text);
    // The header and one paragraph for the files; a further paragraph needs this count changed.
    QCOMPARE(paragraphs.size(), 2);
    const QMap<QString, QString> &header = paragraphs[0];
    QCOMPARE(header.value(u"Upstream-Name"_s), u"Voltaria"_s);
    QCOMPARE(header.contains(u"Source"_s), !homepage.isEmpty());
    QCOMPARE(header.value(u"Source"_s), homepage);
    QCOMPARE(header.contains(u"Upstream-Contact"_s), !authorsMail.isEmpty());
    // Only the end is compared, so a name may stand before the address.
    if (!authorsMail.isEmpty())
        QVERIFY(header.value(u"Upstream-Contact"_s).endsWith(u'<' + authorsMail + u'>'));
    const QMap<QString, QString> &files = paragraphs[1];
    QCOMPARE(files.value(u"Files"_s), u"*"_s);
    QCOMPARE(files.value(u"License"_s), u"GPL-3.0+"_s);
    // Searched in the raw text, since the parser drops continuation lines. The line break and the
    // single blank after it are part of the match.
    QVERIFY(text.contains("either version 3 of the License, or\n (at your option) any later version."));
    QVERIFY(text.contains("\"/usr/share/common-licenses/GPL-3\""));
}

// The documentation domains stand in for addresses nobody gave; none may
// reach a user, in a text, a program or the package's own fields.
void TestPackage::noPlaceholderAddressShips()
{
    const QByteArrayList placeholders{"example.org", "example.com", "example.net"};
    QStringList carriers;
    // Hidden files are included. Links are skipped, so no file is read twice and an absolute link
    // cannot lead out of the unpacked root.
    QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QByteArray content;
        // Compressed bytes would hide an address, so these files are searched unpacked.
        if (path.endsWith(".gz"_L1)) {
            const Run unzipped = run(u"gzip"_s, {u"-dc"_s, path});
            QCOMPARE(unzipped.exitCode, 0);
            content = unzipped.out;
        } else {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            content = file.readAll();
        }
        // Findings are collected, not failed on at once, so one run names every carrier; a file
        // with two of the addresses is listed twice.
        for (const QByteArray &placeholder : placeholders) {
            if (content.contains(placeholder))
                carriers << path;
        }
    }
    // The control fields are not among the unpacked files and need their own search. Without a
    // single package the name is empty and the exit code check fails.
    const Run control = run(u"dpkg-deb"_s, {u"--field"_s, packageFile()});
    QCOMPARE(control.exitCode, 0);
    for (const QByteArray &placeholder : placeholders) {
        if (control.out.contains(placeholder))
            carriers << u"the package's fields"_s;
    }
    QVERIFY2(carriers.isEmpty(), qPrintable(carriers.join(u", ")));
}

void TestPackage::manualPages_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("voltaria") << u"voltaria"_s;
    QTest::newRow("voltaria-render") << u"voltaria-render"_s;
    QTest::newRow("voltaria-lng") << u"voltaria-lng"_s;
}

// Compressed as Debian asks, and made from the program's own --help and
// --version: a page without options or version means help2man misread them.
void TestPackage::manualPages()
{
    QFETCH(QString, program);
    const Run page = run(u"gzip"_s, {u"-dc"_s, usr + "/share/man/man1/"_L1 + program + ".1.gz"_L1});
    QCOMPARE(page.exitCode, 0);
    // The title is in capitals: "voltaria-render" must appear as ".TH VOLTARIA-RENDER".
    QVERIFY(page.out.contains(".TH " + program.toUpper().toUtf8()));
    QVERIFY(page.out.contains("\"" + program.toUtf8() + " " VOLTARIA_VERSION "\""));
    QVERIFY(page.out.contains(".SH OPTIONS"));
    // The page's source writes each hyphen of an option with a backslash before it, and C++
    // doubles that backslash.
    QVERIFY(page.out.contains("\\-\\-help"));
}

void TestPackage::renderRunsFromThePackage()
{
    // The folder and the picture in it are removed when the test ends, even after a failed check.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString picture = dir.filePath(u"dipole.png"_s);
    // The point 150,100 is the centre of a 300x200 picture, and the readout expected below belongs
    // to it.
    const Run render = run(usr + "/bin/voltaria-render"_L1,
                           {u"--size"_s, u"300x200"_s, u"--config"_s, u"2"_s, u"--lines"_s, u"--json"_s,
                            u"--move"_s, u"150,100"_s, u"--out"_s, picture});
    QCOMPARE(render.exitCode, 0);
    // Any message on standard error fails the test, even when the program exits with 0.
    QCOMPARE(render.err, QByteArray());
    const QJsonObject readout = QJsonDocument::fromJson(render.out).object();
    // Output that is not JSON gives an empty object and thus an empty string here, so it fails
    // without a separate parse check.
    QCOMPARE(readout.value("panels"_L1).toObject().value("Panel3"_L1).toString(), u"V = 0.0"_s);
    QCOMPARE(QImage(picture).size(), QSize(300, 200));
}

void TestPackage::languageCheckerReadsShippedFiles_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguageFiles())
        QTest::newRow(qPrintable(language)) << language;
}

void TestPackage::languageCheckerReadsShippedFiles()
{
    QFETCH(QString, language);
    const QString path = programFolder + u'/' + language;
    const Run check = run(usr + "/bin/voltaria-lng"_L1, {u"--json"_s, path});
    QCOMPARE(check.exitCode, 0);
    const QJsonObject report = QJsonDocument::fromJson(check.out).object();
    // A missing key reads as false, so a report without this verdict fails.
    QCOMPARE(report.value("accepted"_L1).toBool(), true);
    QCOMPARE(report.value("warnings"_L1).toArray().size(), 0);
    // The checker has to find the companions beside the language file it was given: same folder,
    // same base name, other suffix.
    QCOMPARE(report.value("flag"_L1).toString(), programFolder + u'/' + QFileInfo(language).completeBaseName() + ".bmp"_L1);
    QCOMPARE(report.value("catalogue"_L1).toString(),
             programFolder + u'/' + QFileInfo(language).completeBaseName() + ".qm"_L1);
}

// This main creates no GUI application, so the test needs no display; QImage works without one.
QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
