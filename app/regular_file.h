#pragma once

#include <QString>

class QFile;

namespace karunel {

// A path as the file system names it: any bytes but NUL, which need not be UTF-8. Qt takes
// names to be UTF-8 and would turn a byte that is not (a Latin-1 "é", say) into U+FFFD, so
// that the file could no longer be found; here each such byte stands for itself as a lone
// surrogate, U+DC80 to U+DCFF, which no UTF-8 name decodes to, and comes back unchanged.
QString pathFromNative(const QByteArray &bytes);
QByteArray nativePath(const QString &path);

// Opens a regular file for reading so that neither the opening nor any read can wait.
// Anything else is refused before it is opened; a file swapped for something else between
// the look and the opening is refused after it. False when the file is not opened.
bool openRegularFile(QFile &file, const QString &path);

} // namespace karunel
