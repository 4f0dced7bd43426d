// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "field/model/reason.h"
#include "lang/filenames.h"
#include "lang/languagefile.h"
#include "lang/terminaltext.h"

#include <QCommandLineParser>

namespace {

// Printed after the options; help2man makes a section of each heading.
const char helpEnd[] =
    "\n"
    "Keys:\n"
    "  Tab                  gives the picture the keyboard focus; a frame shows it\n"
    "  Arrow keys           move the probe 1 pixel, with Shift 10 pixels: a small\n"
    "                       cross marks it, and the arrows and readouts are those\n"
    "                       of the pointer there (it starts at the centre, and a\n"
    "                       move of the pointer takes over)\n"
    "  Enter, Space         leave the arrows on the picture, as a click there does\n"
    "  Menu, Shift+F10      the picture's menu: copy, save\n"
    "  Ctrl+C               copy the picture to the clipboard\n"
    "  Ctrl+S               save the picture as a PNG file\n"
    "  Ctrl+L               lines of force on or off\n"
    "  Delete               clear the marks; in the own arrangement, remove the\n"
    "                       selected charge\n"
    "  N, Shift+N           select the next, the previous charge of the own\n"
    "                       arrangement; the arrow keys then move it, + and -\n"
    "                       change its q, Escape lets the arrows move the probe\n"
    "  P, M                 add a charge of +1, of -1 at the last click\n"
    "  Ctrl+Z, Ctrl+Shift+Z undo, redo a change of the own arrangement\n"
    "  Ctrl+O               open an arrangement file (.voltaria)\n"
    "  Ctrl+Shift+S         save the own arrangement as a file\n"
    "  F1                   the help window\n"
    "  Ctrl+Q               quit\n"
    "\n"
    "Exit status:\n"
    "  0 on a normal end, 2 when the arguments are refused (one line on standard\n"
    "  error says why; no window opens).\n";

// The order is the language column that StartOptions::language holds: it is 0, fr is 1, en is 2.
// The option's help text and its refusal spell out the same names, so a change here has to reach
// them too.
const char *const builtInLanguages[] = {"it", "fr", "en"};

// The parser sees each byte of an argument as one Latin-1 character, so that
// a value comes back byte for byte: a file's name is whatever bytes the
// system holds, UTF-8 or not.
QString parserText(const QByteArray &bytes)
{
    // Latin-1 maps byte values 0 to 255 to the characters of the same number, so nothing can fail
    // to decode: the two UTF-8 bytes C3 A9 become two characters, and a size counted on the text
    // is a count of bytes.
    return QString::fromLatin1(bytes);
}

// The inverse of parserText. It holds only for text whose characters all lie below 256, as those
// made by parserText do; a character above that has no Latin-1 byte and would be lost.
QByteArray argumentBytes(const QString &parserText)
{
    return parserText.toLatin1();
}

// The complaint is built from the bytes given, and escaped as a whole: one
// line, with no control character for the terminal to act on, whatever the
// refused value holds.
CommandLine refuse(const QByteArray &why)
{
    // The options keep their defaults, since main stops on this action before it makes a window.
    // The text carries no newline; main adds it.
    CommandLine result;
    result.action = CommandLine::refuse;
    result.text = QString::fromStdString(terminalText(("voltaria: " + why).toStdString()));
    return result;
}

// The match is exact and minds the case: "fr" gives 1, while "FR" gives -1 and is then taken for a
// file name.
int builtInLanguage(const QString &value)
{
    for (int column = 0; column < int(std::size(builtInLanguages)); ++column) {
        if (value == QLatin1String(builtInLanguages[column]))
            return column;
    }
    return -1;
}

} // namespace

// The checks run in a fixed order and the first that applies decides: a parse error, help,
// version, the number of files, --config, --language. So "--help --config 9" prints the help, but
// an unknown option beside --help is refused.
CommandLine readCommandLine(const QByteArrayList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Voltaria draws the electrostatic field of six arrangements of charge, and of\n"
        "a teacher's own, for school physics. The options choose what the first\n"
        "picture shows, so that a lesson starts where the teacher wants; FILE, an\n"
        "arrangement file (.voltaria), is opened as the own arrangement."));
    // Qt's own options are not read here, so its --help-all would list what is refused.
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Shows this help."));
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption configOption(
        QStringLiteral("config"),
        QStringLiteral("The arrangement: 0 positive charge (default), 1 negative charge, 2 dipole, "
                       "3 two positive charges, 4 quadrupole, 5 charged wire."),
        QStringLiteral("N"));
    const QCommandLineOption linesOption(QStringLiteral("lines"),
                                         QStringLiteral("Starts with the lines of force drawn."));
    const QCommandLineOption equipotentialsOption(
        QStringLiteral("equipotentials"), QStringLiteral("Starts with the equipotential lines drawn."));
    const QCommandLineOption componentsOption(
        QStringLiteral("components"),
        QStringLiteral("Starts with the components button down: each charge's arrow is drawn too."));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("The language: it Italian, fr French, en English, or a language file "
                       "ending in .lng. Without it, the system's language is used."),
        QStringLiteral("it|fr|en|FILE.lng"));
    parser.addOptions({helpOption, configOption, linesOption, equipotentialsOption, componentsOption, languageOption});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("An arrangement file to open."),
                                 QStringLiteral("[FILE]"));

    // The program name stays in the list, because parse() skips the first entry; without it the
    // first real argument would be lost.
    QStringList parserArguments;
    for (const QByteArray &argument : arguments)
        parserArguments.append(parserText(argument));
    // parse() only reports an error, where process() would print and end the program by itself;
    // here the caller decides what to print and which status to return.
    if (!parser.parse(parserArguments))
        return refuse(argumentBytes(parser.errorText()));

    CommandLine result;
    if (parser.isSet(helpOption)) {
        result.action = CommandLine::help;
        result.text = parser.helpText() + QLatin1String(helpEnd);
        return result;
    }
    if (parser.isSet(versionOption)) {
        result.action = CommandLine::version;
        result.text = QStringLiteral("voltaria " VOLTARIA_VERSION "\n");
        return result;
    }
    const QStringList files = parser.positionalArguments();
    // With "a.voltaria b.voltaria" the complaint names the second, the first one too many.
    if (files.size() > 1)
        return refuse("unexpected argument \"" + argumentBytes(files.at(1)) + "\": one arrangement file at a time");

    StartOptions &options = result.options;
    if (parser.isSet(configOption)) {
        const QString value = parser.value(configOption);
        // The size is tested first, so an empty value never reaches value[0]; "12" and "-1" fail
        // on it too. The upper bound follows configurationCount, but the "0 to 5" in the message
        // and the list in the option's help are plain text and must be kept in step with it.
        if (value.size() != 1 || value[0] < u'0' || value[0] >= QChar(u'0' + configurationCount))
            return refuse("--config takes 0 to 5, not \"" + argumentBytes(value) + '"');
        // The digit's distance from '0' is the number: '4' is 52, less 48 gives 4.
        options.configuration = value[0].unicode() - u'0';
    }
    // Only the name is kept, and a file that cannot be read is not noticed here; the window
    // decodes these bytes with QFile::decodeName when it reads the file.
    if (!files.isEmpty())
        options.arrangementFile = argumentBytes(files.constFirst()).toStdString();
    options.linesDown = parser.isSet(linesOption);
    options.equipotentialsDown = parser.isSet(equipotentialsOption);
    options.componentsDown = parser.isSet(componentsOption);

    if (parser.isSet(languageOption)) {
        const QString value = parser.value(languageOption);
        // A file name leaves -1 here, and it stays so when the file is accepted; languageFile then
        // carries the choice.
        options.language = builtInLanguage(value);
        if (options.language < 0) {
            // The same rules as a file chosen with the load-language button,
            // on the name as given, whole.
            const QByteArray file = argumentBytes(value);
            // The ending is checked before the file is opened, so a name with another ending is
            // refused without being read.
            if (fileExtension(file.toStdString()) != ".lng")
                return refuse("--language takes it, fr, en or a file ending in .lng, not \"" + file + '"');
            const LanguageFileRead read = loadLanguageFile(file.toStdString());
            // The two failures keep their reasons in different places: the system's error in
            // read.error, the parser's complaint in read.parsed.reason.
            if (read.outcome == LanguageFileOutcome::cannotOpen)
                return refuse("cannot open the language file \"" + file + "\": "
                              + QByteArray::fromStdString(englishText(read.error)));
            if (read.outcome == LanguageFileOutcome::rejected)
                return refuse("the language file \"" + file + "\" is refused: "
                              + QByteArray::fromStdString(read.parsed.reason));
            // The parsed content is dropped and only the name goes on, set after both refusals, so
            // a name found here has passed the check once.
            options.languageFile = file.toStdString();
        }
    }
    return result;
}
