// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/templates.h"

#include "platform/textfile.h"

namespace writers {

namespace {

// "<!", the hyphens, ">": the rule lines that frame the parts to copy.
QString ruleLine(int hyphens)
{
    // A count of 74 gives a line of 77 characters: two in front, the hyphens, and one behind.
    return QStringLiteral("<!") + QString(hyphens, QLatin1Char('-')) + QStringLiteral(">");
}

// The two menu heads differ only in line 30 (a rule line or a blank line) and
// in the list's line 35 (jumping at once on a change, or waiting for Go).
QStringList menuHead(bool withButton)
{
    return {
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>My Drop-Down Menu</TITLE>"),
        ruleLine(74),
        QStringLiteral("<!--start of head code - copy the text between these tags and the end of "
                       "head code tags-->"),
        QStringLiteral("<SCRIPT LANGUAGE=\"JAVASCRIPT\">"),
        QStringLiteral("<!--//"),
        QStringLiteral("function goToPage763()"),
        QStringLiteral("{"),
        QStringLiteral("PageIndex2=document.form763.select763.selectedIndex;"),
        QStringLiteral("{"),
        QStringLiteral("if "), // the trailing space belongs to the line
        QStringLiteral("("),
        QStringLiteral("document.form763.select763.options[PageIndex2].value != \"none\""),
        QStringLiteral(")"),
        QStringLiteral("("),
        QStringLiteral("location = document.form763.select763.options[PageIndex2].value)"),
        QStringLiteral("}"),
        QStringLiteral("}"),
        QStringLiteral("//-->"),
        QStringLiteral("</SCRIPT>"),
        QStringLiteral("<!----end of head code - ---->"),
        ruleLine(74),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY BGCOLOR=\"#A376FE\">"),
        QStringLiteral("<CENTER>"),
        QStringLiteral("<H1>My Drop Down Menu With a Button</H1>"),
        QStringLiteral("<HR>"),
        QString(),
        withButton ? ruleLine(74) : QString(),
        QStringLiteral("<!--start of body code - copy the code between the start and end tags"),
        QString(),
        QStringLiteral("into the place you want your menu in the body of the document-->"),
        QString(),
        withButton ? QStringLiteral("<FORM name=form763><SELECT NAME=\"select763\" SIZE=\"1\">")
                   : QStringLiteral("<FORM name=form763><SELECT NAME=\"select763\" SIZE=\"1\" "
                                    "onChange=\"goToPage763()\">"),
        QString(),
        QStringLiteral("<OPTION VALUE=\"none\" SELECTED>Select a page and go</OPTION>"),
    };
}

// Closes what the head left open, from SELECT and FORM to CENTER, BODY and HTML. The button adds a
// seventh line to the six of the other variant, and its click is what calls the head's
// goToPage763.
QStringList menuTail(bool withButton)
{
    QStringList lines{QStringLiteral("</SELECT>")};
    if (withButton)
        lines << QStringLiteral("<INPUT TYPE=\"BUTTON\" NAME=\"B2\" VALUE=\"Go to Article ...\" "
                                "ONCLICK=\"goToPage763()\">");
    lines << QStringLiteral("</FORM>") << QString()
          << QStringLiteral("<!-- end of body code - stop copying body code here -->")
          << ruleLine(74) << QStringLiteral("<HR></CENTER></BODY></HTML>");
    return lines;
}

} // namespace

// BODY and CENTER stay open here and are closed by tocBottomLines. The last line asks the user to
// begin copying, so generated lines must follow it directly.
QStringList tocTopLines()
{
    return {
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>My Table of Contents</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY BGCOLOR=\"#FBFFC4\">"),
        QStringLiteral("<CENTER>"),
        QStringLiteral("<HR>"),
        QStringLiteral("<H1>My Table of Contents</H1>"),
        QStringLiteral("<HR>"),
        ruleLine(64),
        QStringLiteral("<!--start of toc code - Begin copying here!-->"),
    };
}

QStringList tocBottomLines()
{
    return {
        QStringLiteral("<!-- End of code - Stop copying here!-->"),
        QStringLiteral("<HR>"),
        QStringLiteral("</CENTER>"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
}

// The flag must agree with that of menuBottomLines. This head has no onChange handler, so with the
// tail that lacks a button nothing would call goToPage763.
QStringList menuTopLines()
{
    return menuHead(true);
}
QStringList menuBottomLines()
{
    return menuTail(true);
}
QStringList menuNoTopLines()
{
    return menuHead(false);
}
QStringList menuNoBottomLines()
{
    return menuTail(false);
}

QStringList htmlPageSkeletonLines()
{
    // Fifteen lines up to the heading, seven blank ones and two closing tags make the 24.
    QStringList lines{
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>MY FILE</TITLE>"),
        QStringLiteral("<META NAME=\"KEYWORDS\" CONTENT=\"MY FILE\">"),
        QStringLiteral("<META NAME=\"DESCRIPTION\" CONTENT=\"MY FILE\">"),
        QStringLiteral("<SCRIPT LANGUAGE=\"JAVASCRIPT\">"),
        QStringLiteral("<!--//"),
        QString(),
        QString(),
        QStringLiteral("//-->"),
        QStringLiteral("</SCRIPT>"),
        QStringLiteral("</HEAD>"),
        QString(),
        QStringLiteral("<BODY>"),
        QStringLiteral("<H1>My Heading</H1>"),
    };
    // Seven blank lines for the page's body.
    for (int i = 0; i < 7; ++i)
        lines << QString();
    lines << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return lines;
}

QString templateText(const QStringList &lines)
{
    // The last line gets its CR LF too, so text appended to a head starts on a line of its own.
    return platform::joinListText(lines);
}

} // namespace writers
