// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tform1.h"
#include "editor/tform3.h"
#include "help/tokrightdlg.h"
#include "help/tusefullinksdlg1.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "windowsfixture.h"
#include "xdgtree.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// On a real X display, with the desktop's own opener: the pages and
// addresses reach a recording program that the desktop has as its default
// browser, each as one argument.
class TestDesktopOpen : public WindowsTest
{
    Q_OBJECT

    std::unique_ptr<XdgTree> tree;

    // The callback has to be registered before the box goes up. A QVERIFY that fails in it leaves
    // just the lambda, so the test function still runs on to its own comparison.
    void showModal(QWidget *box, const std::function<void()> &whileShown)
    {
        prompter.onModal([&](QWidget *) {
            QVERIFY(QTest::qWaitForWindowExposed(box));
            whileShown();
        });
        prompter.showModal(box);
    }

private Q_SLOTS:
    // A failure here makes Qt Test skip the test functions, so none of them runs on a platform
    // without the X server they need.
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // A plain desktop: the opener asks the associations, not a desktop
        // environment's own tools or a browser variable.
        for (const char *name : {"BROWSER", "DEFAULT_BROWSER", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "DESKTOP_SESSION"})
            qunsetenv(name);
    }

    void init()
    {
        tree = std::make_unique<XdgTree>();
        // The desktop's opener reads Exec lines with fewer rules than the
        // program does: a path without blanks or quotes.
        const QString recorder = tree->recorder(QStringLiteral("bin/recorder"));
        tree->writeEntry(XdgTree::userApplications() + QStringLiteral("recorder.desktop"),
                         QStringLiteral("Recorder"), recorder + QStringLiteral(" %u"),
                         "MimeType=text/html;x-scheme-handler/http;\n");
        tree->write(XdgTree::userConfig() + QStringLiteral("mimeapps.list"),
                    "[Default Applications]\ntext/html=recorder.desktop\n"
                    "x-scheme-handler/http=recorder.desktop\n");
        XdgTree::set("RECORD_FILE", tree->recordFile());
        QVERIFY(startWindows());
    }

    void cleanup()
    {
        endWindows();
        tree.reset();
    }

    void usefulLinksOpenInTheDefaultBrowser_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("a click in the help address") << "Edit1";
        QTest::newRow("the JavaScript button") << "Button2";
        QTest::newRow("a click in the HTML address") << "Edit3";
    }
    void usefulLinksOpenInTheDefaultBrowser()
    {
        QFETCH(QString, control);
        QString address;
        showModal(UsefulLinksDlg1, [&] {
            QWidget *target = UsefulLinksDlg1->findChild<QWidget *>(control);
            // The expected address is read from the box itself. The button has no text of its own
            // to open, so it is paired with the edit beside it.
            const QList<std::pair<QWidget *, QLineEdit *>> pairs = {
                {UsefulLinksDlg1->Edit1, UsefulLinksDlg1->Edit1},
                {UsefulLinksDlg1->Button2, UsefulLinksDlg1->Edit2},
                {UsefulLinksDlg1->Edit3, UsefulLinksDlg1->Edit3}};
            for (const auto &[widget, box] : pairs)
                if (widget == target)
                    address = box->text();
            QTest::mouseClick(target, Qt::LeftButton);
        });
        QCOMPARE(tree->recorded(), QStringList(address));
    }

    void onlineHelpOpensInTheDefaultBrowser()
    {
        showModal(OKRightDlg, [&] { QTest::mouseClick(OKRightDlg->Button2, Qt::LeftButton); });
        QCOMPARE(tree->recorded(), QStringList(OKRightDlg->Edit1->text()));
    }

    void theBrowserButtonOpensTheSavedPage()
    {
        TestSite site;
        // The blank, the semicolon and the $(x) would split or change the path if it passed
        // through a shell or were cut at blanks.
        const QString page = site.write(QStringLiteral("my page; $(x).htm"), "<html></html>\r\n");
        Form3->loadFile(page);
        // The button takes the path from this label, so the test sets it as well as loading the
        // page.
        Form3->Label1->setText(page);
        showModal(Form3, [&] { QTest::mouseClick(Form3->SpeedButton9, Qt::LeftButton); });
        QCOMPARE(tree->recorded(), QStringList(page));
    }
};

QTEST_MAIN(TestDesktopOpen)
#include "tst_desktopopen.moc"
