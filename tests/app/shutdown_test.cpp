// The one way the program ends: quitAll, and a quit called while windows close.
#include "../support/blocking_files.h"
#include "../support/files.h"
#include "../support/handing_over.h"
#include "../support/program_test.h"
#include "../support/read_only.h"

#include "co_brand.h"
#include "engine_text.h"
#include "reading_handoff.h"
#include "referral.h"
#include "regular_file.h"
#include "saved_reading.h"
#include "scrambler.h"
#include "settings_store.h"
#include "shutdown.h"
#include "single_instance.h"
#include "sun_sign.h"
#include "update_reminder.h"
#include "web_links.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <climits>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace karunel;

class ShutdownTest : public ProgramTest {
    Q_OBJECT

private slots:
    void quitAllUnloadsInLoadOrderAndEnds()
    {
        Shutdown program;
        QObject first, second, third, late;
        QStringList unloaded;
        QStringList unloadedWhenTheProcessEnded;
        program.setLastStep([&] { unloadedWhenTheProcessEnded = unloaded; });
        auto window = [&](QObject &w, const QString &name, std::function<void()> more = {}) {
            program.windowLoaded(&w, [&program, &w, name, more, &unloaded] {
                unloaded << name;
                program.windowUnloaded(&w);
                if (more)
                    more();
            });
        };
        window(first, QStringLiteral("first"));
        // Unloading the second window enters quitAll again, as the closing screen does.
        window(second, QStringLiteral("second"), [&program] { program.quitAll(); });
        // Unloading the third loads another, as a window's close handling may.
        window(third, QStringLiteral("third"), [&] { window(late, QStringLiteral("late")); });

        program.quitAll();
        QCOMPARE(m_desktop.exitStatus, std::optional<int>(0));
        // The inner call unloads what is left and ends the process; the window loaded
        // meanwhile is left to the ending.
        QCOMPARE(unloadedWhenTheProcessEnded, (QStringList{"first", "second", "third"}));
        QVERIFY(program.isLoaded(&late));
    }
};

QTEST_GUILESS_MAIN(ShutdownTest)
#include "shutdown_test.moc"
