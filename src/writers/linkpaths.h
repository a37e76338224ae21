// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How a page entry becomes the address written into a link.
namespace writers {

// The path rules of a platform.
//  Windows: a backslash separates folders (a forward slash is an ordinary
//  character), a path may start with a drive ("D:") or a server and share
//  ("\\server\share"), names are compared without regard to case.
//  Posix: "/" separates folders, there are no drives, names are compared
//  case-sensitively.
enum class PathStyle { Windows, Posix };

// The style of the system the program runs on.
PathStyle hostPathStyle();

// `target` made relative to the folder of `base`, both taken as written:
// "." and ".." are not resolved and the target's letter case is kept. What
// follows the base's last separator is a file name and is ignored, so a base
// without a final separator names its parent folder. When the two lie on
// different drives (under Posix: when either does not start at the root) the
// target comes back unchanged.
QString relativePath(const QString &base, const QString &target, PathStyle style);

// Every backslash turned into a forward slash, nothing else changed. The same
// under both styles: a link never holds a backslash.
QString removeTheBackSlash(const QString &text);

// An address as a browser reads the name it holds: each "%" (the start of an
// escape), "#" (a fragment), "?" (a query), double quote (the end of the
// attribute or string that holds it) and control character (dropped or
// refused in an address) percent-encoded, as UTF-8. An address without them
// comes back unchanged.
QString percentEncodedAddress(const QString &address);

// The address of a path, written with `style`, that a browser reads back as
// that path, a blank at either end written "%20" (a browser would drop it).
// Windows: every backslash turned into a forward slash, as
// RemoveTheBackSlash does, then percent-encoded. Posix: a backslash is part
// of a name there, so it is percent-encoded ("%5C") with the rest; and a
// relative address whose first segment holds a colon, which a browser would
// take for a scheme ("colon:page.htm"), gets a leading "./".
QString addressOfPath(const QString &path, PathStyle style);

// The address of a page in a link: its path relative to the base, made an
// address.
QString linkPath(const QString &base, const QString &target, PathStyle style);

// The address of a page in a menu: its full path made an address.
QString menuAddress(const QString &fullPath, PathStyle style);

// An address as it stands in an HTML attribute: "&" written "&amp;", so that
// the browser reads back the name (written as it is, "a&amp;b.htm" would be
// read as "a&b.htm", and "x&copy.htm" as "x" and a copyright sign). Nothing
// else changes.
QString htmlAttributeAddress(const QString &address);

} // namespace writers
