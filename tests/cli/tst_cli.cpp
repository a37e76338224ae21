// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "editor/tform3.h"
#include "project/pagelisting.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "unreadablefolder.h"
#include "watchdog.h"
#include "windowsfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace {

enum class Writer { Toc, MenuWithButton, MenuWithoutButton, Arrays };

const char *writerName(Writer writer)
{
    switch (writer) {
    case Writer::Toc:
        return "toc";
    case Writer::MenuWithButton:
        return "menu";
    case Writer::MenuWithoutButton:
        return "menu-nobutton";
    case Writer::Arrays:
        return "arrays";
    }
    return "";
}

const Writer kWriters[] = {Writer::Toc, Writer::MenuWithButton, Writer::MenuWithoutButton,
                           Writer::Arrays};

// Pages of every kind the listing and the title rule tell apart: names out of
// order and in both cases, names the default mask leaves out, titles in both
// cases of tag, missing, blank, over two lines, outside ASCII and in
// Windows-1252, and (unless left out) a name with a line break in it, which
// the project files cannot keep, so that both leave it out and say so.
void writePages(const TestSite &site, bool withLineBreakName = true)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
    } pages[] = {
        {"index.htm", "<html><head><title> Home </title></head><body>x</body></html>\r\n"},
        {"about.HTM", "<HTML><HEAD><TITLE>About us</TITLE></HEAD></HTML>\n"},
        {"news & views.html", "<title>Caf\xc3\xa9 & \"news\" <b></title>"},
        {"old.htm", "<title>Ol\xe9 \x93quoted\x94</title>"},
        {"notitle.htm", "<p>no title</p>"},
        {"empty.htm", "<title> \r\n </title>"},
        {"multi.htm", "<title>Two\r\nlines</title>"},
        {"B.htm", "<Title>B</Title>"},
        {"a.htm", "\xef\xbb\xbf<title>a</title>"},
        {"\xc3\xa4pfel.htm", "<title>\xc3\x84pfel</title>"},
        {"line\nbreak.htm", "<title>Line break</title>"},
        // Names whose addresses are written otherwise than as they stand, and a
        // title that the arrays escape.
        {"x&copy.htm", "<title>Say \"hi\" \\ back 'quoted'</title>"},
        {"back\\slash.htm", "<title>Backslash</title>"},
        {"colon:page.htm", "<title>Colon</title>"},
        {" lead.htm", "<title>Blank first</title>"},
        {"shtml", "<title>Exactly shtml</title>"},
        {"page.asp", "<title>ASP</title>"},
        {"page.shtml", "<title>not listed</title>"},
        {".hidden.htm", "<title>not listed</title>"},
        {"readme.txt", "not listed"},
        {"sub/deep.htm", "<title>Deep</title>"},
    };
    for (const auto &page : pages)
        if (withLineBreakName || !QByteArray(page.name).contains('\n'))
            site.write(QString::fromUtf8(page.name), page.bytes);
}

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

} // namespace

Q_DECLARE_METATYPE(Writer)

// zephrane-make run as a build script runs it: the same bytes as the windows
// write for the same project, and a clear line on a failure.
class TestCli : public QObject
{
    Q_OBJECT

    ScriptedPrompter prompter;
    bool windowsStarted = false;
    // An empty folder for the companion's temporary files, if it made any.
    QTemporaryDir tmp;

    Run run(const QStringList &arguments, const QString &workingDirectory,
            const std::function<void()> &inChild = {})
    {
        QProcess process;
        process.setProgram(QStringLiteral(ZEPHRANE_MAKE));
        process.setArguments(arguments);
        process.setWorkingDirectory(workingDirectory);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), tmp.path());
        // Whatever the display, the companion never looks for one.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        process.setProcessEnvironment(environment);
        if (inChild)
            process.setChildProcessModifier(inChild);
        process.start();
        Run result;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.status = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    // The companion's code for the arguments, to standard output and to a
    // file in the site's folder (where links from the file are those from the
    // folder); both the same bytes, and no file left anywhere but the output.
    QByteArray companionCode(const QStringList &arguments, const QString &workingDirectory,
                             const QString &siteFolder, const QByteArray &warning = {})
    {
        const QStringList siteBefore = TestSite::entries(siteFolder);
        const QStringList hereBefore = TestSite::entries(workingDirectory);
        const Run toStdout = run(arguments, workingDirectory);
        [&] {
            QCOMPARE(toStdout.err, warning);
            QCOMPARE(toStdout.status, 0);
        }();
        const QString output = QDir(siteFolder).filePath(QStringLiteral("zephrane-make code.htm"));
        const Run toFile =
            run(arguments + QStringList{QStringLiteral("--output"), output}, workingDirectory);
        [&] {
            QCOMPARE(toFile.status, 0);
            QCOMPARE(toFile.out, QByteArray());
            QCOMPARE(TestSite::read(output), toStdout.out);
            QVERIFY(QFile::remove(output));
            QCOMPARE(TestSite::entries(siteFolder), siteBefore);
            QCOMPARE(TestSite::entries(workingDirectory), hereBefore);
            QCOMPARE(TestSite::entries(tmp.path()), QStringList());
        }();
        return toStdout.out;
    }

    void startTheWindows()
    {
        QVERIFY(startWindows(prompter));
        windowsStarted = true;
    }

    // Runs a writer from its button or menu entry, as the user does after
    // taking a folder into the project.
    static void runWriter(Writer writer)
    {
        switch (writer) {
        case Writer::Toc:
            QVERIFY(Form1->WriteCodeButton->isEnabled());
            QTest::mouseClick(Form1->WriteCodeButton, Qt::LeftButton);
            break;
        case Writer::MenuWithButton:
            QVERIFY(Form1->Button1->isEnabled());
            QTest::mouseClick(Form1->Button1, Qt::LeftButton);
            break;
        case Writer::MenuWithoutButton:
            QVERIFY(Form1->Withoutabutton1->isEnabled());
            Form1->Withoutabutton1->trigger();
            break;
        case Writer::Arrays:
            QVERIFY(Form1->Array1->isEnabled());
            Form1->Array1->trigger();
            break;
        }
    }

    // The output pane opened in the editor and saved there under `path`.
    // `onClosing`: the error the main window shows when the editor closes.
    void saveInTheEditor(const QString &path, const QString &onClosing = {})
    {
        prompter.onModal([](QWidget *window) {
            QCOMPARE(window, static_cast<QWidget *>(Form3));
            QTest::mouseClick(Form3->Button2, Qt::LeftButton); // Save
        });
        prompter.answerSaveFile(path);
        if (!onClosing.isEmpty())
            prompter.expectError(onClosing);
        QVERIFY(Form1->OpenFileForEditingButton->isEnabled());
        QTest::mouseClick(Form1->OpenFileForEditingButton, Qt::LeftButton);
        QVERIFY(prompter.allAnswered());
    }

    static void addComparisonColumns()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<bool>("titles");
        QTest::addColumn<bool>("subfolderBase");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("recursive");
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(tmp.isValid());
        windowsStarted = false;
    }

    void cleanup()
    {
        if (windowsStarted)
            endWindows(prompter);
        QCOMPARE(TestSite::entries(tmp.path()), QStringList());
    }

    void sameBytesAsTheWindows_data()
    {
        addComparisonColumns();
        for (const Writer writer : kWriters) {
            for (const bool titles : {false, true}) {
                for (const bool sub : {false, true}) {
                    const QByteArray name = QByteArray(writerName(writer)) +
                                            (titles ? " titles" : " paths") +
                                            (sub ? " base sub/" : " base the folder");
                    QTest::newRow(name.constData())
                        << writer << titles << sub << QString() << false;
                }
            }
        }
        // The folder named through a symbolic link: the chooser opens the
        // folder it leads to.
        QTest::newRow("menu titles through a link")
            << Writer::MenuWithButton << true << false << QStringLiteral("link") << false;
        QTest::newRow("toc paths through a link")
            << Writer::Toc << false << false << QStringLiteral("link") << false;
        QTest::newRow("arrays paths through a link, base sub/")
            << Writer::Arrays << false << true << QStringLiteral("link") << false;
        // A mask typed in the chooser's name box, two patterns matching
        // index.htm.
        QTest::newRow("toc titles mask")
            << Writer::Toc << true << false << QStringLiteral("*.htm;index.*;*.txt") << false;
        QTest::newRow("arrays paths mask")
            << Writer::Arrays << false << true << QStringLiteral("*.*") << false;
    }

    // Every folder below, "Include subfolders" in the chooser: each writer,
    // the base the folder or deeper than some pages, through a link, with a
    // mask.
    void sameBytesWithSubfolders_data() { sameBytesAsTheWindows_data(); }
    void sameBytesWithSubfolders() { sameBytesAsTheWindows(); }

    // The windows: the folder opened in the chooser and taken in by OK, the
    // titles added, the base path typed, the writer run and its code saved
    // in the editor. The companion: the same from its command line; with the
    // base in a subfolder it runs in the site's folder, with the folder and
    // the base given relative to it.
    void sameBytesAsTheWindows()
    {
        QFETCH(Writer, writer);
        QFETCH(bool, titles);
        QFETCH(bool, subfolderBase);
        QFETCH(QString, mask);
        const bool recursive =
            QTest::currentTestFunction() == QLatin1String("sameBytesWithSubfolders");
        TestSite site;
        writePages(site);
        if (recursive) {
            // Folders in and out of order, one hidden, links that are not
            // followed, one of them a loop.
            site.write(QStringLiteral("sub/inner/leaf.htm"), "<title>Leaf</title>");
            site.write(QStringLiteral("Zeta/z.html"), "<title>Zeta</title>");
            site.write(QStringLiteral("art/a.htm"), "<title>Art</title>");
            site.write(QStringLiteral(".hidden/h.htm"), "<title>not listed</title>");
            QVERIFY(QFile::link(site.path(), site.file(QStringLiteral("sub/loop"))));
            QVERIFY(
                QFile::link(site.file(QStringLiteral("art")), site.file(QStringLiteral("linked"))));
        }
        QTemporaryDir elsewhere;
        QString folder = site.path();
        if (mask == QLatin1String("link")) {
            mask.clear();
            folder = elsewhere.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(site.path(), folder));
        }

        QStringList arguments{QString::fromLatin1(writerName(writer))};
        QString workingDirectory = elsewhere.path();
        if (subfolderBase && folder != site.path()) {
            arguments << QStringLiteral("link") << QStringLiteral("--base")
                      << QStringLiteral("link/sub/");
        } else if (subfolderBase) {
            workingDirectory = site.path();
            arguments << QStringLiteral(".") << QStringLiteral("--base") << QStringLiteral("sub/");
        } else {
            arguments << folder;
        }
        if (titles)
            arguments << QStringLiteral("--titles");
        if (!mask.isEmpty())
            arguments << QStringLiteral("--mask") << mask;
        if (recursive)
            arguments << QStringLiteral("--recursive");
        // A file the project files cannot keep is left out by both, and said.
        const project::LeftOutFiles leftOut =
            project::folderPages(site.path(), mask.isEmpty() ? chooser::kDefaultMask : mask,
                                 recursive)
                .leftOut;
        const QString leftOutText = leftOut.any() ? project::leftOutMessage(leftOut) : QString();
        const QByteArray warning =
            leftOut.any() ? "zephrane-make: " + leftOutText.toLocal8Bit() + '\n' : QByteArray();
        const QByteArray companion =
            companionCode(arguments, workingDirectory, site.path(), warning);
        if (QTest::currentTestFailed())
            return;

        startTheWindows();
        if (leftOut.any())
            prompter.expectError(leftOutText + QLatin1Char('.'));
        QVERIFY(Form2->openFolder(folder));
        Form1->selectFilesbuttonClick();
        if (!mask.isEmpty())
            Form2->Edit1->setText(mask);
        if (recursive)
            QTest::mouseClick(Form2->SubfoldersCheckBox, Qt::LeftButton);
        QCOMPARE(Form2->SubfoldersCheckBox->isChecked(), recursive);
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        if (titles) {
            QVERIFY(Form1->FindandAddTitlestoAll1->isEnabled());
            Form1->FindandAddTitlestoAll1->trigger();
        }
        if (subfolderBase)
            Form1->Edit2->setText(site.file(QStringLiteral("sub/")));
        runWriter(writer);
        QTemporaryDir saved;
        const QString path = saved.filePath(QStringLiteral("saved.htm"));
        saveInTheEditor(path);

        const QByteArray windows = TestSite::read(path);
        QCOMPARE(companion, windows);
        // What the code is made of, so that the two cannot agree on nothing.
        // Every line ends with CR LF, the last included.
        QVERIFY(companion.endsWith("\r\n"));
        QVERIFY(!companion.endsWith("\r\n\r\n"));
        QCOMPARE(companion.count('\n'), companion.count("\r\n"));
        QCOMPARE(companion.contains("Home"), titles);
        // The awkward names as addresses: "&" as "&amp;" in HTML only, the
        // backslash encoded, and the title escaped in the arrays.
        QVERIFY(companion.contains("back%5Cslash.htm\""));
        QVERIFY(companion.contains(writer == Writer::Arrays ? "x&copy.htm\"" : "x&amp;copy.htm\""));
        if (writer == Writer::Arrays && titles)
            QVERIFY(companion.contains("\"Say \\\"hi\\\" \\\\ back 'quoted'\""));
        if (mask.isEmpty()) {
            QCOMPARE(companion.contains("Exactly shtml"), titles);
            QVERIFY(!companion.contains("not listed"));
        }
        if (writer == Writer::Toc || writer == Writer::Arrays)
            QCOMPARE(companion.contains("\"../index.htm\""), subfolderBase);
        if (recursive && mask.isEmpty()) {
            QCOMPARE(companion.contains("Leaf"), titles);
            QVERIFY(companion.contains("leaf.htm"));
            QVERIFY(companion.contains("z.html"));
            QVERIFY(!companion.contains("linked/") && !companion.contains("loop/"));
            QVERIFY(!companion.contains("not listed"));
            QVERIFY(companion.indexOf("index.htm") < companion.indexOf("art/a.htm"));
            QVERIFY(companion.indexOf("art/a.htm") < companion.indexOf("deep.htm"));
            QVERIFY(companion.indexOf("deep.htm") < companion.indexOf("leaf.htm"));
            QVERIFY(companion.indexOf("leaf.htm") < companion.indexOf("z.html"));
            if (writer == Writer::Toc || writer == Writer::Arrays)
                QVERIFY(companion.contains(subfolderBase ? "\"inner/leaf.htm\""
                                                         : "\"sub/inner/leaf.htm\""));
        }
    }

    void sameBytesFromAProject_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<bool>("titles");
        for (const Writer writer : kWriters) {
            for (const bool titles : {false, true}) {
                const QByteArray name =
                    QByteArray(writerName(writer)) + (titles ? " titles" : " saved descriptions");
                QTest::newRow(name.constData()) << writer << titles;
            }
        }
    }

    // A saved project with full and relative entries: the windows load it
    // with its folder open in the chooser, the companion with --project.
    void sameBytesFromAProject()
    {
        QFETCH(Writer, writer);
        QFETCH(bool, titles);
        TestSite site;
        writePages(site);
        site.write(QStringLiteral("l1"),
                   site.file(QStringLiteral("index.htm")).toUtf8() +
                       "\r\nabout.HTM\r\nsub/deep.htm\r\nnews & views.html\r\n");
        site.write(QStringLiteral("l2"), "Home\r\nAbout & <us>\r\nDeep \"one\"\r\n\r\n");
        QTemporaryDir elsewhere;
        QStringList arguments{QString::fromLatin1(writerName(writer)), QStringLiteral("--project"),
                              site.path()};
        if (titles)
            arguments << QStringLiteral("--titles");
        const QByteArray companion = companionCode(arguments, elsewhere.path(), site.path());
        if (QTest::currentTestFailed())
            return;

        startTheWindows();
        QVERIFY(Form2->openFolder(site.path()));
        QTest::mouseClick(Form1->LoadProjectButton, Qt::LeftButton);
        QCOMPARE(Form1->ListBox1->count(), 4);
        Form1->Edit2->setText(site.path() + QLatin1Char('/'));
        if (titles)
            Form1->FindandAddTitlestoAll1->trigger();
        // The writers are enabled by taking a folder in, not by loading.
        Form1->WriteCodeButton->setEnabled(true);
        Form1->Button1->setEnabled(true);
        Form1->Withoutabutton1->setEnabled(true);
        Form1->Array1->setEnabled(true);
        runWriter(writer);
        QTemporaryDir saved;
        const QString path = saved.filePath(QStringLiteral("saved.htm"));
        // After the titles the pane shows the last page, a relative entry;
        // the editor's save dialog leaves its own folder current, where the
        // page is not, so the pane cannot show it again when the editor
        // closes, and says so.
        saveInTheEditor(path, titles ? QStringLiteral("Cannot open file %1.")
                                           .arg(saved.filePath(QStringLiteral("news & views.html")))
                                     : QString());
        QCOMPARE(companion, TestSite::read(path));
    }

    void badInput_data()
    {
        QTest::addColumn<QStringList>("arguments"); // @SITE@, @OLD@: placeholders
        QTest::addColumn<QString>("message");       // @SITE@, @OLD@: placeholders
        QTest::addColumn<int>("status");
        const QString site = QStringLiteral("@SITE@");
        const QStringList toOld{QStringLiteral("--output"), QStringLiteral("@OLD@")};
        QTest::newRow("missing folder")
            << (QStringList{"toc", "@SITE@/nothere"} + toOld)
            << "@SITE@/nothere: File not found: No such file or directory" << 1;
        QTest::newRow("folder that is a file")
            << (QStringList{"menu", "@SITE@/index.htm"} + toOld)
            << "@SITE@/index.htm: I/O error 20: Not a directory" << 1;
        QTest::newRow("unreadable page")
            << (QStringList{"toc", "@SITE@/locked", "--titles"} + toOld)
            << "Cannot open file @SITE@/locked/b.htm: Input/output error" << 1;
        QTest::newRow("missing page of a project")
            << (QStringList{"arrays", "--project", "@SITE@/project", "--titles"} + toOld)
            << "Cannot open file gone.htm: No such file or directory" << 1;
        QTest::newRow("project without l2")
            << (QStringList{"toc", "--project", "@SITE@/half"} + toOld)
            << "@SITE@/half/l2: A previous saved project does not exist." << 1;
        QTest::newRow("project of fewer descriptions")
            << (QStringList{"menu", "--project", "@SITE@/short"} + toOld)
            << "@SITE@/short/l2: List index out of bounds (1) (fewer descriptions than pages)" << 1;
        QTest::newRow("output in a file")
            << QStringList{"toc", site, "--output", "@SITE@/index.htm/out.htm"}
            << "Cannot create file @SITE@/index.htm/out.htm: Not a directory" << 1;
        QTest::newRow("output is a folder") << QStringList{"toc", site, "--output", "@SITE@/sub"}
                                            << "Cannot create file @SITE@/sub: Is a directory" << 1;
        QTest::newRow("output write-protected")
            << QStringList{"toc", site, "--output", "@SITE@/protected.htm"}
            << "Cannot create file @SITE@/protected.htm: Permission denied" << 1;
        QTest::newRow("output on a full disk") << (QStringList{"toc", site} + toOld)
                                               << "Cannot create file @OLD@: File too large" << 1;
        QTest::newRow("output past the file size limit, its signal not ignored")
            << (QStringList{"toc", site} + toOld) << "Cannot create file @OLD@: File too large"
            << 1;
        QTest::newRow("unknown option") << (QStringList{"toc", site, "--frob"} + toOld)
                                        << "Unknown option 'frob'. (see zephrane-make --help)" << 2;
        QTest::newRow("unknown writer")
            << (QStringList{"index", site} + toOld)
            << "unknown writer 'index': toc, menu, menu-nobutton or arrays (see zephrane-make "
               "--help)"
            << 2;
        QTest::newRow("no folder")
            << (QStringList{"toc"} + toOld) << "no FOLDER given (see zephrane-make --help)" << 2;
        QTest::newRow("mask with a project")
            << (QStringList{"toc", "--project", site, "--mask", "*.htm"} + toOld)
            << "--mask lists a folder, and --project lists none (see zephrane-make --help)" << 2;
        QTest::newRow("recursive with a project")
            << (QStringList{"toc", "--project", site, "--recursive"} + toOld)
            << "--recursive lists a folder, and --project lists none (see zephrane-make --help)"
            << 2;
    }

    // One line on standard error that names the file and the reason (the
    // error box's words, then the system's where it gave any), nothing
    // on standard output, a non-zero status, and the output file as it was.
    void badInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QFETCH(int, status);
        TestSite site;
        writePages(site, false); // one line: the error alone
        const QString old = site.write(QStringLiteral("old/toc.htm"), "the old code\r\n");
        const QString isProtected = site.write(QStringLiteral("protected.htm"), "protected\r\n");
        QVERIFY(
            QFile::setPermissions(isProtected, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        site.write(QStringLiteral("project/l1"), "a.htm\r\ngone.htm\r\nb.htm\r\n");
        site.write(QStringLiteral("project/l2"), "A\r\nGone\r\nB\r\n");
        site.write(QStringLiteral("project/a.htm"), "<title>A</title>");
        site.write(QStringLiteral("half/l1"), "a.htm\r\n");
        site.write(QStringLiteral("short/l1"), "a.htm\r\nb.htm\r\n");
        site.write(QStringLiteral("short/l2"), "A\r\n");
        site.write(QStringLiteral("locked/a.htm"), "<title>A</title>");
        // Reading /proc/self/mem from its start fails, for root too.
        const bool memUnreadable = [] {
            QFile probe(QStringLiteral("/proc/self/mem"));
            return QFileInfo(probe.fileName()).isFile() && probe.open(QIODevice::ReadOnly) &&
                   probe.read(1).isEmpty();
        }();
        if (QByteArray(QTest::currentDataTag()) == "unreadable page" && !memUnreadable)
            QSKIP("no file here that exists and cannot be read");
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"),
                            site.file(QStringLiteral("locked/b.htm"))));

        const auto filledIn = [&](QString text) {
            return text.replace(QLatin1String("@SITE@"), site.path())
                .replace(QLatin1String("@OLD@"), old);
        };
        for (QString &argument : arguments)
            argument = filledIn(argument);
        std::function<void()> inChild;
        const QByteArray tag = QTest::currentDataTag();
        if (tag == "output on a full disk" || tag.startsWith("output past the file size limit")) {
            // The disk is full after a few bytes of a new file. Started
            // under "ulimit -f", the companion would be ended by SIGXFSZ at
            // the first write past it, leaving half a file beside the old.
            const bool ignoreTheSignal = tag == "output on a full disk";
            inChild = [ignoreTheSignal] {
                std::signal(SIGXFSZ, ignoreTheSignal ? SIG_IGN : SIG_DFL);
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = 8;
                setrlimit(RLIMIT_FSIZE, &limit);
            };
        }
        const Run result = run(arguments, site.path(), inChild);

        QCOMPARE(result.status, status);
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(QString::fromUtf8(result.err), "zephrane-make: " + filledIn(message) + "\n");
        QCOMPARE(TestSite::read(old), QByteArray("the old code\r\n"));
        QCOMPARE(TestSite::entries(QFileInfo(old).path()), QStringList{QStringLiteral("toc.htm")});
        QCOMPARE(TestSite::read(isProtected), QByteArray("protected\r\n"));
        QVERIFY(!QFileInfo::exists(site.file(QStringLiteral("1.tmp"))));
    }

    // An output that is a device or a FIFO stays one: the code is written
    // into it (a build that pipes it on reads it there), never renamed over
    // it. /dev/full says what a full disk says; a FIFO nobody reads fails at
    // once instead of waiting.
    void outputsThatAreNoPlainFiles_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error"); // empty: a success
        QTest::newRow("/dev/null") << "/dev/null"
                                   << "";
        QTest::newRow("/dev/full") << "/dev/full"
                                   << "Cannot create file /dev/full: No space left on device";
        QTest::newRow("a FIFO that is read") << "fifo"
                                             << "";
        QTest::newRow("a FIFO nobody reads")
            << "lonely fifo"
            << "Cannot create file @FIFO@: No such device or address";
    }
    void outputsThatAreNoPlainFiles()
    {
        QFETCH(QString, output);
        QFETCH(QString, error);
        TestSite site;
        writePages(site, false);
        QTemporaryDir here;
        // Links from the site's folder wherever the code goes.
        const QStringList arguments{"toc", site.path(), "--base", site.path() + "/"};
        const QByteArray expected = run(arguments, here.path()).out;
        QVERIFY(!expected.isEmpty());
        std::unique_ptr<QFile> reader;
        if (output.contains(QLatin1String("fifo"))) {
            const bool read = output == QLatin1String("fifo");
            output = here.filePath(QStringLiteral("code.htm"));
            error.replace(QLatin1String("@FIFO@"), output);
            QCOMPARE(::mkfifo(QFile::encodeName(output).constData(), 0644), 0);
            if (read) {
                // Opened before the companion starts; the pipe holds the code
                // until it is read.
                const int handle =
                    ::open(QFile::encodeName(output).constData(), O_RDONLY | O_NONBLOCK);
                QVERIFY(handle >= 0);
                QVERIFY(expected.size() < 64 * 1024); // what a pipe holds
                reader = std::make_unique<QFile>();
                QVERIFY(reader->open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
            }
        }
        struct stat before = {};
        QCOMPARE(::stat(QFile::encodeName(output).constData(), &before), 0);
        Watchdog watchdog(5, [&] {
            QFile unblock(output);
            if (unblock.open(QIODevice::ReadOnly))
                unblock.readAll();
        });
        const Run result = run(arguments + QStringList{"--output", output}, here.path());
        QVERIFY2(watchdog.stop(), "the companion waited for a reader of the FIFO");
        QCOMPARE(result.status, error.isEmpty() ? 0 : 1);
        QCOMPARE(QString::fromUtf8(result.err),
                 error.isEmpty() ? QString() : "zephrane-make: " + error + "\n");
        if (reader)
            QCOMPARE(reader->readAll(), expected);
        if (output == QLatin1String("/dev/stdout")) {
            QCOMPARE(result.out, expected);
            return; // this process's own standard output is no part of it
        }
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(output).constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_rdev, before.st_rdev);
        QCOMPARE(TestSite::entries(here.path()),
                 output.startsWith(here.path()) ? QStringList{"code.htm"} : QStringList());
    }

    // A project file that is a link is not read, whoever planted it.
    void aProjectFileThatIsALinkIsRefused()
    {
        TestSite site;
        const QString elsewhere = site.write(QStringLiteral("other/list"), "secret.htm\r\n");
        site.write(QStringLiteral("project/l2"), "Secret\r\n");
        QVERIFY(QFile::link(elsewhere, site.file(QStringLiteral("project/l1"))));
        QTemporaryDir here;
        const Run result =
            run({"toc", "--project", site.file(QStringLiteral("project"))}, here.path());
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(QString::fromUtf8(result.err),
                 QStringLiteral("zephrane-make: Cannot open file %1: it is a symbolic link, and "
                                "the program reads its own files only as files of their own\n")
                     .arg(site.file(QStringLiteral("project/l1"))));
    }

    // The output as a build tool takes it: "-" is standard output; the file
    // written is never one of its own pages, so a rerun writes the same
    // bytes; without --base the links are made from the folder the file is
    // written to.
    void theOutputFile()
    {
        TestSite site;
        writePages(site, false);
        QTemporaryDir here;
        const QByteArray fromTheFolder = run({"toc", site.path()}, here.path()).out;
        QVERIFY(fromTheFolder.contains("<a href=\"index.htm\">"));

        const Run dash = run({"toc", site.path(), "--output", "-"}, here.path());
        QCOMPARE(dash.status, 0);
        QCOMPARE(dash.out, fromTheFolder);
        QCOMPARE(TestSite::entries(here.path()), QStringList());

        const QString toc = site.file(QStringLiteral("toc.htm"));
        for (int rerun = 0; rerun < 2; ++rerun) {
            const Run written = run({"toc", site.path(), "--output", toc}, here.path());
            QCOMPARE(written.status, 0);
            QCOMPARE(written.err, QByteArray());
            QCOMPARE(TestSite::read(toc), fromTheFolder);
        }
        // The same file named through a link to the folder.
        QTemporaryDir elsewhere;
        const QString link = elsewhere.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(site.path(), link));
        QCOMPARE(run({"toc", site.path(), "--output", link + "/toc.htm"}, here.path()).status, 0);
        QCOMPARE(TestSite::read(toc), fromTheFolder);

        // Written into a subfolder: links from there, up and down.
        const QString below = site.file(QStringLiteral("sub/toc.htm"));
        QCOMPARE(run({"arrays", site.path(), "--recursive", "--output", below}, here.path()).status,
                 0);
        QVERIFY(TestSite::read(below).contains("MyURLs=new Array(\"../ lead.htm\",\r\n"));
        QVERIFY(TestSite::read(below).contains("\r\n\"../a.htm\",\r\n"));
        QVERIFY(TestSite::read(below).contains("\r\n\"deep.htm\"\r\n"));
        QVERIFY(!TestSite::read(below).contains("\"toc.htm\""));
        // --base says otherwise.
        QCOMPARE(run({"arrays", site.path(), "--recursive", "--output", below, "--base",
                      site.path() + QLatin1Char('/')},
                     here.path())
                     .status,
                 0);
        QVERIFY(TestSite::read(below).contains("MyURLs=new Array(\"%20lead.htm\",\r\n"));
        QVERIFY(TestSite::read(below).contains("\r\n\"a.htm\",\r\n"));
        QVERIFY(TestSite::read(below).contains("\r\n\"sub/deep.htm\"\r\n"));

        // A project's page that is the output goes, with its description.
        site.write(QStringLiteral("l1"), "a.htm\r\ntoc.htm\r\nB.htm\r\n");
        site.write(QStringLiteral("l2"), "A\r\nThe old toc\r\nB\r\n");
        QCOMPARE(run({"toc", "--project", site.path(), "--output", toc}, here.path()).status, 0);
        const QByteArray project = TestSite::read(toc);
        QVERIFY(
            project.contains("\r\n<a href=\"a.htm\">A</a><br>\r\n<a href=\"B.htm\">B</a><br>\r\n"));
        QVERIFY(!project.contains("The old toc"));
    }

    // A folder that cannot be read is named on standard error, once, and the
    // pages of the others are written: the status is that of a success, as
    // the windows load the rest.
    void recursiveNamesAFolderItCannotRead()
    {
        TestSite site;
        writePages(site, false);
        const UnreadableFolder unreadable(site.file(QStringLiteral("sub")), QStringLiteral("z"));
        QVERIFY(unreadable.isValid());
        QTemporaryDir here;
        const Run result = run({"toc", site.path(), "--recursive"}, here.path());
        QCOMPARE(result.status, 0);
        QCOMPARE(QString::fromLocal8Bit(result.err),
                 QStringLiteral("zephrane-make: This folder could not be read, and its pages are "
                                "not in the project: %1 (Invalid filename)\n")
                     .arg(unreadable.path()));
        QVERIFY(result.out.contains("\"sub/deep.htm\""));
        QVERIFY(result.out.contains("\"index.htm\""));
    }

    void helpAndVersion()
    {
        QTemporaryDir here;
        const Run help = run({QStringLiteral("--help")}, here.path());
        QCOMPARE(help.status, 0);
        QCOMPARE(help.err, QByteArray());
        QVERIFY(help.out.startsWith("Usage: zephrane-make toc|menu|menu-nobutton|arrays FOLDER"));
        for (const char *option :
             {"--mask", "--recursive", "--base", "--titles", "--output", "--project"})
            QVERIFY2(help.out.contains(option), option);
        const Run version = run({QStringLiteral("--version")}, here.path());
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QByteArray("zephrane-make " ZEPHRANE_VERSION "\n"));
        QCOMPARE(TestSite::entries(here.path()), QStringList());
    }

    // Standard output that cannot be written is a failure, not an empty
    // success.
    void fullStandardOutput()
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full");
        TestSite site;
        writePages(site, false);
        QProcess process;
        process.setProgram(QStringLiteral(ZEPHRANE_MAKE));
        process.setArguments({QStringLiteral("toc"), site.path()});
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(),
                 QByteArray(
                     "zephrane-make: Cannot write to standard output: No space left on device\n"));
    }
};

QTEST_MAIN(TestCli)
#include "tst_cli.moc"
