// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/commandline.h"

#include <QList>

namespace help {

namespace {

// A word of the command: its text, with the field codes it holds.
struct Piece
{
    QString text;
    char16_t code = 0; // a field code, else 0 and the text is literal
    bool quoted = false;
};

struct Word
{
    QList<Piece> pieces;
    bool quoted = false; // had quotes, so it stays even when empty
};

bool isFieldCode(QChar ch)
{
    return QStringView(u"fFuUickdDnNvm").contains(ch);
}

// These four codes are treated alike: even the list forms %F and %U get the one argument.
bool isFileCode(char16_t code)
{
    return code == u'f' || code == u'F' || code == u'u' || code == u'U';
}

bool isBlank(QChar ch)
{
    return ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('\n');
}

std::optional<QList<Word>> splitWords(const QString &command)
{
    QList<Word> words;
    Word word;
    bool inWord = false;
    enum { None, Double, Single } quote = None;
    auto text = [&](QChar ch) {
        if (word.pieces.isEmpty() || word.pieces.last().code != 0)
            word.pieces.append(Piece{});
        word.pieces.last().text += ch;
    };
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar ch = command[i];
        if (quote == None && isBlank(ch)) {
            if (inWord)
                words.append(word);
            word = {};
            inWord = false;
            continue;
        }
        inWord = true;
        if ((quote == Single && ch == QLatin1Char('\'')) ||
            (quote == Double && ch == QLatin1Char('"'))) {
            quote = None;
        } else if (quote == None && (ch == QLatin1Char('"') || ch == QLatin1Char('\''))) {
            quote = ch == QLatin1Char('"') ? Double : Single;
            word.quoted = true;
        } else if (ch == QLatin1Char('\\') && quote != Single && i + 1 < command.size() &&
                   (quote == None || QStringView(u"\"`$\\").contains(command[i + 1]))) {
            text(command[++i]);
        } else if (ch == QLatin1Char('%')) {
            if (i + 1 >= command.size())
                return std::nullopt;
            const QChar code = command[++i];
            if (code == QLatin1Char('%'))
                text(code);
            else if (isFieldCode(code))
                word.pieces.append(Piece{{}, code.unicode(), quote != None});
            else
                return std::nullopt;
        } else {
            text(ch);
        }
    }
    if (quote != None)
        return std::nullopt;
    if (inWord)
        words.append(word);
    return words;
}

// A program that runs the word after its -c option as a script.
bool isShell(const QString &program)
{
    static const QStringList shells{QStringLiteral("sh"),   QStringLiteral("bash"),
                                    QStringLiteral("dash"), QStringLiteral("zsh"),
                                    QStringLiteral("ksh"),  QStringLiteral("mksh"),
                                    QStringLiteral("ash"),  QStringLiteral("csh"),
                                    QStringLiteral("tcsh"), QStringLiteral("fish")};
    return shells.contains(program.section(QLatin1Char('/'), -1));
}

// Where a shell's script stands among the parts (the program first): with
// -c, alone or among other options ("-ec"), the first part after it that is
// no option. -1 when the program is no shell or runs no script of the
// command line.
qsizetype shellScriptPart(const QStringList &parts)
{
    if (parts.isEmpty() || !isShell(parts.first()))
        return -1;
    bool commandOption = false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts[i];
        const bool option = part.size() > 1 && (part.startsWith(QLatin1Char('-')) ||
                                                part.startsWith(QLatin1Char('+')));
        if (!option) {
            if (commandOption)
                return i;
            continue;
        }
        if (!part.startsWith(QLatin1String("--")) && part.contains(QLatin1Char('c')))
            commandOption = true;
    }
    return -1;
}

} // namespace

std::optional<Launch> buildLaunch(const QString &command, const QString &argument,
                                  const EntryDetails &details)
{
    const auto words = splitWords(command);
    if (!words || words->isEmpty())
        return std::nullopt;
    // The program comes from the command itself, never from what is filled in.
    for (const Piece &piece : words->first().pieces)
        if (piece.code != 0)
            return std::nullopt;

    QStringList parts;
    bool argumentPlaced = false;
    qsizetype argumentPart = -1; // the part that holds the argument
    // The argument goes in once, at the first file field code.
    auto fileArgument = [&]() -> QString {
        if (argumentPlaced)
            return {};
        argumentPlaced = true;
        if (!argument.isEmpty())
            argumentPart = parts.size();
        return argument;
    };
    for (const Word &word : *words) {
        const bool lone = word.pieces.size() == 1 && word.pieces.first().code != 0;
        for (const Piece &piece : word.pieces)
            if (piece.code != 0 && piece.quoted && !lone)
                return std::nullopt;
        if (lone) {
            // A field code that is a word of its own gives whole arguments.
            switch (const char16_t code = word.pieces.first().code) {
            case u'i':
                if (!details.icon.isEmpty())
                    parts << QStringLiteral("--icon") << details.icon;
                break;
            case u'c':
                if (!details.name.isEmpty())
                    parts << details.name;
                break;
            case u'k':
                if (!details.location.isEmpty())
                    parts << details.location;
                break;
            default:
                if (isFileCode(code))
                    if (const QString value = fileArgument(); !value.isEmpty())
                        parts << value;
                break;
            }
            continue;
        }
        QString value;
        for (const Piece &piece : word.pieces) {
            if (piece.code == 0)
                value += piece.text;
            else if (isFileCode(piece.code))
                value += fileArgument();
            else if (piece.code == u'i')
                value += details.icon;
            else if (piece.code == u'c')
                value += details.name;
            else if (piece.code == u'k')
                value += details.location;
        }
        const bool onlyDropped = !word.quoted && value.isEmpty();
        if (!onlyDropped)
            parts << value;
    }
    if (parts.isEmpty() || parts.first().isEmpty())
        return std::nullopt;
    if (!argumentPlaced && !argument.isEmpty()) {
        argumentPart = parts.size();
        parts << argument;
    }
    // A shell would run the argument as its script: a page name such as
    // "a;rm -rf ~.htm" must never be read as commands.
    if (argumentPart >= 0 && argumentPart == shellScriptPart(parts))
        return std::nullopt;
    Launch launch;
    launch.program = parts.takeFirst();
    launch.arguments = parts;
    return launch;
}

Launch inTerminal(const Launch &launch)
{
    return {QStringLiteral("x-terminal-emulator"),
            QStringList{QStringLiteral("-e"), launch.program} + launch.arguments};
}

} // namespace help
