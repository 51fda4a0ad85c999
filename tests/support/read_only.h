#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

namespace karunel {

// Makes a file or folder unwritable, for root too: root ignores permission bits, but not
// the immutable attribute. Returns false where neither works.
inline bool makeUnwritable(const QString &path, bool unwritable = true)
{
    if (::geteuid() != 0) {
        const auto mode = unwritable ? QFile::ReadOwner | QFile::ExeOwner
                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        return QFile::setPermissions(path, mode);
    }
    return QProcess::execute(
               QStringLiteral("chattr"), {unwritable ? QStringLiteral("+i") : QStringLiteral("-i"), path})
        == 0;
}

} // namespace karunel
