// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in every window: each control that takes input
// or shows content has a name, and a description where the window hints at
// what it is for.
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "editor/tform3.h"
#include "help/tokrightdlg.h"
#include "help/tusefullinksdlg1.h"
#include "scriptedprompter.h"
#include "ui/hints.h"
#include "windowsfixture.h"
#include "wizard/twizardform.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>

namespace {

// Every focusable control under the interface without a name, as
// "role objectName" lines.
void collectUnnamed(QAccessibleInterface *node, QStringList &unnamed, int depth = 0)
{
    if (!node || depth > 64)
        return;
    const QAccessible::State state = node->state();
    if (state.focusable && !state.invisible && node->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject *object = node->object();
        unnamed << QStringLiteral("%1 %2 (%3)")
                       .arg(int(node->role()))
                       .arg(object ? object->objectName() : QString())
                       .arg(object ? QString::fromLatin1(object->metaObject()->className())
                                   : QString());
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectUnnamed(node->child(i), unnamed, depth + 1);
}

QList<QWidget *> windows()
{
    return {Form1, Form2, OKRightDlg, Form3, UsefulLinksDlg1, WizardForm};
}

} // namespace

class TestAccessibility : public WindowsTest
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(startWindows()); }
    void cleanup() { endWindows(); }

    void everyFocusableControlHasAName()
    {
        QStringList unnamed;
        for (QWidget *window : windows()) {
            window->show();
            // The wizard's pages one by one, as the reader meets them.
            auto *pages = window->findChild<QStackedWidget *>();
            for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
                if (pages)
                    pages->setCurrentIndex(page);
                QStringList found;
                collectUnnamed(QAccessible::queryAccessibleInterface(window), found);
                for (const QString &control : found)
                    unnamed << window->objectName() + QLatin1Char(' ') + control;
            }
            window->hide();
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String("\n"))));
    }

    // What a reader says for some controls: from a label beside it, its
    // buddy, its hint, its own caption or the name it was given.
    void namesAndDescriptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("a label beside it") << "Form1"
                                           << "Edit2"
                                           << "Base Dir"
                                           << "Enter the full path of your main page here.";
        QTest::newRow("a label ending in a colon")
            << "Form1"
            << "Edit1"
            << "Edit Descriptions"
            << "You can edit the descriptions below using this box. Press return when you have "
               "finished.";
        QTest::newRow("a given name and its hint")
            << "Form1"
            << "ListBox2"
            << "Descriptions"
            << "Descriptions: you can edit these using the box above.";
        QTest::newRow("its buddy, without the shortcut mark") << "Form2"
                                                              << "DirectoryListBox1"
                                                              << "Directories"
                                                              << "Double click to open branches!";
        QTest::newRow("a label with a lone &") << "Form2"
                                               << "Edit1"
                                               << "File & Name" << QString();
        QTest::newRow("a button keeps its caption and tells its hint")
            << "Form1"
            << "WriteCodeButton"
            << "Write TOC Code"
            << "After selecting the files, create a TOC.";
        QTest::newRow("the useful links' rows") << "UsefulLinksDlg1"
                                                << "Edit2"
                                                << "JavaScript Tutorial" << QString();
    }
    void namesAndDescriptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget *top = nullptr;
        for (QWidget *candidate : windows())
            if (candidate->objectName() == window)
                top = candidate;
        QVERIFY(top);
        auto *widget = top->findChild<QWidget *>(control);
        QVERIFY(widget);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), name);
        QCOMPARE(reader->text(QAccessible::Description).trimmed(), description);
    }

    // A reader names a combo box by the label it is labelled by, and its own
    // text box as the combo box is named.
    void aComboBoxIsLabelledByTheLabelBesideIt()
    {
        auto *box = Form2->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        QVERIFY(box && box->lineEdit());
        QCOMPARE(box->lineEdit()->accessibleName(), QStringLiteral("Change Extension to"));
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(box);
        QStringList labels;
        for (const auto &[other, relation] : reader->relations(QAccessible::Label))
            labels << other->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{QStringLiteral("Change Extension to ...")});
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
