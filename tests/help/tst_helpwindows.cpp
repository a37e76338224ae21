// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tform1.h"
#include "editor/tform3.h"
#include "fakeclassesroot.h"
#include "fakeprogramstarter.h"
#include "help/desktopassociations.h"
#include "help/tform5.h"
#include "help/tokrightdlg.h"
#include "help/tusefullinksdlg1.h"
#include "layoutcheck.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "watchdog.h"
#include "windowsfixture.h"
#include "writers/tform4.h"
#include "xdgtree.h"

#include <QAction>
#include <QDesktopServices>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <QToolButton>
#include <QUrl>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the desktop was asked to open, for each scheme the test takes over.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // One recorder serves the whole run, so init() has to empty this list before each test.
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices calls this by its name, given as a string in init(), so it must remain a
    // slot taking a single QUrl.
    void open(const QUrl &url) { opened << url; }
};

// The mail's lines as they must be, tabs and quotes included.
const QStringList mailLines = {
    "To: <feedback@example.com>",
    "Subject: Zephrane feedback",
    "MIME-Version: 1.0",
    "Content-Type: multipart/alternative;",
    "\tboundary=\"----=_NextPart_000_0010_01BF374F.9164A720\"",
    "X-Priority: 3",
    "X-MSMail-Priority: Normal",
    "X-Unsent: 1",
    "X-MimeOLE: Produced By Microsoft MimeOLE V4.72.3155.0",
    "",
    "This is a multi-part message in MIME format.",
    "",
    "------=_NextPart_000_0010_01BF374F.9164A720",
    "Content-Type: text/plain;",
    "\tcharset=\"iso-8859-1\"",
    "Content-Transfer-Encoding: quoted-printable",
    "",
    "",
    "",
    "------=_NextPart_000_0010_01BF374F.9164A720",
    "Content-Type: text/html;",
    "\tcharset=\"iso-8859-1\"",
    "Content-Transfer-Encoding: quoted-printable",
    "",
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD W3 HTML//EN\">",
    "<HTML>",
    "<HEAD>",
    "",
    "<META content=3Dtext/html;charset=3Diso-8859-1 =",
    "http-equiv=3DContent-Type>",
    "<META content=3D'\"MSHTML 4.72.3110.7\"' name=3DGENERATOR>",
    "</HEAD>",
    "<BODY bgColor=3D#ffffff>",
    "<DIV>&nbsp;</DIV></BODY></HTML>",
    "",
    "------=_NextPart_000_0010_01BF374F.9164A720--",
};

// A bare name with no folder: the mail lands in whatever directory is current.
const QString mailName = QStringLiteral("1111feedback.eml");

// Follows Qt's focus chain from a widget and keeps those that Tab can reach, the start included
// whatever its policy. The chain is a ring, so a count larger than the number of such widgets
// comes round to the start again and makes the comparison fail, instead of stopping short. At
// least one widget must accept Tab, or the loop would not end.
QList<QWidget *> focusChain(QWidget *from, int count)
{
    QList<QWidget *> chain{from};
    for (QWidget *next = from->nextInFocusChain(); chain.size() < count;
         next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            chain << next;
    return chain;
}

// A double click as the system delivers it: a click, then a press that is
// the double click, and its release.
void doubleClick(QWidget *widget)
{
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

} // namespace

// The About box with its feedback mail, Useful Links, and the editor's
// browser button, as a user works them.
class TestHelpWindows : public WindowsTest
{
    Q_OBJECT

    std::unique_ptr<XdgTree> tree;
    UrlRecorder desktop;
    // Handed to the windows by a test, and so kept until cleanup() has
    // destroyed them: the windows hold on to their tools.
    const FakeClassesRoot unreadableRoot{{QStringLiteral(".htm\\shell\\open\\command!")}};
    FakeProgramStarter starter;

    // Shows the box as the main window does, and runs `whileShown` in it.
    void showModal(QDialog *box, const std::function<void()> &whileShown)
    {
        // Key presses and QApplication::focusWidget() depend on the active window, so the callback
        // waits for activation before it runs the steps. A failed QVERIFY in it returns from the
        // lambda alone and skips the steps, not the rest of the test.
        prompter.onModal([&](QWidget *) {
            QApplication::setActiveWindow(box);
            QVERIFY(QTest::qWaitForWindowActive(box));
            whileShown();
        });
        prompter.showModal(box);
    }

    // Reads by the site's full path, so it does not depend on the current directory.
    QByteArray writtenMail() const { return TestSite::read(site->file(mailName)); }

private Q_SLOTS:
    void init()
    {
        tree = std::make_unique<XdgTree>();
        makeSite();
        QVERIFY(QDir::setCurrent(site->path()));
        QVERIFY(startWindows());
        desktop.opened.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &desktop, "open");
    }

    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        endWindows();
        tree.reset();
    }

    void aboutBoxShowsTheProgram()
    {
        TOKRightDlg *box = OKRightDlg;
        QCOMPARE(box->windowTitle(), QStringLiteral("About ..."));
        QCOMPARE(box->size(), QSize(440, 179));
        // Equal limits mean that the user cannot resize the box.
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QVERIFY(
            !(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(box->Label1->text(), QStringLiteral("Zephrane"));
        QVERIFY(box->Label1->font().bold());
        QCOMPARE(box->Label1->font().pixelSize(), 13);
        QVERIFY(box->Label1->wordWrap());
        QCOMPARE(box->Label3->text(), QStringLiteral("Version 1.05"));
        QVERIFY(!box->Label2->text().isEmpty());
        QCOMPARE(box->Edit1->text(),
                 QStringLiteral("http://example.org/personal_development/TOC/index.html"));
        QCOMPARE(box->Edit2->text(), QStringLiteral("feedback@example.com"));
        QVERIFY(box->Edit1->isReadOnly() && !box->Edit1->hasFrame());
        QVERIFY(box->Edit2->isReadOnly() && !box->Edit2->hasFrame());
        QCOMPARE(box->Image1->pixmap().size(), QSize(32, 32));
        QVERIFY(box->Image1->hasScaledContents());
        const QList<std::pair<QPushButton *, QString>> buttons = {{box->OKBtn, "OK"},
                                                                  {box->CancelBtn, "Cancel"},
                                                                  {box->Button1, "E-mail"},
                                                                  {box->Button2, "On-line Help"}};
        for (const auto &[button, caption] : buttons)
            QCOMPARE(button->text(), caption);
        QVERIFY(box->OKBtn->isDefault());

        // Top to bottom in the frame, the icon at its lower right; the buttons
        // in a column to the right of it.
        const QRect frame = box->Bevel1->geometry();
        const QList<QWidget *> inFrame = {box->Label1, box->Label3, box->Label2,
                                          box->Edit1,  box->Edit2,  box->Image1};
        // Each control must lie wholly within the frame and start lower than the one before it.
        // The first has no predecessor, hence the check on i.
        for (qsizetype i = 0; i < inFrame.size(); ++i) {
            QVERIFY2(frame.contains(inFrame[i]->geometry()),
                     inFrame[i]->objectName().toLatin1().constData());
            if (i > 0)
                QVERIFY(inFrame[i - 1]->y() < inFrame[i]->y());
        }
        QVERIFY(box->Image1->x() > box->Edit2->geometry().right());
        // Both edges come from right(), so the difference is the plain gap in pixels between the
        // icon and the frame: at most 11 here, and the same below it.
        QVERIFY(frame.right() - box->Image1->geometry().right() < 12);
        QVERIFY(frame.bottom() - box->Image1->geometry().bottom() < 12);
        // Starts at -1 so that a first button at the very top, y = 0, still passes.
        int previousTop = -1;
        for (const auto &[button, caption] : buttons) {
            QVERIFY(button->x() > frame.right());
            QVERIFY(button->y() > previousTop);
            previousTop = button->y();
        }
        // Tab order differs from the order on screen: after Cancel it goes through the two
        // addresses, and then on to the last two buttons.
        QCOMPARE(focusChain(box->OKBtn, 6),
                 (QList<QWidget *>{box->OKBtn, box->CancelBtn, box->Edit1, box->Edit2, box->Button1,
                                   box->Button2}));
    }

    // Nothing overlaps but the frame round its controls, every caption fits,
    // and every address shows whole.
    void boxesLayOutTheirControls_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("About") << "OKRightDlg";
        QTest::newRow("Useful Links") << "UsefulLinksDlg1";
    }
    void boxesLayOutTheirControls()
    {
        QFETCH(QString, box);
        QDialog *dialog = box == QLatin1String("OKRightDlg") ? static_cast<QDialog *>(OKRightDlg)
                                                             : UsefulLinksDlg1;
        showModal(dialog, [&] {
            QStringList problems = layoutProblems(dialog);
            // The frame surrounds the other controls, so reports on it are expected and dropped.
            // The blank after the name keeps the match to that one control.
            problems.removeIf([](const QString &problem) {
                return problem.startsWith(QLatin1String("Bevel1 "));
            });
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String(", "))));
            for (const QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
                // The room for text is what the style leaves inside the edit, and a frame takes
                // some of it. The option is filled by hand because a widget's own one is not open
                // to callers, and its line width must follow hasFrame().
                QStyleOptionFrame option;
                option.initFrom(edit);
                option.lineWidth = edit->hasFrame() ? 1 : 0;
                const QRect text =
                    edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
                // Strictly less than the width minus 2: with 300 pixels of room, the address may
                // take up to 297.
                QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) < text.width() - 2,
                         qPrintable(edit->objectName()));
            }
        });
    }

    // Escape closes as Cancel, Enter as OK; neither does anything else.
    void aboutBoxKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    }
    void aboutBoxKeys()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        // With the recorder as browser, a key that set off the help page by mistake would leave a
        // record instead of passing unseen.
        tree->makeRecorderTheBrowser();
        // Noted inside the callback and checked outside it, so that the test also fails if the
        // callback stopped before it reached the key press.
        bool closed = false;
        showModal(OKRightDlg, [&] {
            QCOMPARE(QApplication::focusWidget(), OKRightDlg->OKBtn);
            // The key goes to the focused OK button, as it would from a real keyboard, so Escape
            // has to find its way from there to the dialog.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            closed = !OKRightDlg->isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(OKRightDlg->result(), result);
        // The three ways a command could show itself: a URL for the desktop, a mail file, a
        // started browser. The last runs as a separate process, so the check allows it a moment to
        // appear.
        QVERIFY(desktop.opened.isEmpty());
        QVERIFY(!QFile::exists(site->file(mailName)));
        QCOMPARE(tree->recorded(200), std::nullopt);
    }

    void aboutBoxButtonsClose_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "OKBtn" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "CancelBtn" << int(QDialog::Rejected);
    }
    void aboutBoxButtonsClose()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        showModal(OKRightDlg, [&] {
            // Found by object name, so renaming a button's object breaks this row with a null
            // widget, not with a compile error.
            QTest::mouseClick(OKRightDlg->findChild<QPushButton *>(button), Qt::LeftButton);
            QVERIFY(!OKRightDlg->isVisible());
        });
        QCOMPARE(OKRightDlg->result(), result);
    }

    // The help page opens in the default browser, the address as one
    // argument; the box stays open.
    void onlineHelpOpensInTheDefaultBrowser_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the button") << "button";
        QTest::newRow("a double click on the address") << "double click";
    }
    void onlineHelpOpensInTheDefaultBrowser()
    {
        QFETCH(QString, how);
        // The extra option shows that the command line is split into arguments while the address
        // put in for %u stays whole: two arguments are expected, not one and not three.
        tree->makeRecorderTheBrowser(QStringLiteral("--new-tab %u"));
        showModal(OKRightDlg, [&] {
            if (how == QLatin1String("button"))
                QTest::mouseClick(OKRightDlg->Button2, Qt::LeftButton);
            else
                doubleClick(OKRightDlg->Edit1);
            QVERIFY(OKRightDlg->isVisible());
        });
        QCOMPARE(tree->recorded(), QStringList({"--new-tab", OKRightDlg->Edit1->text()}));
        // Help goes through the association lookup and starts the program itself; nothing may
        // reach QDesktopServices. The Useful Links box works the other way round.
        QVERIFY(desktop.opened.isEmpty());
    }

    void theSlotsReachTheLookup()
    {
        tree->makeRecorderTheBrowser();
        const QString recorder = tree->recorder();
        for (QObject *window :
             {static_cast<QObject *>(OKRightDlg), static_cast<QObject *>(Form3)}) {
            QString path;
            // Called by name, as a string, so this fails at run time if the method is no longer a
            // slot or invokable, or if its parameters change. invokeMethod() then returns false.
            QVERIFY(QMetaObject::invokeMethod(window, "GetProgramAssociation",
                                              Q_RETURN_ARG(QString, path),
                                              Q_ARG(QString, QStringLiteral("htm"))));
            QCOMPARE(path, recorder);
            // A leading dash, a semicolon, a blank and $(y) in one argument: it must arrive
            // unchanged, with no shell in between and no split at the blank.
            QVERIFY(QMetaObject::invokeMethod(window, "OpenWithDefaultProgram",
                                              Q_ARG(QString, QStringLiteral("htm")),
                                              Q_ARG(QString, QStringLiteral("-x; $(y)"))));
            QCOMPARE(tree->recorded(), QStringList("-x; $(y)"));
        }
    }

    // A value that is no text stops the command in the error box, and
    // nothing starts.
    void anUnreadableAssociationIsAnError()
    {
        QVERIFY(restartWindows({.classesRoot = &unreadableRoot, .programStarter = &starter}));
        prompter.expectError(QStringLiteral("Invalid data type for ''"));
        OKRightDlg->Edit1DblClick();
        QVERIFY(starter.started.isEmpty());
    }

    void theMailHolderCarriesTheMail()
    {
        // Compares the template in the form with the list above, so the later tests of the written
        // file have a known source.
        QCOMPARE(Form5->RichEdit2->lines(), mailLines);
        QCOMPARE(Form5->RichEdit1->lines(), Form4->HTMLCode->lines());
    }

    // The mail file is the template, line by line, each line ended by CR LF,
    // and the desktop opens it.
    void feedbackMailIsWrittenAndOpened_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the button") << "button";
        QTest::newRow("a double click on the address") << "double click";
    }
    void feedbackMailIsWrittenAndOpened()
    {
        QFETCH(QString, how);
        // What the box shows is only shown: the mail goes to the template's
        // recipient.
        OKRightDlg->Edit2->setText(QStringLiteral("someone.else@example.net"));
        showModal(OKRightDlg, [&] {
            if (how == QLatin1String("button"))
                QTest::mouseClick(OKRightDlg->Button1, Qt::LeftButton);
            else
                doubleClick(OKRightDlg->Edit2);
            QVERIFY(OKRightDlg->isVisible());
        });
        // Exactly one URL, a file URL with the full path, even though the mail is written under a
        // bare name.
        QCOMPARE(desktop.opened, QList<QUrl>({QUrl::fromLocalFile(site->file(mailName))}));

        const QByteArray bytes = writtenMail();
        QVERIFY(bytes.endsWith("\r\n"));
        // The last CR LF is cut off first, or split() would yield an empty piece after it. The
        // pieces before the last one still carry their CR, which the loop checks and removes.
        const QList<QByteArray> lines = bytes.chopped(2).split('\n');
        // Checked before the loop, which uses the same index for the file's lines and for
        // mailLines.
        QCOMPARE(lines.size(), 36);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(i == lines.size() - 1 || lines[i].endsWith('\r'),
                     qPrintable(QStringLiteral("line %1").arg(i + 1)));
            const QByteArray line = i == lines.size() - 1 ? lines[i] : lines[i].chopped(1);
            QCOMPARE(QString::fromLatin1(line), mailLines[i]);
            // With its line end removed, a line may hold no further CR; this catches a line ended
            // twice, as CR CR LF.
            QVERIFY(!line.contains('\r'));
            // In quoted-printable a blank at a line's end does not count as text, and a joining
            // "=" has to be the last character.
            QVERIFY(!line.endsWith(' '));
            // Exactly three lines begin with a tab: the boundary (index 4) and the two charsets
            // (14 and 21). Each continues the Content-Type header above it, and without the tab a
            // parser would not read it as part of that header.
            QCOMPARE(line.startsWith('\t'), i == 4 || i == 14 || i == 21);
        }
    }

    // A mail program's parser reads it as the message it claims to be.
    void feedbackMailIsAValidMessage()
    {
        OKRightDlg->Edit2DblClick();
        QProcess python;
        python.start(QStringLiteral(PYTHON3),
                     {QStringLiteral(FIXTURES_DIR "/parsemail.py"), site->file(mailName)});
        QVERIFY(python.waitForFinished(30000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        const QJsonObject mail = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        QCOMPARE(mail["to"].toArray(), QJsonArray({"feedback@example.com"}));
        QCOMPARE(mail["subject"].toString(), QStringLiteral("Zephrane feedback"));
        QCOMPARE(mail["mimeVersion"].toString(), QStringLiteral("1.0"));
        QCOMPARE(mail["contentType"].toString(), QStringLiteral("multipart/alternative"));
        QCOMPARE(mail["boundary"].toString(),
                 QStringLiteral("----=_NextPart_000_0010_01BF374F.9164A720"));
        QCOMPARE(mail["unsent"].toString(), QStringLiteral("1"));
        QCOMPARE(mail["preamble"].toString(),
                 QStringLiteral("This is a multi-part message in MIME format."));
        QCOMPARE(mail["defects"].toArray(), QJsonArray());
        const QJsonArray parts = mail["parts"].toArray();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0]["contentType"].toString(), QStringLiteral("text/plain"));
        QCOMPARE(parts[1]["contentType"].toString(), QStringLiteral("text/html"));
        for (const QJsonValue part : parts) {
            QCOMPARE(part["charset"].toString(), QStringLiteral("iso-8859-1"));
            QCOMPARE(part["transferEncoding"].toString(), QStringLiteral("quoted-printable"));
        }
        QCOMPARE(parts[0]["text"].toString().trimmed(), QString());
        // Quoted-printable undone: "=3D" is "=", the "=" at a line's end joins
        // it to the next.
        QCOMPARE(parts[1]["text"].toString(),
                 QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD W3 HTML//EN\">\n<HTML>\n"
                                "<HEAD>\n\n<META content=text/html;charset=iso-8859-1 "
                                "http-equiv=Content-Type>\n"
                                "<META content='\"MSHTML 4.72.3110.7\"' name=GENERATOR>\n"
                                "</HEAD>\n<BODY bgColor=#ffffff>\n"
                                "<DIV>&nbsp;</DIV></BODY></HTML>\n"));
    }

    void feedbackMailTwiceWritesTheSameFile()
    {
        // More than 4000 bytes, longer than the new mail. If the file were overwritten without
        // being cut to length, the old tail would remain and the comparison with the template
        // would fail.
        site->write(mailName,
                    "an older mail that is longer than the new one ..." + QByteArray(4000, 'x'));
        OKRightDlg->Edit2DblClick();
        const QByteArray first = writtenMail();
        OKRightDlg->Edit2DblClick();
        QCOMPARE(writtenMail(), first);
        // Comparing the two writes with each other would not be enough, as both could be wrong in
        // the same way; the first is therefore also held against the expected text.
        QCOMPARE(first, platform::joinListText(mailLines).toLatin1());
        // The second command opens the file again although nothing in it has changed.
        QCOMPARE(desktop.opened.size(), 2);
        QCOMPARE(desktop.opened[0], desktop.opened[1]);
    }

    // Where the mail cannot be written: the error box, nothing opened, and
    // no part of a file left behind.
    void feedbackMailThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("a folder of the mail's name") << "folder";
        QTest::newRow("a current folder that is gone") << "gone";
    }
    void feedbackMailThatCannotBeWritten()
    {
        QFETCH(QString, obstacle);
        const QString folder = site->file(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir::setCurrent(folder));
        // A folder with the mail's name means that no file can be created under it. In the other
        // row the process stays in a directory that has been removed, so a relative name leads
        // nowhere.
        if (obstacle == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(QDir(folder).filePath(mailName)));
        else
            QVERIFY(QDir().rmdir(folder));
        prompter.expectError(QStringLiteral("Cannot create file 1111feedback.eml."));
        QTest::mouseClick(OKRightDlg->Button1, Qt::LeftButton);
        // Back to a directory that exists before the checks, so that a failing one does not leave
        // the process in the removed folder.
        QVERIFY(QDir::setCurrent(site->path()));
        QVERIFY(desktop.opened.isEmpty());
        if (obstacle == QLatin1String("folder")) {
            // The blocking folder must be all there is, and still empty: a temporary file left
            // beside it or inside it would show here.
            QCOMPARE(TestSite::entries(folder), QStringList(mailName));
            QCOMPARE(TestSite::entries(QDir(folder).filePath(mailName)), QStringList());
        } else {
            // The write must not bring the removed folder back.
            QVERIFY(!QFileInfo::exists(folder));
        }
        // If the vanished current directory were taken as an empty path, the mail would land in
        // the root folder. A file of that name which was there before is tolerated: last changed 5
        // seconds ago it fails the test, an hour ago it passes.
        QVERIFY(!QFile::exists(QStringLiteral("/") + mailName) ||
                QFileInfo(QStringLiteral("/") + mailName)
                        .lastModified()
                        .secsTo(QDateTime::currentDateTime()) > 60);
    }

    // A link of the mail's name, planted in a shared folder: the mail
    // replaces it, and the file it led to is left as it was.
    void feedbackMailReplacesALinkOfItsName()
    {
        const QByteArray theirs("someone else's file\r\n");
        const QString elsewhere = site->write(QStringLiteral("other/theirs.txt"), theirs);
        QVERIFY(QFile::link(elsewhere, site->file(mailName)));
        QTest::mouseClick(OKRightDlg->Button1, Qt::LeftButton);
        QCOMPARE(TestSite::read(elsewhere), theirs);
        QVERIFY(!QFileInfo(site->file(mailName)).isSymLink());
        QCOMPARE(writtenMail(), platform::joinListText(mailLines).toLatin1());
        QCOMPARE(desktop.opened, QList<QUrl>({QUrl::fromLocalFile(site->file(mailName))}));
    }

    // The desktop's association list as a FIFO, or a link to an endless
    // device: On-line Help passes over it to the next list and opens the
    // browser, without waiting on the FIFO or filling the memory. Should it
    // wait, the watchdog writes to the FIFO and the test fails.
    void anAssociationListThatIsNoFileIsPassedOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a link to /dev/zero") << "zero";
        QTest::newRow("larger than any such list") << "large";
    }
    void anAssociationListThatIsNoFileIsPassedOver()
    {
        QFETCH(QString, kind);
        tree->makeRecorderTheBrowser();
        // Would the large list be read, another program would start.
        tree->writeEntry(XdgTree::userApplications() + QStringLiteral("other.desktop"),
                         QStringLiteral("Other"), QStringLiteral("true %u"));
        // The recorder is named in the system's list; the user's is odd.
        tree->writeDefault(XdgTree::systemConfig() + QStringLiteral("mimeapps.list"),
                           QStringLiteral("text/html"), QStringLiteral("recorder.desktop"));
        const QString userList =
            tree->path(XdgTree::userConfig() + QStringLiteral("mimeapps.list"));
        QVERIFY(QFile::remove(userList));
        const QByteArray name = QFile::encodeName(userList);
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), userList));
        else
            tree->write(XdgTree::userConfig() + QStringLiteral("mimeapps.list"),
                        "[Default Applications]\ntext/html=other.desktop\n" +
                            QByteArray(int(help::largestSettingsFile), '#'));
        Watchdog watchdog(5, [&] {
            const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        });
        showModal(OKRightDlg, [&] { QTest::mouseClick(OKRightDlg->Button2, Qt::LeftButton); });
        QVERIFY2(watchdog.stop(), "On-line Help waited on the association list");
        QCOMPARE(tree->recorded(), QStringList({OKRightDlg->Edit1->text()}));
    }

    void usefulLinksBox()
    {
        TUsefulLinksDlg1 *box = UsefulLinksDlg1;
        QCOMPARE(box->windowTitle(), QStringLiteral("Useful Links - Double-click and go ...."));
        QCOMPARE(box->size(), QSize(452, 231));
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QVERIFY(box->OKBtn->isDefault());
        QCOMPARE(box->OKBtn->text(), QStringLiteral("OK"));
        const QRect frame = box->Bevel1->geometry();
        // One row for each link: label, address and button with their expected texts, so that the
        // loop can check how the three lie to one another.
        const QList<std::tuple<QLabel *, QString, QLineEdit *, QString, QPushButton *, QString>>
            rows = {
                {box->Label1, "Orvel On-line Help", box->Edit1,
                 "http://example.org/personal_development/TOC/index.html", box->Button1, "Orvel"},
                {box->Label2, "JavaScript Tutorial", box->Edit2,
                 "http://www.example.com/JavaScript/index.html", box->Button2, "JavaScript"},
                {box->Label3, "HTML Tutorial", box->Edit3,
                 "http://www.example.com/HTMLGuide/index.html", box->Button3, "HTML"},
            };
        int previous = -1;
        for (const auto &[label, caption, edit, address, button, buttonCaption] : rows) {
            QCOMPARE(label->text(), caption);
            QVERIFY(label->font().bold());
            QCOMPARE(edit->text(), address);
            QVERIFY(edit->isReadOnly());
            QCOMPARE(button->text(), buttonCaption);
            QVERIFY(frame.contains(label->geometry()) && frame.contains(edit->geometry()));
            // The label ends no lower than its edit begins, so it stands above it. Two lines on,
            // the button may be off the edit's middle by up to 3 pixels.
            QVERIFY(label->geometry().bottom() <= edit->y());
            QVERIFY(button->x() > frame.right());
            QVERIFY(qAbs(button->geometry().center().y() - edit->geometry().center().y()) <= 3);
            QVERIFY(edit->y() > previous);
            previous = edit->y();
        }
        // Both boxes carry the help address separately, so a change to one has to be made to the
        // other.
        QCOMPARE(box->Edit1->text(), OKRightDlg->Edit1->text());
        QVERIFY(box->OKBtn->y() > frame.y() && box->OKBtn->x() > frame.right());
        // Tab goes through all the addresses first and then all the buttons, not row by row.
        QCOMPARE(focusChain(box->OKBtn, 7),
                 (QList<QWidget *>{box->OKBtn, box->Edit1, box->Edit2, box->Edit3, box->Button1,
                                   box->Button2, box->Button3}));
    }

    // A click in an address, a double click, or its button: the address
    // goes to the desktop, and the box stays open.
    void usefulLinksOpenTheirAddresses_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("address");
        // Written out here instead of being read from the box, so a button tied to the wrong edit
        // shows up.
        const QString help = "http://example.org/personal_development/TOC/index.html";
        const QString javaScript = "http://www.example.com/JavaScript/index.html";
        const QString html = "http://www.example.com/HTMLGuide/index.html";
        QTest::newRow("a click in Edit1") << "Edit1"
                                          << "click" << help;
        QTest::newRow("a click in Edit2") << "Edit2"
                                          << "click" << javaScript;
        QTest::newRow("a click in Edit3") << "Edit3"
                                          << "click" << html;
        QTest::newRow("a double click in Edit1") << "Edit1"
                                                 << "double click" << help;
        QTest::newRow("a double click in Edit3") << "Edit3"
                                                 << "double click" << html;
        QTest::newRow("Orvel") << "Button1"
                               << "click" << help;
        QTest::newRow("JavaScript") << "Button2"
                                    << "click" << javaScript;
        QTest::newRow("HTML") << "Button3"
                              << "click" << html;
    }
    void usefulLinksOpenTheirAddresses()
    {
        QFETCH(QString, control);
        QFETCH(QString, how);
        QFETCH(QString, address);
        showModal(UsefulLinksDlg1, [&] {
            QWidget *target = UsefulLinksDlg1->findChild<QWidget *>(control);
            if (how == QLatin1String("click"))
                QTest::mouseClick(target, Qt::LeftButton);
            else
                doubleClick(target);
            QVERIFY(UsefulLinksDlg1->isVisible());
        });
        // The edits react to a single click as well, and a double click starts with one; the list
        // must still hold the address once, not twice.
        QCOMPARE(desktop.opened, QList<QUrl>({QUrl(address)}));
    }

    // Escape does not close the box; OK and Enter do.
    void usefulLinksKeys()
    {
        showModal(UsefulLinksDlg1, [&] {
            // Sent to the dialog itself, where QDialog would normally reject on Escape; this box
            // has to stay up.
            QTest::keyClick(UsefulLinksDlg1, Qt::Key_Escape);
            QVERIFY(UsefulLinksDlg1->isVisible());
            QCOMPARE(QApplication::focusWidget(), UsefulLinksDlg1->OKBtn);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!UsefulLinksDlg1->isVisible());
        });
        QCOMPARE(UsefulLinksDlg1->result(), int(QDialog::Accepted));
        // Shown a second time after it was closed, so the same box object must be reusable.
        showModal(UsefulLinksDlg1, [&] {
            QTest::mouseClick(UsefulLinksDlg1->OKBtn, Qt::LeftButton);
            QVERIFY(!UsefulLinksDlg1->isVisible());
        });
        QVERIFY(desktop.opened.isEmpty());
    }

    // The editor's browser button: only a saved text, and then its file's
    // full path as one argument.
    void browserButtonAsksForASaveFirst()
    {
        tree->makeRecorderTheBrowser();
        const QString page = site->file(QStringLiteral("my page.htm"));
        // Typing marks the text as modified and leaves it without a file, the state in which the
        // button has to refuse.
        QTest::keyClicks(Form3->RichEdit1, QStringLiteral("<html></html>"));
        prompter.expectPlain(QStringLiteral("Please save the file first"));
        Form3->SpeedButton9->click();
        // Nothing may have started. A missing record can be told only by waiting a little, as the
        // browser would be a separate process.
        QCOMPARE(tree->recorded(300), std::nullopt);
        // Saved under a name: that file, by its full path.
        prompter.answerSaveFile(page);
        // Saving asks for a name, which the line above has already answered, and clears the
        // modified mark; without that the next click would bring the message again.
        Form3->Button3Click();
        QVERIFY(!Form3->isModified());
        Form3->SpeedButton9->click();
        QCOMPARE(tree->recorded(), QStringList(page));
    }

    void browserButtonOpensTheSavedFile_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected"); // relative to the site
        // The "@" stands for the site's path, which is not known until init() has made the site
        // for this row.
        QTest::newRow("a full path") << "@/my pages/a page; $(x).htm"
                                     << "my pages/a page; $(x).htm";
        // A bare name is resolved against the current directory, here the site. As a full path it
        // begins with a slash, so the browser cannot take its leading dash for an option.
        QTest::newRow("a name in the current directory") << "-heading.htm"
                                                         << "-heading.htm";
    }
    void browserButtonOpensTheSavedFile()
    {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        tree->makeRecorderTheBrowser();
        label.replace(QLatin1String("@"), site->path());
        Form3->Label1->setText(label);
        // Clears the mark that would bring up the request to save. Neither row writes the page, so
        // the button has to work from the label's text alone.
        Form3->setModified(false);
        Form3->SpeedButton9->click();
        // The full path as a single argument, in both rows, whether the label held a path or a
        // bare name.
        QCOMPARE(tree->recorded(), QStringList(site->file(expected)));
    }
};

QTEST_MAIN(TestHelpWindows)
#include "tst_helpwindows.moc"
