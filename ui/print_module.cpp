#include "print_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace karunel {

QStringList programModuleFolders()
{
    // Installed, the modules sit in the program's library folder, found from the program's
    // own folder (so a copy installed anywhere finds its own); built, beside the program.
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(programFolder + QLatin1Char('/') + QLatin1String(KARUNEL_MODULES_FROM_BINDIR)),
        programFolder};
}

PrintWithDialog loadPrintModule(const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(QLatin1String(kPrintModuleName));
        if (!QFileInfo(path).isFile())
            continue;
        QLibrary module(path); // never unloaded: the entry stays valid for the program's life
        if (auto entry = reinterpret_cast<PrintWithDialog>(module.resolve(kPrintEntryName)))
            return entry;
        qWarning("Karunel: %s", qPrintable(module.errorString()));
    }
    return nullptr;
}

} // namespace karunel
