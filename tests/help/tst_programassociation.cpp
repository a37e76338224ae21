// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeclassesroot.h"
#include "fakeprogramstarter.h"
#include "help/commandline.h"
#include "help/defaultprogram.h"
#include "help/programassociation.h"

#include <QTest>

using help::Launch;

// Lets QTest::addColumn and QFETCH carry the expected launches, since test data columns are stored
// by metatype.
Q_DECLARE_METATYPE(std::optional<Launch>)

namespace {

// The lookup asks for these three in this order: the extension's own command, the class name, then
// that class's command. The third applies only while the class name is htmlfile.
const QString commandKey = QStringLiteral(".htm\\shell\\open\\command");
const QString typeKey = QStringLiteral(".htm");
const QString classCommandKey = QStringLiteral("htmlfile\\shell\\open\\command");

// Returns the optional rather than a bare Launch because a value streamed into a row must have
// exactly the type of its column.
std::optional<Launch> launch(const QString &program, const QStringList &arguments = {})
{
    return Launch{program, arguments};
}

// QTest releases the returned text with delete[], so even the fixed message has to be a fresh copy
// from qstrdup. A launch is printed as one list with the program first.
char *describe(const std::optional<Launch> &launch)
{
    if (!launch)
        return qstrdup("nothing started");
    return QTest::toString(QStringList(launch->program) + launch->arguments);
}

} // namespace

namespace QTest {
// This specialization has to stand before the first QCOMPARE of the type, which would otherwise
// instantiate the general template.
template <> char *toString(const std::optional<Launch> &launch)
{
    return describe(launch);
}
} // namespace QTest

// The lookup of the program registered for a file type, and how its
// registered command becomes a program start.
class TestProgramAssociation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookup_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("path");
        // The keys in the order they are asked for, so a row fails on a superfluous read even when
        // the path is right.
        QTest::addColumn<QStringList>("reads");
        const QStringList all = {commandKey, typeKey, classCommandKey};

        QTest::newRow("the extension's own command wins over its class's")
            << QStringList{commandKey + "=\"C:\\Own\\own.exe\" \"%1\"", typeKey + "=htmlfile",
                           classCommandKey + "=other.exe %1"}
            << "C:\\Own\\own.exe" << QStringList{commandKey};
        // A command key that exists without a value still ends the lookup: the path is empty and
        // other.exe is not considered.
        QTest::newRow("the extension's command key without a value")
            << QStringList{commandKey, typeKey + "=htmlfile", classCommandKey + "=other.exe"} << ""
            << QStringList{commandKey};
        QTest::newRow("a class without an open command")
            << QStringList{typeKey + "=htmlfile"} << "" << all;
        // The class's command is read, but since it begins with a percent sign the result is an
        // empty path.
        QTest::newRow("an unexpanded variable first")
            << QStringList{typeKey + "=htmlfile",
                           classCommandKey + "=%ProgramFiles%\\Browser\\browser.exe \"%1\""}
            << "" << all;
        QTest::newRow("only a quoted program path")
            << QStringList{typeKey + "=htmlfile",
                           classCommandKey + "=\"C:\\Program Files\\Browser\\browser.exe\""}
            << "C:\\Program Files\\Browser\\browser.exe" << all;
        QTest::newRow("a quoted path, a blank, a quoted placeholder")
            << QStringList{typeKey + "=htmlfile",
                           classCommandKey + "=\"C:\\Program Files\\Browser\\browser.exe\" \"%1\""}
            << "C:\\Program Files\\Browser\\browser.exe" << all;
        // After a quoted path the options go as well as the placeholder, so -nohome is missing
        // from the result. An unquoted command keeps its options, as the row with -new shows.
        QTest::newRow("a quoted path, options and a quoted placeholder")
            << QStringList{typeKey + "=htmlfile",
                           classCommandKey + "=\"C:\\Browser\\browser.exe\" -nohome \"%1\""}
            << "C:\\Browser\\browser.exe" << all;
        QTest::newRow("an unquoted path, a blank, the placeholder")
            << QStringList{typeKey + "=htmlfile", classCommandKey + "=C:\\Browser\\b.exe %1"}
            << "C:\\Browser\\b.exe" << all;
        QTest::newRow("an unquoted path with blanks keeps them, unquoted")
            << QStringList{typeKey + "=htmlfile",
                           classCommandKey + "=C:\\Program Files\\Browser\\b.exe %1"}
            << "C:\\Program Files\\Browser\\b.exe" << all;
        QTest::newRow("options without a placeholder stay")
            << QStringList{typeKey + "=htmlfile", classCommandKey + "=C:\\Browser\\b.exe -new"}
            << "C:\\Browser\\b.exe -new" << all;
        // The type's value names the class, so the third key read is built from it instead of from
        // htmlfile. A %u at the end is removed just as %1 is.
        QTest::newRow("a desktop entry's Exec line")
            << QStringList{typeKey + "=org.example.Browser.desktop",
                           "org.example.Browser.desktop\\shell\\open\\command=browser --new %u"}
            << "browser --new"
            << QStringList{commandKey, typeKey,
                           "org.example.Browser.desktop\\shell\\open\\command"};
        // The NUL is added as a QChar because converting a plain character literal to QString
        // would stop at it. The -kiosk behind it must not show up in the path.
        QTest::newRow("a value ends at its NUL")
            << QStringList{typeKey + "=htmlfile", classCommandKey + QStringLiteral("=browser.exe") +
                                                      QChar(u'\0') + " -kiosk %1"}
            << "browser.exe" << all;
        // If the junk stayed in the class name, the third key would differ from the registered one
        // and b.exe would not be found.
        QTest::newRow("a class name that ends at its NUL")
            << QStringList{typeKey + QStringLiteral("=htmlfile") + QChar(u'\0') + "junk",
                           classCommandKey + "=b.exe %1"}
            << "b.exe" << all;
        // Without a class name the lookup ends after two reads and does not try a key that begins
        // with a backslash.
        QTest::newRow("an empty class name")
            << QStringList{typeKey + "="} << "" << QStringList{commandKey, typeKey};
        QTest::newRow("nothing registered")
            << QStringList{} << "" << QStringList{commandKey, typeKey};
        QTest::newRow("the command is only a placeholder")
            << QStringList{typeKey + "=htmlfile", classCommandKey + "=\"%1\""} << "" << all;
    }
    void lookup()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, path);
        QFETCH(QStringList, reads);
        const FakeClassesRoot root(keys);
        QCOMPARE(help::getProgramAssociation(root, QStringLiteral("htm")), path);
        QCOMPARE(root.reads, reads);
        // Nothing is kept between calls: the same reads again.
        root.reads.clear();
        QCOMPARE(help::getProgramAssociation(root, QStringLiteral("htm")), path);
        QCOMPARE(root.reads, reads);
    }

    void aValueThatIsNoTextStopsTheLookup()
    {
        // The first key is absent and the second names the class, so the error arises at the third
        // read. It must reach the caller as an exception, not end up as an empty path.
        const FakeClassesRoot root({typeKey + "=htmlfile", classCommandKey + "!"});
        try {
            help::getProgramAssociation(root, QStringLiteral("htm"));
            QFAIL("no error");
        } catch (const platform::PlatformError &error) {
            QCOMPARE(error.message(), QStringLiteral("Invalid data type for ''"));
        }
    }

    void commandLines_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<std::optional<Launch>>("expected");
        const QString page = QStringLiteral("/srv/my site/a page.htm");

        QTest::newRow("the file field code") << "browser %u" << page << launch("browser", {page});
        QTest::newRow("no field code: the argument goes last")
            << "browser --new-window" << page << launch("browser", {"--new-window", page});
        QTest::newRow("a quoted program with blanks and its options")
            << "\"/opt/My Browser/browser\" --new-window %U" << page
            << launch("/opt/My Browser/browser", {"--new-window", page});
        QTest::newRow("%f and %F take a path as it is")
            << "viewer %F" << page << launch("viewer", {page});
        QTest::newRow("the argument goes in once")
            << "browser %f %u" << page << launch("browser", {page});
        QTest::newRow("inside a word, the word stays one argument")
            << "browser --url=%u" << page << launch("browser", {"--url=" + page});
        QTest::newRow("a word that is only a quoted field code")
            << "browser \"%u\"" << page << launch("browser", {page});
        QTest::newRow("%% is a percent sign")
            << "browser --zoom=100%% %u" << page << launch("browser", {"--zoom=100%", page});
        QTest::newRow("deprecated field codes are dropped")
            << "browser %d %D %n %N %v %m %u" << page << launch("browser", {page});
        QTest::newRow("%i %c %k without an entry expand to nothing")
            << "browser %i %c %k %u" << page << launch("browser", {page});
        QTest::newRow("escapes inside double quotes")
            << "browser \"a \\\"q\\\" \\$HOME \\\\ \\`x\\` \\n\"" << page
            << launch("browser", {"a \"q\" $HOME \\ `x` \\n", page});
        QTest::newRow("single quotes and an escaped blank")
            << "browser 'two words' a\\ b %u" << page
            << launch("browser", {"two words", "a b", page});
        QTest::newRow("an empty quoted word is an empty argument")
            << "browser \"\" %u" << page << launch("browser", {"", page});
        QTest::newRow("tabs and runs of blanks separate words")
            << "  env\tA=1   browser  %u " << page << launch("env", {"A=1", "browser", page});
        QTest::newRow("an empty argument adds none") << "browser %u"
                                                     << "" << launch("browser");
        QTest::newRow("an empty argument, no field code") << "browser"
                                                          << "" << launch("browser");

        const std::optional<Launch> nothing;
        QTest::newRow("a field code inside a quoted script")
            << "sh -c \"browser %u\"" << page << nothing;
        QTest::newRow("a field code inside single quotes")
            << "sh -c 'browser %f'" << page << nothing;
        QTest::newRow("the file as a shell's script") << "sh -c %f" << page << nothing;
        QTest::newRow("a shell's -c and the file last") << "/bin/bash -c" << page << nothing;
        QTest::newRow("a shell's options and the file last") << "sh -ch -cvron" << page << nothing;
        QTest::newRow("-c among a shell's options") << "dash -ec -- %u" << page << nothing;
        QTest::newRow("a shell's script with the file as its parameter")
            << "sh -c 'viewer \"$1\"' sh %f" << page
            << launch("sh", {"-c", "viewer \"$1\"", "sh", page});
        QTest::newRow("a shell without -c reads the file")
            << "sh %f" << page << launch("sh", {page});
        QTest::newRow("an unknown field code") << "browser %1" << page << nothing;
        QTest::newRow("a percent sign at the end") << "browser %" << page << nothing;
        QTest::newRow("an open quote") << "\"/opt/browser %u" << page << nothing;
        QTest::newRow("a program from a field code") << "%u --new" << page << nothing;
        QTest::newRow("an empty program") << "\"\" %u" << page << nothing;
        QTest::newRow("an empty command") << "" << page << nothing;
        QTest::newRow("only blanks") << " \t " << page << nothing;
    }
    void commandLines()
    {
        QFETCH(QString, command);
        QFETCH(QString, argument);
        QFETCH(std::optional<Launch>, expected);
        QCOMPARE(help::buildLaunch(command, argument), expected);
    }

    // Whatever an argument holds, it is one argument, unchanged.
    void argumentsStayWhole_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("blanks") << "/srv/my site/a page.htm";
        QTest::newRow("quotes") << "/srv/\"quoted\" and 'single'.htm";
        QTest::newRow("a command substitution") << "/srv/$(touch pwned).htm";
        QTest::newRow("a semicolon") << "/srv/a.htm; rm -rf ~";
        QTest::newRow("a leading dash") << "--remote-debugging-port=9222 a.htm";
        QTest::newRow("backslashes and percent signs") << "C:\\pages\\100%u %% \\\".htm";
        QTest::newRow("a line break and a tab") << "a\nb\tc.htm";
        QTest::newRow("an address") << "http://help.example.org/a b?x=1&y=%20#top";
    }
    void argumentsStayWhole()
    {
        QFETCH(QString, argument);
        // The three commands cover the ways an argument gets in: as a word of its own, appended at
        // the end, and inside a larger word.
        for (const QString &command :
             {QStringLiteral("browser --new %u"), QStringLiteral("browser"),
              QStringLiteral("browser --file=%f")}) {
            const auto started = help::buildLaunch(command, argument);
            // This must precede the lines below, since an empty optional may not be dereferenced.
            QVERIFY(started);
            QCOMPARE(started->program, QStringLiteral("browser"));
            QCOMPARE(started->arguments.last(),
                     command.contains(QLatin1String("--file=")) ? "--file=" + argument : argument);
            // The count catches an argument that was split, which a look at the last entry alone
            // could miss: two for the command with --new, one for the others.
            QCOMPARE(started->arguments.size(), command.contains(QLatin1String("--new")) ? 2 : 1);
        }
    }

    void entryDetails()
    {
        // The fields are, in order, what %c, %i and %k expand to.
        const help::EntryDetails details{QStringLiteral("Web Browser"),
                                         QStringLiteral("web-browser"),
                                         QStringLiteral("/usr/share/applications/web.desktop")};
        // %i becomes two arguments, --icon and the name, so the four words after the program give
        // five arguments. The blank in Web Browser does not split the --class word.
        QCOMPARE(help::buildLaunch(QStringLiteral("browser %i --class=%c %k %u"),
                                   QStringLiteral("a.htm"), details),
                 launch("browser", {"--icon", "web-browser", "--class=Web Browser",
                                    "/usr/share/applications/web.desktop", "a.htm"}));
    }

    // The start takes the whole registered command; the tidied program path
    // of the lookup only decides whether anything starts.
    void defaultProgramLaunch_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<std::optional<Launch>>("expected");
        const QString entry = QStringLiteral("org.example.Browser.desktop");
        QTest::newRow("the options stay")
            << QStringList{typeKey + "=htmlfile", classCommandKey + "=browser --new-window %u"}
            << launch("browser", {"--new-window", "x y.htm"});
        QTest::newRow("the extension's own command")
            << QStringList{commandKey + "=\"/opt/My Browser/b\" %u"}
            << launch("/opt/My Browser/b", {"x y.htm"});
        QTest::newRow("the entry's name, icon and file")
            << QStringList{typeKey + "=" + entry, entry + "\\shell\\open\\command=b %i %c %k %u",
                           entry + "=Browser", entry + "\\DefaultIcon=web",
                           entry + "\\DesktopFile=/apps/b.desktop"}
            << launch("b", {"--icon", "web", "Browser", "/apps/b.desktop", "x y.htm"});
        QTest::newRow("an entry that runs in a terminal")
            << QStringList{typeKey + "=" + entry, entry + "\\shell\\open\\command=lynx -nopause %u",
                           entry + "\\Terminal=true"}
            << launch("x-terminal-emulator", {"-e", "lynx", "-nopause", "x y.htm"});
        QTest::newRow("an entry that does not")
            << QStringList{typeKey + "=" + entry, entry + "\\shell\\open\\command=b %u",
                           entry + "\\Terminal=false"}
            << launch("b", {"x y.htm"});
        QTest::newRow("nothing registered") << QStringList{} << std::optional<Launch>();
        QTest::newRow("a class without a command")
            << QStringList{typeKey + "=htmlfile"} << std::optional<Launch>();
        QTest::newRow("an empty command")
            << QStringList{commandKey + "=", typeKey + "=htmlfile", classCommandKey + "=browser %u"}
            << std::optional<Launch>();
        QTest::newRow("a command that begins with a percent sign")
            << QStringList{typeKey + "=htmlfile", classCommandKey + "=%BROWSER% %u"}
            << std::optional<Launch>();
        QTest::newRow("a command that cannot be read")
            << QStringList{typeKey + "=htmlfile", classCommandKey + "=browser \"%u"}
            << std::optional<Launch>();
    }
    void defaultProgramLaunch()
    {
        QFETCH(QStringList, keys);
        QFETCH(std::optional<Launch>, expected);
        const FakeClassesRoot root(keys);
        QCOMPARE(help::defaultProgramLaunch(root, QStringLiteral("htm"), QStringLiteral("x y.htm")),
                 expected);
    }

    void openWithDefaultProgramStartsThroughTheHandedStarter()
    {
        FakeProgramStarter starter(false); // a start that fails is not reported
        const FakeClassesRoot root({typeKey + "=htmlfile", classCommandKey + "=browser %u"});
        help::openWithDefaultProgram(root, starter, QStringLiteral("htm"), QStringLiteral("a.htm"));
        help::openWithDefaultProgram(FakeClassesRoot(), starter, QStringLiteral("htm"),
                                     QStringLiteral("b.htm"));
        QCOMPARE(starter.started, QList<Launch>({Launch{"browser", {"a.htm"}}}));
    }
};

// The tests need no display, as this main creates only a QCoreApplication. The moc include below
// is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestProgramAssociation)
#include "tst_programassociation.moc"
