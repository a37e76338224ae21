// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the table of contents, both menus and the arrays of a project, as
// the main window's writers make them, into files for the browser check.
//
//   zephrane_write_site --project-dir DIR --base BASE --toc FILE --menu FILE
//       --menu-without-button FILE --arrays FILE [PAGE DESCRIPTION]...
//   zephrane_write_site ... --tree FOLDER
//
// With --tree the pages are those a directory load with "Include
// subfolders" takes from FOLDER, each described by its title.
// Each file holds the output pane's text as the editor would save it. Any
// error is a failure (exit code 1). It links the core library alone: writing
// a project's code needs no window.
#include "platform/errors.h"
#include "platform/textfile.h"
#include "project/pagelisting.h"
#include "writers/alltitles.h"
#include "writers/projectcode.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "zephrane_write_site: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    QCommandLineParser parser;
    const QList<QCommandLineOption> options{
        {QStringLiteral("project-dir"), QStringLiteral("Project directory."),
         QStringLiteral("dir")},
        {QStringLiteral("base"), QStringLiteral("Base path."), QStringLiteral("path")},
        {QStringLiteral("toc"), QStringLiteral("Table of contents file."), QStringLiteral("file")},
        {QStringLiteral("menu"), QStringLiteral("Menu with a button."), QStringLiteral("file")},
        {QStringLiteral("menu-without-button"), QStringLiteral("Menu without a button."),
         QStringLiteral("file")},
        {QStringLiteral("arrays"), QStringLiteral("Arrays file."), QStringLiteral("file")},
    };
    parser.addOptions(options);
    const QCommandLineOption tree(QStringLiteral("tree"), QStringLiteral("Folder to load whole."),
                                  QStringLiteral("folder"));
    parser.addOption(tree);
    parser.addPositionalArgument(QStringLiteral("pages"),
                                 QStringLiteral("PAGE DESCRIPTION pairs."));
    parser.process(app);
    for (const QCommandLineOption &option : options)
        if (!parser.isSet(option))
            return fail(QStringLiteral("--%1 is missing").arg(option.names().first()));
    const QStringList pairs = parser.positionalArguments();
    if (pairs.size() % 2 != 0)
        return fail(QStringLiteral("every page needs a description"));

    writers::CodeInput input;
    for (qsizetype i = 0; i < pairs.size(); i += 2) {
        input.pages << pairs[i];
        input.descriptions << pairs[i + 1];
    }
    if (parser.isSet(tree)) {
        if (!pairs.isEmpty())
            return fail(QStringLiteral("--tree and pages given: take one of them"));
        const project::FolderPages taken =
            project::folderTreePages(parser.value(tree), chooser::kDefaultMask);
        if (taken.leftOut.any())
            return fail(project::leftOutMessage(taken.leftOut));
        writers::AllTitles all = writers::takeAllTitles(taken.pages, taken.pages);
        if (all.failure)
            return fail(all.failure->message());
        input.pages = taken.pages;
        input.descriptions = all.descriptions;
    }
    input.basePath = parser.value(QStringLiteral("base"));
    input.projectDirectory = parser.value(QStringLiteral("project-dir"));

    const std::pair<writers::CodeKind, QString> runs[] = {
        {writers::CodeKind::Toc, QStringLiteral("toc")},
        {writers::CodeKind::MenuWithButton, QStringLiteral("menu")},
        {writers::CodeKind::MenuWithoutButton, QStringLiteral("menu-without-button")},
        {writers::CodeKind::Arrays, QStringLiteral("arrays")},
    };
    int status = 0;
    for (const auto &[kind, option] : runs) {
        try {
            input.head = writers::standardHead(kind);
            input.tail = writers::standardTail(kind);
            QStringList scratch;
            const QString code = writers::writeProjectCode(kind, input, scratch);
            platform::writePaneTextFile(parser.value(option), code, platform::TextEncoding::Utf8);
        } catch (const platform::PlatformError &error) {
            status = fail(error.message());
            break;
        }
    }
    return status;
}
