// The one way the program ends: quitAll, and a quit called while windows close.
#include "../support/program_test.h"

#include "shutdown.h"

#include <QTest>

#include <functional>
#include <optional>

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
