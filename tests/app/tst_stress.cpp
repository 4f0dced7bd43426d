// SPDX-License-Identifier: GPL-3.0-or-later
// Ten thousand random events on the main window, as a pupil clicking
// everything for an hour would send them: pointer moves and releases of any
// button anywhere, configuration and language changes, the tool buttons, the
// secondary windows and language files good and bad. Nothing may crash, the
// readouts must always belong to the configuration the picture shows, and
// memory must not grow once everything has been used once.

#include "app/fieldviewwidget.h"
#include "app/quadro.h"
#include "tests/support/addresssanitizer.h"
#include "tests/support/languagefixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <array>
#include <fstream>
#include <random>

namespace {

constexpr qint64 memorySlackKiB = 5 * 1024;
constexpr int pixmapCacheKiB = 256;

// A field of /proc/self/status in KiB.
qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').constFirst().toLongLong();
    return -1;
}

struct Memory {
    qint64 residentKiB = 0;
    qint64 peakKiB = 0;
};

Memory memoryNow()
{
    return {statusKiB("VmRSS"), statusKiB("VmHWM")};
}

void writeFile(const QString &path, const std::string &bytes)
{
    std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << bytes;
}

// Which readout panels (Panel1 to Panel5) each configuration shows.
constexpr std::array<std::array<bool, 5>, configurationCount> panelsShown{{
    {true, true, true, false, false},
    {true, true, true, false, false},
    {false, true, true, true, true},
    {false, true, true, true, true},
    {false, true, true, false, false},
    {true, true, false, false, false},
}};

} // namespace

class StressTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomEvents();

private:
    // The files the open dialog may return, as a pupil might pick them.
    QStringList m_choices;
    QTemporaryDir m_folder;
};

void StressTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const std::vector<std::string> lines = validLanguageLines();
    std::vector<std::string> tooShort = lines;
    tooShort.pop_back();

    const QString withFlag = m_folder.filePath(QStringLiteral("flagged.lng"));
    writeFile(withFlag, joinLines(lines, "\r\n", true));
    QImage flag(16, 16, QImage::Format_RGB32);
    flag.fill(Qt::darkGreen);
    QVERIFY(flag.save(m_folder.filePath(QStringLiteral("flagged.bmp")), "BMP"));

    const QString brokenFlag = m_folder.filePath(QStringLiteral("brokenflag.lng"));
    writeFile(brokenFlag, joinLines(lines, "\n", false));
    writeFile(m_folder.filePath(QStringLiteral("brokenflag.bmp")), "BM not a picture");

    const QString rejected = m_folder.filePath(QStringLiteral("rejected.lng"));
    writeFile(rejected, joinLines(tooShort, "\r\n", true));
    const QString capitals = m_folder.filePath(QStringLiteral("capitals.LNG"));
    writeFile(capitals, joinLines(lines, "\r\n", true));

    m_choices = {withFlag, brokenFlag, rejected, capitals, m_folder.filePath(QStringLiteral("missing.lng")),
                 QString()};
}

void StressTest::randomEvents()
{
    const int eventCount = qEnvironmentVariableIsSet("VOLTARIA_STRESS_EVENTS")
        ? qEnvironmentVariableIntValue("VOLTARIA_STRESS_EVENTS")
        : 10000;
    constexpr int settledAfter = 1000;

    // Qt keeps the icons it draws for the buttons' states in its pixmap
    // cache, up to 10 MiB, and a redraw or a change of language adds new
    // ones. That growth stops at the cache's limit; a small limit keeps it
    // out of the measurement of the program's own memory.
    QPixmapCache::setCacheLimit(pixmapCacheKiB);
    Tfmain fmain;
    std::mt19937 random(2024);
    const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int dialogs = 0;
    fmain.runModal = [&](QDialog &) { return ++dialogs, 0; };
    fmain.chooseLanguageFile = [&] { return m_choices.at(pick(0, int(m_choices.size()) - 1)); };

    fmain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fmain));

    const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]*)?$"));
    const std::array<QLabel *, 5> panels{fmain.Panel1, fmain.Panel2, fmain.Panel3, fmain.Panel4, fmain.Panel5};
    const std::array<QString, 5> prefixes{QStringLiteral("r = "), QStringLiteral("E = "), QStringLiteral("V = "),
                                          QStringLiteral("E = "), QStringLiteral("E = ")};
    // Empty when the readouts fit the configuration, else what is wrong.
    const auto readoutFault = [&](int event) {
        const int configuration = fmain.cariche->currentIndex();
        for (std::size_t i = 0; i < panels.size(); ++i) {
            const QString where = QStringLiteral("event %1, configuration %2, Panel%3")
                                      .arg(event).arg(configuration).arg(i + 1);
            if (panels[i]->isHidden() == panelsShown[std::size_t(configuration)][i])
                return where + QStringLiteral(": wrong visibility");
            const QString caption = panels[i]->text();
            if (panels[i]->isHidden() || caption.isEmpty())
                continue;
            if (!caption.startsWith(prefixes[i]) || !number.match(caption.mid(prefixes[i].size())).hasMatch())
                return where + QStringLiteral(": caption \"%1\"").arg(caption);
        }
        return QString();
    };
    const auto randomPoint = [&] {
        const QSize size = fmain.drawingArea->size();
        // Mostly over the picture; sometimes beyond it, as while a button is held.
        if (chance(0.9))
            return QPoint(pick(0, size.width() - 1), pick(0, size.height() - 1));
        return QPoint(pick(-3000, size.width() + 3000), pick(-3000, size.height() + 3000));
    };
    const auto sendMouse = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPoint at = randomPoint();
        QMouseEvent event(type, at, fmain.drawingArea->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(fmain.drawingArea, &event);
    };
    const std::array<Qt::MouseButton, 5> buttons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                                 Qt::BackButton, Qt::ForwardButton};

    // Everything once at the start, lines on in every configuration, so that
    // every cache and helper the program keeps exists before memory is measured.
    fmain.linee->click();
    fmain.equipotenziali->click();
    for (int configuration = 0; configuration < configurationCount; ++configuration) {
        fmain.cariche->setCurrentIndex(configuration);
        fmain.FormActivate();
        sendMouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    }
    fmain.linee->click();
    fmain.equipotenziali->click();
    for (int choice = 0; choice < int(m_choices.size()); ++choice)
        fmain.limbaClick();
    fmain.aiutoClick();
    fmain.infoClick();

    Memory settled;
    for (int event = 1; event <= eventCount; ++event) {
        const int kind = pick(0, 999);
        if (kind < 550) {
            sendMouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
            const QString fault = readoutFault(event);
            if (!fault.isEmpty())
                QFAIL(qPrintable(fault));
        } else if (kind < 800) {
            const Qt::MouseButton button = buttons[std::size_t(pick(0, int(buttons.size()) - 1))];
            if (chance(0.5))
                sendMouse(QEvent::MouseButtonPress, button, button);
            sendMouse(QEvent::MouseButtonRelease, button, Qt::NoButton);
        } else if (kind < 850) {
            fmain.cariche->setCurrentIndex(pick(0, configurationCount - 1));
            fmain.FormActivate();
        } else if (kind < 900) {
            fmain.tipolingua->setCurrentIndex(pick(0, fmain.tipolingua->count() - 1));
            fmain.tipolinguaChange();
        } else if (kind < 940) {
            fmain.componenti->click();
        } else if (kind < 960) {
            fmain.pulisce->click();
        } else if (kind < 970) {
            fmain.aiutoClick();
        } else if (kind < 980) {
            fmain.infoClick();
        } else if (kind < 990) {
            fmain.limbaClick();
        } else if (kind < 993) {
            fmain.linee->click();
        } else if (kind < 996) {
            fmain.equipotenziali->click();
        }
        // Lines take a tenth of a second per redraw: keep them mostly off,
        // and the equipotentials too.
        if (fmain.linee->isChecked() && chance(0.3))
            fmain.linee->click();
        if (fmain.equipotenziali->isChecked() && chance(0.3))
            fmain.equipotenziali->click();
        if (event % 100 == 0)
            QCoreApplication::processEvents();
        if (event == settledAfter)
            settled = memoryNow();
    }

    QVERIFY(fmain.tipolingua->count() == 4);
    QVERIFY(fmain.languages.languageAdded);
    QVERIFY(dialogs > 0);
    if (eventCount < settledAfter)
        return;
    const Memory end = memoryNow();
    qInfo("after %d events: resident %lld KiB, peak %lld KiB; after %d: resident %lld KiB, peak %lld KiB",
          settledAfter, settled.residentKiB, settled.peakKiB, eventCount, end.residentKiB, end.peakKiB);
    if (!memoryIsMeaningful)
        return;
    QVERIFY2(end.residentKiB - settled.residentKiB < memorySlackKiB, "resident memory grew");
    QVERIFY2(end.peakKiB - settled.peakKiB < memorySlackKiB, "peak memory grew");
}

QTEST_MAIN(StressTest)

#include "tst_stress.moc"
