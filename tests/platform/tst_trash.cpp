// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/trash.h"
#include "testsite.h"

#include <QFile>
#include <QTest>

class TestTrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void movesTheFileOrSaysWhyNot_data()
    {
        QTest::addColumn<QString>("dataHome"); // relative to the site
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QString>("problem"); // %1 the file's path
        QTest::newRow("moved, the data folder made first") << "data" << true << "";
        QTest::newRow("no trash folder can be made")
            << "page.htm/data" << true << "Cannot move %1 to the trash: there is no trash folder";
        QTest::newRow("no such file") << "data" << false << "Cannot move %1 to the trash";
    }
    void movesTheFileOrSaysWhyNot()
    {
        QFETCH(QString, dataHome);
        QFETCH(bool, fileThere);
        QFETCH(QString, problem);
        TestSite site;
        site.write(QStringLiteral("page.htm"), "<title>Page</title>");
        const QString path = fileThere ? site.file(QStringLiteral("page.htm"))
                                       : site.file(QStringLiteral("gone.htm"));
        const QByteArray previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", site.file(dataHome).toLocal8Bit());
        const QString said = platform::desktopTrash().moveToTrash(path);
        qputenv("XDG_DATA_HOME", previous);

        QCOMPARE(said, problem.isEmpty() ? QString() : problem.arg(path));
        QCOMPARE(QFile::exists(path), fileThere && !problem.isEmpty());
        QCOMPARE(QFile::exists(site.file(QStringLiteral("data/Trash/files/page.htm"))),
                 problem.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTrash)
#include "tst_trash.moc"
