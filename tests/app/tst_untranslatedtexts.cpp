// SPDX-License-Identifier: GPL-3.0-or-later
// Walks every window the user can reach, in English and in another
// language, and fails on any text that the other language still shows in
// English. Texts are found generically, by walking the widgets and actions
// and reading what a user or a screen reader is given, and compared place by
// place with the English window's.
#include "app/quadro.h"
#include "lang/aboutsettings.h"
#include "tests/support/languagefixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Where a text is shown, by the path of objects down to it, and the text.
using Texts = QMap<QString, QString>;

// The names of the files the walk makes, which its windows show.
const QString refusedArrangementName = QStringLiteral("refused.voltaria");
const QString missingLanguageName = QStringLiteral("missing.lng");
const QString refusedLanguageName = QStringLiteral("refused.lng");

// Texts that are the same in every language: names, abbreviations, and
// readouts of symbols and numbers ("E = 12.5") without a word in them.
bool sameInEveryLanguage(const QString &text)
{
    static const QStringList same{QStringLiteral("OK"), QStringLiteral("PDF"), QStringLiteral("SVG"),
                                  QStringLiteral("PNG"), QStringLiteral("*.lng"), QStringLiteral("e-mail"),
                                  QString::fromUtf8(aboutSettings::authorName), refusedLanguageName};
    static const QRegularExpression word(QStringLiteral("\\p{L}\\p{L}"));
    return same.contains(text.trimmed()) || text.compare(QStringLiteral("Voltaria"), Qt::CaseInsensitive) == 0
        || text == QCoreApplication::applicationName() || !text.contains(word);
}

// An object's place below `root`: each step its class and its name, or its
// index among its parent's children of that class.
QString objectPath(const QObject *object, const QObject *root)
{
    QStringList steps;
    for (const QObject *step = object; step && step != root; step = step->parent()) {
        QString name = step->objectName();
        if (name.isEmpty() && step->parent()) {
            int index = 0;
            for (const QObject *sibling : step->parent()->children()) {
                if (sibling == step)
                    break;
                index += sibling->metaObject() == step->metaObject();
            }
            name = QString::number(index);
        }
        steps.prepend(QLatin1String(step->metaObject()->className()) + QLatin1Char('#') + name);
    }
    return steps.join(QLatin1Char('/'));
}

void add(Texts &texts, const QString &where, const QString &text)
{
    if (!text.isEmpty())
        texts.insert(where, text);
}

// Everything the window and its children show or tell assistive technology.
void walkWindow(Texts &texts, const QString &windowName, QWidget *window)
{
    QList<QObject *> objects{window};
    objects += window->findChildren<QObject *>();
    for (QObject *object : std::as_const(objects)) {
        const QString where = windowName + QLatin1Char(':') + objectPath(object, window) + QLatin1Char(' ');
        if (auto *action = qobject_cast<QAction *>(object)) {
            add(texts, where + QLatin1String("text"), action->text());
            add(texts, where + QLatin1String("toolTip"), action->toolTip());
            add(texts, where + QLatin1String("statusTip"), action->statusTip());
            add(texts, where + QLatin1String("whatsThis"), action->whatsThis());
            continue;
        }
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget)
            continue;
        if (widget->isWindow())
            add(texts, where + QLatin1String("windowTitle"), widget->windowTitle());
        add(texts, where + QLatin1String("toolTip"), widget->toolTip());
        add(texts, where + QLatin1String("statusTip"), widget->statusTip());
        add(texts, where + QLatin1String("whatsThis"), widget->whatsThis());
        add(texts, where + QLatin1String("accessibleName"), widget->accessibleName());
        add(texts, where + QLatin1String("accessibleDescription"), widget->accessibleDescription());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(texts, where + QLatin1String("text"), button->text());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(texts, where + QLatin1String("text"), label->text());
        if (auto *menu = qobject_cast<QMenu *>(widget))
            add(texts, where + QLatin1String("title"), menu->title());
        if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
            add(texts, where + QLatin1String("text"), memo->toPlainText());
        if (auto *list = qobject_cast<QComboBox *>(widget)) {
            for (int item = 0; item < list->count(); ++item)
                add(texts, where + QLatin1String("item ") + QString::number(item), list->itemText(item));
        }
    }
}

// Runs `open`, which opens a file dialog, and reads the filters the dialog
// offers; Qt's own texts in it are Qt's translators' to give.
void walkFileDialog(Texts &texts, const QString &dialogName, const std::function<void()> &open)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        const QStringList filters = dialog->nameFilters();
        for (qsizetype filter = 0; filter < filters.size(); ++filter)
            add(texts, dialogName + QLatin1String(": filter ") + QString::number(filter), filters.at(filter));
        dialog->reject();
    });
    poll.start(10);
    open();
    QVERIFY2(!poll.isActive(), qPrintable(dialogName + QLatin1String(" did not open")));
}

struct LanguageChoice {
    // A built-in column, or -1 for the language file beside the program.
    int column = englishColumn;
    QString file;
};

QString besideProgram(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// Every window of the program in one language, with the dipole, its
// equipotentials and a probe's readouts shown, so that every text is there.
Texts walkEveryWindow(const LanguageChoice &language, const QString &scratch)
{
    Texts texts;
    Tfmain fmain;
    fmain.resize(900, 640);
    fmain.show();
    if (!QTest::qWaitForWindowExposed(&fmain))
        return texts;
    if (language.column >= 0) {
        fmain.tipolingua->setCurrentIndex(language.column);
        fmain.tipolinguaChange();
    } else {
        const auto chooseInDialog = fmain.chooseLanguageFile;
        fmain.chooseLanguageFile = [&] { return besideProgram(language.file); };
        fmain.limbaClick();
        fmain.chooseLanguageFile = chooseInDialog;
    }
    fmain.cariche->setCurrentIndex(Dipole);
    fmain.equipotenziali->setChecked(true);
    fmain.FormActivate();
    fmain.FormMouseMove(600, 300);

    // The file dialogs, before their stand-ins below take their place.
    walkFileDialog(texts, QStringLiteral("open arrangement"), [&] { fmain.openArrangementAction->trigger(); });
    walkFileDialog(texts, QStringLiteral("save picture"), [&] { fmain.savePictureAction->trigger(); });
    walkFileDialog(texts, QStringLiteral("load language"), [&] { fmain.limba->click(); });
    fmain.editThisArrangement();
    walkFileDialog(texts, QStringLiteral("save arrangement"), [&] { fmain.saveArrangementAction->trigger(); });

    walkWindow(texts, QStringLiteral("main"), &fmain);
    add(texts, QStringLiteral("print caption"), fmain.printCaption());

    QString shown;
    fmain.runModal = [&](QDialog &window) {
        walkWindow(texts, shown, &window);
        return int(QDialog::Accepted);
    };
    shown = QStringLiteral("about");
    fmain.infoClick();
    shown = QStringLiteral("help");
    fmain.aiutoClick();

    const QString refusedArrangement = scratch + QLatin1Char('/') + refusedArrangementName;
    QFile arrangement(refusedArrangement);
    if (arrangement.open(QIODevice::WriteOnly))
        arrangement.write("no arrangement");
    arrangement.close();
    shown = QStringLiteral("refused arrangement");
    fmain.chooseArrangementFile = [&] { return refusedArrangement; };
    fmain.openArrangementAction->trigger();

    shown = QStringLiteral("missing language file");
    fmain.chooseLanguageFile = [&] { return scratch + QLatin1Char('/') + missingLanguageName; };
    fmain.limbaClick();

    const QString refusedLanguage = scratch + QLatin1Char('/') + refusedLanguageName;
    QFile languageFile(refusedLanguage);
    if (languageFile.open(QIODevice::WriteOnly))
        languageFile.write(QByteArray::fromStdString(joinLines(validLanguageLines(), "\r\n", true)).left(200));
    languageFile.close();
    shown = QStringLiteral("notice");
    fmain.chooseLanguageFile = [&] { return refusedLanguage; };
    fmain.limbaClick();
    return texts;
}

} // namespace

class TestUntranslatedTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noEnglishLeft_data();
    void noEnglishLeft();

private:
    QTemporaryDir m_scratch;
    Texts m_english;
};

void TestUntranslatedTexts::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    m_english = walkEveryWindow({englishColumn, {}}, m_scratch.path());
    // The walk reaches every window: a text of each is there.
    for (const QString &window : {QStringLiteral("main:"), QStringLiteral("about:"), QStringLiteral("help:"),
                                  QStringLiteral("notice:"), QStringLiteral("refused arrangement:"),
                                  QStringLiteral("missing language file:"), QStringLiteral("save picture: "),
                                  QStringLiteral("open arrangement: "), QStringLiteral("save arrangement: "),
                                  QStringLiteral("print caption")}) {
        const auto found = std::find_if(m_english.keyBegin(), m_english.keyEnd(),
                                        [&](const QString &where) { return where.startsWith(window); });
        QVERIFY2(found != m_english.keyEnd(), qPrintable(window));
    }
}

void TestUntranslatedTexts::noEnglishLeft_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("file");
    // Texts that this language writes as English does.
    QTest::addColumn<QStringList>("sameAsEnglish");
    QTest::newRow("Italian") << int(italianColumn) << QString() << QStringList();
    QTest::newRow("French") << int(frenchColumn) << QString() << QStringList{QStringLiteral("distance r")};
    QTest::newRow("Spanish, shipped file") << -1 << QStringLiteral("vtspañol.lng") << QStringList();
    QTest::newRow("Portuguese, shipped file") << -1 << QStringLiteral("vtportuguês.lng") << QStringList();
    QTest::newRow("German, shipped file") << -1 << QStringLiteral("vtdeutsch.lng") << QStringList();
    QTest::newRow("Greek, shipped file") << -1 << QStringLiteral("vtελληνικά.lng") << QStringList();
    QTest::newRow("Russian, shipped file") << -1 << QStringLiteral("vtрусский.lng") << QStringList();
    QTest::newRow("Arabic, shipped file") << -1 << QStringLiteral("vtعربية.lng") << QStringList();
    QTest::newRow("Chinese, shipped file") << -1 << QStringLiteral("vt中文.lng") << QStringList();
}

void TestUntranslatedTexts::noEnglishLeft()
{
    QFETCH(int, column);
    QFETCH(QString, file);
    QFETCH(QStringList, sameAsEnglish);
    const Texts texts = walkEveryWindow({column, file}, m_scratch.path());
    QStringList english;
    int checked = 0;
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        if (sameInEveryLanguage(text.value()) || sameAsEnglish.contains(text.value()))
            continue;
        ++checked;
        if (m_english.value(text.key()) == text.value())
            english << text.key() + QStringLiteral(": \"") + text.value() + QLatin1Char('"');
    }
    qInfo("%d texts checked, %lld still English", checked, english.size());
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestUntranslatedTexts)
#include "tst_untranslatedtexts.moc"
